/*
 * Tests the diagnostic lists end to end: a test picks a make, model and system, clicks a menu
 * button and reads back the view the main window then holds under the list's name. The fixture's
 * SetUp wires the option handlers to that window, so a click runs them against the catalogue
 * database and the prompt recorder. Both are shared state: some tests alter tables to provoke
 * errors or huge texts, and recorded prompts pile up until a test clears them. The system has to
 * be picked before a list button is clicked, and the list view has to exist before its grid is
 * read.
 */
#include "MediaWidgetTestSupport.h"
#include "selection/widgets/ViewNames.h"
#include "support/MainWindowFixture.h"
#include "ui/ScreenText.h"
#include "views/widgets/ListOptions.h"
#include "views/widgets/TfrmListas.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace trevik::test {
namespace {

// The real main window on the demo catalogue, with the list options registered.
class ListOptionsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        ensureMediaApplication(); // the application of this program knows where the viewer is
        MainWindowTest::SetUp();
        ASSERT_TRUE(startOnTheDemoCatalogue());
        // Needs the window built and the catalogue started, since it dereferences window; a failed
        // assertion above leaves SetUp first, and the test body is then not run.
        registerListOptions(
            {{paths, settings, db, port, prompts}, *window},
            [this](const QString& b, std::function<void()> h) { window->setOptionHandler(b, h); });
    }

    void pickInjection()
    {
        pick("smbMontadora", "VOLTARA");
        pick("smbModelo", "ARVO 1.6");
        pick("smbSistema", QString::fromUtf8("INJEÇÃO MPFI"));
    }
    // Null as long as no list has been shown, which the error test relies on; other tests assert
    // on it before reading the grid.
    TfrmListas* lista() const { return static_cast<TfrmListas*>(window->views().view(view_names::kList)); }
    // Reads one column over all rows, hidden ones included. Neither the grid nor its items are
    // checked, so a list must be open and every cell of that column filled.
    QStringList column(int c) const
    {
        QStringList cells;
        auto* grid = lista()->findChild<QTableWidget*>("stgListas");
        for (int r = 0; r < grid->rowCount(); ++r)
            cells << grid->item(r, c)->text();
        return cells;
    }

    // The wait messages asked for, as "caption|text".
    QStringList waits() const
    {
        // A wait message stays in this record after it is closed, so whether one is still open is
        // asked separately through waitsOpen().
        QStringList asked;
        for (const PromptCall& call : prompts.of(PromptCall::Wait))
            asked << call.caption + "|" + call.text;
        return asked;
    }
};

TEST_F(ListOptionsTest, FaultsListTheGenericGroupFirstBehindTheWaitMessage)
{
    pickInjection();
    control("btnFalhas")->click();
    ASSERT_NE(lista(), nullptr);
    EXPECT_EQ(waits(), QStringList{"Falhas|Carregando lista de falhas. Aguarde!!!"});
    EXPECT_EQ(prompts.waitsOpen(), 0) << "the wait message is closed";
    // Codes rise within each group, not over the whole list: P0100, P0115 and P0500 come first,
    // then the order starts again at P0100. The same code can therefore stand in two rows.
    EXPECT_EQ(column(0), QStringList({"P0100", "P0115", "P0500", "P0100", "P0105", "P0130", "P0171", "P0300",
                                      "P0335", "P0420"}));
    EXPECT_TRUE(highlighted("btnFalhas"));
    EXPECT_TRUE(lista()->isVisible());
    EXPECT_TRUE(control<QPushButton>("smbDetalhar")->isEnabled()) << "P0100 has a description";
}

TEST_F(ListOptionsTest, FaultTitlesFollowTheInterfaceLanguage)
{
    pickInjection();
    silDispatcher().setLanguage("EN");
    control("btnFalhas")->click();
    ASSERT_NE(lista(), nullptr);
    EXPECT_EQ(column(1).at(0), "Mass air flow sensor circuit - malfunction");
    EXPECT_EQ(column(1).at(6), "Mistura pobre - banco 1") << "no English title: the Portuguese one";
    EXPECT_EQ(lista()->findChild<QTableWidget*>("stgListas")->horizontalHeaderItem(0)->text(), "Code");
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(lista()->findChild<QTableWidget*>("stgListas")->horizontalHeaderItem(0)->text(),
              QString::fromUtf8("Código"))
        << "the headings follow a switch while the list is open";
    EXPECT_EQ(lista()->findChild<QPushButton*>("smbDetalhar")->text(), "Detallar");
}

