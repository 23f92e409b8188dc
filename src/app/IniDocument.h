#pragma once

#include "app/IniCodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace trevik {

// One INI file's bytes, read and edited the way Windows' private-profile functions read them: names
// and values trimmed, names without regard to case, ";" lines are comments, the first of duplicate
// sections or keys wins. Edits touch only the bytes of the entry they change, so every other line,
// the code page and the line-end style survive exactly.
class IniDocument
{
public:
    // fileBytes: the whole file as read; empty for a file that does not exist yet.
    explicit IniDocument(QByteArray fileBytes);

    // The value with one pair of matching quotes around it removed; nothing when the entry is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;
    // Replaces the entry in place or adds it (a key at the end of its section, a section at the end of
    // the file). Line breaks inside the texts become blanks so that they cannot add lines. Returns false
    // when the file already holds exactly this entry.
    bool setValue(QStringView section, QStringView key, QStringView value);

    const QByteArray& bytes() const { return m_bytes; }
    IniCodePage codePage() const { return m_codePage; }

private:
    struct Line
    {
        qsizetype begin = 0;
        qsizetype contentEnd = 0; // where the line end starts
        qsizetype end = 0;        // after the line end
    };
    struct Lookup
    {
        bool sectionFound = false;
        Line anchor; // the section's header or its last entry: a new key goes after it
        std::optional<Line> keyLine;
        QString keyText;          // the entry's line, decoded
        qsizetype valueStart = 0; // in keyText, after "=" and the blanks that follow it
    };

    Lookup lookup(QStringView section, QStringView key) const;
    std::optional<Line> lineAt(qsizetype begin) const;
    char16_t unitAt(qsizetype position) const
    {
        const auto first = static_cast<uchar>(m_bytes.constData()[position]);
        if (m_unit == 1)
            return first;
        const auto second = static_cast<uchar>(m_bytes.constData()[position + 1]);
        return static_cast<char16_t>(m_bigEndian ? first << 8 | second : second << 8 | first);
    }
    char16_t firstVisibleUnit(const Line& line) const;
    QString decode(const Line& line) const;
    QByteArray encode(QStringView text) const;
    QByteArray lineEnd() const;
    bool endsWithLineEnd() const;
    void insertLines(qsizetype position, bool breakFirst, const QByteArray& lines);

    QByteArray m_bytes;
    IniCodePage m_codePage;
    int m_unit;
    bool m_bigEndian;
    qsizetype m_bodyStart;
};

} // namespace trevik
