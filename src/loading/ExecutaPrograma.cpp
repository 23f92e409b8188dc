#include "loading/ExecutaPrograma.h"

#include "loading/ProgramWait.h"

#include <QFileInfo>
#include <QProcess>

namespace trevik {

int ExecutaPrograma(const QString& verb, const QString& file, const QString& parameters, bool wait,
                    int showMode, const QString& folder)
{
    Q_UNUSED(showMode);
    const QFileInfo info(file);
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0 || !info.isFile() ||
        !info.isExecutable())
        return -1;
    const QStringList arguments = parameters.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!wait) {
        // The started program outlives the call; nobody waits for it.
        return QProcess::startDetached(file, arguments, folder) ? 0 : -1;
    }
    QProcess process;
    process.setProgram(file);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    // What it prints is its own business: the program's terminal, not a pipe nobody reads.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    return startAndWait(process);
}

} // namespace trevik
