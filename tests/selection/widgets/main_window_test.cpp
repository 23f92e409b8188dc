/*
 * Drives the real main window through the fixture and checks what a user would meet: captions,
 * enabled options, the selection, focus, messages and geometry. Each test calls start(), and
 * whatever start-up reads, such as the catalogue, the port file or the logo, has to be put in
 * place or removed before that call. Choices go make, model, system, since a navigator button is
 * disabled until the choice before it is made. Messages pile up during a test as text joined with
 * "|", title first, so a count that stays the same proves that nothing more was said.
 */
#include "app/ComportSettings.h"
#include "app/ProgramVersion.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteDatabase.h"
#include "selection/widgets/ViewNames.h"
#include "support/FileHelpers.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace trevik::test {
namespace {

TEST_F(MainWindowTest, StartUpFillsTheHeaderAndLeavesTheOptionsOff)
{
    // ASSERT ends the test here if start-up fails: the title and equipment texts below stay empty
    // when the catalogue cannot be opened, so the checks after it would only repeat that one
    // failure.
    ASSERT_TRUE(start());
    EXPECT_EQ(control<QLabel>("lblTitulo")->text(), "Norv / Trevik");
    EXPECT_EQ(control<QLabel>("lblEquipamento")->text(), "Mirbel - SP 108");
    EXPECT_EQ(control<QLabel>("lblVersao")->text(), "Ver. " + VersaoPrograma());
    EXPECT_EQ(window->windowTitle(), "Selecionador");
    QCheckBox* homologation = control<QCheckBox>("chkHomologacao");
    EXPECT_TRUE(homologation->isVisible());
    EXPECT_FALSE(homologation->isChecked());
    EXPECT_TRUE(control<QLabel>("lblHomologacao")->isVisible());
    EXPECT_TRUE(enabledOptions().isEmpty());
    // At first the makes button is the one way into the navigator; the model and system buttons
    // wait for the choice before them.
    EXPECT_TRUE(control("smbMontadora")->isEnabled());
    EXPECT_FALSE(control("smbModelo")->isEnabled());
    EXPECT_FALSE(control("smbSistema")->isEnabled());
    EXPECT_TRUE(control("btnTools")->isEnabled());
    EXPECT_TRUE(control("btnClose")->isEnabled());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MainWindowTest, WithoutACatalogueTheErrorIsShownAndTheHeaderStaysEmpty)
{
    // Removed before start(), which opens the catalogue. start() then returns false, yet the
    // window is built and shown, so its controls can still be looked up below.
    QFile::remove(paths.catalogueFile());
    EXPECT_FALSE(start());
    // The count is asserted rather than expected because at(0) on an empty list is out of range
    // and would bring down the whole test program.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith("Erro|"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(control<QLabel>("lblTitulo")->text().isEmpty());
    EXPECT_TRUE(control<QLabel>("lblEquipamento")->text().isEmpty());
    EXPECT_FALSE(control<QCheckBox>("chkHomologacao")->isVisible());
}

TEST_F(MainWindowTest, CaptionsSwitchWithTheLanguage)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(control("btnTools")->text(), "Ferramentas");
    EXPECT_EQ(control("smbMontadora")->text(), "Montadoras");
    // The switch rewrites the captions of the open window during the call, so they can be read on
    // the next line without running the event loop.
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(control("btnTools")->text(), "Tools");
    EXPECT_EQ(control("smbMontadora")->text(), "Maker");
    EXPECT_EQ(control("btnSintomas")->text(), "Syntom");
    EXPECT_EQ(window->windowTitle(), "Selector");
    EXPECT_EQ(control<QLabel>("lblEquipamento")->text(), "Mirbel - SP 108") << "texts the code wrote stay";
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(control("btnTools")->text(), "Configuraciones");
    EXPECT_EQ(control("btnDiagnostico")->text(), "Diagnosis") << "an empty Spanish cell keeps the caption";
}

