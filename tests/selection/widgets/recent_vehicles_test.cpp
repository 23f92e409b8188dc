/*
 * Checks the list of recently chosen vehicles, which is kept in the settings file as codes of
 * make, model and system and turned into names from the catalogue when the button opens it. A
 * choice puts its codes first in the file; opening or choosing checks the codes against the
 * catalogue and drops those it no longer has. The fixture seeds the file before start(), then
 * compares what the window shows with what a fresh read of the file gives. A catalogue error must
 * never count as a missing vehicle.
 */
#include "selection/RecentVehicles.h"
#include "support/FileHelpers.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QKeyEvent>

namespace trevik::test {
namespace {

// The entries as the list shows them, make, model and system joined by slashes; the tests use them
// to tell the order of the rows.
const QString kAbs = QStringLiteral("FIAT / PALIO / ABS (2005 - 2010)");
const QString kInjection = QString::fromUtf8("FIAT / PALIO / INJEÇÃO MPFI (1997 ->)");
const QString kUno = QStringLiteral("FIAT / UNO / ABS ( - 2001)");

class RecentVehiclesWindowTest : public MainWindowTest
{
protected:
    QToolButton* button() const { return control("btnRecentVehicles"); }
    SelectionList* list() const { return window->recentVehiclesList(); }

    // Call it before start(): the window takes the list from the settings at start-up, and that
    // decides whether the button is enabled.
    void store(const QList<VehicleCodes>& vehicles)
    {
        settings.saveRecentVehicles(RecentVehicles::toText(vehicles));
    }
    QList<VehicleCodes> stored() const
    {
        // Reads the file through a new settings object, so the result is what was really saved and
        // not what the running window remembers.
        return RecentVehicles::fromText(TDezoFlx(settings.settingsFile()).recentVehicles());
    }

    // The entries of the list the button opens.
    QStringList opened()
    {
        button()->click();
        QStringList entries;
        // Visibility is part of the condition, so a click that opens nothing gives an empty result
        // even if the widget still holds old rows. When the list does open it is left open, and
        // callers click its rows afterwards.
        for (int i = 0; list()->isVisible() && i < list()->lista()->count(); ++i)
            entries << list()->lista()->item(i)->text();
        return entries;
    }

