#pragma once

#include <QString>

namespace trevik {

// The longest line a text area is given. The area lays out each line (paragraph) as a whole, and one line of
// megabytes, a word without a break above all, holds the window for minutes.
inline constexpr qsizetype kTextAreaLineLength = 1000;

// A catalogue text with its "¤" line marks as line breaks, for a text area that shows it as plain text. Every
// character stays; a line longer than kTextAreaLineLength is broken after its last blank within that length,
// or at that length when there is none (never between the halves of a surrogate pair).
QString catalogueText(const QString& stored);

// A catalogue text for one grid cell, shown as plain text: line marks and line breaks become spaces, so the
// row keeps its height; cut to what a screen shows (screenText).
QString catalogueCellText(const QString& stored);

} // namespace trevik
