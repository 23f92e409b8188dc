#include "selection/widgets/TfrmPrincipal.h"

#include "app/ProgramPaths.h"
#include "catalogue/TvBdDezo.h"
#include "ui/GeneralErrorReport.h"
#include "selection/MainWindowLayout.h"
#include "selection/SelectionNavigator.h"
#include "selection/widgets/RecentVehiclesPicker.h"
#include "selection/widgets/SelectionList.h"
#include "ui/CustomMsgSettings.h"
#include "ui/DialogFlags.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"
#include "ui/TTipoEquip.h"
#include "ui/TraduzChave.h"
#include "ui/UserPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace trevik {
namespace {

// This option is opened by itself once a system is chosen, and it clears the highlight instead of
// taking it.
const QString kConnectorsButton = QStringLiteral("btnConectores");

// The regions follow the window even when a layout pass stops at the header.
const char* const kRegions[] = {"pnlMenuTop", "pnlMain", "pnlMenuBottom"};

} // namespace

TfrmPrincipal::TfrmPrincipal(const ProgramServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_c(MainWindowControls::build(this)),
      m_selectionList(new SelectionList(this)),
      m_recentVehicles(
          new RecentVehiclesPicker(this, m_c.btnRecentVehicles, services, silTradutor,
                                   [this](const VehicleCodes& codes) { return chooseVehicle(codes); })),
      m_views(std::make_unique<ViewHost>(m_c.pnlMain))
{
    setObjectName(QStringLiteral("frmPrincipal"));
    resize(1024, 768);
    setMinimumSize(minimumWindowSize(availableArea().size()));
    for (QToolButton* b : {m_c.smbModelo, m_c.smbSistema})
        b->setEnabled(false);
    m_views->setTabPredecessor(m_c.smbSistema);
    connectControls();
    m_services.db.setConnectionWatch([this](bool open) { catalogueConnection(open); });
    showOptionStates();
    silTradutor.apply(this);
}

TfrmPrincipal::~TfrmPrincipal()
{
    // The database object outlives the window, and its watch holds this pointer; left in place, a
    // later change of connection would call into a destroyed window.
    m_services.db.setConnectionWatch({});
}

void TfrmPrincipal::connectControls()
{
    connect(m_c.smbMontadora, &QToolButton::clicked, this,
            [this] { openList(TTipoLista::Montadora, m_c.smbMontadora); });
    connect(m_c.smbModelo, &QToolButton::clicked, this,
            [this] { openList(TTipoLista::Modelo, m_c.smbModelo); });
    connect(m_c.smbSistema, &QToolButton::clicked, this,
            [this] { openList(TTipoLista::Sistema, m_c.smbSistema); });
    connect(m_selectionList, &SelectionList::escolhido, this, &TfrmPrincipal::entryChosen);
    connect(m_selectionList, &SelectionList::closed, this, &TfrmPrincipal::listClosed);
    connect(m_c.btnRecentVehicles, &QToolButton::clicked, this, &TfrmPrincipal::openRecentVehicles);
    connect(m_recentVehicles->list(), &SelectionList::closed, this, &TfrmPrincipal::listClosed);
    connect(this, &TfrmPrincipal::vehicleChosen, m_recentVehicles, &RecentVehiclesPicker::record);
    for (const QString& name : OptionButtons::names())
        connect(m_c.bottomButtons.value(name), &QToolButton::clicked, this,
                [this, name] { optionPressed(name); });
    connect(m_c.bottomButtons.value("btnTools"), &QToolButton::clicked, this, &TfrmPrincipal::btnToolsClick);
    connect(m_c.bottomButtons.value("btnClose"), &QToolButton::clicked, this,
            &TfrmPrincipal::closeApplication);
    connect(m_c.chkHomologacao, &QCheckBox::toggled, this, [this](bool on) {
        if (m_nav)
            m_nav->setHomologation(on);
    });
    // The table has just put the fixed captions back: the chosen vehicle stays on its buttons.
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this, [this] {
        if (m_nav)
            setNavigatorCaptions(m_nav->chosenCaptions());
    });
    // The window sees keys before its controls.
    qApp->installEventFilter(this);

    // The table names the items for the user; the object names stay the design's.
    const auto item = [this](const char* name, auto slot) {
        m_c.pmnTamanho->addAction(QLatin1String(name), this, slot)->setObjectName(QLatin1String(name));
    };
    item("Desk", [this] { fillAvailableArea(); });
    item("V", [this] { resizeTo(QSize(600, 1024)); });
    item("H", [this] { resizeTo(QSize(1024, 600)); });
    connect(m_c.pnlMenuBottom, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_c.pmnTamanho->popup(m_c.pnlMenuBottom->mapToGlobal(at)); });
}

