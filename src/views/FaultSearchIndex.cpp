/*
 * Builds the fault search's database from a catalogue and opens it later only for that same
 * catalogue. build writes to a partial file named after its process, and Builder fills it: the
 * walk over the vehicle lists comes first, because it collects the fault groups whose faults are
 * written next. The catalogue's identity is checked before and after the reading and stored in the
 * index. Only a committed and flushed file gets the final name, and open compares the stored
 * format and identity before it hands the database out.
 */
#include "views/FaultSearchIndex.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/TvBdDezo.h"
#include "selection/NavigatorList.h"
#include "views/FaultSearch.h"
#include "views/ListFilter.h"
#include "views/RepairInfoLists.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace trevik {
namespace {

// The title and words columns of the schema and the values writeGroup binds are written out for
// this number, so they change together.
constexpr int kLanguages = 3; // the catalogue's language codes 1 (PT), 2 (ES), 3 (EN)
constexpr int kVehiclesShare = 20; // percent of the progress bar the walk of the lists takes

const char* const kSchema =
    "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
    "CREATE TABLE identity(format INTEGER NOT NULL, size INTEGER NOT NULL, modified INTEGER NOT NULL,"
    " header BLOB NOT NULL);"
    "CREATE TABLE vehicles(id INTEGER PRIMARY KEY, make INTEGER, model INTEGER, system INTEGER,"
    " make_name TEXT, model_name TEXT, system_name TEXT);"
    // state 0: the released lists, 1: the lists in development. Vehicle ids follow the lists' order.
    "CREATE TABLE vehicle_groups(state INTEGER, vehicle INTEGER, grp INTEGER,"
    " PRIMARY KEY(state, vehicle, grp)) WITHOUT ROWID;"
    "CREATE TABLE faults(id INTEGER PRIMARY KEY, grp INTEGER, scanner INTEGER, pc TEXT, code_key TEXT,"
    " code_digits TEXT, title1 TEXT, title2 TEXT, title3 TEXT);"
    "CREATE VIRTUAL TABLE fault_words USING fts5(code, words1, words2, words3, content='',"
    " tokenize='unicode61 remove_diacritics 2');";

class Builder
{
public:
    // Preparing the inserts needs their tables, so the schema has to be executed before a Builder
    // is made.
    Builder(TvBdDezo& catalogue, SqliteDatabase& index, const QString& language, const FaultSearchIndex::Progress& progress)
        : m_catalogue(catalogue), m_index(index), m_language(language), m_progress(progress),
          m_vehicle(index.handle(), QStringLiteral("INSERT INTO vehicles VALUES (?, ?, ?, ?, ?, ?, ?)")),
          m_group(index.handle(), QStringLiteral("INSERT OR IGNORE INTO vehicle_groups VALUES (?, ?, ?)")),
          m_fault(index.handle(), QStringLiteral("INSERT INTO faults VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          m_words(index.handle(),
                  QStringLiteral("INSERT INTO fault_words(rowid, code, words1, words2, words3) VALUES (?, ?, ?, ?, ?)"))
    {
    }

    bool run()
    {
        // The order matters: writeFaults works from the groups the walk collected. A cancelled
        // walk skips it.
        return walkLists() && writeFaults();
    }

private:
    // Without a progress function the build cannot be cancelled; with one, its false answer stops
    // the build.
    bool report(int percent) { return !m_progress || m_progress(std::clamp(percent, 0, 100)); }

    // The navigator's own lists, in both homologation states: the search offers what they offer.
    bool walkLists()
    {
        const NavigatorList released = readMakes(m_catalogue, false, QString());
        const NavigatorList development = readMakes(m_catalogue, true, QString());
        // Both lists start with entries that are not makes, hence the constant is taken off twice.
        // The lower bound keeps the divisor below positive.
        const int makes = std::max(1, released.count() + development.count() - 2 * NavigatorList::kFirstCatalogueEntry);
        int done = 0;
        for (const NavigatorList* list : {&released, &development}) {
            const bool homologation = list == &development;
            for (int i = NavigatorList::kFirstCatalogueEntry; i < list->count(); ++i) {
                // Asked once per make, so a cancel takes effect between makes. With 30 makes in
                // both lists together, the sixteenth reports 15 * 20 / 30 = 10 percent.
                if (!report(done++ * kVehiclesShare / makes))
                    return false;
                addModels(homologation, list->codes.at(i), list->entries.at(i));
            }
        }
        return true;
    }

    // Writes a row for each model and system of one make. A vehicle in both the released and the
    // development lists gets two rows with ids of their own, so each state keeps its own order
    // when a search sorts by id.
    void addModels(bool homologation, int make, const QString& makeName)
    {
        const NavigatorList models = readModels(m_catalogue, make, homologation, QString());
        for (int i = NavigatorList::kFirstCatalogueEntry; i < models.count(); ++i) {
            const int model = models.codes.at(i);
            const NavigatorList systems = readSystems(m_catalogue, model, homologation, QString(), m_language);
            QSet<int> seen; // a system listed for several year ranges is chosen by its first entry
            for (int s = NavigatorList::kFirstCatalogueEntry; s < systems.count(); ++s) {
                const int system = systems.systems.at(size_t(s)).id_sistema;
                if (seen.contains(system))
                    continue;
                seen.insert(system);
                const FaultGroups groups = readFaultGroups(m_catalogue, model, system);
                const qint64 id = ++m_vehicles;
                m_vehicle.bind({id, make, model, system, makeName, models.entries.at(i), systems.entries.at(s)});
                m_vehicle.step();
                // The two groups may be the same number; the table's primary key and the OR IGNORE
                // then keep one row. Many vehicles share a group, and the set makes sure its
                // faults are written once.
                for (const int group : {groups.group, groups.generic}) {
                    m_group.bind({homologation ? 1 : 0, id, group});
                    m_group.step();
                    m_groups.insert(group);
                }
            }
        }
    }

    // One fault with its titles side by side; a language that has no row for it leaves its title
    // empty.
    struct Fault
    {
        int scanner = 0;
        QString pc;
        std::array<QString, kLanguages> titles;
    };

    bool writeFaults()
    {
        // A QSet has no fixed order, so the groups are sorted to give the faults the same ids in
        // each build of the same catalogue.
        QList<int> groups(m_groups.begin(), m_groups.end());
        std::sort(groups.begin(), groups.end());
        for (int g = 0; g < groups.size(); ++g) {
            // The groups share the remaining 80 percent: with 40 groups, the one at index 10
            // reports 20 + 10 * 80 / 40 = 40.
            if (!report(kVehiclesShare + g * (100 - kVehiclesShare) / std::max<qsizetype>(1, groups.size())))
                return false;
            writeGroup(groups.at(g));
        }
        // Created after the rows are in, which costs less than updating both indexes at each
        // insert. They serve the two comparisons of the exact code look-up.
        m_index.exec(QStringLiteral("CREATE INDEX faults_code ON faults(code_key);"
                                    "CREATE INDEX faults_digits ON faults(code_digits)"));
        // A cancel still counts here: false makes build discard the finished rows.
        return report(100);
    }

    // The fault list's own statement, once per language, over this group alone (no description group).
    void writeGroup(int group)
    {
        QList<Fault> faults;
        // Finds the fault a row belongs to by scanner code and displayed code, so the statement's
        // run for a second language fills in a title instead of adding a fault. The value is a
        // position in faults, which stays good while the list grows.
        QHash<QPair<int, QString>, qsizetype> places;
        for (int language = 1; language <= kLanguages; ++language) {
            m_catalogue.ExecutaSql(&m_catalogue.ibqAux, RepairInfoSql::Falhas, {language, -1, group, group});
            forEachRow(m_catalogue.ibqAux, [&](const QuerySlot& row) {
                const int scanner = row.FieldByName(QStringLiteral("scanner")).AsInteger();
                const QString pc = row.FieldByName(QStringLiteral("pc")).AsString();
                auto place = places.find({scanner, pc});
                if (place == places.end()) {
                    place = places.insert({scanner, pc}, faults.size());
                    faults.append(Fault{scanner, pc, {}});
                }
                faults[*place].titles[size_t(language - 1)] = row.FieldByName(QStringLiteral("titulo")).AsString();
            });
            m_catalogue.ibqAux.Close();
        }
        for (const Fault& f : faults) {
            const qint64 id = ++m_faults;
            // Folded like the words of a search, otherwise the exact comparison would miss.
            const QString key = ListFilter::fold(f.pc).trimmed();
            const QString digits = FaultSearch::codeDigits(key);
            m_fault.bind({id, group, f.scanner, f.pc, key, digits, f.titles[0], f.titles[1], f.titles[2]});
            m_fault.step();
            // For "P0171" the code column holds "p0171 0171", two separate terms, so the prefix
            // "017" finds it as well as "p017". The id has to be the one just used in faults, as
            // the search joins on it.
            m_words.bind({id, key + QLatin1Char(' ') + digits, ListFilter::fold(f.titles[0]),
                          ListFilter::fold(f.titles[1]), ListFilter::fold(f.titles[2])});
            m_words.step();
        }
    }

    TvBdDezo& m_catalogue;
    SqliteDatabase& m_index;
    const QString m_language;
    const FaultSearchIndex::Progress& m_progress;
    SqliteStatement m_vehicle;
    SqliteStatement m_group;
    SqliteStatement m_fault;
    SqliteStatement m_words;
    // Filled by the walk and read by writeFaults; groups no listed vehicle uses are left out of
    // the index.
    QSet<int> m_groups;
    qint64 m_vehicles = 0;
    qint64 m_faults = 0;
};

QString partialSuffix()
{
    return QStringLiteral(".partial-");
}

// Files a killed build left behind (its process is gone): never taken for an index, only removed.
void removeAbandonedBuilds(const QString& indexFile)
{
    const QFileInfo info(indexFile);
    const QString prefix = info.fileName() + partialSuffix();
    for (const QFileInfo& file : info.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files)) {
        bool number = false;
        const pid_t pid = pid_t(file.fileName().mid(prefix.size()).toLongLong(&number));
        // Signal 0 is not delivered, it only tests whether the process exists. ESRCH means it is
        // gone; another error, such as a missing permission, means it may still be building, so
        // its file stays. An ending that is no positive number is removed without asking, and so 0
        // or a negative value, which kill applies to groups of processes, never reaches it.
        if (!number || pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH))
            QFile::remove(file.absoluteFilePath());
    }
}

