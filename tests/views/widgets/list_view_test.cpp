/*
 * Exercises the list view with fixed records instead of catalogue queries: a Prepara method fills
 * the grid, keys or clicks move the selection, and the detail button or Enter opens what belongs
 * to the selected row. Faults and verifications open in a second view laid over the list,
 * terminals in a modal dialog, while symptoms show their text beside the grid. Both views live in
 * the host under fixed names and are reused, so what one record or kind leaves behind must be
 * reset by the next. Each test has to prepare a list before it selects a row.
 */
#include "RepairViewsFixture.h"
#include "views/CatalogueText.h"
#include "views/widgets/TfrmEsquemaDesc.h"
#include "views/widgets/TfrmListas.h"
#include "views/widgets/TfrmSinais.h"
#include "views/widgets/TfrmVideos.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>

namespace trevik::test {
namespace {

class ListViewTest : public RepairViewsTest
{
protected:
    // Creates the view on the first call and returns the same one afterwards, so preparing another
    // kind within a test refills the existing widget. The context is captured by value, since the
    // local copy ends with this block.
    TfrmListas& lista()
    {
        auto* view = principal.host->view(view_names::kList);
        if (!view) {
            const ScreenContext c = context();
            view = principal.host->show(view_names::kList, [c](QWidget* p) { return new TfrmListas(c, p); });
        }
        return *static_cast<TfrmListas*>(view);
    }
    // Reports a missing widget without stopping the test, because the fatal assertions cannot be
    // used in a function that returns a value.
    template <typename W> W* control(QWidget& root, const char* name)
    {
        W* w = root.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableWidget* grid() { return control<QTableWidget>(lista(), "stgListas"); }
    QPushButton* detalhar() { return control<QPushButton>(lista(), "smbDetalhar"); }
    QTextEdit* descricao() { return control<QTextEdit>(lista(), "redDescricao"); }
    QStringList headings()
    {
        QStringList h;
        for (int c = 0; c < grid()->columnCount(); ++c)
            h << grid()->horizontalHeaderItem(c)->text();
        return h;
    }
    // The filter hides rows and leaves them in the grid, so rowCount() alone does not tell what
    // the user sees.
    QStringList visibleRows()
    {
        QStringList rows;
        for (int r = 0; r < grid()->rowCount(); ++r) {
            if (!grid()->isRowHidden(r))
                rows << grid()->item(r, 0)->text();
        }
        return rows;
    }
    // sendEvent delivers at once and straight to the target, whatever has the focus, and leaves
    // the event owned by the caller; it can therefore live on the stack.
    static void key(QWidget* target, int code, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // Sends one key press per character, with its key code and its text: 'p' becomes Key_A + 15,
    // which is Key_P, and '9' becomes Key_0 + 9. The arithmetic holds for digits and unaccented
    // letters only.
    void type(const QString& text)
    {
        for (const QChar c : text)
            key(grid(), c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.toLower().unicode() - 'a'),
                c);
    }
    // Null until a first detail has been opened. After going back the view is hidden but still
    // registered, so isVisible() tells whether a detail is showing.
    TfrmEsquemaDesc* esquema() const
    {
        return static_cast<TfrmEsquemaDesc*>(principal.host->view(view_names::kDiagramDescription));
    }

    // The three rows differ in what they carry: text and drawing, neither, and text alone. Their
    // codes are deliberately not in ascending order, and the row numbers used in the tests follow
    // this order. The ¤ in the first text is shown as a line break.
    const TListaFalhas falhas{
        {7, "P0300", "Falha de combustão", "Verifique as velas.¤Compare.", "falha_p0300.swf"},
        {5, "P0100", "Fluxo de ar", "", ""},
        {8, "P0105", QString::fromUtf8("Pressão (MAP)"), "Meça <b>5 V</b>", ""}};
    const TListaSintomas sintomas{{"MOTOR NÃO PEGA", "Verifique a bomba."}, {"CONSUMO", ""}};
    // The first has a signal and a video, the second lacks the procedure text, and the third has
    // text and drawing but neither signals nor video.
    const TListaVerificacoes verificacoes{
        {"ROTAÇÃO", "Observe o sinal.", "v2.swf", "video.swf", "Texto do vídeo", {{"a", "s1.swf"}}},
        {"SONDA", "", "v1.swf", "", "", {}},
        {"ALIMENTAÇÃO", "Meça a tensão.", "v3.swf", "", "", {}}};
    // The second terminal has a text but no drawing file, the case in which the dialog shows a
    // blank area.
    const TListaTerminais terminais{{"15", "Pós-chave", {"Tensão de bateria.", "term_15.swf"}},
                                    {"1", "Massa", {"Menos de 0,5 Ω.", ""}}};
};

TEST_F(ListViewTest, EachKindShowsItsColumnsAreasAndFirstRow)
{
    struct Case
    {
        const char* name;
        std::function<void(TfrmListas&)> prepara;
        TTipoInfo kind;
        // The list the view keeps, by the property of its kind, and how long it should be.
        std::function<qsizetype(const TfrmListas&)> kept;
        qsizetype size;
        QStringList headings;
        QStringList firstRow;
        bool descricao;
        bool botoes;
        bool detalhar;
        QList<int> widths; // all but the last column, which takes the width that is left
    };
    const Case cases[] = {
        {"faults",
         [&](TfrmListas& l) { l.PreparaFalhas(falhas); },
         TTipoInfo::Falhas,
         [](const TfrmListas& l) { return l.ListaDeFalhas().size(); },
         falhas.size(),
         {"Código", "Descrição"},
         {"P0300", "Falha de combustão"},
         false,
         true,
         true,
         {150}},
        {"symptoms",
         [&](TfrmListas& l) { l.PreparaSintomas(sintomas); },
         TTipoInfo::Sintomas,
         [](const TfrmListas& l) { return l.ListaDeSintomas().size(); },
         sintomas.size(),
         {"Descrição"},
         {"MOTOR NÃO PEGA"},
         true,
         false,
         false,
         {}},
        {"verifications",
         [&](TfrmListas& l) { l.PreparaVerificacoes(verificacoes); },
         TTipoInfo::Verificacoes,
         [](const TfrmListas& l) { return l.ListaVerificacoes().size(); },
         verificacoes.size(),
         {"Descrição"},
         {"ROTAÇÃO"},
         false,
         true,
         true,
         {}},
        {"terminals",
         [&](TfrmListas& l) { l.PreparaTerminais(terminais); },
         TTipoInfo::Sinais,
         [](const TfrmListas& l) { return l.ListaDeTerminais().size(); },
         terminais.size(),
         {"Terminal", "Descrição"},
         {"15", "Pós-chave"},
         false,
         true,
         true,
         {180}},
    };
    // All cases run on the same view, so each one also checks that columns, areas and buttons of
    // the kind before it are gone.
    for (const Case& c : cases) {
        c.prepara(lista());
        EXPECT_EQ(lista().TipoLista(), c.kind) << c.name;
        EXPECT_EQ(c.kept(lista()), c.size) << c.name;
        EXPECT_EQ(headings(), c.headings) << c.name;
        QStringList first;
        // The last column must fill the rest of the viewport exactly: for the faults that is its
        // width minus the 150 of the code column.
        int left = grid()->viewport()->width();
        for (int col = 0; col + 1 < grid()->columnCount(); ++col) {
            EXPECT_EQ(grid()->columnWidth(col), c.widths.at(col)) << c.name;
            left -= grid()->columnWidth(col);
        }
        EXPECT_EQ(grid()->columnWidth(grid()->columnCount() - 1), left) << c.name;
        for (int col = 0; col < grid()->columnCount(); ++col)
            first << grid()->item(0, col)->text();
        EXPECT_EQ(first, c.firstRow) << c.name;
        EXPECT_EQ(lista().linhaSelecionada(), 1) << c.name;
        EXPECT_EQ(descricao()->isVisible(), c.descricao) << c.name;
        EXPECT_EQ(control<QWidget>(lista(), "pnlBotoes")->isVisible(), c.botoes) << c.name;
        // With the button panel hidden, as for symptoms, the state of the detail button does not
        // matter and is not checked.
        if (c.botoes) {
            EXPECT_EQ(detalhar()->isEnabled(), c.detalhar) << c.name;
        }
        EXPECT_EQ(grid()->verticalHeader()->defaultSectionSize(), 30);
    }
    // The loop ended with the terminals, which hide the description area, so the symptoms are
    // prepared again before it is measured.
    lista().PreparaSintomas(sintomas);
    const QWidget* fundo = lista().findChild<QWidget*>("pnlFundo");
    // Subtracting the halved width gives an odd pixel to the grid's side: at 801 wide the area
    // starts at 401 and is 400 wide.
    EXPECT_EQ(descricao()->geometry(),
              QRect(fundo->width() - fundo->width() / 2, 0, fundo->width() / 2, fundo->height()))
        << "symptoms: the right half in landscape";
}

TEST_F(ListViewTest, SelectingARowAppliesTheRuleOfItsKind)
{
    lista().PreparaFalhas(falhas);
    struct Step
    {
        int row;
        bool enabled;
    };
    // Row 1 is already selected after the preparation, so it comes last and each step is a real
    // change of row. Row 3 has a text but no drawing and is enabled: the text decides, not the
    // drawing.
    for (const Step s : {Step{2, false}, Step{3, true}, Step{1, true}}) {
        grid()->setCurrentCell(s.row - 1, 0);
        EXPECT_EQ(lista().linhaSelecionada(), s.row);
        EXPECT_EQ(detalhar()->isEnabled(), s.enabled) << "fault row " << s.row;
    }
    lista().PreparaSintomas(sintomas);
    // The text is there without any click, because preparing a list selects its first row.
    EXPECT_EQ(descricao()->toPlainText(), "Verifique a bomba.");
    grid()->setCurrentCell(1, 0);
    EXPECT_TRUE(descricao()->toPlainText().isEmpty()) << "a symptom without text empties the area";
    lista().PreparaVerificacoes(verificacoes);
    grid()->setCurrentCell(1, 0);
    EXPECT_FALSE(detalhar()->isEnabled()) << "a verification without procedure text cannot be opened";
    lista().PreparaTerminais(terminais);
    grid()->setCurrentCell(1, 0);
    EXPECT_TRUE(detalhar()->isEnabled()) << "a terminal without a trace still opens";
}

TEST_F(ListViewTest, AnEmptyListShowsTheHeadingOnly)
{
    lista().PreparaTerminais({});
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(headings(), QStringList({"Terminal", "Descrição"}));
    // Rows count from one, so zero means that nothing is selected.
    EXPECT_EQ(lista().linhaSelecionada(), 0);
    EXPECT_FALSE(detalhar()->isEnabled());
    // Enter goes to the grid itself and does not pass through the disabled button, so the view has
    // to refuse it separately.
    key(grid(), Qt::Key_Return);
    EXPECT_EQ(esquema(), nullptr) << "nothing to detail";
    lista().PreparaSintomas({});
    EXPECT_TRUE(descricao()->toPlainText().isEmpty());
}

TEST_F(ListViewTest, EnterOpensTheFaultsDrawingOverTheListAndEscapeGoesBack)
{
    // The folders and file name here are the ones the drawing's path must end in below.
    movie("00004/00500/falha_p0300.swf");
    lista().PreparaFalhas(falhas);
    // Gives the grid the focus first, so that its return after Escape can be checked.
    grid()->setFocus();
    key(grid(), Qt::Key_Return);
    TfrmEsquemaDesc* view = esquema();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), lista().geometry()) << "exactly over the list";
    EXPECT_EQ(view->FTipoInfo, TTipoInfo::Falhas);
    EXPECT_TRUE(view->findChild<QWidget*>("pnlEsquema")->isVisible());
    EXPECT_TRUE(view->imagem()->currentFile().endsWith("swf/00004/00500/falha_p0300.swf"))
        << view->imagem()->currentFile().toStdString();
    auto* text = view->findChild<QTextEdit*>("redDetalhes");
    EXPECT_EQ(text->toPlainText(), "Verifique as velas.\nCompare.");
    // The focus moves to the text area, which is why the Escape below is sent there and not to the
    // grid.
    EXPECT_EQ(principal.window.focusWidget(), text);
    EXPECT_FALSE(view->findChild<QPushButton*>("smbSinais")->isEnabled());
    EXPECT_FALSE(view->findChild<QPushButton*>("smbVideos")->isEnabled());
    EXPECT_EQ(view->findChild<QWidget*>("pnlEsquema")->width(), lista().width() / 2);

