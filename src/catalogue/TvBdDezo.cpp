#include "catalogue/TvBdDezo.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueOpener.h"
#include "catalogue/SqliteStatement.h"

#include <algorithm>

namespace trevik {

// A prepared statement kept for the next run of the same text, with its column names.
struct CachedStatement
{
    SqliteStatement statement;
    std::shared_ptr<const ColumnIndex> columns;
};

namespace {

// The program runs a few dozen distinct statements; a text built in a loop must not grow the cache forever.
constexpr qsizetype kMaxCachedStatements = 256;

std::shared_ptr<const ColumnIndex> columnsOf(const SqliteStatement& statement)
{
    QStringList names;
    for (int c = 0; c < statement.columnCount(); ++c)
        names.append(statement.columnName(c));
    return std::make_shared<const ColumnIndex>(names);
}

// "SELECT" in any letter case. Upper-casing copies the whole text, so ASCII text (every statement the
// program writes) is searched in place; only other text is upper-cased, as before.
bool holdsSelect(const QString& sql)
{
    // The usual upper-case start is compared as plain code units, the cheapest look.
    static constexpr char16_t kSelect[] = u"SELECT";
    if ((sql.size() >= 6 && std::equal(kSelect, kSelect + 6, sql.constData(),
                                       [](char16_t a, QChar b) { return a == b.unicode(); })) ||
        sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return true;
    const bool ascii = std::all_of(sql.cbegin(), sql.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)
                 : sql.toUpper().contains(QLatin1String("SELECT"));
}

} // namespace

TvBdDezo::TvBdDezo()
    : ibqAux(*this, QStringLiteral("ibqAux")), ibqAux2(*this, QStringLiteral("ibqAux2")),
      ibqAux3(*this, QStringLiteral("ibqAux3")), qry(*this, QStringLiteral("qry"))
{
}

TvBdDezo::~TvBdDezo()
{
    close();
}

void TvBdDezo::connect(const QString& catalogueFile)
{
    const bool wasLost = m_lost;
    close();
    m_file = catalogueFile;
    try {
        m_db = CatalogueOpener::openExclusive(catalogueFile);
    } catch (const CatalogueOpenError&) {
        m_lost = true;
        if (m_connectionWatch)
            m_connectionWatch(false);
        throw;
    }
    if (wasLost && m_connectionWatch)
        m_connectionWatch(true);
}

void TvBdDezo::connectUnlocked(const QString& catalogueFile)
{
    close();
    m_file = catalogueFile;
    m_db = SqliteDatabase::openUnlocked(catalogueFile);
}

void TvBdDezo::reopen()
{
    if (!connected())
        connect(m_file);
}

void TvBdDezo::close()
{
    closeSlots();
    dropStatements();
    try {
        rollBack();
    } catch (const CatalogueError&) {
        // Closing the connection below discards the transaction anyway.
    }
    m_db.close();
    m_lost = false;
}

void TvBdDezo::closeSlots()
{
    for (QuerySlot* slot : {&ibqAux, &ibqAux2, &ibqAux3, &qry})
        slot->Close();
}

void TvBdDezo::dropStatements()
{
    m_recent.fill({});
    m_statements.clear();
}

void TvBdDezo::ExecutaSql(QuerySlot* vDts, const QString& vSql, const QVariantList& values)
{
    if (!vDts)
        throw QueryAccessError();
    vDts->setStatement(vSql);
    if (holdsSelect(vSql))
        vDts->Open(values);
    else
        execute(vSql, values);
}

void TvBdDezo::CommitRetaining()
{
    if (m_db.inTransaction())
        m_db.exec(QStringLiteral("COMMIT"));
}

void TvBdDezo::rollBack()
{
    if (m_db.inTransaction())
        m_db.exec(QStringLiteral("ROLLBACK"));
}

CachedStatement& TvBdDezo::prepared(const QString& sql, const QVariantList& values)
{
    // A catalogue that could not be opened, held by another program as the diagnostic program ended
    // say, is tried again by every statement until it opens; one closed on purpose is not.
    if (!connected() && m_lost)
        connect(m_file);
    if (!connected())
        throw CatalogueError(QStringLiteral("The catalogue is not open (in \"%1\")").arg(sql.simplified()),
                             catalogueFailureText(m_file, QStringLiteral("strCatalogueNotOpen")));
    const auto recent = std::find_if(m_recent.begin(), m_recent.end(),
                                     [&sql](const RecentStatement& r) { return r.entry && r.sql == sql; });
    std::shared_ptr<CachedStatement> entry = recent != m_recent.end() ? recent->entry : nullptr;
    if (!entry) {
        std::shared_ptr<CachedStatement>& slot = m_statements[sql];
        if (!slot) {
            SqliteStatement statement(m_db.handle(), sql, true);
            auto columns = columnsOf(statement);
            slot = std::make_shared<CachedStatement>(CachedStatement{std::move(statement), std::move(columns)});
        }
        entry = slot;
        if (m_statements.size() > kMaxCachedStatements) {
            m_statements.clear();
            m_statements.insert(sql, entry);
        }
        m_recent[m_nextRecent++ % m_recent.size()] = {sql, entry};
    }
    entry->statement.bind(values);
    // Changes stay in one transaction until CommitRetaining, as the session's transaction context did. The
    // engine itself ends a transaction on some errors (a full disk): the next change then begins a new one
    // instead of running as a statement of its own, committed at once.
    if (!entry->statement.readOnly() && !m_db.inTransaction())
        m_db.exec(QStringLiteral("BEGIN"));
    return *entry;
}

QueryResult TvBdDezo::readAll(const QString& sql, const QVariantList& values, QueryResult& spare)
{
    CachedStatement& entry = prepared(sql, values);
    return QueryResult::read(entry.statement, entry.columns, spare, m_file);
}

void TvBdDezo::execute(const QString& sql, const QVariantList& values)
{
    SqliteStatement& statement = prepared(sql, values).statement;
    while (statement.step()) {
    }
    statement.reset();
}

} // namespace trevik
