/*
 * Checks that screenText() returns a text of up to kScreenTextLength QChars unchanged, and cuts a
 * longer one at that length with an ellipsis added.
 */
#include "ui/ScreenText.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(ScreenText, LongTextsAreCutWithAMarkAndShortOnesKept)
{
    const QString ellipsis(QChar(0x2026));
    const QString exact(kScreenTextLength, u'a');
    // This character takes two QChars, so after kScreenTextLength - 1 letters the cut would split
    // it; the whole pair goes instead.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const struct
    {
        const char* what;
        QString text;
        QString shown;
    } cases[] = {
        {"short", QStringLiteral("INJEÇÃO"), QStringLiteral("INJEÇÃO")},
        {"exactly the length", exact, exact},
        {"3 MB", QString(3 * 1024 * 1024, u'M'), QString(kScreenTextLength, u'M') + ellipsis},
        {"a pair across the cut", QString(kScreenTextLength - 1, u'b') + pair,
         QString(kScreenTextLength - 1, u'b') + ellipsis},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenText(c.text), c.shown) << c.what;
}

} // namespace
} // namespace trevik
