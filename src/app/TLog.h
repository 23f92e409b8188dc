#pragma once

#include "app/TNewIniFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace trevik {

// The program's event log: an INI file with a header section and one section per record, written
// field by field straight to disk. One object for the whole run.
class TLog
{
public:
    static TLog& GetInstance();

    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    QString ArquivoLog() const { return fArqLog; }
    // Creates the folder when missing, sets an oversized file aside and writes the header. An empty path
    // turns logging off again. Throws IniWriteError.
    void SetArquivoLog(const QString& path);

    // Adds one record; dropped while no file is set. Arrays of different length, or empty ones, use up
    // a sequence number and write nothing. Throws IniWriteError.
    void AdicionaLog(const QStringList& campos, const QStringList& valores);

    // The sequence number of the last record (0 before the first).
    quint32 Contador() const { return fContador; }
    // The number after current: it never takes the value 4294967295, wrapping to 0 instead.
    static quint32 NextSequenceNumber(quint32 current);

    // Size above which a log file is set aside and a new one started.
    static constexpr qint64 kMaxFileSize = 1048576;

private:
    TLog() = default;

    // True when the file was set aside and a new one started.
    bool setAsideIfOversized();
    void writeHeader();

    QString fArqLog;
    std::optional<TNewIniFile> fIniFile;
    quint32 fContador = 0;
};

// The name a log file is set aside under is this, a number and ".ini": the path with every ".ini"
// removed from its file name (folders are left alone so that the file stays where it is).
QString setAsideBaseName(const QString& logPath);

} // namespace trevik
