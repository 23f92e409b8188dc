/*
 * Joins the UTF-8 fields with commas; an empty list gives just the line end.
 */
#include "app/CsvLine.h"

namespace trevik {

QByteArray csvLine(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        QByteArray field = fields.at(i).toUtf8();
        // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
        if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
            field = '"' + field.replace('"', "\"\"") + '"';
        line += field;
    }
    return line + "\r\n";
}

} // namespace trevik
