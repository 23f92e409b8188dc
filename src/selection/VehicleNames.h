#pragma once

#include "selection/VehicleCodes.h"

#include <QList>
#include <QString>
#include <optional>

namespace trevik {

class TvBdDezo;

// Each vehicle's name as the navigator's lists show it now, "FIAT / PALIO / ABS (2005 - 2010)", or nullopt
// when those lists (with that homologation state) no longer hold its make, model or system. Each list is
// read once however many vehicles share it; a catalogue error propagates.
QList<std::optional<QString>> vehicleNames(TvBdDezo& db, bool homologation,
                                           const QList<VehicleCodes>& vehicles);

} // namespace trevik
