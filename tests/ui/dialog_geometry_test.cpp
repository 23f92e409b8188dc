/*
 * Checks the pixel arithmetic of the message dialog and the wait window without opening either. A
 * DialogGeometryInput and a text measurer go into layoutDialog, which returns rectangles for
 * picture, label and buttons plus the client size. FixedMetrics replaces real fonts, so the
 * expected numbers hold on every machine. The picture sets the text column, the label sets the top
 * of the buttons, and both together set the client size, so a change in one margin moves many
 * expectations. centredPosition is tested apart, on plain rectangles.
 */
#include "ui/DialogGeometry.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace trevik {
namespace {

// Every message measures as given, and wraps into lines as high as the given height; a caption is 10
// pixels a letter in the default font.
class FixedMetrics final : public DialogTextMetrics
{
public:
    explicit FixedMetrics(QSize message) : m_message(message) {}
    QSize messageSize(const QString&) const override { return m_message; }
    QSize wrappedMessageSize(const QString&, int width) const override
    {
        // Rounds up: 1500 pixels at a width of 902 give (1500 + 901) / 902 = 2 lines. The width
        // must be above zero.
        const int lines = (m_message.width() + width - 1) / width;
        return QSize(std::min(width, m_message.width()), lines * m_message.height());
    }
    int defaultFontWidth(const QString& caption) const override { return 10 * int(caption.size()); }

private:
    QSize m_message;
};

// Common starting point: a 48 pixel picture and buttons of 200 x 40. Option captions and the
// maximum client width keep their defaults, and tests change single fields on the returned copy.
DialogGeometryInput programButtons(int count, std::optional<QSize> image = QSize(48, 48))
{
    DialogGeometryInput input;
    input.imageSize = image;
    input.message = QStringLiteral("texto");
    input.buttonCount = count;
    input.buttonWidth = 200;
    input.buttonHeight = 40;
    return input;
}

// How many buttons each row holds, top to bottom.
std::vector<int> rowSizes(const DialogGeometry& g)
{
    std::vector<int> sizes;
    // No laid out button has this top, so the first one always opens a row. Counting relies on the
    // buttons being listed row by row.
    int lastTop = -1;
    for (const QRect& b : g.buttons) {
        if (b.top() != lastTop)
            sizes.push_back(0);
        ++sizes.back();
        lastTop = b.top();
    }
    return sizes;
}

void expectInsideClient(const DialogGeometry& g)
{
    // QRect::contains includes the edges, so a button may touch the border of the client area but
    // not cross it.
    const QRect client(QPoint(0, 0), g.client);
    for (const QRect& b : g.buttons)
        EXPECT_TRUE(client.contains(b))
            << b.x() << "," << b.y() << " in " << g.client.width() << "x" << g.client.height();
    EXPECT_TRUE(client.contains(g.label));
}

TEST(DialogGeometryTest, PictureOf48PutsTheTextColumnAt98And26)
{
    // The text is taller than the picture, so both start at the top margin of 26. The column is 26
    // + 48 + 24 = 98.
    const DialogGeometry tall = layoutDialog(programButtons(1), FixedMetrics(QSize(300, 80)));
    ASSERT_TRUE(tall.image.has_value());
    EXPECT_EQ(*tall.image, QRect(26, 26, 48, 48));
    EXPECT_EQ(tall.label.topLeft(), QPoint(98, 26));

    // One line, lower than the picture: centred on the picture's middle.
    const DialogGeometry oneLine = layoutDialog(programButtons(1), FixedMetrics(QSize(300, 22)));
    // The picture's middle is at 26 + 24 = 50, and half the text height is 11, so the label starts
    // at 39.
    EXPECT_EQ(oneLine.label, QRect(98, 39, 300, 22));
    EXPECT_EQ(oneLine.label.top() + oneLine.label.height() / 2,
              oneLine.image->top() + oneLine.image->height() / 2);
}

TEST(DialogGeometryTest, ImageSizesMoveTheTextColumn)
{
    // The space around a picture is half its size but at least 16, with 2 more at the left and
    // top. A width of 64 gives 2 + 32 = 34 for the picture and 34 + 64 + 32 = 130 for the text; a
    // width of 16 still gets 18 and 50.
    const struct
    {
        std::optional<QSize> image;
        std::optional<QRect> imageRect;
        QPoint text; // for a label taller than the image
    } cases[] = {
        {QSize(32, 32), QRect(18, 18, 32, 32), QPoint(66, 18)},
        {QSize(16, 16), QRect(18, 18, 16, 16), QPoint(50, 18)},
        {QSize(64, 16), QRect(34, 18, 64, 16), QPoint(130, 18)},
        {std::nullopt, std::nullopt, QPoint(18, 18)},
    };
    for (const auto& c : cases) {
        const DialogGeometry g = layoutDialog(programButtons(1, c.image), FixedMetrics(QSize(100, 70)));
        EXPECT_EQ(g.image, c.imageRect);
        EXPECT_EQ(g.label.topLeft(), c.text);
    }
    // Without a picture a short text centres on a height of 32.
    const DialogGeometry bare = layoutDialog(programButtons(1, std::nullopt), FixedMetrics(QSize(100, 20)));
    EXPECT_EQ(bare.label.top(), 16 + 18 - 10);
}

TEST(DialogGeometryTest, OneButtonUnderAWideTextIsCentred)
{
    const DialogGeometry g = layoutDialog(programButtons(1), FixedMetrics(QSize(400, 22)));
    ASSERT_EQ(g.buttons.size(), 1u);
    // One past the last text pixel, 498. The button is centred between the column and this edge,
    // (98 + 498 - 200) / 2 = 198, not in the whole window.
    const int textRight = 98 + 400;
    EXPECT_EQ(g.buttons[0], QRect((98 + textRight - 200) / 2, 39 + 22 + 12, 200, 40));
    EXPECT_EQ(g.buttons[0].center().x(), g.label.center().x());
    // QRect::bottom() is the last row inside the rectangle, so + 1 is needed to reach the edge
    // before adding the margin of 12.
    EXPECT_EQ(g.client, QSize(textRight + 24, g.buttons[0].bottom() + 1 + 12));
    expectInsideClient(g);
}

TEST(DialogGeometryTest, OneButtonUnderANarrowTextStartsAtTheTextsLeft)
{
    const DialogGeometry g = layoutDialog(programButtons(1), FixedMetrics(QSize(50, 22)));
    // Centring a 200 pixel button under 50 pixels of text would push it left into the picture's
    // column, so the text column is its lower limit.
    EXPECT_EQ(g.buttons[0].topLeft(), QPoint(98, 73));
    // Now the button reaches further right than the text and sets the width, with a margin of 12
    // instead of the 24 that follows a text.
    EXPECT_EQ(g.client, QSize(98 + 200 + 12, 73 + 40 + 12));
    EXPECT_EQ(g.bevel(), QRect(3, 3, g.client.width() - 6, g.client.height() - 6));
}

TEST(DialogGeometryTest, TwoButtonsUnderAWideTextAreCentredAsARow)
{
    const DialogGeometry g = layoutDialog(programButtons(2), FixedMetrics(QSize(600, 22)));
    ASSERT_EQ(g.buttons.size(), 2u);
    // The two buttons and the gap of 12 are centred as one block: (98 + 698 - 412) / 2 = 192, and
    // the second button starts at 404.
    const int start = (98 + 698 - 400 - 12) / 2;
    EXPECT_EQ(g.buttons[0].topLeft(), QPoint(start, 73));
    EXPECT_EQ(g.buttons[1].topLeft(), QPoint(start + 212, 73));
    expectInsideClient(g);
}

TEST(DialogGeometryTest, RowsByButtonCount)
{
    // Up to three buttons share one row and four make two pairs. The larger samples use three
    // columns up to 9 buttons and four from 10 on; a last row may be short and is not centred.
    const struct
    {
        int count;
        std::vector<int> rows;
    } cases[] = {
        {1, {1}},    {2, {2}},       {3, {3}},        {4, {2, 2}},
        {5, {3, 2}}, {9, {3, 3, 3}}, {10, {4, 4, 2}}, {12, {4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const DialogGeometry g = layoutDialog(programButtons(c.count), FixedMetrics(QSize(120, 22)));
        ASSERT_EQ(int(g.buttons.size()), c.count);
        EXPECT_EQ(rowSizes(g), c.rows);
        // Same columns in every row, a gap of 12 between neighbours.
        const int perRow = c.rows.front();
        for (int i = 0; i < c.count; ++i) {
            // 212 is a button plus its gap, 200 + 12, and 52 below is 40 + 12. With five buttons,
            // index 4 is in column 1 of row 1.
            EXPECT_EQ(g.buttons[i].left(), g.buttons[0].left() + (i % perRow) * 212) << i;
            EXPECT_EQ(g.buttons[i].top(), g.buttons[0].top() + (i / perRow) * 52) << i;
        }
        EXPECT_EQ(g.client.height(), g.buttons.back().bottom() + 1 + 12);
        expectInsideClient(g);
    }
}

TEST(DialogGeometryTest, WindowWidthByButtonCount)
{
    // A narrow text: the rows start at the text's left (98).
    const struct
    {
        // With one or two columns the right margin is 12, as part of the last 212. From three
        // columns on it is 24, so the last button counts 224. Four buttons form two columns and
        // are as wide as two.
        int count;
        int width;
    } cases[] = {
        {1, 98 + 212},     {2, 98 + 2 * 212},       {3, 98 + 2 * 212 + 224},
        {4, 98 + 2 * 212}, {5, 98 + 2 * 212 + 224}, {12, 98 + 3 * 212 + 224},
    };
    for (const auto& c : cases) {
        const DialogGeometry g = layoutDialog(programButtons(c.count), FixedMetrics(QSize(50, 22)));
        EXPECT_EQ(g.client.width(), c.width) << c.count;
    }
}

TEST(DialogGeometryTest, DefaultButtonSizeWhenUnset)
{
    DialogGeometryInput input = programButtons(2, std::nullopt);
    // Zero means unset and gives the default button of 75 x 25. The label starts at 24, so the
    // buttons start at 24 + 20 + 12 = 56.
    input.buttonWidth = 0;
    input.buttonHeight = 0;
    const DialogGeometry g = layoutDialog(input, FixedMetrics(QSize(40, 20)));
    EXPECT_EQ(g.buttons[0], QRect(18, 24 + 20 + 12, 75, 25));
    EXPECT_EQ(g.buttons[1].left(), 18 + 75 + 12);
}

TEST(DialogGeometryTest, LongOptionCaptionsGetTheSmallerFont)
{
    DialogGeometryInput input = programButtons(3, std::nullopt);
    // At 10 pixels a letter these measure 50, 160 and 70. The second gets the smaller font
    // although its button is 200 wide, so the limit lies below the full button width.
    input.optionCaptions = {QStringLiteral("Curto"), QStringLiteral("Muito mais longo"),
                            QStringLiteral("1234567")};
    const DialogGeometry g = layoutDialog(input, FixedMetrics(QSize(40, 20)));
    EXPECT_EQ(g.smallFont, (std::vector<bool>{false, true, false}));
    // Without option captions the list is empty rather than filled with false, so it must not be
    // indexed by button.
    EXPECT_TRUE(layoutDialog(programButtons(2), FixedMetrics(QSize(40, 20))).smallFont.empty());
}

TEST(DialogGeometryTest, WaitWindow)
{
    // A margin of 20 on every side gives 180 + 40 by 22 + 40. The bevel lies 3 pixels inside the
    // client area.
    const WaitWindowGeometry g = layoutWaitWindow(QSize(180, 22));
    EXPECT_EQ(g.label, QRect(20, 20, 180, 22));
    EXPECT_EQ(g.client, QSize(220, 62));
    EXPECT_EQ(g.bevel(), QRect(3, 3, 214, 56));
}

TEST(DialogGeometry, ATextWiderThanTheScreenAllowsWrapsAndOneThatFitsKeepsItsGeometry)
{
    // The catalogue-in-use message on a 1024-pixel screen: 1500 pixels in one line.
    DialogGeometryInput wide = programButtons(1);
    // In one line the client would need 98 + 1500 + 24 = 1622 pixels, so the label is cut to the
    // 902 left between column and margin.
    wide.maxClientWidth = 1024;
    const DialogGeometry g = layoutDialog(wide, FixedMetrics(QSize(1500, 22)));
    EXPECT_TRUE(g.wrapped);
    EXPECT_LE(g.client.width(), 1024);
    // Two lines from the text column on, still centred on the picture: 48 / 2 + 26 - 44 / 2.
    EXPECT_EQ(g.label, QRect(98, 28, 1024 - 98 - 24, 44));
    EXPECT_EQ(g.buttons.at(0).top(), g.label.bottom() + 1 + 12);

    // 98 + 900 + 24 fits in 1024: exactly the geometry without a limit.
    DialogGeometryInput fits = programButtons(1);
    fits.maxClientWidth = 1024;
    const DialogGeometry kept = layoutDialog(fits, FixedMetrics(QSize(900, 22)));
    const DialogGeometry unlimited = layoutDialog(programButtons(1), FixedMetrics(QSize(900, 22)));
    EXPECT_FALSE(kept.wrapped);
    // The limit may only act when it is exceeded; a text that fits must not move by a pixel.
    EXPECT_EQ(kept.label, unlimited.label);
    EXPECT_EQ(kept.client, unlimited.client);
    EXPECT_EQ(kept.buttons, unlimited.buttons);
}

// A dialog is centred on its owner, but an owner smaller than the screen would push a wide one off its edge.
TEST(DialogGeometry, ACentredDialogStaysInsideTheScreensFreeArea)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case
    {
        const char* what;
        QRect owner;
        QSize dialog;
        QPoint expected;
    };
    // QRect::center() rounds down, which explains the odd numbers: 0 to 799 has its middle at 399.
    // In the third case 623 - 500 = 123 is drawn back to 1024 - 1000 = 24. For a dialog larger
    // than the screen the top left corner wins, so its beginning stays visible.
    const Case cases[] = {
        {"fits: centred on the owner", QRect(100, 100, 800, 600), QSize(400, 200), QPoint(299, 299)},
        {"wider than an owner at the left edge", QRect(0, 0, 800, 600), QSize(1000, 200), QPoint(0, 199)},
        {"wider than an owner at the right edge", QRect(224, 0, 800, 600), QSize(1000, 200), QPoint(24, 199)},
        {"taller than an owner at the bottom", QRect(0, 468, 400, 300), QSize(200, 700), QPoint(99, 68)},
        {"larger than the screen: its top left", QRect(0, 0, 800, 600), QSize(1200, 900), QPoint(0, 0)},
        {"owner off the screen", QRect(-900, -900, 400, 300), QSize(200, 100), QPoint(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredPosition(c.owner, c.dialog, screen), c.expected) << c.what;
    // The centred place is (39, 49): x is raised to the area's left edge at 200, while y already
    // lies below 30 and stays.
    EXPECT_EQ(centredPosition(QRect(10, 10, 100, 100), QSize(40, 20), QRect(200, 30, 800, 600)),
              QPoint(200, 49))
        << "a screen whose free area does not start at 0";
    // An empty screen rectangle switches the limits off, so negative positions are returned as
    // computed.
    EXPECT_EQ(centredPosition(QRect(0, 0, 100, 100), QSize(400, 100), QRect()), QPoint(-151, -1))
        << "no screen known: centred";
}

} // namespace
} // namespace trevik
