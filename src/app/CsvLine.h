#pragma once

#include <QByteArray>
#include <QStringList>

namespace trevik {

// One line of a CSV file in UTF-8, ended by CRLF: a field with a comma, a quote or a line break is quoted
// and its quotes doubled, so that any spreadsheet reads the texts back as they were.
QByteArray csvLine(const QStringList& fields);

} // namespace trevik