    key(text, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible()) << "hidden, kept for the next detail";
    EXPECT_TRUE(lista().isVisible());
    EXPECT_EQ(principal.window.focusWidget(), grid());
    EXPECT_EQ(lista().linhaSelecionada(), 1) << "the list keeps its selection";
}

TEST_F(ListViewTest, AFaultWithoutDrawingGivesTheTextTheWholeView)
{
    lista().PreparaFalhas(falhas);
    // Row index 2 is P0105, the fault with a text but no drawing.
    grid()->setCurrentCell(2, 0);
    detalhar()->click();
    TfrmEsquemaDesc* view = esquema();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->findChild<QWidget*>("pnlEsquema")->isVisible());
    auto* descricaoPanel = view->findChild<QWidget*>("pnlDescricao");
    EXPECT_EQ(descricaoPanel->geometry(), view->rect());
    view->resize(500, 900);
    EXPECT_EQ(descricaoPanel->geometry(), view->rect()) << "no drawing: the resize leaves the layout alone";
    EXPECT_EQ(view->findChild<QTextEdit*>("redDetalhes")->toPlainText(), "Meça <b>5 V</b>")
        << "text, not markup";
}

// The detail names its fault above the drawing and the text, whole or cut with the whole as a tooltip.
TEST_F(ListViewTest, TheFaultDetailShowsItsCodeAndTitleAboveTheDrawingAndTheText)
{
    movie("00004/00500/falha_p0300.swf");
    // The passes cover landscape, portrait, a fault without a drawing, and a view too narrow for
    // its heading.
    const struct
    {
        int row;
        QSize size;
        const char* heading;
        bool cut;
    } cases[] = {
        {0, {1000, 600}, "P0300 – Falha de combustão", false},
        {0, {600, 900}, "P0300 – Falha de combustão", false},
        {2, {1000, 600}, "P0105 – Pressão (MAP)", false},
        {2, {160, 600}, "P0105 – Pressão (MAP)", true},
    };
    lista().PreparaFalhas(falhas);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " at " << c.size.width() << "x" << c.size.height());
        grid()->setCurrentCell(c.row, 0);
        detalhar()->click();
        TfrmEsquemaDesc* view = esquema();
        ASSERT_NE(view, nullptr);
        // Opening lays the view over the list and so sets its geometry; the size under test has to
        // be applied afterwards.
        view->resize(c.size);
        auto* heading = control<QLabel>(*view, "lblFalha");
        ASSERT_TRUE(heading->isVisible());
        const QString whole = QString::fromUtf8(c.heading);
        // The tooltip is filled only when the heading is cut, and must be emptied again when a
        // later heading fits.
        EXPECT_EQ(heading->toolTip(), c.cut ? whole : QString());
        if (c.cut)
            EXPECT_TRUE(heading->text().endsWith(QChar(0x2026))) << heading->text().toStdString();
        else
            EXPECT_EQ(heading->text(), whole);
        const int below = heading->geometry().bottom();
        auto* text = control<QTextEdit>(*view, "redDetalhes");
        // The text area's own top left corner is translated into the view's coordinates, so that
        // it can be compared with the heading's lower edge.
        EXPECT_GT(text->mapTo(view, QPoint(0, 0)).y(), below);
        auto* drawing = control<QWidget>(*view, "pnlEsquema");
        // The fault in row index 2 has no drawing, and its hidden panel has no position worth
        // checking.
        if (drawing->isVisible())
            EXPECT_GT(drawing->geometry().top(), below);
        // Goes back to the list, so the next pass selects and opens its row from there.
        key(text, Qt::Key_Escape);
    }
    // The view still holds the last fault's heading, so opening a verification has to hide it.
    lista().PreparaVerificacoes(verificacoes);
    detalhar()->click();
    EXPECT_FALSE(control<QLabel>(*esquema(), "lblFalha")->isVisible()) << "a verification has its own drawing";
}

