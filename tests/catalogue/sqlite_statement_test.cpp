/*
 * Exercises single statements where they go wrong: queries that run too long, a file with a
 * damaged page, and SQL that asks for things the catalogue lacks. Most tests step a statement
 * until it ends or throws and then look at the error's text. The time limit is one setting for all
 * statements, so the fixtures restore the default after each test. Damage is made by writing over
 * a page of a closed database file, which is then opened again.
 */
#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "ui/LanguageDispatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace trevik {
namespace {

using namespace std::chrono_literals;

// Shortens the limit so that an endless query ends the test quickly, and puts the default back
// afterwards because the setting outlives the fixture.
class StatementTimeLimit : public ::testing::Test
{
protected:
    void SetUp() override { SqliteStatement::setTimeLimit(200ms); }
    void TearDown() override { SqliteStatement::setTimeLimit(SqliteStatement::kDefaultTimeLimit); }

    SqliteDatabase db = SqliteDatabase::inMemory();
};

// Gives the message of a catalogue error, or an empty text when run finishes normally. Other
// exceptions pass through and fail the test.
QString errorOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const CatalogueError& error) {
        return error.message();
    }
    return {};
}

TEST_F(StatementTimeLimit, AnEndlessQueryIsStoppedAndCalledADamagedCatalogue)
{
    // The recursion has no end condition, so the view produces rows without limit.
    db.exec("CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
            "SELECT i FROM n");
    const QString stopped =
        QStringLiteral("The catalogue is damaged: a query ran for more than 0.2 s and was stopped");
    // One step that never returns, and endless quick steps.
    for (const char* sql : {"SELECT count(*) FROM endless", "SELECT i FROM endless"}) {
        // The two queries need the limit in different ways. The count returns no row at all, so it
        // must be broken off inside a step; the plain select returns rows quickly, so the time has
        // to add up over many short steps.
        SCOPED_TRACE(sql);
        SqliteStatement statement(db.handle(), sql);
        qint64 rows = 0;
        const QString error = errorOf([&] {
            while (statement.step())
                ++rows;
        });
        EXPECT_TRUE(error.startsWith(stopped)) << error.toStdString();
        if (QByteArray(sql).contains("count")) {
            // The single row of a count comes only at the end, which is not reached.
            EXPECT_EQ(rows, 0);
        }
    }
}

TEST_F(StatementTimeLimit, TheBoundStartsAgainWithEveryRun)
{
    db.exec("CREATE TABLE t (x); INSERT INTO t VALUES (1), (2), (3)");
    SqliteStatement statement(db.handle(), "SELECT x FROM t");
    for (int run = 0; run < 3; ++run) {
        // Binding, even with no values, begins a new run and with it a new time allowance.
        statement.bind({});
        int rows = 0;
        while (statement.step())
            ++rows;
        // Each run is followed by a pause of 250 ms against a limit of 200 ms. If the clock went
        // on between runs, the second one would already be stopped.
        EXPECT_EQ(rows, 3);
        // Longer than the bound, between runs.
        std::this_thread::sleep_for(250ms);
    }
    // The handler is the statement's for its steps only: a plain exec afterwards runs unbounded.
    EXPECT_NO_THROW(db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                            " SELECT count(*) FROM n"));
}

// pause(ms): a row that takes that long, as every row of a large read does on a slow enough machine.
void addPause(sqlite3* db)
{
    // Registered as an ordinary function of one argument; the last two pointers are for aggregates
    // and stay null.
    sqlite3_create_function(
        db, "pause", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* context, int, sqlite3_value** values) {
            std::this_thread::sleep_for(std::chrono::milliseconds(sqlite3_value_int(values[0])));
            sqlite3_result_int(context, 1);
        },
        nullptr, nullptr);
}

