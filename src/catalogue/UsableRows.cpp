#include "catalogue/UsableRows.h"

#include "app/TLog.h"
#include "app/TrevikError.h"

#include <QSet>

namespace trevik {

void logLeftOutRow(const QString& why)
{
    static QSet<QString> logged;
    if (logged.contains(why))
        return;
    logged.insert(why);
    try {
        TLog::GetInstance().AdicionaLog({QStringLiteral("RowLeftOut")}, {why});
    } catch (const TrevikError&) {
        // A log that cannot be written must not keep the list from opening.
    }
}

} // namespace trevik