// A navigator button shows either a fixed caption, which is translated, or the name of the chosen
// entry, which is catalogue data and must survive a switch. Both cases are checked on the same
// button row.
TEST_F(MainWindowTest, ALanguageSwitchKeepsTheChosenVehicleOnTheNavigator)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(control("smbMontadora")->text(), "FIAT");
    EXPECT_EQ(control("smbModelo")->text(), "Models") << "nothing chosen: the fixed caption";
    EXPECT_EQ(control("smbSistema")->text(), "System");

    choose("smbModelo", 2);
    choose("smbSistema", 3);
    const QStringList options = enabledOptions();
    // The window is in English when the loop begins, so each of the three passes really changes
    // the language. The enabled options are compared as well, because rewriting captions must not
    // disturb them.
    for (const char* code : {"ES", "PT", "EN"}) {
        SCOPED_TRACE(code);
        silDispatcher().setLanguage(code);
        EXPECT_EQ(control("smbMontadora")->text(), "FIAT");
        EXPECT_EQ(control("smbModelo")->text(), "PALIO");
        EXPECT_EQ(control("smbSistema")->text(), QString::fromUtf8("INJEÇÃO MPFI (1997 ->)"));
        EXPECT_EQ(enabledOptions(), options);
    }
    // Row 0 goes back one level: the make stays FIAT while the two buttons below it lose their
    // names. The Spanish captions that follow prove that a cleared button is translated again.
    choose("smbModelo", 0); // back: model and system cleared
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(control("smbMontadora")->text(), "FIAT");
    EXPECT_EQ(control("smbModelo")->text(), "Modelos");
    EXPECT_EQ(control("smbSistema")->text(), "Sistemas");
}

TEST_F(MainWindowTest, PickingMakeModelAndSystemSetsTheButtons)
{
    ASSERT_TRUE(start());
    int connectorViews = 0;
    // Registered before the system is chosen, because that choice runs this handler by itself; the
    // test never clicks btnConectores.
    window->setOptionHandler("btnConectores", [&] { ++connectorViews; });
    QList<TTipoLista> opened;
    QObject::connect(window.get(), &TfrmPrincipal::listOpened, [&](TTipoLista kind) { opened.append(kind); });

    choose("smbMontadora", 2);
    EXPECT_EQ(control("smbMontadora")->text(), "FIAT");
    EXPECT_TRUE(control("smbModelo")->isEnabled());
    // One level is unlocked at a time: with a make but no model, the systems button stays
    // disabled.
    EXPECT_FALSE(control("smbSistema")->isEnabled());
    EXPECT_EQ(enabledOptions(), QStringList{"btnCaracteristicas"}) << "opening a list disables the options";

    choose("smbModelo", 2);
    EXPECT_EQ(control("smbModelo")->text(), "PALIO");
    EXPECT_TRUE(control("smbSistema")->isEnabled());

    choose("smbSistema", 3); // only symptoms
    EXPECT_EQ(control("smbSistema")->text(), QString::fromUtf8("INJEÇÃO MPFI (1997 ->)"));
    EXPECT_EQ(enabledOptions(),
              QStringList({"btnDiagnostico", "btnConectores", "btnCaracteristicas", "btnSintomas"}));
    EXPECT_EQ(connectorViews, 1) << "choosing a system opens the connectors view";
    EXPECT_EQ(opened, QList<TTipoLista>({TTipoLista::Montadora, TTipoLista::Modelo, TTipoLista::Sistema}))
        << "the program starts the movie viewer on the systems list";
    // The connectors view opened by the choice leaves its button without the highlight that other
    // option buttons get when pressed.
    EXPECT_FALSE(highlighted("btnConectores"));
    EXPECT_EQ(window->selectionIfAny()->Sistema.Codigo, 100);
}