// None both before createSelection and after closeDown, so the layout pass can ask at any time.
TTipoLista TfrmPrincipal::listOnDisplay() const
{
    return m_nav ? m_nav->listOnDisplay() : TTipoLista::None;
}

bool TfrmPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    // The open navigator or recent vehicles list is a window of its own, but still this window's.
    const auto ours = [this](QObject* object) {
        const QWidget* window = static_cast<QWidget*>(object)->window();
        return window == this || window == m_selectionList || window == recentVehiclesList();
    };
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && ours(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Q && key->modifiers() == Qt::ControlModifier) {
            // Dismissed without a choice, as a click elsewhere would.
            m_selectionList->hide();
            recentVehiclesList()->hide();
            m_c.bottomButtons.value("btnClose")->click();
            return true;
        }
        QToolButton* recents = m_c.btnRecentVehicles;
        if (key->key() == Qt::Key_R && key->modifiers() == Qt::ControlModifier && recents->isVisible() &&
            recents->isEnabled()) {
            m_selectionList->hide();
            recents->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- start-up and close

void TfrmPrincipal::showEvent(QShowEvent* event)
{
    // Show events come again whenever the window is hidden and shown, so the flag lets only the
    // first one begin the start-up.
    QWidget::showEvent(event);
    if (m_startupStarted)
        return;
    m_startupStarted = true;
    // After the show, so that the first dialogs centre on a window that is there.
    QTimer::singleShot(0, this, &TfrmPrincipal::runStartup);
}

void TfrmPrincipal::runStartup()
{
    // Stays false without a start-up sequence or when the sequence does not get as far as
    // returning; listeners of startupFinished then learn that there is no catalogue.
    bool catalogueOpen = false;
    if (m_sequences.startup)
        guardedAction([&] { catalogueOpen = m_sequences.startup(*this); });
    Q_EMIT startupFinished(catalogueOpen);
}

// The selection comes first because the navigator is built on it; closeDown lets them go in the
// opposite order.
void TfrmPrincipal::createSelection()
{
    m_selection = std::make_unique<TSelecao>();
    m_nav = std::make_unique<SelectionNavigator>(m_services.db, *m_selection, silTradutor);
}

// Needs createSelection to have run, since m_nav is used here without a test.
void TfrmPrincipal::showHomologation()
{
    m_nav->resetListOnDisplay();
    m_c.chkHomologacao->setChecked(false);
    m_c.chkHomologacao->show();
    m_c.lblHomologacao->show();
}

void TfrmPrincipal::setTitle(const QString& text)
{
    m_c.lblTitulo->setText(text);
}

void TfrmPrincipal::setEquipment(const QString& text)
{
    m_c.lblEquipamento->setText(text);
    // No Qt layout sizes this label, so a longer text would be cut off without the adjustment.
    m_c.lblEquipamento->adjustSize();
}

void TfrmPrincipal::setVersion(const QString& text)
{
    m_c.lblVersao->setText(text);
    m_c.lblVersao->adjustSize();
}

// Asks the translated question with Yes and No; an answer that does not count as Yes keeps the
// program open.
bool TfrmPrincipal::confirmExit()
{
    const int answer = m_services.prompts.MostraMensagem(TraduzChave(silTradutor, QStringLiteral("strDesejaSair")),
                                             TraduzChave(silTradutor, QStringLiteral("strConfirma")), true,
                                             customMsgSettings().ImagemConfirma, dialogFlags(ButtonSet::YesNo));
    return answered(answer, ButtonKind::Yes);
}

// The Close button's path: returns false if the user stays, otherwise closes the screens and then
// the window.
bool TfrmPrincipal::closeApplication()
{
    if (!confirmExit())
        return false;
    // Must be set before close(), whose closeEvent would otherwise put the question a second time.
    m_closeApproved = true;
    FechaTelas();
    close();
    return true;
}

// The notice label is made at the first call and kept. A later call with another text only
// replaces the text and centres the label again.
void TfrmPrincipal::setBusy(const QString& notice)
{
    const bool busy = !notice.isEmpty();
    // Disabling the children does not stop the window manager's close, so closeEvent looks at this
    // flag.
    m_busy = busy;
    if (!m_busyNotice) {
        m_busyNotice = new QLabel(this);
        m_busyNotice->setObjectName(QStringLiteral("lblBusy"));
        m_busyNotice->setAlignment(Qt::AlignCenter);
        m_busyNotice->setTextFormat(Qt::PlainText);
        m_busyNotice->setWordWrap(true);
        m_busyNotice->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_busyNotice->setLineWidth(2);
        m_busyNotice->setAutoFillBackground(true);
        QFont font = m_busyNotice->font();
        font.setPixelSize(20);
        font.setBold(true);
        m_busyNotice->setFont(font);
    }
    // Each part of the window, not the window itself: the notice must not be greyed with the rest.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != m_busyNotice)
            child->setEnabled(!busy);
    // A carriage return would not break the line in a plain-text label, so each becomes a newline.
    m_busyNotice->setText(QString(notice).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // At most 640 wide, with 20 pixels free on each side of a narrow window. In 1024 x 768 the
    // notice lies at 192, 324; in a window 600 wide it is 560 wide and starts at 20.
    m_busyNotice->setGeometry(QRect(QPoint(0, 0), QSize(qMin(width() - 40, 640), 120))
                                  .translated((width() - qMin(width() - 40, 640)) / 2, (height() - 120) / 2));
    m_busyNotice->setVisible(busy);
    if (busy) {
        m_busyNotice->raise();
    } else {
        // Back from the other program: the user's next dialog centres on this window again.
        raise();
        activateWindow();
    }
}

// Whatever way the window is closed ends here. A busy window refuses without asking; an approved
// close goes straight to closeDown.
void TfrmPrincipal::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    // Alt+F4 and the window manager's close ask the same question as the Close button.
    if (!m_closeApproved) {
        if (!confirmExit()) {
            event->ignore();
            return;
        }
        // The approval is kept, so a further close event does not ask again.
        m_closeApproved = true;
        FechaTelas();
    }
    closeDown();
    event->accept();
}

// The close sequence runs while the navigator and the selection still exist, and only if the
// start-up had begun. A window closed before it was ever shown has nothing to undo there.
void TfrmPrincipal::closeDown()
{
    if (m_startupStarted && m_sequences.close)
        guardedAction([&] { m_sequences.close(); });
    m_nav.reset();
    m_selection.reset();
}

// ---- layout

void TfrmPrincipal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ajustaLayout();
}

