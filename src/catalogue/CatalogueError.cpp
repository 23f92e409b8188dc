#include "catalogue/CatalogueError.h"

#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QRegularExpression>
#include <sqlite3.h>

namespace trevik {
namespace {

// The key of the cause's text in the main window's table.
QString causeKey(int engineCode)
{
    switch (engineCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("strCatalogueDamaged");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("strCatalogueInUse");
    case SQLITE_IOERR:
        return QStringLiteral("strCatalogueDiskError");
    case SQLITE_FULL:
        return QStringLiteral("strCatalogueDiskFull");
    case SQLITE_READONLY:
        return QStringLiteral("strCatalogueNotWritable");
    case SQLITE_CANTOPEN:
        return QStringLiteral("strCatalogueCannotOpen");
    case SQLITE_INTERRUPT:
        return QStringLiteral("strCatalogueQueryStopped");
    case SQLITE_NOMEM:
        return QStringLiteral("strCatalogueNoMemory");
    default: // a missing table or column, a value of the wrong kind: a catalogue made for another version
        return QStringLiteral("strCatalogueMismatch");
    }
}

} // namespace

QString catalogueFailureText(const QString& file, int engineCode, const QString& engineMessage)
{
    const TranslationTable table(QStringLiteral("TfrmPrincipal"));
    // The one part of the engine's words worth showing: the table or column the file lacks.
    static const QRegularExpression lacking(QStringLiteral("^no such (?:table|column): (\\S+)"));
    const QRegularExpressionMatch missing = lacking.match(engineMessage);
    const QString cause =
        missing.hasMatch() ? TraduzChave(table, QStringLiteral("strCatalogueLacks")).arg(missing.captured(1))
                           : TraduzChave(table, causeKey(engineCode));
    return TraduzChave(table, QStringLiteral("strCatalogueUnreadable"))
        .arg(QDir::toNativeSeparators(file), cause);
}

} // namespace trevik
