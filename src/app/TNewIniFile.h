#pragma once

#include "app/IniWriteError.h"

#include <QList>
#include <QString>
#include <utility>

namespace trevik {

struct IniEntry
{
    QString section;
    QString key;
    QString value;
};

// Write-through INI file: holds only the file name, reads the file on every read and rewrites it on
// every write, so two objects (or two programs) on one file see each other's changes at once.
class TNewIniFile
{
public:
    explicit TNewIniFile(const QString& fileName);

    const QString& FileName() const { return m_fileName; }

    // Never fails: a missing or unreadable file, section or key gives the default. Values longer than
    // 2047 characters are cut, as Windows' own reader does.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal, or hexadecimal after "0x", "0X" or "$", with an optional sign; anything else, trailing
    // characters included, and numbers outside the int range give the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

    // Throw IniWriteError when the file cannot be read back or replaced; the file then stays as it was.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    // Several entries of one section, in order, in one replace of the file: the result is that of
    // writing them one by one, but a reader never sees only some of them.
    void WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& entries);
    // The same for entries of any sections: one change of the file, or none.
    void WriteEntries(const QList<IniEntry>& entries);

private:
    QString m_fileName;
};

} // namespace trevik
