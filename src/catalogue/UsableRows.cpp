#include "catalogue/UsableRows.h"

#include "app/TLog.h"
#include "app/TrevikError.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <mutex>

namespace trevik {

namespace {

void writeLeftOutRow(const QString& why)
{
    try {
        TLog::GetInstance().AdicionaLog({QStringLiteral("RowLeftOut")}, {why});
    } catch (const TrevikError&) {
        // A log that cannot be written must not keep the list from opening.
    }
}

} // namespace

void logLeftOutRow(const QString& why)
{
    static std::mutex lock;
    static QSet<QString> logged;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (logged.contains(why))
            return;
        logged.insert(why);
    }
    // The log belongs to the interface thread; a reader on a worker (the fault search's index) hands the
    // record over instead of writing beside it.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(application, [why] { writeLeftOutRow(why); }, Qt::QueuedConnection);
    else
        writeLeftOutRow(why);
}

} // namespace trevik