// One word of a megabyte, laid out as one line, held the window for minutes; it is shown whole, in lines a
// text area lays out at once.
TEST_F(ListViewTest, AWordOfAMegabyteIsShownWholeInShortLines)
{
    // 1 << 20 is 1 048 576 characters without a single space, so there is no natural place to
    // break the line.
    const QString word(1 << 20, QLatin1Char('w'));
    // Checks two things: no line exceeds the limit, and taking the line breaks out gives the
    // original word back, so nothing was lost or added apart from the breaks.
    const auto expectWholeInShortLines = [&](QTextEdit* area, const char* where) {
        const QString shown = area->toPlainText();
        qsizetype longest = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            longest = std::max(longest, line.size());
        EXPECT_LE(longest, kTextAreaLineLength) << where;
        EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')), word) << where;
    };
    lista().PreparaFalhas({{9, "P0999", "Palavra longa", word, ""}});
    detalhar()->click();
    ASSERT_NE(esquema(), nullptr);
    expectWholeInShortLines(esquema()->findChild<QTextEdit*>("redDetalhes"), "the fault's detail");
    esquema()->smbVoltarClick();
    // The description beside the symptoms is a different text area from the one in the detail view
    // and has to keep the same limit.
    lista().PreparaSintomas({{"PALAVRA LONGA", word}});
    expectWholeInShortLines(descricao(), "the symptom's description");
}

