#pragma once

#include "catalogue/QuerySlot.h"
#include "catalogue/SqliteDatabase.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>

namespace trevik {

class SqliteStatement;
struct CachedStatement;

// The program's one session on the catalogue (Database/catalogo.db), held exclusively while connected,
// with four query slots:
//   ibqAux   the lists and the main query of every view and of the diagnosis launch
//   ibqAux2  a look-up for each row of an ibqAux result
//   ibqAux3  a look-up inside an ibqAux2 row
//   qry      the capability lists of the characteristics page
// A view runs one of its named statements,  db.ExecutaSql(&db.ibqAux, ComponentSql::Componentes, {grupo}),
// and then walks the rows with  forEachRow(db.ibqAux, ...)  reading FieldByName("NOME").AsString().
class TvBdDezo
{
public:
    TvBdDezo();
    ~TvBdDezo();
    TvBdDezo(const TvBdDezo&) = delete;
    TvBdDezo& operator=(const TvBdDezo&) = delete;

    // Opens the catalogue for this process alone (for reading, shared with other readers, when it cannot
    // be written) and checks its tables and columns; raises a CatalogueOpenError naming the file and the
    // cause, and changes nothing, when it cannot.
    void connect(const QString& catalogueFile);
    // Opens the catalogue for reading beside another session that holds it (a worker thread's own reader),
    // taking no lock and checking nothing: the reader must tell a changed file by its identity.
    void connectUnlocked(const QString& catalogueFile);
    // Ends every slot's result, discards work not yet committed and releases the file to other programs.
    void close();
    // Connects again to the file of the last connect.
    void reopen();
    // After a connect or reopen that failed, the next statement connects again before it runs (and
    // raises the CatalogueOpenError while the file still cannot be opened). watch hears false on every
    // failed connect and true when a connect succeeds after one.
    void setConnectionWatch(std::function<void(bool open)> watch) { m_connectionWatch = std::move(watch); }
    bool connected() const { return m_db.isOpen(); }
    // Connected to a catalogue that can only be read (a read-only folder, share or mount): every list
    // and view works, a change fails.
    bool readOnly() const { return m_db.readOnly(); }
    const QString& catalogueFile() const { return m_file; }
    // The session's connection, for the benches that time the same statements straight on SQLite on it.
    sqlite3* handle() const { return m_db.handle(); }

    // Runs one statement on a slot: a text holding "SELECT" in any letter case is opened as a result,
    // anything else is executed and leaves the slot without one. Numbers go in values, one per "?".
    void ExecutaSql(QuerySlot* vDts, const QString& vSql, const QVariantList& values = {});
    // Commits the changes made since the last commit; changes stay pending until then.
    void CommitRetaining();
    // Discards the changes made since the last commit. Nothing to discard, the engine having rolled
    // them back itself included, is no error.
    void rollBack();

    QuerySlot ibqAux;
    QuerySlot ibqAux2;
    QuerySlot ibqAux3;
    QuerySlot qry;

private:
    friend class QuerySlot;
    QueryResult readAll(const QString& sql, const QVariantList& values, QueryResult& spare);
    void execute(const QString& sql, const QVariantList& values);
    CachedStatement& prepared(const QString& sql, const QVariantList& values);
    void closeSlots();
    void dropStatements();

    QString m_file;
    SqliteDatabase m_db;
    bool m_lost = false; // the last connect failed, and nobody has closed the session since
    std::function<void(bool)> m_connectionWatch;
    QHash<QString, std::shared_ptr<CachedStatement>> m_statements;
    // The last few statements run, found again by comparing texts, which costs less than hashing one:
    // a view runs the same look-up for every row of a list.
    struct RecentStatement
    {
        QString sql;
        std::shared_ptr<CachedStatement> entry;
    };
    std::array<RecentStatement, 4> m_recent;
    size_t m_nextRecent = 0;
};

} // namespace trevik