// chooseVehicle takes the codes of make, model and system, so {1, 10, 101} is FIAT, PALIO and its
// ABS system. It must give the same texts, options, handler run and signal as three picks in the
// lists, and a refused vehicle must give none of them.
TEST_F(MainWindowTest, AVehicleChosenByItsCodesOpensWhatAPickOpens)
{
    ASSERT_TRUE(start());
    int connectorViews = 0;
    window->setOptionHandler("btnConectores", [&] { ++connectorViews; });
    QList<VehicleCodes> chosen;
    QObject::connect(window.get(), &TfrmPrincipal::vehicleChosen,
                     [&](const VehicleCodes& codes) { chosen.append(codes); });

    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 3);
    // The same make and model as the picks above but another system, so the text of the systems
    // button shows whether the call took effect.
    ASSERT_TRUE(window->chooseVehicle({1, 10, 101}));
    EXPECT_EQ(control("smbSistema")->text(), "ABS (2005 - 2010)");
    EXPECT_TRUE(control("btnFalhas")->isEnabled());
    // One run for the pick of system 100 and one for the call with 101; vehicleChosen is counted
    // the same way on the next line.
    EXPECT_EQ(connectorViews, 2);
    EXPECT_EQ(chosen, QList<VehicleCodes>({{1, 10, 100}, {1, 10, 101}}));

    // The refusal is the return value alone: the texts, the handler count and the list of signals
    // all stay as the accepted vehicle left them.
    EXPECT_FALSE(window->chooseVehicle({4, 10, 101})) << "another company's make";
    EXPECT_EQ(control("smbSistema")->text(), "ABS (2005 - 2010)");
    EXPECT_EQ(connectorViews, 2);
    EXPECT_EQ(chosen.size(), 2);
}

TEST_F(MainWindowTest, OpeningTheMakesListAfterASystemDisablesAllButCharacteristics)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 2);
    // Made without a parent and handed to the view host under a name. The QPointer below turns
    // null once the widget is destroyed, which a plain pointer could not show.
    auto* view = new QWidget;
    window->views().show("TfrmConectores", [&](QWidget*) { return view; });
    QPointer<QWidget> watch(view);

    // The click itself disables the options and releases the view, before anything is chosen;
    // hiding the list afterwards does not bring them back.
    control("smbMontadora")->click();
    EXPECT_TRUE(window->selectionList()->isVisible());
    window->selectionList()->hide(); // dismissed without a choice
    EXPECT_EQ(enabledOptions(), QStringList{"btnCaracteristicas"});
    EXPECT_EQ(window->views().view("TfrmConectores"), nullptr);
    // The release only schedules the deletion, and a deferred delete waits for an event loop that
    // the test does not run. Sending the posted events by hand makes it happen now; without this
    // line the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "the released view is deleted";
    EXPECT_EQ(window->selectionIfAny()->Sistema.Codigo, 101)
        << "the selection stays until an entry is chosen";
    EXPECT_EQ(control("smbSistema")->text(), "ABS (2005 - 2010)");
}

TEST_F(MainWindowTest, VoltarInTheMakesListResetsEverything)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 3);
    // Row 0 of the makes list clears all three levels. The reset texts are in capitals, unlike the
    // "Montadoras" a fresh window shows, so the two must not be taken for the same string.
    choose("smbMontadora", 0);
    EXPECT_EQ(control("smbMontadora")->text(), "MONTADORAS");
    EXPECT_EQ(control("smbModelo")->text(), "MODELOS");
    EXPECT_EQ(control("smbSistema")->text(), "SISTEMAS");
    EXPECT_FALSE(control("smbModelo")->isEnabled());
    EXPECT_FALSE(control("smbSistema")->isEnabled());
    EXPECT_EQ(window->selectionIfAny()->Sistema.Codigo, 0);
}

