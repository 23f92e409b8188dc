/*
 * Checks how stored catalogue text is prepared for display. catalogueText serves a text area: it
 * turns each ¤ mark into a line break and adds breaks where a line would pass kTextAreaLineLength.
 * catalogueCellText serves a grid cell: it flattens marks, breaks and tabs to spaces and cuts the
 * result as screenText does. The long-line test rebuilds the expected text from the stored one,
 * using longestLine and withoutLineBreaks to compare length and content separately.
 */
#include "ui/ScreenText.h"
#include "views/CatalogueText.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(CatalogueText, LineMarksBreakLinesInATextAreaAndBecomeSpacesInAGridCell)
{
    struct Case
    {
        const char* stored;
        const char* area;
        const char* cell;
    };
    // The pair \r\n becomes one space in a cell, not two, while a lone \r, \n or tab becomes one
    // each. The text area keeps all of these as stored, and markup passes through both unchanged.
    const Case cases[] = {
        {"Verifique as velas.¤Compare.", "Verifique as velas.\nCompare.", "Verifique as velas. Compare."},
        {"¤a¤", "\na\n", " a "},
        {"um\r\ndois", "um\r\ndois", "um dois"},
        {"um\rdois\ttrês\nquatro", "um\rdois\ttrês\nquatro", "um dois três quatro"},
        {"Meça <b>5 V</b>", "Meça <b>5 V</b>", "Meça <b>5 V</b>"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(catalogueText(stored), QString::fromUtf8(c.area)) << c.stored;
        EXPECT_EQ(catalogueCellText(stored), QString::fromUtf8(c.cell)) << c.stored;
    }
}

TEST(CatalogueText, OnlyTheGridCellIsCutToWhatAScreenShows)
{
    // The mark and "fim" lie just past the first kScreenTextLength characters, so a cut there
    // would lose them; the text area must still end with them.
    const QString stored = QString(kScreenTextLength, QLatin1Char('x')) + QString::fromUtf8("¤fim");
    EXPECT_EQ(catalogueCellText(stored), screenText(stored));
    EXPECT_TRUE(catalogueText(stored).endsWith(QStringLiteral("\nfim")));
}

qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    // Splitting at either character makes \r\n yield an extra empty piece, which cannot raise the
    // maximum.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]"))))
        longest = std::max(longest, line.size());
    return longest;
}

QString withoutLineBreaks(QString text)
{
    // Only \n goes, since that is what gets inserted; a stored \r stays and so must survive in the
    // comparison.
    return text.remove(QLatin1Char('\n'));
}

// A text area lays each line out as a whole: a word of megabytes froze the window for minutes.
TEST(CatalogueText, ATextAreaGetsLinesNoLongerThanTheLimitAndEveryCharacter)
{
    const qsizetype limit = kTextAreaLineLength;
    const QString x(1, QLatin1Char('x'));
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two halves
    struct Case
    {
        const char* what;
        QString stored;
        QString brokenBefore; // the text from which the first inserted line starts; empty: none inserted
    };
    // "palavras " has 9 characters, so the last blank that fits ends at limit - limit % 9. With a
    // blank only at the start, the first line is that blank alone. In the pair case the limit
    // falls between the two halves of the face, so the break moves one place earlier.
    const Case cases[] = {
        {"a word of 1 MB", QString(1 << 20, QLatin1Char('w')), QString(1 << 20, QLatin1Char('w')).mid(limit)},
        {"a line of just the limit", x.repeated(limit), QString()},
        {"one over the limit", x.repeated(limit + 1), x},
        {"words break after the last blank", QStringLiteral("palavras ").repeated(200),
         QStringLiteral("palavras ").repeated(200).mid(limit - limit % 9)},
        {"a blank only at the start", QLatin1Char(' ') + x.repeated(limit + 5), x.repeated(limit + 5)},
        {"a pair on the limit stays whole", x.repeated(limit - 1) + face + x, face + x},
        {"line marks start new lines", x.repeated(limit - 1) + QString::fromUtf8("¤") + x.repeated(limit - 1),
         QString()},
        {"as do the stored breaks", x.repeated(limit - 2) + QStringLiteral("\r\n") + x.repeated(limit),
         QString()},
    };
    for (const Case& c : cases) {
        const QString area = catalogueText(c.stored);
        const QString marksAsBreaks = QString(c.stored).replace(QString::fromUtf8("¤"), QStringLiteral("\n"));
        EXPECT_LE(longestLine(area), limit) << c.what;
        // Stripping \n from both sides leaves just the characters, so a lost, doubled or reordered
        // one shows up wherever the breaks fell.
        EXPECT_EQ(withoutLineBreaks(area), withoutLineBreaks(marksAsBreaks))
            << c.what << ": every character, in order";
        if (c.brokenBefore.isEmpty()) {
            EXPECT_EQ(area, marksAsBreaks) << c.what;
        } else {
            // The first break sits where the expected tail begins: for limit + 1 letters with a
            // tail of one, that is index limit.
            const qsizetype firstBreak = marksAsBreaks.size() - c.brokenBefore.size();
            EXPECT_EQ(area.left(firstBreak + 1), marksAsBreaks.left(firstBreak) + QLatin1Char('\n'))
                << c.what;
            // The 1 MB word is broken again after another limit characters, so comparing limit - 1
            // of them stops short of the second inserted break.
            EXPECT_TRUE(area.mid(firstBreak + 1).startsWith(c.brokenBefore.left(limit - 1))) << c.what;
        }
    }
}

} // namespace
} // namespace trevik
