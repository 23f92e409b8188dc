#pragma once

#include "selection/OptionButtons.h"
#include "selection/SelectionNavigator.h"
#include "selection/StartupScreen.h"
#include "selection/TTipoLista.h"
#include "selection/VehicleCodes.h"
#include "selection/widgets/HeaderLogo.h"
#include "selection/widgets/MainWindowControls.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ScreenContext.h"
#include "selection/widgets/ViewHost.h"
#include "ui/TranslationTable.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace trevik {

class RecentVehiclesPicker;
class SelectionList;
class SelectionNavigator;
class TSelecao;

// The program's main window: header, navigator bar, main area with one view, bottom bar with the option
// buttons. Its first show runs the start-up; closing it asks first and then writes the port back.
//
// An option plugs in with a handler; the window has already set the highlight (or, for the connectors
// button, cleared it) when the handler runs, and a TrevikError it raises reaches the general report:
//     frm.setOptionHandler("btnFalhas", [&] {
//         auto* list = static_cast<TfrmListas*>(frm.views().show(view_names::kList, [](QWidget* p) { ... }));
//         ...
//     });
// Choosing a system runs the "btnConectores" handler as if the button had been pressed.
class TfrmPrincipal : public QWidget, public MainWindowServices, private StartupScreen
{
    Q_OBJECT

public:
    // What the program runs on the window's first show (true when the catalogue opened) and when it closes.
    struct Sequences
    {
        std::function<bool(StartupScreen& screen)> startup;
        std::function<void()> close;
    };

    explicit TfrmPrincipal(const ProgramServices& services, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    // What the views and the diagnosis use (MainWindowServices).
    ViewHost& views() override { return *m_views; }
    const TSelecao& selection() const override { return *m_selection; }
    QWidget* ownerWindow() override { return this; }
    QString title() const override;
    void toggleFullView() override;
    void setBusy(const QString& notice) override;

    // What an option button does after the window has set the highlight; errors reach the general report.
    void setOptionHandler(const QString& button, std::function<void()> handler);
    // What the Tools button opens; the equipment label is renewed after it.
    void setToolsHandler(std::function<void()> handler) { m_tools = std::move(handler); }
    void setSequences(Sequences sequences) { m_sequences = std::move(sequences); }

    // nullptr until the start-up has created it.
    const TSelecao* selectionIfAny() const { return m_selection.get(); }
    const TranslationTable& table() const { return silTradutor; }
    SelectionList* selectionList() const { return m_selectionList; }
    SelectionList* recentVehiclesList() const;

    // The close sequence of the Close button; true when the user confirmed and the window closes.
    bool closeApplication();

    // Hosts the fault search field in the header (the window owns it from then on).
    void setSearchField(QWidget* field);
    // Whether the lists show the entries in development.
    bool homologation() const { return m_nav && m_nav->homologation(); }

    // Chooses a vehicle by its codes as the navigator's lists would (the same checks, the same screens
    // opened); false, with the window as it was, when the lists on display now do not hold those codes.
    bool chooseVehicle(const VehicleCodes& codes);

Q_SIGNALS:
    void startupFinished(bool catalogueOpen);
    // A list of makes, models or systems has just opened (the program starts the movie viewer on the first
    // systems list, a second or more before the user's choice needs it).
    void listOpened(TTipoLista kind);
    // A system has just been chosen, from the navigator's list or by chooseVehicle.
    void vehicleChosen(const trevik::VehicleCodes& codes);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createSelection() override;
    void showHomologation() override;
    void setTitle(const QString& text) override;
    void setEquipment(const QString& text) override;
    void setVersion(const QString& text) override;
    void ajustaLayout() override;

    void ListarOpcoes();
    void DesabilitaBotoesOpcoes();
    void catalogueConnection(bool open);
    void ResetBotoesOpcao();
    // ResetBotoesOpcao, then the button highlighted (never the connectors button).
    void highlightOption(const QString& button);
    void FechaTelas() { m_views->FechaTelas(); }
    TTipoLista listOnDisplay() const;

    void runStartup();
    void connectControls();
    void openList(TTipoLista kind, QToolButton* button);
    void openRecentVehicles();
    void listClosed();
    void entryChosen(int index);
    void applyChoice(const SelectionNavigator::Choice& choice);
    void setNavigatorCaptions(const QList<QPair<QString, QString>>& captions);
    void optionPressed(const QString& button);
    void btnToolsClick();
    void showOptionStates();
    void resizeTo(const QSize& size);
    void fillAvailableArea();
    QRect availableArea() const;
    bool confirmExit();
    void closeDown();

    ProgramServices m_services;
    TranslationTable silTradutor{QStringLiteral("TfrmPrincipal")};
    MainWindowControls m_c;
    SelectionList* m_selectionList;
    RecentVehiclesPicker* m_recentVehicles;
    QToolButton* m_listButton = nullptr; // the navigator button of the open list
    std::unique_ptr<ViewHost> m_views;
    std::unique_ptr<TSelecao> m_selection;
    std::unique_ptr<SelectionNavigator> m_nav;
    OptionButtons m_optionButtons;
    QHash<QString, std::function<void()>> m_handlers;
    std::function<void()> m_tools;
    Sequences m_sequences;
    bool m_startupStarted = false;
    bool m_closeApproved = false;
    HeaderLogo m_logo;
    bool m_logoErrorShown = false;
    QLabel* m_busyNotice = nullptr;
    bool m_busy = false;
    QWidget* m_searchField = nullptr;
    bool m_optionsLost = false; // taken away with the catalogue, given back when it opens
};

} // namespace trevik
