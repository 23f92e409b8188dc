#pragma once

#include "app/TLog.h"
#include "support/FileHelpers.h"

#include <QTemporaryDir>

namespace trevik::test {

// Points the program's event log at a scratch file for one test and reads it back.
class ScannerLogFile
{
public:
    ScannerLogFile() { TLog::GetInstance().SetArquivoLog(m_dir.filePath(QStringLiteral("dados.log"))); }
    ~ScannerLogFile() { TLog::GetInstance().SetArquivoLog(QString()); }
    QString text() const { return QString::fromLatin1(readFile(TLog::GetInstance().ArquivoLog())); }
    bool contains(const QString& value) const
    {
        return QString::fromLocal8Bit(readFile(TLog::GetInstance().ArquivoLog())).contains(value) ||
               text().contains(value);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace trevik::test