TEST_F(ListViewTest, AVerificationOpensWithItsDrawingSignalsAndVideo)
{
    movie("00006/00061/v2.swf");
    movie("00006/00061/video.swf");
    lista().PreparaVerificacoes(verificacoes);
    // Key_Enter is the key of the numeric pad; the fault test uses Key_Return, and both must open
    // the detail.
    key(grid(), Qt::Key_Enter);
    TfrmEsquemaDesc* view = esquema();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FTipoInfo, TTipoInfo::Verificacoes);
    EXPECT_TRUE(view->imagem()->currentFile().endsWith("swf/00006/00061/v2.swf"));
    EXPECT_TRUE(view->findChild<QPushButton*>("smbSinais")->isEnabled()) << "one signal";
    EXPECT_TRUE(view->findChild<QPushButton*>("smbVideos")->isEnabled());
    view->resize(600, 900);
    auto* drawing = view->findChild<QWidget*>("pnlEsquema");
    // At 900 high this is 772 / 2 + 64 = 450, exactly half the view, over its full width of 600.
    EXPECT_EQ(drawing->geometry(), QRect(0, 0, 600, (900 - 128) / 2 + 64)) << "portrait: drawing at the top";

    // The first callback opens the dialog, and the second works on it while it is open and then
    // closes it.
    withModal(
        [&] {
            view->smbSinaisClick();
            return 0;
        },
        [](QDialog* d) {
            auto* sinais = qobject_cast<TfrmSinais*>(d);
            ASSERT_NE(sinais, nullptr);
            EXPECT_EQ(sinais->tipoSinal(), TTipoSinal::Lista);
            EXPECT_EQ(sinais->width(), 406);
            d->findChild<QPushButton*>("smbClose")->click();
        });
    // The video from the verifications' folder of the system's group, with its own text.
    QString video;
    // Copied out inside the callback, so the checks below do not need the dialog any more.
    QString videoText;
    withModal(
        [&] {
            view->findChild<QPushButton*>("smbVideos")->click();
            return 0;
        },
        [&](QDialog* d) {
            auto* videos = qobject_cast<TfrmVideos*>(d);
            ASSERT_NE(videos, nullptr);
            video = videos->video()->currentFile();
            videoText = d->findChild<QTextEdit*>("redDescricao")->toPlainText();
            d->reject();
        });
    EXPECT_TRUE(video.endsWith("/swf/00006/00061/video.swf")) << video.toStdString();
    EXPECT_EQ(videoText, QString::fromUtf8("Texto do vídeo"));
    view->smbVoltarClick();
    // The third verification has neither signals nor a video, so both buttons, enabled for the
    // first one, must be switched off in the reused view.
    grid()->setCurrentCell(2, 0);
    detalhar()->click();
    EXPECT_EQ(esquema(), view) << "the view is reused";
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(esquema()->findChild<QPushButton*>("smbSinais")->isEnabled()) << "no signals";
    EXPECT_FALSE(esquema()->findChild<QPushButton*>("smbVideos")->isEnabled()) << "no video";
}

