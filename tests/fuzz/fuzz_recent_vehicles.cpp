// Arbitrary text as the stored recent vehicles: reading must not crash, and what it keeps is at most ten
// distinct vehicles that write back as exactly the text read.
#include "FuzzCheck.h"
#include "selection/RecentVehicles.h"

#include <QString>
#include <cstddef>
#include <cstdint>

using trevik::RecentVehicles;
using trevik::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<trevik::VehicleCodes> list = RecentVehicles::fromText(text);
    check(list.size() <= RecentVehicles::kCapacity);
    for (qsizetype i = 0; i < list.size(); ++i)
        check(list.indexOf(list.at(i)) == i);
    if (!list.isEmpty())
        check(RecentVehicles::toText(list) == text);
    check(RecentVehicles::fromText(RecentVehicles::toText(list)) == list);
    return 0;
}
