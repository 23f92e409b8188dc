#include "catalogue/CatalogueOpener.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSchema.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trevik {
namespace {

constexpr int kListedItems = 8;

// The account is for the log and the tools; the user reads what shown says.
[[noreturn]] void refuse(const QString& file, const QString& account, const QString& shown)
{
    throw CatalogueOpenError(
        QStringLiteral("The catalogue %1 cannot be opened: %2.").arg(QDir::toNativeSeparators(file), account),
        shown);
}

// A cause the program found itself: the user reads the text of causeKey, with detail in it.
[[noreturn]] void refuse(const QString& file, const QString& account, const char* causeKey,
                         const QString& detail = {})
{
    refuse(file, account, catalogueFailureText(file, QLatin1String(causeKey), detail));
}

// The engine's last result on db, behind engineMessage.
[[noreturn]] void refuseFor(const QString& file, const SqliteDatabase& db, const QString& engineMessage)
{
    const int code = sqlite3_extended_errcode(db.handle());
    refuse(file, catalogueEngineCause(code, engineMessage), catalogueFailureText(file, code, engineMessage));
}

// A change writes the file and a journal beside it. Asked with the rights the engine will meet: the
// effective user's, and none on a read-only mount.
bool writable(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

// andMore joins the first items and the number of the others ("%1 and %2 more").
QString listed(const QStringList& missing, const QString& andMore)
{
    const QString text = missing.mid(0, kListedItems).join(QStringLiteral(", "));
    return missing.size() > kListedItems ? andMore.arg(text).arg(missing.size() - kListedItems) : text;
}

} // namespace

SqliteDatabase CatalogueOpener::openExclusive(const QString& catalogueFile, Verify verify)
{
    const QFileInfo info(catalogueFile);
    if (!info.dir().exists()) {
        const QString folder = QDir::toNativeSeparators(info.absolutePath());
        refuse(catalogueFile, QStringLiteral("the folder %1 does not exist").arg(folder),
               "strCatalogueNoFolder", folder);
    }
    if (!info.exists())
        refuse(catalogueFile, QStringLiteral("the file does not exist"), "strCatalogueNoFile");
    if (!info.isFile())
        refuse(catalogueFile, QStringLiteral("it is not a file"), "strCatalogueNotAFile");
    // SQLite would take an empty file for a new database and write its header into it.
    if (info.size() == 0)
        refuse(catalogueFile, QStringLiteral("the file is empty"), "strCatalogueEmpty");

    // Browsing only reads: a catalogue that cannot be written (a read-only share or mount) is opened for
    // reading, and the one change, the diagnosis's, is refused beforehand.
    SqliteDatabase db;
    try {
        db = writable(catalogueFile) && writable(info.absolutePath())
                 ? SqliteDatabase::openExisting(catalogueFile)
                 : SqliteDatabase::openReadOnly(catalogueFile);
    } catch (const CatalogueError& error) {
        refuse(catalogueFile, error.message(), error.userMessage());
    }
    sqlite3_busy_timeout(db.handle(), 0);

    // In exclusive locking mode the lock taken by this first transaction is kept until the connection
    // closes, so no other process can read the catalogue meanwhile. A catalogue opened for reading keeps
    // the shared lock of its first read instead: others may read it too, but nobody changes it meanwhile.
    const char* const begin = db.readOnly() ? "BEGIN" : "BEGIN EXCLUSIVE";
    for (const char* step : {"PRAGMA locking_mode=EXCLUSIVE", begin, "SELECT count(*) FROM sqlite_master"}) {
        const int rc = sqlite3_exec(db.handle(), step, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            refuseFor(catalogueFile, db, db.errorMessage());
    }
    QStringList missing;
    try {
        if (verify == Verify::TablesAndColumns)
            missing = CatalogueSchema::missingItems(db.handle());
    } catch (const CatalogueError& error) {
        refuseFor(catalogueFile, db, error.message());
    }
    // Ending the transaction without a commit guarantees nothing is written; the lock stays.
    if (sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        refuse(catalogueFile, db.errorMessage(),
               catalogueFailureText(catalogueFile, sqlite3_extended_errcode(db.handle()), db.errorMessage()));
    if (!missing.isEmpty()) {
        // The user reads the names alone ("VISUALGRAPH", "INFO_FALHAS.ARQUIVO_FALHA"), as a failed statement
        // shows them.
        QStringList names;
        for (const QString& item : missing)
            names.append(item.section(QLatin1Char(' '), 1));
        const TranslationTable table(QStringLiteral("TfrmPrincipal"));
        refuse(catalogueFile,
               QStringLiteral("it lacks %1").arg(listed(missing, QStringLiteral("%1 and %2 more"))),
               "strCatalogueLacks", listed(names, TraduzChave(table, QStringLiteral("strCatalogueAndMore"))));
    }
    return db;
}

} // namespace trevik
