/*
 * Turns stored codes into display names by looking them up in the same lists the navigator reads.
 * Lists are kept for the duration of one call, so a later call sees the current catalogue.
 */
#include "selection/VehicleNames.h"

#include "selection/NavigatorList.h"

#include <QHash>

namespace trevik {
namespace {

// The list's entry text of that code, remembered by the list's own key.
template <typename Read>
std::optional<QString> entryOf(QHash<int, NavigatorList>& lists, int key, int code, Read&& read)
{
    // read runs only on a miss, and an empty list is remembered too. If it throws, nothing is
    // inserted.
    auto list = lists.find(key);
    if (list == lists.end())
        list = lists.insert(key, read());
    const int index = list->indexOfCode(code);
    return index < 0 ? std::nullopt : std::optional(list->entries.at(index));
}

} // namespace

QList<std::optional<QString>> vehicleNames(TvBdDezo& db, bool homologation,
                                           const QList<VehicleCodes>& vehicles)
{
    // The fixed entries need no text.
    const QString noText;
    // Makes need a single key, 0; models are keyed by make and systems by model. Vehicles 3/10/5
    // and 3/10/8 together cost three reads.
    QHash<int, NavigatorList> makes;
    QHash<int, NavigatorList> models;
    QHash<int, NavigatorList> systems;
    QList<std::optional<QString>> names;
    for (const VehicleCodes& v : vehicles) {
        const std::optional<QString> make =
            entryOf(makes, 0, v.make, [&] { return readMakes(db, homologation, noText); });
        const std::optional<QString> model =
            make ? entryOf(models, v.make, v.model,
                           [&] { return readModels(db, v.make, homologation, noText); })
                 : std::nullopt;
        const std::optional<QString> system =
            model ? entryOf(systems, v.model, v.system,
                            [&] { return readSystems(db, v.model, homologation, noText); })
                  : std::nullopt;
        // A vehicle that was not found still adds an element, so names[i] belongs to vehicles[i].
        names << (system ? std::optional(QStringLiteral("%1 / %2 / %3").arg(*make, *model, *system))
                         : std::nullopt);
    }
    return names;
}

} // namespace trevik
