#pragma once

#include <QString>

namespace trevik {

// The most characters a list row or a label is given: more than any screen shows in one row, few
// enough that laying the text out costs nothing. A catalogue may hold far longer names (a damaged or
// hostile one holds megabytes), and a widget measuring them freezes the window.
inline constexpr qsizetype kScreenTextLength = 1000;

// text cut to kScreenTextLength characters, never between the halves of a surrogate pair, with "…"
// after the cut so that the cut shows; a shorter text is returned as it is. Call it on every catalogue
// text on its way to a widget.
QString screenText(const QString& text);

} // namespace trevik
