#include "InformationViewsFixture.h"

#include "selection/widgets/ViewNames.h"
#include "support/WidgetTestSupport.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmComponentes.h"
#include "views/widgets/TfrmConectores.h"
#include "views/widgets/TfrmDetalheComponente.h"
#include "views/widgets/TfrmEsquemaEletrico.h"
#include "views/widgets/TfrmListas.h"
#include "views/widgets/TfrmSinais.h"
#include "views/widgets/TfrmVideos.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>

namespace trevik::test {
namespace {

// The repair views driven by the keyboard alone: what Tab reaches, what Enter and Esc do.
class ViewKeysTest : public InformationViewsTest
{
public:
    void SetUp() override
    {
        InformationViewsTest::SetUp();
        choose(101, 1001);
    }
    QWidget* focused() const { return main.window.focusWidget(); }
    static void key(QWidget* target, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(target, &press);
    }
    void type(const QString& text) const
    {
        for (const QChar c : text)
            key(focused(), Qt::Key_A + (c.toLower().unicode() - 'a'), Qt::NoModifier, c);
    }
    // The controls of `view` that Tab visits from the focused one, in order, once round.
    QWidgetList tabWalk(QWidget* view) const
    {
        QWidgetList visited;
        QWidget* start = focused();
        for (int i = 0; i < 40; ++i) {
            key(focused(), Qt::Key_Tab);
            if (focused() == start)
                break;
            if (view->isAncestorOf(focused()))
                visited << focused();
        }
        return visited;
    }
    // The list view with three faults, the first one described.
    TfrmListas* faults()
    {
        const ScreenContext c = main.context(paths, db);
        auto* list = static_cast<TfrmListas*>(
            main.host->show(view_names::kList, [c](QWidget* p) { return new TfrmListas(c, p); }));
        list->PreparaFalhas({{7, "P0300", "Combustão", "Verifique as velas.", ""},
                             {5, "P0100", "Fluxo de ar", "", ""},
                             {8, "P0105", "Pressão", "", ""}});
        return list;
    }
    TfrmEsquemaEletrico* wiring()
    {
        for (const char* page : {"P01.swf", "P10.swf"})
            addMedia(QString("00003/00031/") + page);
        main.press("btnEsquema");
        auto* view = this->view<TfrmEsquemaEletrico>("TfrmEsquemaEletrico");
        view->LerSwf(1); // both paging buttons on
        return view;
    }
    TfrmComponentes* componentes()
    {
        main.press("btnComponentes");
        auto* view = this->view<TfrmComponentes>("TfrmComponentes");
        grid = view->findChild<QTableWidget*>("stgLista");
        return view;
    }
    int rowOf(TfrmComponentes* view, const char* title) const
    {
        for (int i = 0; i < view->componentes().size(); ++i)
            if (view->componentes()[i].Titulo == QString::fromUtf8(title))
                return i + 1;
        ADD_FAILURE() << title;
        return 1;
    }
    QStringList visibleRows() const
    {
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (!grid->isRowHidden(r))
                rows << grid->item(r, 0)->text();
        return rows;
    }

    QTableWidget* grid = nullptr;
};

struct GridCase
{
    const char* grid;
    std::function<QWidget*(ViewKeysTest&)> open;
};

// Tab leaves the list and component grids for the view's next control and Shift+Tab comes back; the
// arrows move the row and Tab never does.
TEST_F(ViewKeysTest, TabLeavesTheGridsAndTheArrowsMoveInside)
{
    const GridCase cases[] = {{"stgListas", [](ViewKeysTest& t) -> QWidget* { return t.faults(); }},
                              {"stgLista", [](ViewKeysTest& t) -> QWidget* { return t.componentes(); }}};
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.grid);
        QWidget* view = c.open(*this);
        ASSERT_NE(view, nullptr);
        auto* table = view->findChild<QTableWidget*>(c.grid);
        ASSERT_GT(table->rowCount(), 2);
        table->setFocus();
        key(table, Qt::Key_Down);
        EXPECT_EQ(table->currentRow(), 1) << "the arrow moves to the second row";
        key(table, Qt::Key_Tab);
        EXPECT_NE(focused(), table);
        EXPECT_TRUE(view->isAncestorOf(focused())) << "the next control of the same view";
        EXPECT_EQ(table->currentRow(), 1) << "Tab did not move the row";
        key(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), table);
        EXPECT_EQ(table->currentRow(), 1);
    }
}

struct ReachCase
{
    std::function<QWidget*(ViewKeysTest&)> open;
    QStringList buttons; // in the order Tab reaches them
};

// Every button of a view is a Tab stop, and Enter or Space on it does what a click does.
TEST_F(ViewKeysTest, TabReachesEveryButtonAndTheKeysPressIt)
{
    const ReachCase cases[] = {
        {[](ViewKeysTest& t) -> QWidget* { return t.faults(); }, {"smbDetalhar", "smbZoom100"}},
        {[](ViewKeysTest& t) -> QWidget* {
             TfrmComponentes* view = t.componentes();
             view->SelecionaLinha(t.rowOf(view, "ELETROVÁLVULA DO CANISTER")); // video and detail
             return view;
         },
         {"smbVideos", "smbDetalhes", "smbZoom100"}},
        {[](ViewKeysTest& t) -> QWidget* {
             return t.wiring();
         },
         {"smbAnterior", "smbProximo", "smbZoomMais", "smbZoomMenos", "smbZoom100", "smbImprime",
          "smbWholePage"}},
    };
    for (const ReachCase& c : cases) {
        QWidget* view = c.open(*this);
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->objectName().toStdString());
        view->setFocus();
        QStringList reached;
        for (const QWidget* control : tabWalk(view))
            if (c.buttons.contains(control->objectName()) && !reached.contains(control->objectName()))
                reached << control->objectName();
        EXPECT_EQ(reached, c.buttons);
    }

    // Pressing: the full-view toggle counts its presses.
    main.press("btnComponentes");
    auto* zoom = view<TfrmComponentes>("TfrmComponentes")->findChild<QPushButton*>("smbZoom100");
    const int before = main.fullViewToggles;
    for (const int code : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        zoom->setFocus();
        key(zoom, code);
    }
    zoom->setFocus();
    key(zoom, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(zoom, &release);
    EXPECT_EQ(main.fullViewToggles, before + 3);
}

