#include "support/WidgetTestSupport.h"
#include "ui/widgets/TrevikStyle.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace trevik {
namespace {

QImage panel(QStyle::State state)
{
    TrevikStyle style;
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 40, 20);
    option.palette = style.standardPalette();
    option.state = QStyle::State_Enabled | QStyle::State_Raised | state;
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    return image;
}

// The flat panel still tells the states apart: the keyboard focus by a highlighted outline two pixels
// wide, a pressed button by a darker face.
TEST(TrevikStyleTest, FocusAndPressedButtonsStayVisible)
{
    ensureApplication();
    const QImage normal = panel({});
    const QImage focused = panel(QStyle::State_HasFocus);
    const QImage pressed = panel(QStyle::State_Sunken);
    const QColor highlight = TrevikStyle().standardPalette().highlight().color();

    EXPECT_NE(normal.pixelColor(0, 0), normal.pixelColor(20, 10)) << "an outline frames the face";
    EXPECT_EQ(focused.pixelColor(0, 0), highlight);
    EXPECT_EQ(focused.pixelColor(1, 1), highlight);
    EXPECT_NE(normal.pixelColor(1, 1), highlight);
    EXPECT_EQ(focused.pixelColor(20, 10), normal.pixelColor(20, 10));
    EXPECT_LT(pressed.pixelColor(20, 10).lightness(), normal.pixelColor(20, 10).lightness());
}

struct FocusCase
{
    const char* name;
    std::function<QWidget*()> make;
    // Where the focus mark shows, in the control's picture: a part of it in the focus colour.
    std::function<QRect(QWidget*)> mark;
};

QRect frame(QWidget* control)
{
    return QRect(0, 0, control->width(), 1);
}

bool shows(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// A control that has the keyboard says so in the focus colour (its frame, its current row, its current
// tab), and loses the mark with the focus.
TEST(TrevikStyleTest, ListsGridsTextsAndTabsShowTheFocus)
{
    ensureApplication();
    // As in the program: the application's style, under the views' own style sheets.
    QApplication::setStyle(new TrevikStyle);
    const QColor highlight = QApplication::style()->standardPalette().highlight().color();
    const FocusCase cases[] = {
        {"grid",
         [] {
             auto* grid = new QTableWidget(3, 2);
             grid->setSelectionBehavior(QAbstractItemView::SelectRows);
             // The views' pale selection: the focus still shows on it.
             grid->setStyleSheet("QTableWidget { selection-background-color: rgb(233, 233, 233); }");
             for (int r = 0; r < 3; ++r)
                 grid->setItem(r, 0, new QTableWidgetItem("row"));
             grid->setCurrentCell(1, 0);
             return grid;
         },
         [](QWidget* w) {
             auto* grid = static_cast<QTableWidget*>(w);
             const QRect row = grid->visualItemRect(grid->item(1, 0)).translated(grid->viewport()->pos());
             return QRect(row.center().x(), row.top(), 1, 3); // the current row's top edge
         }},
        {"list",
         [] {
             auto* list = new QListWidget;
             list->addItems({"A", "B"});
             list->setCurrentRow(0);
             return list;
         },
         frame},
        {"text", [] { return new QTextEdit("text"); }, frame},
        {"tabs",
         [] {
             auto* tabs = new QTabBar;
             tabs->setStyleSheet("QTabBar::tab { height: 50px; padding: 0 14px; }"); // as the views' tabs
             tabs->addTab("one");
             tabs->addTab("two");
             return tabs;
         },
         [](QWidget* w) { return static_cast<QTabBar*>(w)->tabRect(0); }},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QWidget* control = c.make();
        control->setParent(&window);
        control->setFocusPolicy(Qt::StrongFocus);
        control->setGeometry(10, 10, 200, 120);
        window.resize(220, 140);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        control->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = control->grab().toImage();
        control->clearFocus();
        QApplication::processEvents();
        const QImage unfocused = control->grab().toImage();
        const QRect mark = c.mark(control);
        EXPECT_TRUE(shows(focused, mark, highlight));
        EXPECT_FALSE(shows(unfocused, mark, highlight));
    }
}

} // namespace
} // namespace trevik
