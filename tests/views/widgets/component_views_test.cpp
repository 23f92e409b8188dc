/*
 * Checks the component list, its detail view and its video dialog by pressing buttons and reading
 * back widgets found by object name. SetUp makes the choice and adds two photos before it opens
 * the view, so the tests start from a filled grid. Two row numberings meet here: rowOf,
 * SelecionaLinha and linhaSelecionada count from 1, the QTableWidget from 0. The selected row
 * drives the text, the planned photo and the state of the buttons, and the detail view opens for
 * that row.
 */
#include "InformationViewsFixture.h"
#include "support/WidgetTestSupport.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmComponentes.h"
#include "views/widgets/TfrmDetalheComponente.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolTip>

namespace trevik::test {
namespace {

// The two pointers refer to the view opened in SetUp. A test that presses btnComponentes again
// looks the view up anew instead of relying on them.
class ComponentViewTest : public InformationViewsTest
{
protected:
    void SetUp() override
    {
        InformationViewsTest::SetUp();
        choose(101, 1001); // group 21
        // Just these two photos are added. The canister valve's is left out, so that a test can
        // find the picture area blank.
        addMedia("00002/00021/foto_sensor_temp.swf");
        addMedia("00002/00021/foto_bobina.swf");
        main.press("btnComponentes");
        componentes = view<TfrmComponentes>("TfrmComponentes");
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // componentes without checking it.
        ASSERT_NE(componentes, nullptr);
        grid = componentes->findChild<QTableWidget*>("stgLista");
    }
    QPushButton* button(const char* name) const { return componentes->findChild<QPushButton*>(name); }
    // Searches the view's own list and returns a row counted from 1: the ignition coil at index 1
    // gives 2. An unknown title records a failure and still returns 1, so the test goes on with a
    // usable row.
    int rowOf(const char* title) const
    {
        for (int i = 0; i < componentes->componentes().size(); ++i)
            if (componentes->componentes()[i].Titulo == QString::fromUtf8(title))
                return i + 1;
        ADD_FAILURE() << title;
        return 1;
    }
    // Reads the planned file, not the movie's, because there is no movie until the picture tab has
    // been shown.
    QString photo() const
    {
        return under(componentes->findChild<LazyMovieArea*>("swfImagem")->plannedFile(), folder());
    }

    TfrmComponentes* componentes = nullptr;
    QTableWidget* grid = nullptr;
};

TEST_F(ComponentViewTest, GridHeadingsAndTypeTexts)
{
    ASSERT_TRUE(componentes->isVisible());
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Descrição");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Tipo de Componente");
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + "|" + grid->item(r, 1)->text();
    // Ordered by the catalogue's code as stored: " 2 " (a sensor with blanks) comes before "1".
    EXPECT_EQ(rows, QStringList({"SENSOR DE POSIÇÃO DA BORBOLETA|Sensor", "BOBINA DE IGNIÇÃO|Atuador",
                                 "ELETROVÁLVULA DO CANISTER|Atuador", "SENSOR DE TEMPERATURA DO MOTOR|Sensor",
                                 "RELÉ PRINCIPAL|Outro"}));
    EXPECT_EQ(componentes->linhaSelecionada(), 1);
    // The first column leaves 190 pixels of the grid's full width; the second takes what remains
    // of the viewport, which is narrower than the grid by its frame.
    EXPECT_EQ(grid->columnWidth(0), grid->width() - 190);
    EXPECT_EQ(grid->columnWidth(1), grid->viewport()->width() - grid->columnWidth(0))
        << "the width that is left";

    silDispatcher().setLanguage("ES"); // a switch while the view is open
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Descripción");
    // Row 1 read "Atuador" before the switch, so the cells are translated again along with the
    // headings.
    EXPECT_EQ(grid->item(1, 1)->text(), "Actuador");
    EXPECT_EQ(componentes->findChild<QPushButton*>("smbDetalhes")->text(), "Detalle");

