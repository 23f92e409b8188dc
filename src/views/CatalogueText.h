#pragma once

#include <QString>

namespace trevik {

// A catalogue text with its "¤" line marks as line breaks, for a text area that shows it as plain text.
QString catalogueText(const QString& stored);

// A catalogue text for one grid cell, shown as plain text: line marks and line breaks become spaces, so the
// row keeps its height; cut to what a screen shows (screenText).
QString catalogueCellText(const QString& stored);

} // namespace trevik
