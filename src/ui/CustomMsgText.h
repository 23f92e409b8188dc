#pragma once

#include <QString>
#include <QStringList>

namespace trevik {

// The text a dialog shows: a stored text marks its lines with "¤"; each line is trimmed and the lines
// are joined with CR LF. A text without "¤" is shown as it is.
QString dialogMessageText(const QString& text);

// The options of "A|B|C" (a leading "|" and one trailing "|" are ignored; "A||B" holds an empty
// option). An empty list holds no option.
QStringList parseOptionList(const QString& optionList);

} // namespace trevik