    void key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(to, &press);
    }
};

TEST_F(RecentVehiclesWindowTest, ChosenVehiclesComeBackNewestFirstAndOneChoiceRestoresTheWholeSelection)
{
    ASSERT_TRUE(start());
    int connectorViews = 0;
    window->setOptionHandler("btnConectores", [&] { ++connectorViews; });
    EXPECT_EQ(button()->text(), "Recentes");
    EXPECT_FALSE(button()->isEnabled()) << "nothing chosen yet";

    pick("smbMontadora", "FIAT");
    pick("smbModelo", "PALIO");
    pick("smbSistema", "ABS");
    // Chosen by codes, which counts as a choice just like the picks above.
    ASSERT_TRUE(window->chooseVehicle({1, 11, 101}));
    ASSERT_TRUE(window->chooseVehicle({1, 10, 100}));
    EXPECT_TRUE(button()->isEnabled());
    // Newest first: 1/10/101 was picked, then 1/11/101 and 1/10/100 were chosen by code, so the
    // file holds them in the reverse of that order.
    EXPECT_EQ(stored(), QList<VehicleCodes>({{1, 10, 100}, {1, 11, 101}, {1, 10, 101}}));

    // Another make clears model and system, so all three levels have to be restored by the one
    // click below.
    pick("smbMontadora", "VOLKSWAGEN"); // the selection cleared
    EXPECT_EQ(opened(), QStringList({kInjection, kUno, kAbs}));
    EXPECT_EQ(list()->lista()->currentRow(), 0) << "the newest is current";
    // Emitting the signal stands in for a mouse click on row 2, the oldest entry, without
    // depending on where the row is drawn.
    Q_EMIT list()->lista()->itemClicked(list()->lista()->item(2));
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(window->selectionIfAny()->Sistema.Codigo, 101);
    EXPECT_EQ(control("smbMontadora")->text(), "FIAT");
    EXPECT_EQ(control("smbModelo")->text(), "PALIO");
    EXPECT_EQ(control("smbSistema")->text(), "ABS (2005 - 2010)");
    EXPECT_TRUE(control("btnFalhas")->isEnabled());
    // One for the pick of the system, two for the calls with codes and one for the choice from
    // this list.
    EXPECT_EQ(connectorViews, 4) << "it opens what choosing the system opens";
    EXPECT_EQ(stored(), QList<VehicleCodes>({{1, 10, 101}, {1, 10, 100}, {1, 11, 101}}))
        << "a repeat moves first";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(RecentVehiclesWindowTest, TheKeyboardReachesOpensChoosesAndDismissesTheList)
{
    // The first entry is the newest, so system 101 is in row 1; the Down key below relies on that.
    store({{1, 10, 100}, {1, 10, 101}});
    ASSERT_TRUE(start());
    window->activateWindow();
    EXPECT_TRUE(button()->isEnabled());

    control("smbMontadora")->setFocus();
    key(control("smbMontadora"), Qt::Key_Backtab);
    EXPECT_EQ(window->focusWidget(), button()) << "just before the navigator in the Tab order";

    control("smbMontadora")->click();
    ASSERT_TRUE(window->selectionList()->isVisible());
    // Sent to the navigator's open list, which has the keys at that moment, so the shortcut must
    // work from inside it as well.
    key(window->selectionList()->lista(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(window->selectionList()->isVisible()) << "Ctrl+R closes the navigator's list for its own";
    ASSERT_TRUE(list()->isVisible());
    key(list()->lista(), Qt::Key_Escape);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(window->selectionIfAny()->Modelo.Codigo, 0) << "dismissed: nothing chosen";
    EXPECT_EQ(window->focusWidget(), button()) << "the focus back on the button";

    key(button(), Qt::Key_Return);
    ASSERT_TRUE(list()->isVisible()) << "Enter presses the button";
    // The list opens on row 0, so one step down reaches row 1 and Enter chooses system 101.
    key(list()->lista(), Qt::Key_Down);
    key(list()->lista(), Qt::Key_Return);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(window->selectionIfAny()->Sistema.Codigo, 101);
    EXPECT_EQ(window->focusWidget(), button());
}

TEST_F(RecentVehiclesWindowTest, VehiclesTheCatalogueNoLongerHasAreDroppedWithANotice)
{
    // Another company's make, a system in development, then one the lists show.
    store({{4, 10, 101}, {1, 10, 102}, {1, 10, 101}});
    ASSERT_TRUE(start());
    EXPECT_EQ(opened(), QStringList{kAbs});
    // Both dropped vehicles share one notice that gives their number, and the entry that is still
    // valid is shown in the same opening.
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8("Informação|Veículos recentes que não estão mais no "
                                                        "catálogo foram retirados da lista: 2.|0")});
    EXPECT_EQ(stored(), (QList<VehicleCodes>{{1, 10, 101}}));

    // Gone between the list's opening and the choice.
    db.ExecutaSql(&db.ibqAux, "DELETE FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_SISTEMA = 101");
    // The list is still open from opened() above, with a row whose system has just been deleted.
    // The codes are checked again at the moment of choice, so the vehicle is dropped and the
    // selection stays without a system.
    Q_EMIT list()->lista()->itemClicked(list()->lista()->item(0));
    EXPECT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages().at(1).endsWith("lista: 1.|0"));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(window->selectionIfAny()->IsSistema());
    EXPECT_FALSE(button()->isEnabled()) << "none left";
}

TEST_F(RecentVehiclesWindowTest, AVehicleOnlyTheOtherHomologationStateListsIsKeptUnshown)
{
    // Released; then a make and model in development whose lists lack the system.
    store({{1, 10, 101}, {5, 50, 100}});
    ASSERT_TRUE(start());
    // With the box ticked, 1/10/101 is not listed, but the other state still lists it, so it stays
    // in the file unseen. 5/50/100 is in neither state's lists and is dropped, hence the count of
    // 1.
    control<QCheckBox>("chkHomologacao")->setChecked(true);
    EXPECT_TRUE(opened().isEmpty());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).endsWith("lista: 1.|0"));
    EXPECT_EQ(stored(), (QList<VehicleCodes>{{1, 10, 101}}));

    control<QCheckBox>("chkHomologacao")->setChecked(false);
    EXPECT_EQ(opened(), QStringList{kAbs});
    // No second notice: returning to the first state shows the kept vehicle again and drops
    // nothing.
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(RecentVehiclesWindowTest, ADamagedListStartsEmptyAndACatalogueErrorDropsNothing)
{
    // One unreadable entry empties the whole list, even though 1/10/101 beside it is well formed.
    // Start-up says nothing about it, and the next choice writes a new list over the damaged text.
    writeFile(settings.settingsFile(), "[Settings]\r\nRecentVehicles=1/10/abc 1/10/101\r\n");
    ASSERT_TRUE(start());
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_TRUE(window->chooseVehicle({1, 10, 101}));
    EXPECT_EQ(stored(), (QList<VehicleCodes>{{1, 10, 101}}));

    // A failed query does not mean that the vehicle is gone: the error is shown, the list stays
    // closed and the file keeps its entry.
    db.ExecutaSql(&db.ibqAux, "DROP TABLE MODELOS");
    EXPECT_TRUE(opened().isEmpty());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith("Erro|")) << messages().at(0).toStdString();
    EXPECT_EQ(stored(), (QList<VehicleCodes>{{1, 10, 101}}));
}