TEST_F(ListViewTest, TheTerminalDetailShowsItsSignalAlone)
{
    lista().PreparaTerminais(terminais);
    // The second terminal is the one without a drawing file, which still has a detail to open.
    grid()->setCurrentCell(1, 0);
    withModal(
        [&] {
            lista().smbDetalharClick();
            return 0;
        },
        [](QDialog* d) {
            auto* sinais = qobject_cast<TfrmSinais*>(d);
            ASSERT_NE(sinais, nullptr);
            // A terminal uses the same dialog class as a verification's signals, but in its single
            // form: narrower, 340 against 406, and without the previous and next buttons.
            EXPECT_EQ(sinais->tipoSinal(), TTipoSinal::Sinal);
            EXPECT_EQ(sinais->width(), 340);
            EXPECT_EQ(d->findChild<QTextEdit*>("redDetalhes")->toPlainText(),
                      QString::fromUtf8("Menos de 0,5 Ω."));
            EXPECT_FALSE(d->findChild<QPushButton*>("smbAnterior")->isVisible());
            EXPECT_FALSE(d->findChild<QPushButton*>("smbProximo")->isVisible());
            EXPECT_TRUE(sinais->imagem()->currentFile().isEmpty()) << "no trace: a blank area";
            d->findChild<QPushButton*>("smbClose")->click();
        });
}