TEST_F(MainWindowTest, TheOptionHighlightMovesToThePressedButton)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 2); // every group
    control("btnFalhas")->click();
    EXPECT_TRUE(highlighted("btnFalhas"));
    control("btnSintomas")->click();
    EXPECT_FALSE(highlighted("btnFalhas"));
    EXPECT_TRUE(highlighted("btnSintomas"));
    // Pressing btnConectores takes the highlight away from the previous button but does not take
    // it over, so afterwards neither of the two has it.
    control("btnConectores")->click();
    EXPECT_FALSE(highlighted("btnSintomas"));
    EXPECT_FALSE(highlighted("btnConectores"));
}

TEST_F(MainWindowTest, HomologationSwitchesTheNextList)
{
    ASSERT_TRUE(start());
    // The box is set before the click because the makes are read when the list opens. Row 0 is the
    // way back, so CHERY in row 2 is the last of the three rows.
    control<QCheckBox>("chkHomologacao")->setChecked(true);
    control("smbMontadora")->click();
    EXPECT_EQ(window->selectionList()->lista()->count(), 3);
    EXPECT_EQ(window->selectionList()->lista()->item(2)->text(), "CHERY");
    window->selectionList()->hide();
}

TEST_F(MainWindowTest, ACatalogueErrorInAListIsReportedAndChangesNothing)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    // Dropped after the make is chosen, while the models button is enabled, so that the click
    // reaches the query and fails there. The list must not appear half filled, and the chosen
    // make, code 1, must stay selected.
    db.ExecutaSql(&db.ibqAux, "DROP TABLE MODELOS");
    control("smbModelo")->click();
    EXPECT_FALSE(window->selectionList()->isVisible());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith("Erro|"));
    EXPECT_EQ(window->selectionIfAny()->Montadora.Codigo, 1);
    EXPECT_TRUE(window->isVisible());
}

// The catalogue cannot be opened again after the diagnostic program, another program holding it: the
// options go; the next action tries again and says why it cannot, and once the file is free the action
// runs and the chosen system's options come back.
TEST_F(MainWindowTest, ACatalogueLostAfterTheDiagnosisComesBackWithTheNextAction)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 3);
    const QStringList options = enabledOptions();
    int characteristics = 0;
    // The handler needs a working catalogue, and the counter comes after the query, so it rises
    // only when the statement ran without throwing.
    window->setOptionHandler("btnCaracteristicas", [&] {
        db.ExecutaSql(&db.ibqAux, "SELECT * FROM CARACTERISTICAS");
        ++characteristics;
    });
    // Closed first so that the second connection can take the file for itself.
    db.close();
    auto holder = std::make_unique<SqliteDatabase>(SqliteDatabase::openExisting(paths.catalogueFile()));
    // In exclusive locking mode SQLite keeps its locks instead of giving them back after a
    // transaction, and BEGIN EXCLUSIVE takes the lock at once rather than at the first write. The
    // file is thus held from here until the holder is destroyed.
    holder->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THROW(db.reopen(), CatalogueOpenError);
    // The failed reopening reaches the window without a click: the options fall back to
    // btnCaracteristicas, which stays enabled so that the user has an action to try again with.
    EXPECT_EQ(enabledOptions(), QStringList{"btnCaracteristicas"});

    control("btnCaracteristicas")->click();
    ASSERT_EQ(messages().size(), 1);
    // In the interface language: another program is using the file.
    EXPECT_TRUE(messages().at(0).contains(QString::fromUtf8("outro programa está usando o arquivo")))
        << messages().at(0).toStdString();
    // The click reported the busy file and the handler's work was not done, so a failed retry
    // costs one message and nothing else.
    EXPECT_EQ(characteristics, 0);
    EXPECT_EQ(enabledOptions(), QStringList{"btnCaracteristicas"});

    // Destroying the holder closes its connection and frees the file, so the same click can now
    // succeed.
    holder.reset();
    control("btnCaracteristicas")->click();
    EXPECT_EQ(characteristics, 1);
    // Still the one message from the failed attempt. The options equal the list saved before the
    // loss, so the chosen system is taken up again without a new choice.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(enabledOptions(), options);
    EXPECT_TRUE(highlighted("btnCaracteristicas"));
}