// A large catalogue is not a damaged one: a read of seconds on a slow machine runs to its end under the
// default bound.
TEST(SqliteStatementDefaultBound, AReadOfSecondsRunsToItsEnd)
{
    // Set here explicitly because this test has no fixture to look after the limit.
    SqliteStatement::setTimeLimit(SqliteStatement::kDefaultTimeLimit);
    SqliteDatabase db = SqliteDatabase::inMemory();
    addPause(db.handle());
    // 400 rows at 10 ms each take at least 4 seconds, and the default limit has to allow for that.
    SqliteStatement statement(db.handle(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                           "WHERE i < 400) SELECT pause(10) FROM n");
    int rows = 0;
    const QString error = errorOf([&] {
        while (statement.step())
            ++rows;
    });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The count shows that the read reached its end and did not merely stop without an error.
    EXPECT_EQ(rows, 400);
}

// A catalogue file with garbage over a page of its table t's rows, far from the header and the schema.
void damagePage(const QString& file)
{
    {
        // The inner scope closes the database before its bytes are changed below, so SQLite has
        // finished writing the file.
        SqliteDatabase db = SqliteDatabase::openOrCreate(file);
        // The page size has to be set before the first table is created, or it would have no
        // effect. Each row holds a number padded to 100 digits, so 2000 rows fill about 200 kB.
        db.exec("PRAGMA page_size=1024; CREATE TABLE t (x TEXT);"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                " INSERT INTO t SELECT printf('%0100d', i) FROM n");
    }
    QFile bytes(file);
    ASSERT_TRUE(bytes.open(QIODevice::ReadWrite));
    // Makes sure that the page overwritten below lies well inside the file.
    ASSERT_GT(bytes.size(), 100 * 1024);
    // With pages of 1024 bytes this is exactly where the 51st page begins, so one whole page is
    // hit and its neighbours stay intact.
    bytes.seek(50 * 1024);
    bytes.write(QByteArray(1024, char(0xA5)));
}

TEST(SqliteStatementDamage, ADamagedPageIsCalledADamagedFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("catalogo.db");
    // A failed ASSERT inside the helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(damagePage(file));
    SqliteDatabase db = SqliteDatabase::openExisting(file);
    // There is no index on x, so finding the maximum means reading every row and thus the damaged
    // page.
    SqliteStatement statement(db.handle(), "SELECT max(x) FROM t");
    const QString error = errorOf([&] { statement.step(); });
    EXPECT_TRUE(error.startsWith("The catalogue file is damaged and needs to be restored from a copy"))
        << error.toStdString();
}

// Puts back the two settings its test changes, language and time limit, even when an assertion
// ends the test early.
class WhatTheShopReads : public ::testing::Test
{
protected:
    void TearDown() override
    {
        silDispatcher().setLanguage("PT");
        SqliteStatement::setTimeLimit(SqliteStatement::kDefaultTimeLimit);
    }
};

// The user is told the file and the cause in the interface language; the statement is for the log alone.
TEST_F(WhatTheShopReads, AFailedStatementNamesTheFileAndTheCauseAndKeepsTheStatementForTheLog)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("catalogo.db");
    ASSERT_NO_FATAL_FAILURE(damagePage(file));
    SqliteDatabase db = SqliteDatabase::openExisting(file);
    db.exec("CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
            "SELECT i FROM n");
    // Set after the preparations, so that only the queries in the table below run under the short
    // limit.
    SqliteStatement::setTimeLimit(100ms);
    struct Case
    {
        const char* sql;
        const char* language;
        const char* shown;
    };
    // Besides damage and the time limit, the rows cover a missing table, a missing column and an
    // unknown function. The first two are named to the user; for the function nada the text only
    // says that the file does not hold what is needed.
    const Case cases[] = {
        {"SELECT max(x) FROM t", "PT",
         "não pode ser lido: o arquivo está danificado e precisa ser restaurado"},
        {"SELECT max(x) FROM t", "EN",
         "cannot be read: the file is damaged and needs to be restored from a copy."},
        {"SELECT max(x) FROM t", "ES", "no se puede leer: el archivo está dañado y debe restaurarse"},
        {"SELECT count(*) FROM endless", "EN", "cannot be read: a query took too long and was stopped."},
        {"SELECT NOME FROM SISTEMAS", "EN", "cannot be read: the file lacks SISTEMAS, which this version"},
        {"SELECT NOME FROM SISTEMAS", "ES", "no se puede leer: al archivo le falta SISTEMAS"},
        {"SELECT x, NOME FROM t", "PT", "não pode ser lido: falta no arquivo NOME"},
        {"SELECT nada(x) FROM t", "EN", "cannot be read: the file does not hold what this version"},
        {"SELECT nada(x) FROM t", "ES", "no se puede leer: el archivo no contiene lo que necesita"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sql) + " in " + c.language);
        silDispatcher().setLanguage(c.language);
        try {
            // Created inside the try because SQLite finds missing tables and columns while
            // preparing a statement, before the first step.
            SqliteStatement statement(db.handle(), c.sql);
            while (statement.step()) {
            }
            ADD_FAILURE() << "no error";
        } catch (const CatalogueError& error) {
            const QString shown = error.userMessage();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shown))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QLatin1String("SELECT"))) << shown.toStdString();
            // The same error carries both texts: the SQL that was kept from the user just above
            // has to appear here.
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.sql))) << error.message().toStdString();
        }
    }
}

} // namespace
} // namespace trevik
