/*
 * Turns the bytes of a table file into rows grouped by section, with a hash per section from
 * folded key to row position. parse cuts the input into lines, decodes each one, skips blank and
 * comment lines, requires the column header and then checks and adds the rows. The first fault
 * leaves as a TranslationError, so a caller gets a complete table or none.
 */
#include "ui/TranslationTableData.h"

#include "ui/TranslationError.h"

#include <QFile>
#include <QStringDecoder>

namespace trevik {

namespace {

// Section and key, then one field per language. isHeader reads headerNames up to this count, so a
// new language needs a name there as well.
constexpr int kColumnCount = 2 + kLanguageColumnCount;

// The order must match TranslationSection, because Parser::section casts the position found here
// to the enum.
const std::array<QString, kTranslationSectionCount>& sectionNames()
{
    static const std::array<QString, kTranslationSectionCount> names{
        QStringLiteral("captions"),  QStringLiteral("strings"),     QStringLiteral("dialogs"),
        QStringLiteral("other"),     QStringLiteral("fonts"),       QStringLiteral("charsets"),
        QStringLiteral("multiline"), QStringLiteral("collections"), QStringLiteral("untranslated")};
    return names;
}

const QStringList& headerNames()
{
    static const QStringList names{QStringLiteral("section"), QStringLiteral("key"), QStringLiteral("PT"),
                                   QStringLiteral("EN"),      QStringLiteral("ES"),  QStringLiteral("ID")};
    return names;
}

bool isHeader(const QStringList& fields)
{
    if (fields.size() != kColumnCount)
        return false;
    for (int i = 0; i < kColumnCount; ++i) {
        if (fields[i].trimmed().compare(headerNames()[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Insertion and lookup both go through this function; with two different foldings find would miss
// existing rows.
QString foldKey(const QString& key)
{
    return key.toCaseFolded();
}

class Parser
{
public:
    explicit Parser(const QString& fileName) : m_fileName(fileName) {}

    [[noreturn]] void fail(int line, const QString& what) const
    {
        throw TranslationError(m_fileName, line, what);
    }

    QString decode(QByteArrayView bytes, int line) const
    {
        // Stateless makes an incomplete sequence at the end of the bytes an error, so a cut
        // character is reported on its own line.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The conversion to QString is what runs the decoder, so hasError has a meaning only after
        // this line.
        QString text = decoder(bytes);
        if (decoder.hasError())
            fail(line, QStringLiteral("the text is not valid UTF-8"));
        return text;
    }

    TranslationSection section(const QString& name, int line) const
    {
        const auto& names = sectionNames();
        for (int i = 0; i < kTranslationSectionCount; ++i) {
            if (names[i].compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return static_cast<TranslationSection>(i);
        }
        fail(line, QStringLiteral("unknown section \"%1\"").arg(name));
    }

    const QString m_fileName;
};

} // namespace

TranslationTableData TranslationTableData::parse(const QByteArray& bytes, const QString& fileName)
{
    TranslationTableData table;
    table.m_fileName = fileName;
    const Parser parser(fileName);

    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    bool headerSeen = false;
    int lineNumber = 0;
    while (!rest.isEmpty()) {
        // Counted before blank and comment lines are skipped, so the numbers in messages are those
        // of the file.
        ++lineNumber;
        // Splitting before decoding is possible because no multi-byte UTF-8 sequence contains the
        // newline byte, and it lets a decoding fault name its line.
        const auto end = rest.indexOf('\n');
        QByteArrayView raw = end < 0 ? rest : rest.first(end);
        // A last line without a newline is still read: end is -1, raw takes all that is left and
        // the loop stops after it.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = parser.decode(raw, lineNumber);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        // Empty parts are kept, so empty cells still count: a row with only a section and a key
        // needs four tabs after the key to reach six fields.
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!headerSeen) {
            if (!isHeader(fields))
                parser.fail(lineNumber, QStringLiteral("the first line must name the columns %1")
                                            .arg(headerNames().join(QStringLiteral(", "))));
            headerSeen = true;
            continue;
        }
        if (fields.size() != kColumnCount)
            parser.fail(lineNumber,
                        QStringLiteral("%1 columns instead of %2").arg(fields.size()).arg(kColumnCount));

        const TranslationSection section = parser.section(fields[0], lineNumber);
        TranslationRow row;
        row.key = fields[1].trimmed();
        row.line = lineNumber;
        if (row.key.isEmpty())
            parser.fail(lineNumber, QStringLiteral("the key is empty"));
        // Duplicates are judged within one section and by folded key: "OK" and "Ok" clash there,
        // while the same key may appear in two sections.
        if (const TranslationRow* earlier = table.find(section, row.key))
            parser.fail(lineNumber,
                        QStringLiteral("\"%1\" is already in line %2").arg(row.key).arg(earlier->line));
        // Unlike the key, the texts are stored untrimmed, so spaces around a caption survive.
        for (int column = 0; column < kLanguageColumnCount; ++column)
            row.texts[column] = fields[2 + column];
        table.addRow(section, std::move(row));
    }
    // Reached with an empty file or one that holds only blank lines and comments.
    if (!headerSeen)
        parser.fail(0, QStringLiteral("no line names the columns"));
    return table;
}

TranslationTableData TranslationTableData::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TranslationError(path, 0, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    return parse(file.readAll(), path);
}

const std::vector<TranslationRow>& TranslationTableData::rows(TranslationSection section) const
{
    return m_rows[static_cast<int>(section)];
}

// The pointer refers into the section's vector. addRow can move the rows, but it runs only during
// parse, so a pointer from a finished table stays good as long as that table does.
const TranslationRow* TranslationTableData::find(TranslationSection section, const QString& key) const
{
    const int s = static_cast<int>(section);
    const auto it = m_index[s].constFind(foldKey(key));
    return it == m_index[s].cend() ? nullptr : &m_rows[s][*it];
}

bool TranslationTableData::isUntranslated(const QString& controlName) const
{
    return find(TranslationSection::Untranslated, controlName) != nullptr;
}

void TranslationTableData::addRow(TranslationSection section, TranslationRow row)
{
    const int s = static_cast<int>(section);
    // The size before push_back is the new row's position, and the key has to be read before the
    // row is moved away.
    m_index[s].insert(foldKey(row.key), static_cast<int>(m_rows[s].size()));
    m_rows[s].push_back(std::move(row));
}

} // namespace trevik
