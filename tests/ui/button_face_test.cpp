#include "ui/ButtonFace.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// Every character is half the font size wide; a line is the size plus 2 high.
const CaptionMeasure kMeasure{[](const QString& text, int size) { return int(text.size()) * size / 2; },
                              [](int size) { return size + 2; }};

TEST(ButtonFaceTest, CaptionsWrapOrShrinkButAreNeverCut)
{
    const struct
    {
        const char* caption;
        QSize area;
        QStringList lines;
        int size;
        bool fits;
    } cases[] = {
        {"Falhas", {100, 14}, {"Falhas"}, 12, true},
        {"Esquema Elétrico", {90, 28}, {"Esquema", "Elétrico"}, 12, true}, // two lines at the full size
        {"Esquema Elétrico", {90, 14}, {"Esquema Elétrico"}, 11, true},    // one line a step smaller
        {"Esquema Elétrico", {70, 13}, {}, 9, false},                      // one line, no size fits
        {"Configuraciones", {84, 14}, {"Configuraciones"}, 11, true},      // one long word
        {"Configuraciones", {40, 40}, {}, 9, false},                       // too wide at every size
        {"Info. del Equipo", {60, 28}, {"Info. del", "Equipo"}, 12, true},
        {"  ", {10, 10}, {}, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in %2x%3")
                         .arg(QString::fromUtf8(c.caption))
                         .arg(c.area.width())
                         .arg(c.area.height())
                         .toStdString());
        const CaptionFit fit = fitCaption(QString::fromUtf8(c.caption), c.area, 12, 9, kMeasure);
        EXPECT_EQ(fit.fits, c.fits);
        EXPECT_EQ(fit.pixelSize, c.size);
        if (c.fits)
            EXPECT_EQ(fit.lines, c.lines);
        else
            EXPECT_EQ(fit.lines.join(' '), QString::fromUtf8(c.caption)) << "the whole caption, never elided";
    }
}

TEST(ButtonFaceTest, PictureAndCaptionAreCentredTogether)
{
    ButtonFaceInput under;
    under.caption = QStringLiteral("Sinais");
    under.button = QSize(126, 89);
    under.icon = QSize(32, 32);
    const ButtonFace a = layOutButtonFace(under, kMeasure);
    EXPECT_TRUE(a.caption.fits);
    // Inner area 118 x 81; the group is 32 + 2 + 14 = 48 high, so it starts (81 - 48) / 2 = 16 below it.
    EXPECT_EQ(a.icon, QRect(47, 4 + 16, 32, 32));
    EXPECT_EQ(a.text, QRect(4, 4 + 16 + 34, 118, 14));

    ButtonFaceInput beside = under;
    beside.button = QSize(134, 42);
    beside.icon = QSize(24, 24);
    beside.besideIcon = true;
    const ButtonFace b = layOutButtonFace(beside, kMeasure);
    // Caption 36 wide: group 24 + 2 + 36 = 62 in 126, so it starts 32 in.
    EXPECT_EQ(b.icon, QRect(4 + 32, 4 + 5, 24, 24));
    EXPECT_EQ(b.text, QRect(4 + 32 + 26, 4 + 10, 36, 14));
}

TEST(ButtonFaceTest, ASmallButtonGivesUpItsPictureBeforeItsCaption)
{
    ButtonFaceInput input;
    input.caption = QStringLiteral("Caracteristicas"); // 90 wide at 12, 82 at 11, 67 at 9
    input.button = QSize(95, 42);                      // 61 beside the picture, 87 without it
    input.icon = QSize(24, 24);
    input.besideIcon = true;
    input.smallestPixelSize = 9;
    const ButtonFace face = layOutButtonFace(input, kMeasure);
    EXPECT_TRUE(face.caption.fits);
    EXPECT_FALSE(face.icon.isValid());
    EXPECT_EQ(face.caption.lines, QStringList{"Caracteristicas"});
    EXPECT_EQ(face.caption.pixelSize, 11);

    input.button = QSize(140, 42); // room for both
    EXPECT_TRUE(layOutButtonFace(input, kMeasure).icon.isValid());

    input.button = QSize(70, 42); // room for neither: cut the least, without the picture
    const ButtonFace cut = layOutButtonFace(input, kMeasure);
    EXPECT_FALSE(cut.caption.fits);
    EXPECT_FALSE(cut.icon.isValid());
    EXPECT_EQ(cut.text.width(), 62);
}

} // namespace
} // namespace trevik
