#include "catalogue/CatalogueError.h"

#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QRegularExpression>
#include <sqlite3.h>

namespace trevik {
namespace {

// The cause behind an engine result code: the key of its text in the main window's table and, where the
// engine's message is no plain account, the program's words for the log.
struct EngineCause
{
    const char* key;
    const char* account = nullptr;
};

EngineCause engineCause(int engineCode)
{
    switch (engineCode & 0xff) {
    case SQLITE_CORRUPT:
        return {"strCatalogueDamaged", "the file is damaged"};
    case SQLITE_NOTADB:
        return {"strCatalogueDamaged", "the file is not an SQLite database"};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {"strCatalogueInUse", "it is in use by another program"};
    case SQLITE_IOERR:
        return {"strCatalogueDiskError"};
    case SQLITE_FULL:
        return {"strCatalogueDiskFull"};
    case SQLITE_READONLY:
        return {"strCatalogueNotWritable"};
    case SQLITE_CANTOPEN:
        return {"strCatalogueCannotOpen"};
    case SQLITE_INTERRUPT:
        return {"strCatalogueQueryStopped"};
    case SQLITE_NOMEM:
        return {"strCatalogueNoMemory"};
    default: // a missing table or column, a value of the wrong kind: a catalogue made for another version
        return {"strCatalogueMismatch"};
    }
}

} // namespace

QString catalogueFailureText(const QString& file, const QString& causeKey, const QString& detail)
{
    const TranslationTable table(QStringLiteral("TfrmPrincipal"));
    QString cause = TraduzChave(table, causeKey);
    if (!detail.isEmpty())
        cause = cause.arg(detail);
    return TraduzChave(table, QStringLiteral("strCatalogueUnreadable"))
        .arg(QDir::toNativeSeparators(file), cause);
}

QString catalogueFailureText(const QString& file, int engineCode, const QString& engineMessage)
{
    // The one part of the engine's words worth showing: the table or column the file lacks.
    static const QRegularExpression lacking(QStringLiteral("^no such (?:table|column): (\\S+)"));
    const QRegularExpressionMatch missing = lacking.match(engineMessage);
    return missing.hasMatch()
               ? catalogueFailureText(file, QStringLiteral("strCatalogueLacks"), missing.captured(1))
               : catalogueFailureText(file, QLatin1String(engineCause(engineCode).key));
}

QString catalogueFailureText(sqlite3* db)
{
    const char* file = sqlite3_db_filename(db, "main");
    return catalogueFailureText(QString::fromUtf8(file ? file : ""), sqlite3_extended_errcode(db),
                                QString::fromUtf8(sqlite3_errmsg(db)));
}

QString catalogueEngineCause(int engineCode, const QString& engineMessage)
{
    const char* account = engineCause(engineCode).account;
    return account ? QString::fromLatin1(account) : engineMessage;
}

} // namespace trevik
