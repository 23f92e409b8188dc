/*
 * Reads and edits INI values directly in the file's bytes, so lines that are not touched keep
 * their exact content. The constructor settles the encoding, unit size and start of the body, and
 * everything after it steps through the bytes by that unit. Both value and setValue rely on
 * lookup, which walks the lines and reports the key's line, the section and the place for a new
 * entry. Line positions are byte offsets, so they hold only until the next edit.
 */
#include "app/IniDocument.h"

#include <utility>

namespace trevik {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';

// The blanks Windows trims; 0x1A is the old end-of-file mark some editors leave behind.
bool isIniSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\v' || u == u'\f' || u == kCr || u == kLf || u == 0x1A;
}

QStringView trimmed(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isIniSpace(text[first]))
        ++first;
    while (last > first && isIniSpace(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line break inside a name or value would start a new line in the file. Each CR and LF becomes
// its own blank, so CRLF leaves two.
QString withoutLineBreaks(QStringView text)
{
    QString result = text.toString();
    result.replace(QChar(kCr), QChar(u' ')).replace(QChar(kLf), QChar(u' '));
    return result;
}

// The name is a view into the parsed line, whose text must outlive it; valueStart is an index into
// the untrimmed line.
struct ParsedLine
{
    enum Kind { Other, Section, Entry } kind = Other;
    QStringView name;
    qsizetype valueStart = 0;
};

ParsedLine parseLine(QStringView line)
{
    const QStringView text = trimmed(line);
    if (text.isEmpty() || text.front() == u';')
        return {};
    if (text.front() == u'[') {
        // The last bracket closes the name, so "[a]b]" names "a]b". Without one the line may still
        // be an entry: "[x=1" has the key "[x".
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0)
            return {ParsedLine::Section, trimmed(text.sliced(1, close - 1)), 0};
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    // In "Port = COM3" the equals sign is at 5 and the value starts at 7. An empty value gives the
    // line's length.
    qsizetype valueStart = equals + 1;
    while (valueStart < line.size() && isIniSpace(line[valueStart]))
        ++valueStart;
    return {ParsedLine::Entry, trimmed(line.first(equals)), valueStart};
}

QStringView unquoted(QStringView value)
{
    // The size check keeps a lone quote character as it is, since it would match itself as both
    // front and back.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

} // namespace

// The later members are computed from m_bytes and m_codePage, so those two must be declared first,
// in that order.
IniDocument::IniDocument(QByteArray fileBytes)
    : m_bytes(std::move(fileBytes)), m_codePage(detectIniCodePage(m_bytes)), m_unit(codeUnitSize(m_codePage)),
      m_bigEndian(isBigEndian(m_codePage)), m_bodyStart(byteOrderMark(m_codePage).size())
{
    // Half a UTF-16 unit at the end is no character; keeping it would shift everything added after it.
    if (m_unit == 2 && m_bytes.size() % 2 != 0)
        m_bytes.chop(1);
}

// A key with nothing after "=" gives an empty string, while a missing key or section gives
// nullopt.
std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const Lookup found = lookup(section, key);
    if (!found.keyLine)
        return std::nullopt;
    return unquoted(trimmed(QStringView(found.keyText).sliced(found.valueStart))).toString();
}

bool IniDocument::setValue(QStringView section, QStringView key, QStringView value)
{
    const QString cleanSection = withoutLineBreaks(trimmed(section));
    const QString cleanKey = withoutLineBreaks(trimmed(key));
    const QString cleanValue = withoutLineBreaks(value);
    const Lookup found = lookup(cleanSection, cleanKey);

    if (found.keyLine) {
        const Line& line = *found.keyLine;
        // Everything before the value is kept, so the key's spelling and spacing survive: "Port =
        // COM3" becomes "Port = COM4". Old quotes and trailing blanks go with the old value.
        const QByteArray replacement = encode(found.keyText.left(found.valueStart) + cleanValue);
        if (QByteArrayView(m_bytes).sliced(line.begin, line.contentEnd - line.begin) == replacement)
            return false;
        m_bytes.replace(line.begin, line.contentEnd - line.begin, replacement);
        return true;
    }
    const QByteArray entry = encode(cleanKey + QChar(u'=') + cleanValue);
    if (found.sectionFound) {
        // The new entry follows the section's last entry, or its header if it has none, ahead of
        // any trailing blank or comment lines. Equal end and contentEnd mean that line has no line
        // break yet.
        const Line& anchor = found.anchor;
        insertLines(anchor.end, anchor.end == anchor.contentEnd, entry);
    } else {
        const QByteArray header = encode(QChar(u'[') + cleanSection + QChar(u']'));
        insertLines(m_bytes.size(), !endsWithLineEnd(), header + lineEnd() + entry);
    }
    return true;
}

// The first section of that name is searched up to the next header, so a later section with the
// same name is not seen. Among duplicate keys the first wins.
IniDocument::Lookup IniDocument::lookup(QStringView section, QStringView key) const
{
    const QStringView wantedSection = trimmed(section);
    const QStringView wantedKey = trimmed(key);
    Lookup found;
    for (auto line = lineAt(m_bodyStart); line; line = lineAt(line->end)) {
        // Until the section turns up only headers matter; skipping the rest undecoded keeps large logs fast.
        if (!found.sectionFound && firstVisibleUnit(*line) != u'[')
            continue;
        QString text = decode(*line);
        const ParsedLine parsed = parseLine(text);
        if (parsed.kind == ParsedLine::Section) {
            if (found.sectionFound)
                break;
            if (sameName(parsed.name, wantedSection)) {
                found.sectionFound = true;
                found.anchor = *line;
            }
        } else if (parsed.kind == ParsedLine::Entry && found.sectionFound) {
            found.anchor = *line;
            if (sameName(parsed.name, wantedKey)) {
                found.keyLine = *line;
                found.valueStart = parsed.valueStart;
                // Moving the text is fine here: valueStart is an index, and the parsed name is not
                // used again.
                found.keyText = std::move(text);
                break;
            }
        }
    }
    return found;
}

// With one-byte units, "A=1" and CRLF at offset 0 give contentEnd 3 and end 5. CR alone also ends
// a line.
std::optional<IniDocument::Line> IniDocument::lineAt(qsizetype begin) const
{
    const qsizetype size = m_bytes.size();
    if (begin >= size)
        return std::nullopt;
    qsizetype position = begin;
    while (position < size) {
        const char16_t unit = unitAt(position);
        if (unit == kLf)
            return Line{begin, position, position + m_unit};
        if (unit == kCr) {
            const qsizetype next = position + m_unit;
            return Line{begin, position, next < size && unitAt(next) == kLf ? next + m_unit : next};
        }
        // Whole-unit steps keep a 0A byte inside another UTF-16 character from passing for a line
        // feed.
        position += m_unit;
    }
    return Line{begin, size, size};
}

char16_t IniDocument::firstVisibleUnit(const Line& line) const
{
    for (qsizetype position = line.begin; position < line.contentEnd; position += m_unit) {
        const char16_t unit = unitAt(position);
        if (!isIniSpace(QChar(unit)))
            return unit;
    }
    return 0;
}

QString IniDocument::decode(const Line& line) const
{
    return decodeIniText(QByteArrayView(m_bytes).sliced(line.begin, line.contentEnd - line.begin),
                         m_codePage);
}

QByteArray IniDocument::encode(QStringView text) const
{
    return encodeIniText(text, m_codePage);
}

QByteArray IniDocument::lineEnd() const
{
    // The file's first line end sets the style; a new file gets CRLF.
    for (qsizetype position = m_bodyStart; position < m_bytes.size(); position += m_unit) {
        const char16_t unit = unitAt(position);
        if (unit == kLf)
            return encode(u"\n");
        if (unit == kCr) {
            const qsizetype next = position + m_unit;
            return encode(next < m_bytes.size() && unitAt(next) == kLf ? u"\r\n" : u"\r");
        }
    }
    return encode(u"\r\n");
}

bool IniDocument::endsWithLineEnd() const
{
    // An empty body counts as ended, so a new file does not start with a blank line.
    if (m_bytes.size() <= m_bodyStart)
        return true;
    const char16_t last = unitAt(m_bytes.size() - m_unit);
    return last == kCr || last == kLf;
}

void IniDocument::insertLines(qsizetype position, bool breakFirst, const QByteArray& lines)
{
    // Taken before the insertion, so the style comes from the existing text.
    const QByteArray end = lineEnd();
    m_bytes.insert(position, breakFirst ? end + lines + end : lines + end);
}

} // namespace trevik
