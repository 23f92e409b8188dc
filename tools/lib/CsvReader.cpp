/*
 * Splits text held in memory into CSV records, one per call of next(). Position and line number
 * carry over between calls, so records come in file order. Fields are cut as bytes and decoded
 * afterwards, which works because no byte of a multi-byte UTF-8 character equals a comma, quote or
 * line break. An error leaves the position inside the record, so a caller has to stop there.
 */
#include "lib/CsvReader.h"

namespace trevik {

CsvReader::CsvReader(QByteArray text) : m_text(std::move(text))
{
    if (m_text.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

std::optional<QStringList> CsvReader::next(std::optional<Error>& error)
{
    error.reset();
    if (m_pos >= m_text.size())
        return std::nullopt;
    m_recordLine = m_line;
    QStringList fields;
    QByteArray field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the current field was quoted and its closing quote seen
    // Only finished fields are in the list, so its size plus 1 is the number of the one being
    // read. The line is the one reached, which may lie below recordLine() when quoted fields hold
    // line breaks.
    const auto fail = [&](const QString& cause) {
        error = Error{m_line, int(fields.size()) + 1, cause};
        return std::nullopt;
    };
    // A file saved in a Windows code page would otherwise load with its accents silently replaced.
    const auto take = [&]() {
        const bool valid = QUtf8StringView(field).isValidUtf8();
        if (valid)
            fields.append(QString::fromUtf8(field));
        field.clear();
        return valid;
    };
    while (m_pos < m_text.size()) {
        const char c = m_text.at(m_pos++);
        if (quoted) {
            if (c == '"') {
                // In "a""b" the second quote sees another behind it and adds one quote to the
                // field, giving a"b; the last quote sees none and closes the field.
                if (m_pos < m_text.size() && m_text.at(m_pos) == '"') {
                    field.append('"');
                    ++m_pos;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                if (c == '\n')
                    ++m_line;
                field.append(c);
            }
            continue;
        }
        if (c == ',') {
            if (!take())
                return fail(QStringLiteral("the text is not UTF-8"));
            wasQuoted = false;
        } else if (c == '\n' || (c == '\r' && m_pos < m_text.size() && m_text.at(m_pos) == '\n')) {
            if (c == '\r')
                ++m_pos;
            if (!take())
                return fail(QStringLiteral("the text is not UTF-8"));
            ++m_line;
            return fields;
        } else if (c == '"') {
            if (!field.isEmpty() || wasQuoted)
                return fail(QStringLiteral("a quote inside a field that does not begin with one"));
            quoted = true;
        } else if (wasQuoted) {
            return fail(QStringLiteral("text after the closing quote"));
        } else {
            field.append(c);
        }
    }
    if (quoted)
        return fail(QStringLiteral("a quoted field is never closed"));
    if (!take())
        return fail(QStringLiteral("the text is not UTF-8"));
    // Reached when the last record has no line break. Text that ends in one leaves nothing to
    // read, so no empty record follows.
    return fields;
}

} // namespace trevik
