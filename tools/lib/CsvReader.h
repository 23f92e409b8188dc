#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace trevik {

// Reads RFC 4180 records from UTF-8 text: fields split by commas, records by CRLF or LF, fields in
// double quotes may hold commas, line breaks and doubled quotes.
class CsvReader
{
public:
    struct Error
    {
        int line;
        int field; // from 1
        QString cause;
    };

    explicit CsvReader(QByteArray text);

    // The next record, or nothing at the end; error is set (and nothing returned) on bad input.
    std::optional<QStringList> next(std::optional<Error>& error);
    // Line on which the record last returned began, from 1.
    int recordLine() const { return m_recordLine; }
    qsizetype position() const { return m_pos; }

private:
    QByteArray m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_recordLine = 1;
};

} // namespace trevik
