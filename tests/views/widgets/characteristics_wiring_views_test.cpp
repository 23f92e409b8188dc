/*
 * Opens the characteristics page and the wiring diagrams with the main window's own buttons and
 * checks what they display, what they send to the movie area and which errors come out. Each test
 * begins with choose(), because the pages shown belong to the chosen pair. WiringViewTest does
 * this in its SetUp and leaves the opened view in esquema, so its tests start on the first of
 * three pages. Commands to the movie are read through a MovieRecorder, whose take() empties the
 * record, so each expectation covers only the step just made.
 */
#include "InformationViewsFixture.h"
#include "MovieRecorder.h"
#include "app/TrevikError.h"
#include "ui/LanguageDispatcher.h"
#include "views/widgets/TfrmCarac.h"
#include "views/widgets/TfrmEsquemaEletrico.h"
#include "views/widgets/TfrmRpt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

namespace trevik::test {
namespace {

TEST_F(InformationViewsTest, CharacteristicsPageWithTheRpmLineInItsSizes)
{
    choose(101, 1001);
    main.press("btnCaracteristicas");
    auto* carac = view<TfrmCarac>("TfrmCarac");
    ASSERT_NE(carac, nullptr);
    EXPECT_TRUE(carac->isVisible());
    const QString text = carac->redCarac()->toPlainText();
    EXPECT_TRUE(text.startsWith("***SISTEMA DE TESTES***\n\n- MODO TESTE FALHAS -\n")) << text.toStdString();
    for (const char* line : {"- MODO TESTE AJUSTES -", "  . Adaptação do corpo de borboleta",
                             "- MODO TESTE ATUADORES -", "  . Bicos injetores", "- MODO CONTÍNUO VISUALGRAPH -",
                             "- MODO CONTÍNUO -", "  . ESTADO DA SONDA LAMBDA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;

    // The line is found by its start, not by its position, so lines added above it don't matter.
    // If it is absent the loop ends on an invalid block, which the assertion below catches.
    QTextBlock block = carac->redCarac()->document()->begin();
    while (block.isValid() && !block.text().startsWith("  . RPM DO MOTOR: "))
        block = block.next();
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.text(), "  . RPM DO MOTOR: 0 - 5000 (rpm)");
    // A fragment is a run of text with one format, so the list shows both the sizes and where they
    // change: the label in 12 points, the lower limit with its dash in 10, the upper limit in 12
    // again.
    QStringList sizes;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        sizes << it.fragment().text() + "@" + QString::number(it.fragment().charFormat().fontPointSize());
    EXPECT_EQ(sizes, QStringList({"  . RPM DO MOTOR: @12", "0 - @10", "5000 (rpm)@12"}));
    const QTextCharFormat heading = carac->redCarac()->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(heading.foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
}

TEST_F(InformationViewsTest, CharacteristicsPageCanBeSelectedButNotTypedInto)
{
    choose(101, 1001);
    main.press("btnCaracteristicas");
    QTextEdit* page = view<TfrmCarac>("TfrmCarac")->redCarac();
    const QString before = page->toPlainText();
    const auto key = [&](int code, const QString& text = {},
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(page, &press);
    };
    page->setFocus();
    key(Qt::Key_X, "x");
    key(Qt::Key_Backspace);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(page->toPlainText(), before);
    // A page that took no keys at all would pass the check above too. Shift+End has to select the
    // rest of the line, which shows that the keyboard still works for selecting.
    key(Qt::Key_End, {}, Qt::ShiftModifier);
    EXPECT_FALSE(page->textCursor().selectedText().isEmpty());
}

TEST_F(InformationViewsTest, CharacteristicsErrorKeepsTheViewHidden)
{
    choose(101, 1001);
    // Dropped after the choice and before the press, so the query fails while the page is being
    // filled. The view exists by then and keeps the parts already written, but it must not have
    // been shown.
    db.ExecutaSql(&db.qry, "DROP TABLE TRADUCAO_ATUADORES");
    EXPECT_THROW(main.press("btnCaracteristicas"), TrevikError);
    auto* carac = view<TfrmCarac>("TfrmCarac");
    ASSERT_NE(carac, nullptr);
    EXPECT_FALSE(carac->isVisible());
    EXPECT_TRUE(carac->redCarac()->toPlainText().contains("- MODO TESTE AJUSTES -"));
}

// ---- Wiring diagrams

class WiringViewTest : public InformationViewsTest
{
protected:
    // The files are put in place before the press because opening the view already loads the first
    // page. A failed assertion here keeps the test body from running, so the tests use esquema
    // without checking it.
    void SetUp() override
    {
        InformationViewsTest::SetUp();
        choose(101, 1001); // group 31: P01, P02 (its file missing here), P10
        for (const char* page : {"P01.swf", "P10.swf"})
            addMedia(QString("00003/00031/") + page);
        main.press("btnEsquema");
        esquema = view<TfrmEsquemaEletrico>("TfrmEsquemaEletrico");
        ASSERT_NE(esquema, nullptr);
    }
    QPushButton* button(const char* name) const { return esquema->findChild<QPushButton*>(name); }
    // Two digits, the previous button and then the next one, 1 for enabled: "01" on the first
    // page, "11" in the middle, "10" on the last.
    QString states() const
    {
        return QString("%1%2").arg(button("smbAnterior")->isEnabled()).arg(button("smbProximo")->isEnabled());
    }
    QString shown() const { return under(esquema->swfEsqEletrico()->currentFile(), folder()); }

    TfrmEsquemaEletrico* esquema = nullptr;
};

TEST_F(WiringViewTest, PagesInFileOrderWithTheMissingOneBlank)
{
    EXPECT_EQ(shown(), "00003/00031/P01.swf");
    EXPECT_EQ(states(), "01");
    button("smbProximo")->click();
    EXPECT_EQ(shown(), ""); // P02.swf is missing
    EXPECT_EQ(states(), "11");
    button("smbProximo")->click();
    EXPECT_EQ(shown(), "00003/00031/P10.swf");
    EXPECT_EQ(states(), "10");
    button("smbAnterior")->click();
    // Pages count from 0: two steps forward and one back end on 1, the page whose file is missing.
    EXPECT_EQ(esquema->currentPage(), 1);
}

TEST_F(WiringViewTest, EachButtonTellsTheMovieItsCommandsInOrder)
{
    // Connected when the view is already open, so the load of the first page is not in the record.
    MovieRecorder recorder(*esquema->swfEsqEletrico());
    const QString p01 = "load " + folder() + "swf/00003/00031/P01.swf";
    const QString p10 = "load " + folder() + "swf/00003/00031/P10.swf";
    const QString blank = "load "; // P02.swf is missing
    // One press after the other, from the first page: the zoom buttons pair the control's own zoom with
    // the movie's key, paging loads the page beside, and a disabled button tells nothing.
    const struct
    {
        const char* button;
        QStringList told;
    } presses[] = {
        {"smbZoomMais", {"zoom 80", "key 107"}},
        {"smbZoomMenos", {"key 109", "zoom 180"}},
        {"smbAnterior", {}},
        {"smbProximo", {blank}},
        {"smbZoomMais", {"zoom 80", "key 107"}},
        {"smbProximo", {p10}},
        {"smbProximo", {}},
        {"smbZoomMenos", {"key 109", "zoom 180"}},
        {"smbAnterior", {blank}},
        {"smbAnterior", {p01}},
        {"smbZoom100", {}},
        {"smbWholePage", {"whole page"}},
    };
    // The rows depend on each other, since each click starts from the page the one before it left.
    // The second smbProximo in a row finds the last page and a disabled button, on which click()
    // does nothing.
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        button(press.button)->click();
        EXPECT_EQ(recorder.take(), press.told);
    }
}

TEST_F(WiringViewTest, ThePageNumberFollowsThePages)
{
    auto* label = esquema->findChild<QLabel*>("lblPage");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromUtf8("Página 1 de 3"));
    button("smbProximo")->click();
    EXPECT_EQ(label->text(), QString::fromUtf8("Página 2 de 3")) << "the missing page counts too";
    // The label has to be written anew without a page change, and keep its number.
    silDispatcher().setLanguage("EN"); // a switch while the view is open
    EXPECT_EQ(label->text(), "Page 2 of 3");
    // Over the movie's top right corner, clear of the buttons.
    const QRect movie = esquema->swfEsqEletrico()->geometry();
    EXPECT_EQ(label->geometry().topRight(), movie.topRight());
    EXPECT_TRUE(movie.contains(label->geometry()));
    esquema->CarregaEsquemas({});
    esquema->LerSwf(0);
    EXPECT_FALSE(label->isVisible());
}

// Keys typed in the window (a key press sent goes through the window's shortcuts first).
TEST_F(WiringViewTest, ArrowKeysPanOnlyAZoomedPageAndHomeShowsItWhole)
{
    // The window's shortcuts match only while it is the active window.
    QApplication::setActiveWindow(&main.window);
    MovieView* movie = esquema->swfEsqEletrico();
    MovieRecorder recorder(*movie);
    const auto type = [&](int key) {
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &main.window;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
        return recorder.take();
    };
    for (const int key : {Qt::Key_Right, Qt::Key_Home})
        EXPECT_EQ(type(key), QStringList()) << "the whole page leaves the keys to the window: " << key;

    Q_EMIT movie->zoomedChanged(true); // as the page reports after a zoom
    // One key press pans by an eighth of the movie area, rounded down: an area of 956 x 528 gives
    // steps of 119 and 66.
    const int x = movie->width() / 8, y = movie->height() / 8;
    const auto pan = [](int dx, int dy) { return QStringList{QString("pan %1,%2").arg(dx).arg(dy)}; };
    EXPECT_EQ(type(Qt::Key_Right), pan(-x, 0)) << "more of the right: the drawing goes left";
    EXPECT_EQ(type(Qt::Key_Left), pan(x, 0));
    EXPECT_EQ(type(Qt::Key_Down), pan(0, -y));
    EXPECT_EQ(type(Qt::Key_Up), pan(0, y));
    EXPECT_EQ(type(Qt::Key_Home), QStringList{"whole page"});
    Q_EMIT movie->zoomedChanged(false);
    EXPECT_EQ(type(Qt::Key_Left), QStringList());
}

TEST_F(InformationViewsTest, DemoWiringPageWithoutAFileIsBlankInItsPlace)
{
    // The page without a file keeps index 0, so the real file is reached with LerSwf(1).
    choose(101, 1002); // group 32: a page without a file, then abs_p01.swf
    addMedia("00003/00032/abs_p01.swf");
    main.press("btnEsquema");
    auto* esquema = view<TfrmEsquemaEletrico>("TfrmEsquemaEletrico");
    EXPECT_EQ(esquema->swfEsqEletrico()->currentFile(), "");
    esquema->LerSwf(1);
    EXPECT_EQ(under(esquema->swfEsqEletrico()->currentFile(), folder()), "00003/00032/abs_p01.swf");
}

TEST_F(WiringViewTest, OnePageAndNoPage)
{
    // CarregaEsquemas hands over the list and LerSwf then shows a page of it. A single page is
    // first and last at once, so both buttons are off; with an empty list LerSwf(0) must cope with
    // an index that has no page.
    esquema->CarregaEsquemas({"swf/00003/00031/P01.swf"});
    esquema->LerSwf(0);
    EXPECT_EQ(states(), "00");
    esquema->CarregaEsquemas({});
    esquema->LerSwf(0);
    EXPECT_EQ(states(), "00");
}

TEST_F(WiringViewTest, ButtonsLaidOutOnEveryResize)
{
    // Taller than wide, the buttons lie in a strip of 60 at the bottom, from 800 - 60 = 740. Wider
    // than tall, they stand in a strip of 62 at the left and the movie gets the rest with a margin
    // of 3 on each side: x = 62 + 3 = 65, height 534 - 6 = 528.
    esquema->resize(600, 800);
    EXPECT_EQ(button("smbImprime")->geometry(), QRect(430, 0, 70, 52));
    EXPECT_EQ(esquema->findChild<QWidget*>("pnlBotoes")->geometry(), QRect(0, 740, 600, 60));
    esquema->resize(1024, 534);
    EXPECT_EQ(button("smbImprime")->geometry(), QRect(0, 375, 60, 52));
    EXPECT_EQ(esquema->findChild<QWidget*>("pnlBotoes")->geometry(), QRect(0, 0, 62, 534));
    EXPECT_EQ(esquema->swfEsqEletrico()->geometry(), QRect(65, 3, 1024 - 62 - 6, 528));
    // This button tells the movie nothing; it asks the window to switch the full view.
    button("smbZoom100")->click();
    EXPECT_EQ(main.fullViewToggles, 1);
}

TEST_F(WiringViewTest, PrintedPageSavedAsPdf)
{
    const std::unique_ptr<TfrmRpt> report = esquema->preparePrint();
    const QString pdf = dir.filePath("print.pdf");
    ASSERT_TRUE(report->SavePdf(pdf));
    // Only the file's signature is checked, not what is drawn on the page.
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
}

TEST_F(InformationViewsTest, ACatalogueErrorReachesTheWindowWithItsMessage)
{
    choose(101, 1001);
    db.ExecutaSql(&db.ibqAux, "DROP TABLE COMPONENTES");
    // Caught by hand instead of with EXPECT_THROW because the message is examined: it has to name
    // the missing table.
    try {
        main.press("btnComponentes");
        FAIL() << "no error";
    } catch (const TrevikError& error) {
        EXPECT_TRUE(error.message().contains("COMPONENTES")) << error.message().toStdString();
    }
}

} // namespace
} // namespace trevik::test