// An open list and its fault detail read their titles again after a language switch, on the same fault.
TEST_F(ListOptionsTest, ALanguageSwitchRereadsTheOpenFaultsAndTheirDetailOnTheSameRow)
{
    pickInjection();
    control("btnFalhas")->click();
    ASSERT_NE(lista(), nullptr);
    auto* grid = lista()->findChild<QTableWidget*>("stgListas");
    // Row 7 counts from zero and is P0300; linhaSelecionada() counts from one, so the same row is
    // 8 there.
    grid->setCurrentCell(7, 0);
    lista()->findChild<QPushButton*>("smbDetalhar")->click();
    QWidget* detail = window->views().view(view_names::kDiagramDescription);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isVisible());
    const struct
    {
        const char* language;
        const char* selectedTitle;
        const char* untranslatedTitle;
    } cases[] = {
        {"EN", "Random/multiple cylinder misfire detected", "Mistura pobre - banco 1"},
        {"ES", "Fallo de combustión detectado en varios cilindros", "Mistura pobre - banco 1"},
        {"PT", "Falha de combustão detectada em vários cilindros", "Mistura pobre - banco 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        silDispatcher().setLanguage(c.language);
        EXPECT_EQ(column(1).at(7), QString::fromUtf8(c.selectedTitle));
        EXPECT_EQ(column(1).at(6), QString::fromUtf8(c.untranslatedTitle)) << "the list's fallback";
        EXPECT_EQ(grid->currentRow(), 7);
        EXPECT_EQ(lista()->linhaSelecionada(), 8);
        ASSERT_TRUE(detail->isVisible());
        const auto* heading = detail->findChild<QLabel*>("lblFalha");
        // A heading too long for the label is cut and carries its whole text as the tooltip; one
        // that fits has no tooltip. Taking whichever holds the whole text keeps the check
        // independent of the window's width.
        const QString whole = heading->toolTip().isEmpty() ? heading->text() : heading->toolTip();
        EXPECT_EQ(whole, "P0300 – " + QString::fromUtf8(c.selectedTitle));
    }
    EXPECT_EQ(prompts.waitsOpen(), 0);
}

TEST_F(ListOptionsTest, SymptomsVerificationsAndTerminalsShowTheirLists)
{
    pickInjection();
    control("btnSintomas")->click();
    ASSERT_NE(lista(), nullptr);
    EXPECT_EQ(column(0), QStringList({"CONSUMO ELEVADO", QString::fromUtf8("FALHA EM ACELERAÇÃO"),
                                      "MARCHA LENTA IRREGULAR", QString::fromUtf8("MOTOR NÃO PEGA")}));
    control("btnVerificacoes")->click();
    EXPECT_EQ(lista()->ListaVerificacoes().size(), 5);
    EXPECT_EQ(lista()->ListaVerificacoes().at(0).Sinais.size(), 3) << "BICOS INJETORES";
    control("btnSinais")->click();
    EXPECT_EQ(column(0), QStringList({"15", "1", "A3", "30", "2"})) << "catalogue order";
    // The faults button is not clicked in this test, so the whole record must be empty.
    EXPECT_TRUE(waits().isEmpty()) << "only the faults show a wait message";
}

