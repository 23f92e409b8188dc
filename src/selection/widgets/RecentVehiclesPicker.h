#pragma once

#include "selection/RecentVehicles.h"
#include "selection/VehicleCodes.h"
#include "selection/widgets/ScreenContext.h"

#include <QList>
#include <QObject>
#include <functional>

class QPoint;
class QToolButton;
class QWidget;

namespace trevik {

class SelectionList;
class TranslationTable;

// The recent vehicles' button and its list: the vehicles named as the navigator's lists name them when
// the list opens, the newest current, one choice choosing the whole vehicle. A vehicle the catalogue no
// longer holds leaves the store with a notice; one that only the other homologation state lists stays
// unshown. The button is off while the store holds none.
class RecentVehiclesPicker : public QObject
{
    Q_OBJECT

public:
    // chooseVehicle: the window's, true when the vehicle was chosen.
    RecentVehiclesPicker(QWidget* window, QToolButton* button, const ProgramServices& services,
                         const TranslationTable& table,
                         std::function<bool(const VehicleCodes&)> chooseVehicle);

    SelectionList* list() const { return m_list; }

    // Opens the list at globalTopLeft, with the lists the navigator opens with that homologation state. A
    // catalogue error propagates before anything is dropped.
    void open(bool homologation, const QPoint& globalTopLeft, int width);
    // A vehicle has just been chosen: it goes first.
    void record(const VehicleCodes& codes);

private:
    void choose(int index);
    // Drops those of missing that neither homologation state's lists hold, with a notice.
    void dropGone(const QList<VehicleCodes>& missing);
    void reportUnsaved();
    void showButtonState();

    QToolButton* m_button;
    SelectionList* m_list;
    ProgramServices m_services;
    const TranslationTable& m_table;
    std::function<bool(const VehicleCodes&)> m_chooseVehicle;
    RecentVehicles m_recent;
    QList<VehicleCodes> m_shown; // parallel to the list's entries
    bool m_homologation = false;
};

} // namespace trevik