// The connectors view's tabs take the focus and the arrows turn its pages.
TEST_F(ViewKeysTest, TheConnectorTabsTurnWithTheArrows)
{
    main.press("btnConectores");
    auto* conectores = view<TfrmConectores>("TfrmConectores");
    ASSERT_NE(conectores, nullptr);
    QTabBar* tabs = conectores->tapConectores()->tabBar();
    EXPECT_TRUE(tabs->focusPolicy() & Qt::TabFocus);
    conectores->setFocus();
    EXPECT_TRUE(tabWalk(conectores).contains(tabs));
    tabs->setFocus();
    const int first = tabs->currentIndex();
    key(tabs, Qt::Key_Right);
    EXPECT_GT(tabs->currentIndex(), first);
    key(tabs, Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), first);
}

// Enter on a component row opens its detail, as a double click does; Esc in the detail goes back to
// the grid with the row kept.
TEST_F(ViewKeysTest, EnterOpensTheComponentDetailAndEscapeGoesBack)
{
    TfrmComponentes* view = componentes();
    const int row = rowOf(view, "ELETROVÁLVULA DO CANISTER");
    view->SelecionaLinha(row);
    grid->setFocus();
    key(grid, Qt::Key_Return);
    auto* detail = this->view<TfrmDetalheComponente>("TfrmDetalheComponente");
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    detail->findChild<QTextEdit*>("redDescricao")->setFocus();
    key(focused(), Qt::Key_Escape);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(focused(), grid);
    EXPECT_EQ(view->linhaSelecionada(), row);

    // A row without a detail: Enter opens nothing.
    view->SelecionaLinha(rowOf(view, "RELÉ PRINCIPAL"));
    key(grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(detail->isVisible());
}

// Typing in the component grid filters its rows by name as in the lists; Esc clears the filter.
TEST_F(ViewKeysTest, TypingFiltersTheComponents)
{
    TfrmComponentes* view = componentes();
    grid->setFocus();
    auto* line = view->findChild<QLabel*>("lblFiltro");
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());
    type("sensor");
    EXPECT_EQ(visibleRows(),
              QStringList({"SENSOR DE POSIÇÃO DA BORBOLETA", "SENSOR DE TEMPERATURA DO MOTOR"}));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "Filtro: sensor");
    key(grid, Qt::Key_Escape);
    type("temp");
    EXPECT_EQ(visibleRows(), QStringList({"SENSOR DE TEMPERATURA DO MOTOR"}));
    EXPECT_EQ(view->linhaSelecionada(), rowOf(view, "SENSOR DE TEMPERATURA DO MOTOR"))
        << "the row left is selected";
    EXPECT_TRUE(view->findChild<QPushButton*>("smbDetalhes")->isEnabled());
    type("x");
    EXPECT_TRUE(visibleRows().isEmpty());
    EXPECT_EQ(view->linhaSelecionada(), 0);
    EXPECT_FALSE(view->findChild<QPushButton*>("smbDetalhes")->isEnabled());
    EXPECT_FALSE(view->findChild<QPushButton*>("smbVideos")->isEnabled());
    key(grid, Qt::Key_Backspace);
    EXPECT_EQ(visibleRows().size(), 1);
    key(grid, Qt::Key_Escape);
    EXPECT_EQ(visibleRows().size(), 5);
    EXPECT_FALSE(line->isVisible());
    type("rele");
    EXPECT_EQ(visibleRows(), QStringList({"RELÉ PRINCIPAL"})) << "accents ignored";
}

// Esc in the signal and video windows closes them as their close button does (its result, not the
// dialog's plain rejection).
TEST(SecondaryWindowKeysTest, EscapeClosesTheSignalAndVideoWindows)
{
    ensureMediaApplication();
    const auto escapeFrom = [](QDialog& dialog, const std::function<int()>& show) {
        QTimer::singleShot(0, &dialog, [&] {
            waitUntil([&] { return dialog.isVisible(); });
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog.findChild<QTextEdit*>(), &press); // the text leaves Esc alone
        });
        return show();
    };
    TfrmSinais sinais(71, "/nowhere/", nullptr);
    EXPECT_EQ(escapeFrom(sinais, [&] { return sinais.ShowModal(TSinal{"texto", "s.swf"}); }), TfrmSinais::mrCancel);
    EXPECT_FALSE(sinais.isVisible());
    TfrmVideos videos(nullptr);
    EXPECT_EQ(escapeFrom(videos, [&] { return videos.ShowModal("/nowhere/video.swf", "texto"); }),
              TfrmVideos::mrCancel);
    EXPECT_FALSE(videos.isVisible());
}

} // namespace
} // namespace trevik::test
