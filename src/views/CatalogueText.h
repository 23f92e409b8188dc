#pragma once

#include <QString>

namespace trevik {

// A catalogue text (its line breaks marked "¤") for one grid cell, shown as plain text: line marks and
// line breaks become spaces, so the row keeps its height; cut to what a screen shows (screenText).
QString textoDeLinha(const QString& stored);

} // namespace trevik