TEST_F(RecentVehiclesWindowTest, TheButtonAndTheNoticeFollowTheLanguage)
{
    // 9/9/9 is not in the catalogue, so the first opening has something to report and the notice's
    // language can be checked.
    store({{1, 10, 101}, {9, 9, 9}});
    ASSERT_TRUE(start());
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(button()->text(), "Recent");
    EXPECT_EQ(opened(), QStringList{kAbs});
    EXPECT_EQ(messages(),
              QStringList{"Information|Recent vehicles no longer in the catalogue were taken off the "
                          "list: 1.|0"});
    // Closed first, so that the click in the next opened() opens a new list in the new language.
    list()->hide();
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(button()->text(), "Recientes");
    EXPECT_EQ(opened(), QStringList{kAbs}) << "the names read again from the catalogue";
}

TEST_F(RecentVehiclesWindowTest, ARefusedSaveIsToldOnceAndTheListHoldsForTheRun)
{
    ASSERT_TRUE(start());
    // Made read-only after start-up, so reading the settings succeeds and the first save, at the
    // next choice, is what fails.
    QFile::setPermissions(settings.settingsFile(), QFile::ReadOwner);
    ASSERT_TRUE(window->chooseVehicle({1, 10, 101}));
    ASSERT_TRUE(window->chooseVehicle({1, 10, 100}));
    // Two choices mean two failed saves but one message; the list below still shows both vehicles,
    // held in memory for this run.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith("Erro|Unable to write to ")) << messages().at(0).toStdString();
    EXPECT_TRUE(messages().at(0).contains(QString::fromUtf8("não poderá lembrar")));
    EXPECT_EQ(opened(), QStringList({kInjection, kAbs}));
    // Gives the write permission back, so the file is not left read-only for whatever follows the
    // test.
    QFile::setPermissions(settings.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(RecentVehiclesWindowTest, TheFullViewHidesTheButtonWithTheNavigator)
{
    store({{1, 10, 101}});
    ASSERT_TRUE(start());
    EXPECT_TRUE(button()->isVisible());
    window->toggleFullView();
    EXPECT_FALSE(button()->isVisible());
    // The key goes straight to a navigator button, so the event does arrive; it is the full view
    // that keeps the list from opening over it.
    key(control("smbMontadora"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(list()->isVisible()) << "nor does Ctrl+R open it";
    window->toggleFullView();
    EXPECT_TRUE(button()->isVisible());
}

} // namespace
} // namespace trevik::test