TEST_F(ListViewTest, TheFullViewToggleAsksTheMainWindow)
{
    lista().PreparaFalhas(falhas);
    control<QPushButton>(lista(), "smbZoom100")->click();
    control<QPushButton>(lista(), "smbZoom100")->click();
    // The list view only passes the request on, once per click; here the fixture counts the
    // requests in place of the main window hiding its bars.
    EXPECT_EQ(principal.fullViewToggles, 2);
}

TEST_F(ListViewTest, TypingFiltersTheRowsAndTheDetailFollowsThem)
{
    lista().PreparaFalhas(falhas);
    grid()->setFocus();
    auto* line = control<QLabel>(lista(), "lblFiltro");
    EXPECT_FALSE(line->isVisible());
    // Each letter narrows the filter further. The full text finds "Pressão (MAP)", so case is
    // ignored as well as the accent.
    type("pressao");
    EXPECT_EQ(visibleRows(), QStringList({"P0105"})) << "accents ignored";
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().endsWith("pressao"));
    // The number is the row's place in the whole list, 3, and not its place among the visible
    // rows, which would be 1. This keeps the selection pointing at the right record while rows are
    // hidden.
    EXPECT_EQ(lista().linhaSelecionada(), 3) << "the first row left is selected";
    key(grid(), Qt::Key_Return);
    ASSERT_NE(esquema(), nullptr);
    EXPECT_EQ(esquema()->_Falha.CodPC, "P0105") << "Enter opens the filtered row's own fault";
    key(esquema()->findChild<QTextEdit*>("redDetalhes"), Qt::Key_Escape);
    QApplication::processEvents();

    // The first Escape closed the detail and left the filter in place; this one, sent to the grid,
    // clears it and shows all three rows.
    key(grid(), Qt::Key_Escape);
    EXPECT_EQ(visibleRows().size(), 3);
    EXPECT_FALSE(line->isVisible());
    // P0300 drops out, as "01" does not occur in its code or title.
    type("01");
    EXPECT_EQ(visibleRows(), QStringList({"P0100", "P0105"})) << "digits match the codes";
    // The filter is now "019", which matches no row, so nothing is selected and there is nothing
    // to detail.
    type("9");
    EXPECT_TRUE(visibleRows().isEmpty());
    EXPECT_EQ(lista().linhaSelecionada(), 0);
    EXPECT_FALSE(detalhar()->isEnabled());
    // Removes only the last character, taking the filter from "019" back to "01".
    key(grid(), Qt::Key_Backspace);
    EXPECT_EQ(visibleRows().size(), 2);
    EXPECT_EQ(lista().linhaSelecionada(), 2) << "P0100, the first row shown again";
    EXPECT_FALSE(detalhar()->isEnabled()) << "P0100 has no description";
}

} // namespace
} // namespace trevik::test
