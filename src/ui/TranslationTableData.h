#pragma once

#include "ui/LanguageCode.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace trevik {

enum class TranslationSection {
    Captions, // control name (or the screen class, for its title) -> visible caption
    Strings,  // text key asked for by the code
    Dialogs,  // captions of the platform's standard message windows
    Other,    // "control.property" -> other text properties
    Fonts,
    Charsets,
    MultiLine,
    Collections,
    Untranslated, // controls whose texts the code writes; only the key is used
};
inline constexpr int kTranslationSectionCount = 9;

struct TranslationRow
{
    QString key;
    std::array<QString, kLanguageColumnCount> texts; // PT, EN, ES, ID
    int line = 0;
};

// The parsed contents of one screen's table, never changed after parsing. The file is UTF-8 text, one row
// per line with six tab-separated columns: section, key, PT, EN, ES, ID; the first line that is neither
// empty nor a "#" comment names those columns. Keys are matched without regard to letter case.
class TranslationTableData
{
public:
    // Throws TranslationError naming fileName and the offending line.
    static TranslationTableData parse(const QByteArray& bytes, const QString& fileName);
    // Reads and parses a file (a Qt resource path works too).
    static TranslationTableData load(const QString& path);

    const QString& fileName() const { return m_fileName; }
    const std::vector<TranslationRow>& rows(TranslationSection section) const;
    // nullptr when the section has no row for the key.
    const TranslationRow* find(TranslationSection section, const QString& key) const;
    bool isUntranslated(const QString& controlName) const;

private:
    void addRow(TranslationSection section, TranslationRow row);

    QString m_fileName;
    std::array<std::vector<TranslationRow>, kTranslationSectionCount> m_rows;
    std::array<QHash<QString, int>, kTranslationSectionCount> m_index; // folded key -> row
};

} // namespace trevik
