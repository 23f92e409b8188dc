/*
 * Reads and writes values of an INI file without keeping any of it in memory between calls. Each
 * read loads and parses the whole file again. ReadInteger builds on ReadString and then parses the
 * text strictly. The writing methods feed one another down to WriteEntries, the single place that
 * replaces the file.
 */
#include "app/TNewIniFile.h"

#include "app/IniDocument.h"
#include "app/IniFileStore.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

namespace trevik {
namespace {

constexpr qsizetype kMaxValueLength = 2047;

std::optional<int> parseInteger(const QString& text)
{
    // Group 1 is the sign, group 2 hexadecimal digits, group 3 decimal ones. "-$1F" captures "-"
    // and "1F", giving 31 and then -31; "010" is decimal 10, since the base is passed explicitly.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("([+-]?)(?:(?:0[xX]|\\$)([0-9A-Fa-f]+)|([0-9]+))")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool hexadecimal = match.hasCaptured(2);
    bool ok = false;
    // Digits only, so a long run simply fails to convert instead of wrapping.
    qlonglong value = match.captured(hexadecimal ? 2 : 3).toLongLong(&ok, hexadecimal ? 16 : 10);
    if (match.captured(1) == u"-")
        value = -value;
    // Checked after the sign is applied, so "-2147483648" passes while "2147483648" does not.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

TNewIniFile::TNewIniFile(const QString& fileName) : m_fileName(fileName) {}

QString TNewIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const IniFileContents contents = readIniFile(m_fileName);
    if (contents.state != IniFileContents::Read)
        return defaultValue;
    std::optional<QString> value = IniDocument(contents.bytes).value(section, key);
    if (!value)
        return defaultValue;
    if (value->size() > kMaxValueLength) {
        // Never leave half of a surrogate pair behind.
        const bool splitsPair = value->at(kMaxValueLength - 1).isHighSurrogate();
        // The length counts UTF-16 units; a pair straddling the limit is dropped whole, leaving
        // 2046.
        value->truncate(splitsPair ? kMaxValueLength - 1 : kMaxValueLength);
    }
    return *value;
}

int TNewIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    // The pattern needs at least one digit, so a missing key and text that is no number both end
    // in defaultValue.
    return parseInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

void TNewIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    WriteStrings(section, {{key, value}});
}

void TNewIniFile::WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    QList<IniEntry> inSection;
    inSection.reserve(entries.size());
    for (const auto& [key, value] : entries)
        inSection.append({section, key, value});
    WriteEntries(inSection);
}

void TNewIniFile::WriteEntries(const QList<IniEntry>& entries)
{
    IniFileContents contents = readIniFile(m_fileName);
    // Rewriting a file we cannot read would throw its contents away.
    if (contents.state == IniFileContents::Unreadable)
        throw IniWriteError(m_fileName);
    IniDocument document(std::move(contents.bytes));
    bool changed = false;
    // setValue stands left of the ||, so it runs for every entry even after one has reported a
    // change.
    for (const IniEntry& entry : entries)
        changed = document.setValue(entry.section, entry.key, entry.value) || changed;
    // Comes before the encoding check: writing values the file already holds succeeds whatever its
    // encoding, and leaves the disk alone.
    if (!changed)
        return;
    // Re-encoding a file whose encoding is unknown would mix two encodings in it.
    if (document.codePage() == IniCodePage::Unrecognised)
        throw IniWriteError(m_fileName);
    replaceIniFile(m_fileName, document.bytes());
}

void TNewIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

} // namespace trevik