// An empty rectangle when the window has no screen; resizeTo tests for that before it moves the
// window.
QRect TfrmPrincipal::availableArea() const
{
    return screen() ? screen()->availableGeometry() : QRect();
}

void TfrmPrincipal::resizeTo(const QSize& size)
{
    // A maximised or full-screen window has to return to its normal state before a chosen size can
    // hold.
    if (isFullScreen() || isMaximized())
        showNormal();
    const QRect area = availableArea();
    // The title bar and borders around the client area. With a frame 8 wide and 32 high, an area
    // of 1024 x 768 leaves 1016 x 736 for the window itself.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(windowSizeOnScreen(size, area.size() - frame));
    // The whole window on the screen, the bottom bar included.
    if (!area.isEmpty() && !area.contains(frameGeometry()))
        move(area.topLeft());
}

void TfrmPrincipal::fillAvailableArea()
{
    // Without a window manager nobody maximises: the window takes the area itself.
    setGeometry(availableArea());
    // With a window manager this puts the window in the maximised state, which resizeTo later
    // recognises and leaves.
    showMaximized();
}

void TfrmPrincipal::ajustaLayout()
{
    QHash<QString, QWidget*> controls;
    for (QWidget* w : {static_cast<QWidget*>(m_c.pnlTopo), static_cast<QWidget*>(m_c.imgBarraTitulo),
                       static_cast<QWidget*>(m_c.lblTitulo), static_cast<QWidget*>(m_c.imgLogo),
                       static_cast<QWidget*>(m_c.btnRecentVehicles),
                       static_cast<QWidget*>(m_c.pnlMenuTop), static_cast<QWidget*>(m_c.smbMontadora),
                       static_cast<QWidget*>(m_c.smbModelo), static_cast<QWidget*>(m_c.smbSistema),
                       static_cast<QWidget*>(m_c.pnlMain), static_cast<QWidget*>(m_c.pnlMenuBottom)})
        controls.insert(w->objectName(), w);
    for (auto it = m_c.bottomButtons.cbegin(); it != m_c.bottomButtons.cend(); ++it)
        controls.insert(it.key(), it.value());

    MainWindowLayoutInput input;
    input.client = size();
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        input.current.insert(it.key(), it.value()->geometry());
    const QString logoFile = m_services.paths.headerLogo();
    const QPixmap logo = m_logo.read(logoFile);
    input.logoLoaded = !logo.isNull();
    input.systemChosen = m_selection && m_selection->IsSistema();
    input.listOnDisplay = listOnDisplay();
    input.menuBarsHidden = !m_c.pnlMenuTop->isVisibleTo(this);

    const MainWindowLayout layout = AjustaLayout(input);
    const auto place = [&](const QString& name, const QRect& rect) {
        if (QWidget* w = controls.value(name))
            w->setGeometry(rect);
    };
    for (const auto& [name, rect] : layout.controls)
        place(name, rect);
    if (layout.complete) {
        m_c.imgLogo->setPixmap(logo);
        QFont font = m_c.lblTitulo->font();
        font.setPointSize(layout.titlePointSize);
        m_c.lblTitulo->setFont(font);
        if (QWidget* focus = controls.value(layout.focusControl); focus && isVisible())
            focus->setFocus();
    } else {
        MainWindowLayoutInput full = input;
        full.logoLoaded = true;
        const MainWindowLayout regions = AjustaLayout(full);
        for (const char* name : kRegions)
            place(QLatin1String(name), regions.rect(QLatin1String(name)));
        m_c.imgLogo->clear();
        // Once per run from the start-up's pass on, and after the pass has ended: a dialog inside a
        // resize would stack up.
        if (m_startupStarted && !m_logoErrorShown) {
            m_logoErrorShown = true;
            QTimer::singleShot(0, this, [logoFile] {
                reportGeneralError(QStringLiteral("Cannot read the picture %1").arg(logoFile));
            });
        }
    }
    if (m_searchField)
        m_searchField->setGeometry(faultSearchRect(size()));
    m_c.fitPictures();
    m_views->fitMainView();
}