    silDispatcher().setLanguage("EN");
    main.press("btnComponentes");
    auto* again = view<TfrmComponentes>("TfrmComponentes");
    auto* english = again->findChild<QTableWidget*>("stgLista");
    EXPECT_EQ(english->horizontalHeaderItem(1)->text(), "Kind of Component");
    EXPECT_EQ(english->item(4, 1)->text(), "Other");
    EXPECT_EQ(again->findChild<QPushButton*>("smbVideos")->text(), "Video");
}

TEST_F(ComponentViewTest, SelectionShowsTextPhotoAndButtons)
{
    componentes->SelecionaLinha(rowOf("SENSOR DE TEMPERATURA DO MOTOR"));
    EXPECT_EQ(componentes->findChild<QTextEdit*>("redDescricao")->toPlainText(),
              "Termistor NTC no cabeçote, junto à válvula termostática.");
    EXPECT_EQ(photo(), "00002/00021/foto_sensor_temp.swf");
    EXPECT_FALSE(button("smbVideos")->isEnabled());
    EXPECT_TRUE(button("smbDetalhes")->isEnabled());

    // A photo whose file is missing after one with a photo: the picture area is blank.
    grid->setCurrentCell(rowOf("ELETROVÁLVULA DO CANISTER") - 1, 0);
    // The grid's current cell, counted from 0, must arrive as a selection counted from 1: cell row
    // 2 becomes 3.
    EXPECT_EQ(componentes->linhaSelecionada(), rowOf("ELETROVÁLVULA DO CANISTER"));
    EXPECT_EQ(photo(), "");
    EXPECT_TRUE(button("smbVideos")->isEnabled());

    // A signal alone does not open a detail.
    componentes->SelecionaLinha(rowOf("SENSOR DE POSIÇÃO DA BORBOLETA"));
    EXPECT_FALSE(button("smbDetalhes")->isEnabled());
    componentes->SelecionaLinha(rowOf("RELÉ PRINCIPAL"));
    EXPECT_FALSE(button("smbVideos")->isEnabled());
    EXPECT_FALSE(button("smbDetalhes")->isEnabled());
}

TEST_F(ComponentViewTest, PictureTabMakesItsMovieOnlyWhenFirstShown)
{
    auto* area = componentes->findChild<LazyMovieArea*>("swfImagem");
    componentes->SelecionaLinha(rowOf("BOBINA DE IGNIÇÃO"));
    // Selecting a row only plans the file; the movie waits for its tab.
    EXPECT_EQ(area->movie(), nullptr);
    componentes->findChild<PageTabs*>("pgcFD")->setCurrentIndex(1);
    ASSERT_NE(area->movie(), nullptr);
    EXPECT_EQ(under(area->movie()->currentFile(), folder()), "00002/00021/foto_bobina.swf");
}

TEST_F(ComponentViewTest, DetailLiesOverTheViewAndEmptiesItsSignalTab)
{
    componentes->SelecionaLinha(rowOf("ELETROVÁLVULA DO CANISTER"));
    button("smbDetalhes")->click();
    auto* detail = view<TfrmDetalheComponente>("TfrmDetalheComponente");
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    // The detail covers exactly the rectangle of the list view under it.
    EXPECT_EQ(detail->geometry(), componentes->geometry());
    EXPECT_EQ(detail->findChild<QTextEdit*>("redDescricao")->toPlainText(), "Resistência da bobina entre 20 e 30 Ω.");
    EXPECT_EQ(under(detail->signalArea()->plannedFile(), folder()), "00002/00021/sinal_canister.swf");

    detail->findChild<QPushButton*>("smbVoltar")->click();
    EXPECT_FALSE(detail->isVisible());
    // Going back hides the detail and keeps the selection, so the user returns to the same row.
    EXPECT_EQ(componentes->linhaSelecionada(), rowOf("ELETROVÁLVULA DO CANISTER"));

    componentes->SelecionaLinha(rowOf("BOBINA DE IGNIÇÃO"));
    button("smbDetalhes")->click();
    EXPECT_EQ(view<TfrmDetalheComponente>("TfrmDetalheComponente"), detail); // reused
    // The coil has no signal picture. As the view is reused, the canister's file would still be
    // planned here if it were not cleared.
    EXPECT_EQ(detail->signalArea()->plannedFile(), "");
    EXPECT_EQ(detail->findChild<PageTabs*>("tapImagens")->tabText(1), "       Sinal       ");

    detail->findChild<QPushButton*>("smbZoom100")->click();
    EXPECT_EQ(main.fullViewToggles, 1);
    EXPECT_EQ(detail->findChild<QPushButton*>("smbVoltar")->text(), "Voltar p/ Lista");
}

TEST_F(ComponentViewTest, TheDetailFollowsTheMainAreaWhenItChangesSize)
{
    componentes->SelecionaLinha(rowOf("ELETROVÁLVULA DO CANISTER"));
    button("smbDetalhes")->click();
    auto* detail = view<TfrmDetalheComponente>("TfrmDetalheComponente");
    ASSERT_NE(detail, nullptr);
    auto* voltar = detail->findChild<QPushButton*>("smbVoltar");
    // A narrower window, the full view, and back to the designed size.
    for (const QSize& area : {QSize(600, 400), QSize(1024, 668), QSize(1024, 539)}) {
        main.pnlMain->resize(area);
        // Resizing the panel is followed by an explicit fit, and both views are measured after it.
        main.host->fitMainView();
        EXPECT_EQ(componentes->size(), area);
        EXPECT_EQ(detail->geometry(), componentes->geometry()) << area.width() << "x" << area.height();
        // The button's geometry is relative to its parent, so the parent's position is added to
        // compare it with the detail's own rectangle: a button at (5, 5) in a panel at (0, 340) is
        // tested at (5, 345).
        EXPECT_TRUE(detail->rect().contains(voltar->geometry().translated(voltar->parentWidget()->pos())))
            << "the way back stays on screen";
    }
}

TEST_F(ComponentViewTest, ACutNameShowsItsWholeTextAsATooltip)
{
    // Sends the viewport a help event as a resting mouse would, then returns the tooltip's text,
    // or an empty string when none appeared.
    const auto tooltipAt = [&](int row, int column) {
        // A tooltip left from an earlier call would otherwise be read as this one's answer.
        QToolTip::hideText();
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        // Near the left edge, so that the point stays in view even when the column is wider than
        // the grid.
        const QPoint at(cell.left() + 20, cell.center().y());
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return shown;
    };
    // Back to the model's numbering from 0.
    const int temperature = rowOf("SENSOR DE TEMPERATURA DO MOTOR") - 1;
    EXPECT_EQ(tooltipAt(temperature, 0), QString()) << "the name fits at the designed size";
    EXPECT_EQ(tooltipAt(temperature, 1), QString()) << "so does its type";

    // A narrow main area: the grid shows only part of the name's column.
    main.pnlMain->resize(320, 400);
    main.host->fitMainView();
    EXPECT_EQ(tooltipAt(temperature, 0), QString::fromUtf8("SENSOR DE TEMPERATURA DO MOTOR"));
}

TEST_F(ComponentViewTest, VideoOpensModallyWithItsText)
{
    componentes->SelecionaLinha(rowOf("ELETROVÁLVULA DO CANISTER"));
    QString text;
    withModal(
        [&] {
            button("smbVideos")->click();
            return 0;
        },
        [&](QDialog* dialog) {
            // The text is copied out while the dialog is open; reject then ends it and lets the
            // click return.
            text = dialog->findChild<QTextEdit*>("redDescricao")->toPlainText();
            dialog->reject();
        });
    EXPECT_EQ(text, "Acione a válvula pelo teste de atuadores e ouça o clique.");
}

} // namespace
} // namespace trevik::test