TEST_F(MainWindowTest, CtrlQAsksAndNoLeavesEverythingAsItWas)
{
    // Written before start() with a port and a type, so that the comparison below shows whether
    // refusing to leave touched either of them.
    test::writeFile(paths.comportIni(), "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n");
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    // With the answer 7 the window stays open; the test that does close it queues 6.
    prompts.answers = {7};
    QKeyEvent ctrlQ(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, "q");
    // Sent to a navigator button rather than to the window, since the shortcut has to work
    // wherever the focus is. sendEvent returns after the event is handled, so the message can be
    // read at once.
    QApplication::sendEvent(control("smbMontadora"), &ctrlQ);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().at(0), QString::fromUtf8("Confirmação|Sair do aplicativo?|4"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->selectionIfAny()->Montadora.Codigo, 1);
    // The file is compared whole: the port is written back when the window really closes, not when
    // the question is asked.
    EXPECT_EQ(test::readFile(paths.comportIni()), "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n");

    prompts.answers = {7};
    window->close(); // Alt+F4 asks the same question
    EXPECT_EQ(messages().size(), 2);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, KeyboardEnterPressesButtonsAndCtrlQWorksWithAListOpen)
{
    ASSERT_TRUE(start());
    int tools = 0;
    // Connected to an option that is disabled because no system is chosen; the counter must still
    // be 0 at the end.
    QObject::connect(control("btnDiagnostico"), &QToolButton::clicked, [&] { ++tools; });
    control("smbMontadora")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(control("smbMontadora"), &enter);
    ASSERT_TRUE(window->selectionList()->isVisible()) << "Enter on Montadoras opens the makes list";

    prompts.answers = {7};
    QKeyEvent ctrlQ(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, "q");
    // The open list receives the keys itself, so the shortcut must be caught there too. The list
    // closes for the question, and the answer 7 then leaves the window open without it.
    QApplication::sendEvent(window->selectionList()->lista(), &ctrlQ);
    ASSERT_EQ(messages().size(), 1) << "Ctrl+Q inside the open list asks too";
    EXPECT_FALSE(window->selectionList()->isVisible());
    EXPECT_TRUE(window->isVisible());

    QKeyEvent onDisabled(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent hands the key straight to the disabled button, which could not get it through the
    // focus, so this checks the button's own handling of Enter.
    QApplication::sendEvent(control("btnDiagnostico"), &onDisabled);
    EXPECT_EQ(tools, 0) << "a disabled button stays unpressed";
}

// The names of the controls Tab (or Shift+Tab) reaches from `from` until one of the bottom bar has the focus.
QStringList tabWalk(QWidget* window, QWidget* from, bool forward)
{
    QStringList reached;
    from->setFocus();
    const QWidget* bottom = window->findChild<QWidget*>("pnlMenuBottom");
    const QWidget* top = window->findChild<QWidget*>("pnlMenuTop");
    // The bound ends the walk when the Tab order runs in a circle without reaching the bar it is
    // looking for; the caller's comparison then fails instead of the test hanging.
    for (int step = 0; step < 40; ++step) {
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        // The focus widget is asked for again at each step because the key moves it. Sending the
        // key to the starting control throughout would not follow the chain.
        QApplication::sendEvent(window->focusWidget(), &tab);
        QWidget* focus = window->focusWidget();
        // Noted before the check for the bar, so the control that ends the walk is the last name
        // in the result. Going forward that is one in pnlMenuBottom, going backward one in
        // pnlMenuTop.
        reached << focus->objectName();
        if ((forward ? bottom : top)->isAncestorOf(focus))
            break;
    }
    return reached;
}

TEST_F(MainWindowTest, TabGoesFromTheNavigatorThroughTheViewsToTheOptionBar)
{
    ASSERT_TRUE(start());
    window->activateWindow();
    // The object name is what tabWalk reports, so a button without one would show up as an empty
    // string. The parent owns the button.
    const auto button = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(QLatin1String(name), parent);
        b->setObjectName(QLatin1String(name));
    };
    window->views().show(view_names::kConnectors, [&](QWidget* parent) {
        auto* view = new QWidget(parent);
        button(view, "viewFirst");
        // Two buttons sit one level deeper, so the order must follow nested widgets and not just
        // the view's direct children.
        auto* bar = new QWidget(view);
        button(bar, "viewSecond");
        button(bar, "viewThird");
        return view;
    });
    // Laid over the view rather than replacing it: the view's buttons stay in the order and the
    // overlay's button comes after them.
    window->views().layOver(
        view_names::kDiagramDescription,
        [&](QWidget* parent) {
            auto* overlay = new QWidget(parent);
            button(overlay, "overlayButton");
            return overlay;
        },
        QRect(0, 0, 200, 100));

    const QStringList viewOrder{"viewFirst", "viewSecond", "viewThird", "overlayButton"};
    const QStringList forward = tabWalk(window.get(), control("smbMontadora"), true);
    // Four view buttons and at least one control of the option bar make five names. The extra one
    // proves that the walk left the views and did not just stop in them.
    ASSERT_GE(forward.size(), viewOrder.size() + 1) << forward.join(' ').toStdString();
    EXPECT_EQ(forward.mid(0, viewOrder.size()), viewOrder) << forward.join(' ').toStdString();

    // Starts where the forward walk ended, on the option bar, so the two walks cover the same
    // stretch in opposite directions.
    const QStringList backward = tabWalk(window.get(), window->focusWidget(), false);
    QStringList reversed(viewOrder.rbegin(), viewOrder.rend());
    reversed << "smbMontadora";
    // The tail alone is compared, here the last five names, because the way back may first pass
    // other controls of the option bar.
    EXPECT_EQ(backward.mid(backward.size() - reversed.size()), reversed) << backward.join(' ').toStdString();
}

