/*
 * Keeps the recently chosen vehicles as one text value in the settings. Each change reads that
 * text, edits the list in memory and writes it back whole. Parsing accepts the text completely or
 * not at all, so after a rejected value the next record starts a new list.
 */
#include "selection/RecentVehicles.h"

#include "ui/TDezoFlx.h"

#include <optional>

namespace trevik {
namespace {

const QChar kCodeMark = QLatin1Char('/');
const QChar kVehicleMark = QLatin1Char(' ');

std::optional<VehicleCodes> vehicleFromText(const QString& text)
{
    const QStringList parts = text.split(kCodeMark);
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // The number is written out again and compared: "007" parses as 7, which gives "7", so the
        // part is refused.
        numbers[i] = parts[i].toInt(&ok);
        // toInt takes a sign and blanks, which toText never writes.
        if (!ok || QString::number(numbers[i]) != parts[i])
            return std::nullopt;
    }
    return VehicleCodes{numbers[0], numbers[1], numbers[2]};
}

} // namespace

QList<VehicleCodes> RecentVehicles::codes() const
{
    return fromText(m_settings.recentVehicles());
}

void RecentVehicles::record(const VehicleCodes& codes)
{
    QList<VehicleCodes> list = this->codes();
    // Removing before prepending keeps the list free of duplicates, which fromText would reject. A
    // new vehicle on a full list makes eleven, and mid drops the last.
    list.removeAll(codes);
    list.prepend(codes);
    m_settings.saveRecentVehicles(toText(list.mid(0, kCapacity)));
}

void RecentVehicles::drop(const VehicleCodes& codes)
{
    QList<VehicleCodes> list = this->codes();
    if (list.removeAll(codes) > 0)
        m_settings.saveRecentVehicles(toText(list));
}

QString RecentVehicles::toText(const QList<VehicleCodes>& list)
{
    QStringList vehicles;
    for (const VehicleCodes& v : list)
        vehicles << QStringList{QString::number(v.make), QString::number(v.model), QString::number(v.system)}
                        .join(kCodeMark);
    return vehicles.join(kVehicleMark);
}

QList<VehicleCodes> RecentVehicles::fromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Two blanks in a row produce an empty part, which fails to parse and so empties the whole
    // result.
    const QStringList vehicles = text.split(kVehicleMark);
    if (vehicles.size() > kCapacity)
        return {};
    QList<VehicleCodes> list;
    for (const QString& vehicle : vehicles) {
        const std::optional<VehicleCodes> codes = vehicleFromText(vehicle);
        if (!codes || list.contains(*codes))
            return {};
        list << *codes;
    }
    return list;
}

} // namespace trevik
