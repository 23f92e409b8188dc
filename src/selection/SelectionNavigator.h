#pragma once

#include "selection/NavigatorList.h"
#include "selection/TSelecao.h"
#include "selection/VehicleCodes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace trevik {

class TranslationTable;
class TvBdDezo;

// The make, model and system lists and what choosing an entry does to the selection and to the three
// navigator buttons (smbMontadora, smbModelo, smbSistema). The window shows the list and the buttons;
// everything else happens here.
class SelectionNavigator
{
public:
    // What a choice asks of the window: new button captions, and whether a system was chosen (the window
    // then sets the option buttons and opens the connectors view).
    struct Choice
    {
        QList<QPair<QString, QString>> captions; // button name, caption
        bool systemChosen = false;
    };

    SelectionNavigator(TvBdDezo& db, TSelecao& selection, const TranslationTable& table);

    // Chooses between entries in development (on) and released ones (off) for the lists opened next.
    void setHomologation(bool on) { m_homologation = on; }
    bool homologation() const { return m_homologation; }

    TTipoLista listOnDisplay() const { return m_list.kind; }
    // Forgets the list on display (start-up).
    void resetListOnDisplay() { m_list = NavigatorList(); }

    // Fills the list of that kind from the catalogue and makes it the list on display. A catalogue error
    // propagates and leaves the navigator and the selection as they were.
    const NavigatorList& openList(TTipoLista kind);
    const NavigatorList& list() const { return m_list; }

    // Applies the choice of entry index (-1: no entry) in the list on display.
    Choice choose(int index);

    // Chooses the make, model and system of codes through the same lists and choices a user's picks go
    // through, so nothing the lists hide (another company's makes, the other homologation state) can be
    // chosen. The captions are those of the three choices merged. When a code is not in its list, or the
    // catalogue fails, the navigator and the selection stay as they were: nullopt, or the error propagates.
    std::optional<Choice> chooseVehicle(const VehicleCodes& codes);
    // The codes of the current selection (make -1 while none is chosen).
    VehicleCodes chosenCodes() const;

    // The captions of the navigator buttons whose level is chosen: the chosen names. A language switch
    // rewrites the buttons with their fixed captions; these go back over them.
    QList<QPair<QString, QString>> chosenCaptions() const;

    bool modelsEnabled() const { return m_modelsEnabled; }
    bool systemsEnabled() const { return m_systemsEnabled; }

private:
    Choice chooseMake(int index, bool fixedEntry);
    Choice chooseModel(int index, bool fixedEntry);
    Choice chooseSystem(int index, bool fixedEntry);
    QString text(const char* key) const;

    TvBdDezo& m_db;
    TSelecao& m_selection;
    const TranslationTable& m_table;
    NavigatorList m_list;
    bool m_homologation = false;
    bool m_modelsEnabled = false;
    bool m_systemsEnabled = false;
};

} // namespace trevik
