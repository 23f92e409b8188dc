#pragma once

#include "selection/VehicleCodes.h"

#include <QList>
#include <QString>

namespace trevik {

class TDezoFlx;

// The last vehicles chosen, newest first, as codes in the settings store (the names are read from the
// catalogue whenever they are shown). Every call reads the store again, so what is shown is what the
// next run will find.
class RecentVehicles
{
public:
    static constexpr int kCapacity = 10;

    explicit RecentVehicles(TDezoFlx& settings) : m_settings(settings) {}

    // Empty when nothing is stored or the stored list cannot be read whole.
    QList<VehicleCodes> codes() const;
    // codes first, a repeat moved there, the oldest beyond the capacity forgotten.
    void record(const VehicleCodes& codes);
    void drop(const VehicleCodes& codes);

    // The stored form: "make/model/system" per vehicle, a blank between vehicles. fromText gives an empty
    // list for anything it did not write (a damaged or hand-edited value).
    static QString toText(const QList<VehicleCodes>& list);
    static QList<VehicleCodes> fromText(const QString& text);

private:
    TDezoFlx& m_settings;
};

} // namespace trevik
