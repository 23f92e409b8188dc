/*
 * Drives the fault search field inside the main window, from a freshly written catalogue to the
 * vehicle and fault that a chosen result selects. A test calls startReady() first, because that
 * sets the field pointer which type() and shown() use. Text then goes in through type() and keys
 * through key(), and shown() gives back the visible rows for comparison.
 */
#include "support/MainWindowFixture.h"
#include "views/FaultSearchCatalogue.h"
#include "views/widgets/FaultSearchField.h"
#include "views/widgets/TfrmListas.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace trevik::test {
namespace {

class FaultSearchWiringTest : public MainWindowTest
{
protected:
    bool startReady()
    {
        // The catalogue has to be in place before start(), and an earlier one is removed so that
        // the rows can come from this write alone.
        QFile::remove(paths.catalogueFile());
        writeFaultSearchCatalogue(paths.catalogueFile());
        if (!start())
            return false;
        field = window->findChild<FaultSearchField*>();
        if (!field)
            return false;
        waitFor([&] { return field->ready(); });
        return field->ready();
    }

    void key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(to, &press);
    }

    // Types as the user does, and lets the search run.
    void type(const QString& text)
    {
        field->edit()->setFocus();
        // insert() adds at the cursor, so without this clear() a second call would extend the
        // earlier search text.
        field->edit()->clear();
        field->edit()->insert(text);
        QApplication::processEvents();
    }

    QStringList shown() const
    {
        // A hidden list gives no rows even if it still holds items, so an empty result also covers
        // a closed list.
        QStringList rows;
        if (field->results()->isVisible()) {
            for (int i = 0; i < field->results()->count(); ++i)
                rows << field->results()->item(i)->text().trimmed();
        }
        return rows;
    }

    FaultSearchField* field = nullptr;
};

TEST_F(FaultSearchWiringTest, AResultChosenOpensTheFaultListOnThatFault)
{
    ASSERT_TRUE(startReady());
    type("mistura po");
    EXPECT_EQ(shown(), (QStringList{"FIAT › PALIO › INJEÇÃO (1997 ->)", "P0171   Mistura pobre"}));

    key(field->edit(), Qt::Key_Return);
    EXPECT_FALSE(field->results()->isVisible());
    EXPECT_EQ(control("smbMontadora")->text(), "FIAT");
    EXPECT_EQ(control("smbModelo")->text(), "PALIO");
    EXPECT_EQ(control("smbSistema")->text(), "INJEÇÃO (1997 ->)");
    EXPECT_TRUE(highlighted("btnFalhas"));
    auto* list = qobject_cast<TfrmListas*>(window->views().view("TfrmListas"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    // The selected line counts from 1, so this check also keeps the index below from becoming -1.
    ASSERT_GT(list->linhaSelecionada(), 0);
    EXPECT_EQ(list->ListaDeFalhas().at(list->linhaSelecionada() - 1).CodPC, "P0171");
}

TEST_F(FaultSearchWiringTest, KeysMoveChooseAndClose)
{
    ASSERT_TRUE(startReady());
    key(control("smbMontadora"), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(field->edit()->hasFocus()) << "Ctrl+F";

    type("01");
    EXPECT_EQ(shown(), (QStringList{"FIAT › PALIO › INJEÇÃO (1997 ->)", "P0100   Fluxo de ar",
                                    "P0171   Mistura pobre"}));
    // Row 0 is the vehicle's heading, so the selection starts on the first fault, row 1.
    EXPECT_EQ(field->results()->currentRow(), 1);
    key(field->edit(), Qt::Key_Down);
    EXPECT_EQ(field->results()->currentRow(), 2);
    key(field->edit(), Qt::Key_Down);
    EXPECT_EQ(field->results()->currentRow(), 2) << "the last fault stays current";
    key(field->edit(), Qt::Key_Up);
    key(field->edit(), Qt::Key_Up);
    EXPECT_EQ(field->results()->currentRow(), 1) << "the vehicle's heading is no choice";

    // Escape works in two steps: the first closes the list and keeps the text, the second empties
    // the field.
    key(field->edit(), Qt::Key_Escape);
    EXPECT_FALSE(field->results()->isVisible());
    EXPECT_EQ(field->edit()->text(), "01");
    key(field->edit(), Qt::Key_Escape);
    EXPECT_EQ(field->edit()->text(), "");

    type("p");
    EXPECT_EQ(shown(), QStringList{"Digite ao menos 2 letras ou números"});
    // Quotes, brackets and operator words must count as plain search text: the outcome is an
    // ordinary "nothing found" row and no message.
    type("\"NEAR(*) OR -");
    EXPECT_EQ(shown(), QStringList{"Nenhuma falha encontrada"});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FaultSearchWiringTest, FollowsTheHomologationOfTheLists)
{
    ASSERT_TRUE(startReady());
    control<QCheckBox>("chkHomologacao")->setChecked(true);
    type("P0171");
    EXPECT_EQ(shown(), (QStringList{"CHERY › TIGGO › INJEÇÃO (2010 ->)", "P0171   Mistura pobre"}));
    key(field->edit(), Qt::Key_Return);
    EXPECT_EQ(control("smbModelo")->text(), "TIGGO");
}

} // namespace
} // namespace trevik::test