void TfrmPrincipal::setSearchField(QWidget* field)
{
    m_searchField = field;
    field->setParent(m_c.pnlTopo);
    field->setGeometry(faultSearchRect(size()));
    field->show();
}

// ---- navigator

void TfrmPrincipal::openList(TTipoLista kind, QToolButton* button)
{
    // The open screens and the options belong to the previous choice, so they go even if the user
    // then leaves the list without choosing.
    FechaTelas();
    DesabilitaBotoesOpcoes();
    if (!m_nav)
        return;
    // Kept for listClosed, which gives this button the focus again.
    m_listButton = button;
    guardedAction([&] {
        const NavigatorList& list = m_nav->openList(kind);
        // The list hangs from the lower edge of the top button bar and is as wide as the bar,
        // whichever button opened it.
        m_selectionList->openAt(list.entries, list.selected,
                                m_c.pnlMenuTop->mapToGlobal(QPoint(0, m_c.pnlMenuTop->height())),
                                m_c.pnlMenuTop->width());
        Q_EMIT listOpened(kind);
    });
}

SelectionList* TfrmPrincipal::recentVehiclesList() const
{
    return m_recentVehicles->list();
}

void TfrmPrincipal::openRecentVehicles()
{
    if (!m_nav)
        return;
    m_listButton = m_c.btnRecentVehicles;
    // Under the header, where a navigator list opens under the navigator bar.
    guardedAction([&] {
        m_recentVehicles->open(m_nav->homologation(),
                               m_c.pnlTopo->mapToGlobal(QPoint(0, m_c.pnlTopo->height())),
                               m_c.pnlTopo->width());
    });
}

void TfrmPrincipal::listClosed()
{
    // Without a window manager nobody gives the input focus back once the pop-up has gone: keys would go
    // nowhere. The button that opened the list takes it, as in a menu.
    activateWindow();
    if (m_listButton)
        m_listButton->setFocus();
}

void TfrmPrincipal::setNavigatorCaptions(const QList<QPair<QString, QString>>& captions)
{
    // Matched by object name: a button without a pair keeps its caption, and a pair with an
    // unknown name does nothing.
    for (const auto& [button, caption] : captions) {
        for (QToolButton* b : {m_c.smbMontadora, m_c.smbModelo, m_c.smbSistema}) {
            if (b->objectName() == button)
                b->setText(caption);
        }
    }
}

void TfrmPrincipal::entryChosen(int index)
{
    if (!m_nav)
        return;
    guardedAction([&] { applyChoice(m_nav->choose(index)); });
}

