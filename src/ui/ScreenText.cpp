/*
 * Caps the length of text meant for widgets, counted in UTF-16 units; a cut text has at most 1001
 * with its ellipsis.
 */
#include "ui/ScreenText.h"

namespace trevik {

QString screenText(const QString& text)
{
    if (text.size() <= kScreenTextLength)
        return text;
    // A high surrogate at index 999 would lose its other half at index 1000, so the cut then falls
    // one unit earlier.
    const bool splitsPair = text.at(kScreenTextLength - 1).isHighSurrogate();
    return text.left(splitsPair ? kScreenTextLength - 1 : kScreenTextLength) + QChar(0x2026);
}

} // namespace trevik
