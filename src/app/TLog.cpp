/*
 * Keeps the event log as an INI file in which an entry is a section, named by time and a running
 * number, with its fields as keys. SetArquivoLog selects the file and writes the header;
 * AdicionaLog then adds entries. Both check the size, and an oversized file is renamed before
 * SetArquivoLog starts afresh on the same path. Events are pumped in between, so the path and the
 * open file can change in the middle of a call.
 */
#include "app/TLog.h"

#include "app/EventPump.h"
#include "app/LogTimeText.h"
#include "app/SystemName.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <limits>

namespace trevik {
namespace {

const QString kHeaderSection = QStringLiteral("InfGerais");

QString executablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Tools and tests without an application object.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

TLog& TLog::GetInstance()
{
    static TLog log;
    return log;
}

quint32 TLog::NextSequenceNumber(quint32 current)
{
    // The largest value is skipped: after 4294967294 comes 0.
    const quint32 next = current + 1;
    return next == std::numeric_limits<quint32>::max() ? 0 : next;
}

void TLog::SetArquivoLog(const QString& path)
{
    fArqLog = path;
    // Dropped before the test for an empty path, so that an empty path switches logging off.
    fIniFile.reset();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    fIniFile.emplace(path);
    // When the file was set aside, the nested SetArquivoLog has already dealt with the new file,
    // so no second header is written here.
    if (setAsideIfOversized())
        return;
    writeHeader();
    pumpEvents();
}

void TLog::AdicionaLog(const QStringList& campos, const QStringList& valores)
{
    if (!fIniFile)
        return;
    // The number keeps entries of the same second in separate sections. It advances even when the
    // lists differ in length and no field is written.
    fContador = NextSequenceNumber(fContador);
    const QString section = logDateTimeText(QDateTime::currentDateTime(), QLocale::system()) +
                            QStringLiteral(": ") + QString::number(fContador);
    if (!campos.isEmpty() && campos.size() == valores.size()) {
        for (qsizetype i = 0; i < campos.size(); ++i) {
            pumpEvents();
            // Pumped events may have changed or cleared the path.
            if (!fIniFile)
                return;
            fIniFile->WriteString(section, campos[i], valores[i]);
            pumpEvents();
            QThread::yieldCurrentThread();
        }
    }
    // Checked after the last field, so the entry just written goes along with the file that it
    // made too large.
    setAsideIfOversized();
}

bool TLog::setAsideIfOversized()
{
    // A copy: the events pumped below may set another path.
    const QString path = fArqLog;
    // A file that does not exist has size 0 and passes; one of exactly kMaxFileSize stays too.
    if (path.isEmpty() || QFileInfo(path).size() <= kMaxFileSize)
        return false;
    const QString base = setAsideBaseName(path);
    QString target;
    // Takes the first free number: for "dados.log", "dados.log1.ini", or "dados.log2.ini" when the
    // first exists.
    for (quint64 n = 1;; ++n) {
        target = base + QString::number(n) + QStringLiteral(".ini");
        if (!QFileInfo::exists(target))
            break;
        pumpEvents();
    }
    if (!QFile::rename(path, target))
        throw IniWriteError(target);
    // The rename has freed the path, so the nested size check finds no large file and the
    // recursion ends there.
    SetArquivoLog(path);
    return true;
}

void TLog::writeHeader()
{
    const QString executable = executablePath();
    // One replace of the file instead of three: the log starts with every program launch.
    fIniFile->WriteStrings(kHeaderSection, {{QStringLiteral("Windows"), systemName()},
                                            {QStringLiteral("CaminhoAplicacao"), executable},
                                            {QStringLiteral("Modificacado"),
                                             fileModificationText(executable, QLocale::system())}});
}

QString setAsideBaseName(const QString& logPath)
{
    // Only the file name loses ".ini", not a folder on the way: "/a.ini/b.ini" gives "/a.ini/b".
    const qsizetype nameStart = logPath.size() - QFileInfo(logPath).fileName().size();
    return logPath.first(nameStart) + logPath.sliced(nameStart).remove(QStringLiteral(".ini"));
}

} // namespace trevik