void flushToDisk(const QString& file)
{
    // SQLite ran with synchronous off, so nothing has forced the data to the disk yet. Without
    // this, a power cut could leave the final name on an incomplete file.
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
        throw CatalogueError(QStringLiteral("Cannot write %1 to the disk").arg(file));
}

} // namespace

QString FaultSearchIndex::cacheFolder()
{
    const QString folder = qEnvironmentVariable("TREVIK_CACHE_DIR");
    // An unset variable and an empty one both give the platform's cache folder.
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : folder;
}

QString FaultSearchIndex::fileFor(const QString& folder, const QString& catalogueFile)
{
    // The name depends on the path alone, so each catalogue location has its own index, and a
    // changed catalogue at the same path replaces its old one. The first 16 hex digits of the hash
    // keep the name short.
    const QByteArray path = QFileInfo(catalogueFile).absoluteFilePath().toUtf8();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
    return QDir(folder).filePath(QStringLiteral("fault-search-%1.db").arg(name));
}

FaultSearchIndex::Outcome FaultSearchIndex::build(const QString& catalogueFile, const CatalogueIdentity& identity,
                                                  const QString& indexFile, const QString& language,
                                                  const Progress& progress)
{
    TvBdDezo catalogue;
    catalogue.connectUnlocked(catalogueFile);
    // Read while it was changing, the index would mix two catalogues.
    const auto unchanged = [&] {
        if (CatalogueIdentity::of(catalogue.handle()) != identity)
            throw CatalogueError(QStringLiteral("%1 changed while its fault search index was built").arg(catalogueFile));
    };
    // Catches a catalogue that changed between the caller's reading of its identity and this
    // start.
    unchanged();
    if (!QDir().mkpath(QFileInfo(indexFile).absolutePath()))
        throw CatalogueError(QStringLiteral("Cannot create the folder of %1").arg(indexFile));
    removeAbandonedBuilds(indexFile);
    const QString partial = indexFile + partialSuffix() + QString::number(QCoreApplication::applicationPid());
    // The clean-up above spares this file when one exists, because the process in its name is
    // running: this one.
    QFile::remove(partial);
    try {
        SqliteDatabase index = SqliteDatabase::openOrCreate(partial);
        index.exec(QString::fromLatin1(kSchema));
        // The Builder is a temporary, so its prepared statements are gone before the database is
        // closed below.
        if (!Builder(catalogue, index, language, progress).run()) {
            index.close();
            QFile::remove(partial);
            return Outcome::Cancelled;
        }
        // Checked after the last read of the catalogue and before the identity is stored, so the
        // index is not labelled with a state it was not read from.
        unchanged();
        {
            SqliteStatement row(index.handle(), QStringLiteral("INSERT INTO identity VALUES (?, ?, ?, ?)"));
            row.bind({kFormat, identity.size, identity.modified, identity.header});
            row.step();
        }
        index.exec(QStringLiteral("COMMIT"));
        index.close();
        flushToDisk(partial);
        // QFile::rename does not overwrite, so the old index goes first. Until the rename, open
        // finds no file and reports no index.
        QFile::remove(indexFile);
        if (!QFile::rename(partial, indexFile))
            throw CatalogueError(QStringLiteral("Cannot rename %1 to %2").arg(partial, indexFile));
    } catch (...) {
        // Covers each failure after the partial file's creation, a failed rename included; the
        // error still reaches the caller.
        QFile::remove(partial);
        throw;
    }
    return Outcome::Complete;
}

SqliteDatabase FaultSearchIndex::open(const QString& indexFile, const CatalogueIdentity& identity)
{
    if (!QFileInfo(indexFile).isFile())
        return {};
    try {
        SqliteDatabase index = SqliteDatabase::openReadOnly(indexFile);
        SqliteStatement row(index.handle(), QStringLiteral("SELECT format, size, modified, header FROM identity"));
        row.bind({});
        // The format is compared first, as the other columns only have their known meaning in this
        // format. An index without an identity row is refused too.
        if (!row.step() || row.columnInt64(0) != kFormat)
            return {};
        CatalogueIdentity stored;
        stored.size = row.columnInt64(1);
        stored.modified = row.columnInt64(2);
        stored.header = row.columnBytes(3).toByteArray();
        // Two unreadable identities would compare equal, so validity is asked for separately.
        if (!identity.valid() || stored != identity)
            return {};
        return index;
    } catch (const CatalogueError&) {
        // A damaged file, or a database without the identity table, counts as no index instead of
        // an error.
        return {};
    }
}

} // namespace trevik