TEST_F(MainWindowTest, TheNavigatorButtonHasTheFocusBackWhenItsListCloses)
{
    ASSERT_TRUE(start());
    window->activateWindow();
    // The list had the focus while it was open. Both ways of closing it are covered, a choice here
    // and a dismissal below, and each must return the focus to the button that opened it.
    choose("smbMontadora", 2);
    EXPECT_EQ(window->focusWidget(), control("smbMontadora")) << "after a choice";
    control("smbModelo")->click();
    ASSERT_TRUE(window->selectionList()->isVisible());
    window->selectionList()->hide(); // dismissed without a choice
    EXPECT_EQ(window->focusWidget(), control("smbModelo"));
}

TEST_F(MainWindowTest, YesClosesTheWindowAndWritesThePortBack)
{
    ASSERT_TRUE(start());
    // Changed after start-up, so the value found in the file below can only have been written
    // while closing.
    port.setPortaCom("/dev/ttyACM0");
    prompts.answers = {6};
    EXPECT_TRUE(window->closeApplication());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ComportSettings::read(paths.comportIni()), (ComportSettings{"/dev/ttyACM0", -1}));
    // Closing frees the selection, so selectionIfAny() may be null from here on; the other tests
    // follow its pointer while the window is still running.
    EXPECT_EQ(window->selectionIfAny(), nullptr) << "the selection is released";
}