bool TfrmPrincipal::chooseVehicle(const VehicleCodes& codes)
{
    if (!m_nav)
        return false;
    bool chosen = false;
    guardedAction([&] {
        const std::optional<SelectionNavigator::Choice> choice = m_nav->chooseVehicle(codes);
        if (!choice)
            return;
        chosen = true;
        // As opening a navigator list does before the user's pick.
        FechaTelas();
        DesabilitaBotoesOpcoes();
        applyChoice(*choice);
    });
    return chosen;
}

void TfrmPrincipal::applyChoice(const SelectionNavigator::Choice& choice)
{
    setNavigatorCaptions(choice.captions);
    m_c.smbModelo->setEnabled(m_nav->modelsEnabled());
    m_c.smbSistema->setEnabled(m_nav->systemsEnabled());
    if (choice.systemChosen) {
        ListarOpcoes();
        optionPressed(kConnectorsButton);
        Q_EMIT vehicleChosen(m_nav->chosenCodes());
    }
}

// ---- option buttons

void TfrmPrincipal::showOptionStates()
{
    for (const QString& name : OptionButtons::names()) {
        QToolButton* button = m_c.bottomButtons.value(name);
        button->setEnabled(m_optionButtons.enabled(name));
        // A fresh palette on each pass also removes the colour from a button that is no longer
        // highlighted.
        QPalette palette;
        if (m_optionButtons.highlighted(name))
            palette.setColor(QPalette::Button, OptionButtons::highlightColour());
        button->setPalette(palette);
    }
}

void TfrmPrincipal::ListarOpcoes()
{
    // Without a selection the states stay as they were and are merely shown again.
    if (m_selection)
        m_optionButtons.ListarOpcoes(*m_selection);
    showOptionStates();
}

void TfrmPrincipal::DesabilitaBotoesOpcoes()
{
    // Switching the options off on purpose, as openList does, also cancels their return when the
    // catalogue opens again.
    m_optionsLost = false;
    m_optionButtons.DesabilitaBotoesOpcoes();
    showOptionStates();
}

// The options need the catalogue: lost (another program held it as the diagnosis ended, say), they go,
// and they come back for the chosen system when a later action has opened it again.
void TfrmPrincipal::catalogueConnection(bool open)
{
    if (!open) {
        DesabilitaBotoesOpcoes();
        // Has to follow the call above, which clears the flag; in the other order the options
        // would not come back.
        m_optionsLost = true;
    } else if (std::exchange(m_optionsLost, false)) {
        // The flag was cleared in the test, so repeated reports of an open connection list the
        // options only once.
        ListarOpcoes();
    }
}

void TfrmPrincipal::ResetBotoesOpcao()
{
    m_optionButtons.ResetBotoesOpcao();
    showOptionStates();
}

void TfrmPrincipal::highlightOption(const QString& button)
{
    // The state lives in m_optionButtons; the widgets change only when showOptionStates copies it
    // to them.
    m_optionButtons.Destaca(button);
    showOptionStates();
}

QString TfrmPrincipal::title() const
{
    return m_c.lblTitulo->text();
}

void TfrmPrincipal::toggleFullView()
{
    const bool show = !m_c.pnlMenuTop->isVisibleTo(this);
    m_c.pnlMenuTop->setVisible(show);
    m_c.pnlMenuBottom->setVisible(show);
    // Choosing a vehicle is the navigator's: the full view hides both.
    m_c.btnRecentVehicles->setVisible(show);
    ajustaLayout();
    repaint();
}

void TfrmPrincipal::setOptionHandler(const QString& button, std::function<void()> handler)
{
    // A second handler for the same button replaces the first.
    m_handlers.insert(button, std::move(handler));
}

void TfrmPrincipal::optionPressed(const QString& button)
{
    // The highlight is set before the handler runs, so it stays on the pressed option even if the
    // handler fails.
    guardedAction([&] {
        if (button == kConnectorsButton)
            ResetBotoesOpcao();
        else
            highlightOption(button);
        // An unregistered button yields an empty function and is skipped. The handler is a copy,
        // so it can register a new one for its own button while it runs.
        if (const auto handler = m_handlers.value(button))
            handler();
    });
}

// The equipment type is read after the tool has finished, so a change made there shows at once; it
// is read again even when no tool is set.
void TfrmPrincipal::btnToolsClick()
{
    if (m_tools)
        guardedAction([&] { m_tools(); });
    // Without the service pack, unlike the start-up's text.
    setEquipment(tipoEquipDisplayText(m_services.settings.GetTipoEquipFlx(), silTradutor));
}

} // namespace trevik