TEST_F(ListOptionsTest, TheFullViewToggleHidesAndRestoresBothMenuBars)
{
    pickInjection();
    control("btnSinais")->click();
    ASSERT_NE(lista(), nullptr);
    auto* top = window->findChild<QWidget*>("pnlMenuTop");
    auto* bottom = window->findChild<QWidget*>("pnlMenuBottom");
    const QSize before = lista()->size();
    control<QPushButton>("smbZoom100")->click();
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(bottom->isVisible());
    control<QPushButton>("smbZoom100")->click();
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(bottom->isVisible());
    // Lets pending layout events run, so that the size compared is the settled one.
    QApplication::processEvents();
    EXPECT_EQ(lista()->size(), before);

    // From a fault's drawing the toggle grows the list, and the drawing over it grows along.
    control("btnFalhas")->click();
    lista()->findChild<QPushButton*>("smbDetalhar")->click();
    QWidget* over = window->views().view(view_names::kDiagramDescription);
    ASSERT_NE(over, nullptr);
    // Both bars are visible again at this point, so a single click hides them, this time from the
    // view lying over the list.
    over->findChild<QPushButton*>("smbZoom100")->click();
    QApplication::processEvents();
    EXPECT_FALSE(top->isVisible());
    EXPECT_GT(lista()->height(), before.height());
    EXPECT_EQ(over->geometry(), lista()->geometry());
}

TEST_F(ListOptionsTest, ACatalogueErrorIsReportedAndNoListIsShown)
{
    pickInjection();
    const QString system = control("smbSistema")->text();
    // Removing a table makes the query behind one button fail while the symptoms, read last in
    // this test, keep working.
    db.ExecutaSql(&db.ibqAux3, "DROP TABLE TRADUCAO_FALHAS");
    db.ExecutaSql(&db.ibqAux3, "DROP TABLE TERMINAIS_SINAIS");
    // Starts the count at zero, so the one message expected after each click can only come from
    // that click.
    prompts.calls.clear();
    for (const char* button : {"btnFalhas", "btnSinais"}) {
        control(button)->click();
        ASSERT_EQ(messages().size(), 1) << button;
        EXPECT_TRUE(messages().at(0).startsWith("Erro|")) << messages().at(0).toStdString();
        // The QString operand makes this a comparison of the button names' characters, not of two
        // pointers.
        EXPECT_TRUE(messages().at(0).contains(button == QString("btnFalhas") ? "TRADUCAO_FALHAS"
                                                                                   : "TERMINAIS_SINAIS"))
            << messages().at(0).toStdString();
        EXPECT_EQ(lista(), nullptr) << button;
        prompts.calls.clear();
    }
    EXPECT_EQ(prompts.waitsOpen(), 0) << "the wait message is closed on the error too";
    EXPECT_EQ(control("smbSistema")->text(), system);
    control("btnSintomas")->click();
    EXPECT_NE(lista(), nullptr) << "the program goes on";
}

TEST_F(ListOptionsTest, ATitleOfMegabytesReachesTheGridCutToWhatAScreenShows)
{
    struct Case
    {
        const char* button;
        const char* table;
        const char* column;
        int gridColumn;
    };
    // Faults and terminals show a code in column 0 and the title in column 1; the other two kinds
    // have the title alone, in column 0.
    const Case cases[] = {{"btnFalhas", "TRADUCAO_FALHAS", "TITULO_FALHA", 1},
                          {"btnSintomas", "SINTOMAS", "TITULO_SINTOMA", 0},
                          {"btnVerificacoes", "VERIFICACOES", "TITULO_VERIFICACAO", 0},
                          {"btnSinais", "TERMINAIS_SINAIS", "TITULO_TERMINAL", 1}};
    pickInjection();
    for (const Case& c : cases) {
        // 3 000 000 characters: the hex digits of a zero blob, all made letters.
        db.ExecutaSql(&db.ibqAux3, QStringLiteral("UPDATE %1 SET %2 = replace(hex(zeroblob(1500000)), '0', 'A')")
                                       .arg(QLatin1String(c.table), QLatin1String(c.column)));
        control(c.button)->click();
        ASSERT_NE(lista(), nullptr) << c.button;
        // value(0) gives an empty string for a list without rows, so an empty grid fails the
        // comparison below instead of reading out of range.
        const QString cell = column(c.gridColumn).value(0);
        // The ellipsis comes on top of the limit, so a cut cell is kScreenTextLength + 1
        // characters long.
        EXPECT_EQ(cell, QString(kScreenTextLength, QLatin1Char('A')) + QString(QChar(0x2026))) << c.button;
    }
}

} // namespace
} // namespace trevik::test