TEST_F(MainWindowTest, ThePopUpSizesLayTheWindowOut)
{
    ASSERT_TRUE(start());
    const auto menu = control<QMenu>("pmnTamanho");
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.at(1)->objectName(), "V");
    EXPECT_EQ(actions.at(1)->text(), QString::fromUtf8("Vertical (600 × 1024)"));
    // The switch relabels the existing actions, so the pointers taken from the menu above stay
    // usable for the rest of the test.
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(actions.at(0)->text(), "Whole screen");
    EXPECT_EQ(actions.at(2)->text(), QString::fromUtf8("Landscape (1024 × 600)"));

    // Never larger than the screen's available area (the test screen is lower than 1024).
    const QSize frame = window->frameGeometry().size() - window->size();
    // The frame is taken off because resizing counts the inside of the window while the available
    // area must hold its borders too. With 1280 x 800 left after that, boundedTo turns 600 x 1024
    // into 600 x 800.
    const QSize available = window->screen()->availableGeometry().size() - frame;
    actions.at(1)->trigger();
    // The new size may arrive through the event loop, so geometry read right after trigger() could
    // still be the old layout.
    waitForWidth(600);
    EXPECT_EQ(window->size(), QSize(600, 1024).boundedTo(available));
    EXPECT_EQ(control("btnClose")->geometry(), QRect(449, 101, 143, 91));
    EXPECT_EQ(control<QWidget>("pnlMenuBottom")->height(), 200);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    actions.at(2)->trigger();
    waitForWidth(QSize(1024, 600).boundedTo(available).width());
    EXPECT_EQ(window->size(), QSize(1024, 600).boundedTo(available));

    // Resized directly, because the menu's size may have been cut to the screen; the button
    // positions below hold for the exact width.
    window->resize(1024, 600);
    waitForWidth(1024);
    EXPECT_EQ(control("btnClose")->geometry(), QRect(948, 5, 72, 91));
    window->resize(1920, 1080);
    waitForWidth(1920);
    EXPECT_EQ(control("btnClose")->geometry().left(), 1745);

    // Desk takes the available area itself where no window manager maximises.
    actions.at(0)->trigger();
    waitForWidth(window->screen()->availableGeometry().width());
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
}

TEST_F(MainWindowTest, ASmallScreenStillShowsCloseAndTools)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(window->minimumSize(), QSize(600, 480));
    // Asks for less than the minimum on purpose: Qt raises each side to the minimum size, so 100 x
    // 100 becomes 600 x 480.
    window->resize(100, 100);
    waitForWidth(600);
    EXPECT_EQ(window->size(), QSize(600, 480)) << "no smaller than the buttons need";
    for (const QSize size : {QSize(640, 480), QSize(800, 600), QSize(1000, 780)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        waitForWidth(size.width());
        for (const char* name : {"btnTools", "btnClose", "btnVerificacoes"}) {
            QToolButton* button = control(name);
            // geometry() is relative to the button's parent panel, so the corner is mapped to the
            // window first; otherwise a button on a panel lying beyond the edge could seem to fit.
            const QRect onWindow(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(window->rect().contains(onWindow)) << name;
            EXPECT_TRUE(button->isVisible()) << name;
        }
    }
}

TEST_F(MainWindowTest, AMissingLogoIsReportedOnceAndTheButtonsStayWhereTheyWere)
{
    QFile::remove(paths.headerLogo());
    ASSERT_TRUE(start());
    // The message comes after start() has returned, so the test waits for it; the position noted
    // next then belongs to a window that has already met the missing file.
    waitFor([&] { return !messages().isEmpty(); }); // from the start-up's layout pass
    const QRect before = control("btnClose")->geometry();
    // Two more layout passes at very different widths. Each could report the file again or move
    // the buttons, and neither may happen.
    window->resize(1920, 1080);
    waitForWidth(1920);
    window->resize(1280, 1024);
    waitForWidth(1280);
    // Lets pending events run before counting, so that a late second message would be caught.
    QApplication::processEvents();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith("Erro|"));
    EXPECT_TRUE(messages().at(0).contains("logo_quelvar_200x64.png"));
    EXPECT_EQ(control("btnClose")->geometry(), before);
    EXPECT_EQ(control<QWidget>("pnlMain")->width(), 1280) << "the regions still follow the window";
}

} // namespace
} // namespace trevik::test
