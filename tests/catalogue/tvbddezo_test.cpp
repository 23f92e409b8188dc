/*
 * Runs SQL through a catalogue session on a real SQLite file and checks what its result slots,
 * errors and transactions then show. The fixture gives each test a fresh temporary catalogue with
 * a few seeded rows and connects the session to it. A test passes a statement and its bound values
 * to ExecutaSql, naming the slot that takes the result, then moves that slot's cursor and reads
 * fields by column name. Tests that need a second connection to the file close the session first,
 * because an open session keeps the file to itself.
 */
#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/TvBdDezo.h"
#include "support/CatalogueTestFiles.h"
#include "ui/LanguageDispatcher.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace trevik {
namespace {

class TvBdDezoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its folder.
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("Database/catalogo.db"));
        // The expected values below rest on these rows: Alfa has two models, Beta one and Gama
        // none, and Gama alone starts with LIBERADO 'N'. INFO_FALHAS and SINTOMAS get no rows
        // here.
        test::writeCatalogue(
            file,
            QStringLiteral(
                "INSERT INTO MONTADORAS VALUES (1, 'Alfa', 'S', 'N'), (2, 'Beta', 'S', 'N'), (3, 'Gama', "
                "'N', 'S');"
                "INSERT INTO MODELOS VALUES (10, 1, 'A1', 'S', 'N'), (11, 1, 'A2', 'S', 'N'), (20, 2, 'B1', "
                "'S', 'N');"
                "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ANO_DE, ID_GRUPO_EE) "
                "VALUES (10, 100, NULL, NULL);"
                "INSERT INTO VISUALGRAPH VALUES (1, 5, 0, 5000), (1, 6, 0.5, 12.345);"));
        db.connect(file);
    }

    // Gathers one column over the whole result. forEachRow starts at the first row wherever the
    // cursor was and leaves the slot at Eof, so a caller that wants to read the current row
    // afterwards has to call First.
    QStringList column(QuerySlot& slot, const char* name)
    {
        QStringList values;
        forEachRow(slot, [&](const QuerySlot& row) {
            values.append(row.FieldByName(QString::fromLatin1(name)).AsString());
        });
        return values;
    }

    // Members are destroyed in reverse order, so the session goes before the folder that holds its
    // file. Keep db declared after dir.
    QTemporaryDir dir;
    QString file;
    TvBdDezo db;
};

TEST_F(TvBdDezoTest, StatementsWithSelectAnywhereOpenAResultOthersExecute)
{
    struct Case
    {
        const char* sql;
        bool opens;
    };
    // The INSERT ... SELECT case shows that the word decides, not the kind of statement: it hands
    // back no rows, yet the slot ends up active.
    const Case cases[] = {
        {"SELECT * FROM MONTADORAS", true},
        {"select * from montadoras", true},
        {"  SeLeCt NOME_MONTADORA from MONTADORAS", true},
        {"INSERT INTO SINTOMAS SELECT 9, 'X', 'Y'", true},
        {"DELETE FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = 9", false},
        {"UPDATE MONTADORAS SET LIBERADO = 'S' WHERE CODIGO_MONTADORA = 3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // The cases share one slot, so the DELETE also has to end the result that the INSERT
        // before it left active.
        db.ExecutaSql(&db.ibqAux, QString::fromLatin1(c.sql));
        EXPECT_EQ(db.ibqAux.Active(), c.opens);
    }
    // The seed has two rows with 'S'. The count is 3 only if the UPDATE, which opened no result,
    // really changed Gama.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT COUNT(*) AS N FROM MONTADORAS WHERE LIBERADO = 'S'"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("n")).AsInteger(), 3);
}

TEST_F(TvBdDezoTest, WalksARowsetByEofAndByRecordCount)
{
    db.ExecutaSql(&db.ibqAux,
                  QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? ORDER BY NOME_MODELO"),
                  {1});
    // The full count is known before the first move of the cursor.
    ASSERT_EQ(db.ibqAux.RecordCount(), 2);
    EXPECT_EQ(column(db.ibqAux, "NOME_MODELO"), (QStringList{"A1", "A2"}));
    // The walk inside column left the slot at its end, so it is rewound before the moves are
    // counted. RecNo starts at 1.
    db.ibqAux.First();
    EXPECT_EQ(db.ibqAux.RecNo(), 1);
    // From record 1 of 2, the first Next reaches record 2 and the second sets Eof. The cursor
    // still reads the last row then, which is why the name is "A2" and not empty.
    db.ibqAux.Next();
    db.ibqAux.Next();
    EXPECT_TRUE(db.ibqAux.Eof());
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("NOME_MODELO")).AsString(), "A2");

    // An empty result is still a result: its columns are known and read as an empty string, where
    // a column it lacks would throw.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ?"), {99});
    EXPECT_TRUE(db.ibqAux.Eof());
    EXPECT_TRUE(db.ibqAux.IsEmpty());
    EXPECT_EQ(db.ibqAux.RecordCount(), 0);
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("NOME_MODELO")).AsString(), QString());
}

TEST_F(TvBdDezoTest, EveryRowIsWalkedFromTheFirstWhereverTheSlotStood)
{
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS ORDER BY CODIGO_MONTADORA"));
    // Two moves put the cursor on record 3. A walk that began where the slot stood would gather
    // {3} instead of {1, 2, 3}.
    db.ibqAux.Next();
    db.ibqAux.Next();
    QList<int> rows;
    forEachRow(db.ibqAux, [&](const QuerySlot& row) {
        rows.append(row.RecNo());
        // The seeded codes are 1, 2 and 3 in this order, so each code equals its record number and
        // shows that the row and the cursor move together.
        EXPECT_EQ(row.FieldByName(QStringLiteral("CODIGO_MONTADORA")).AsInteger(), row.RecNo());
    });
    EXPECT_EQ(rows, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(db.ibqAux.Eof());

    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS WHERE CODIGO_MONTADORA = 0"));
    forEachRow(db.ibqAux, [](const QuerySlot&) { ADD_FAILURE() << "a row in an empty result"; });
}

TEST_F(TvBdDezoTest, SlotsNestAndANewStatementEndsTheSlotsOwnWalk)
{
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS ORDER BY CODIGO_MONTADORA"));
    QStringList pairs;
    // Each loop keeps its place while statements run on the other slots. Gama has no models, so
    // its inner result is at Eof at once and it adds no pair.
    for (; !db.ibqAux.Eof(); db.ibqAux.Next()) {
        // The value is read from the outer slot's current row, so this must run again for each
        // outer row and must not use the outer slot itself.
        db.ExecutaSql(&db.ibqAux2,
                      QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? ORDER BY 1"),
                      {db.ibqAux.FieldByName(QStringLiteral("CODIGO_MONTADORA")).AsInteger()});
        for (; !db.ibqAux2.Eof(); db.ibqAux2.Next()) {
            db.ExecutaSql(&db.ibqAux3, QStringLiteral("SELECT COUNT(*) AS N FROM MODELOS"));
            pairs.append(db.ibqAux.FieldByName(QStringLiteral("NOME_MONTADORA")).AsString() + "/" +
                         db.ibqAux2.FieldByName(QStringLiteral("NOME_MODELO")).AsString());
        }
    }
    EXPECT_EQ(pairs, (QStringList{"Alfa/A1", "Alfa/A2", "Beta/B1"}));

    // The slot is moved to its second row before it is reused. The new result must start afresh
    // with one row and its own columns, so the brand's name can no longer be found.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS ORDER BY CODIGO_MONTADORA"));
    db.ibqAux.Next();
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MODELO = 20"));
    EXPECT_EQ(db.ibqAux.RecordCount(), 1);
    EXPECT_THROW(db.ibqAux.FieldByName(QStringLiteral("NOME_MONTADORA")), CatalogueError);
}

TEST_F(TvBdDezoTest, NullsReadAsEmptyAndColumnsMatchInAnyCase)
{
    // ANO_DE and ID_GRUPO_EE were stored as NULL, and ID_GRUPO_SINTOMAS was not named in the
    // insert. They read as an empty string, 0 and 0.0, so a caller that must tell a null from a
    // stored zero has to ask IsNull.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM ASSOCIACAO_MODELO_GRUPOS"));
    const FieldValue year = db.ibqAux.FieldByName(QStringLiteral("ano_de"));
    EXPECT_TRUE(year.IsNull());
    EXPECT_EQ(year.AsString(), QString());
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("Id_Grupo_Ee")).AsInteger(), 0);
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("ID_GRUPO_SINTOMAS")).AsFloat(), 0.0);
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("codigo_modelo")).AsInteger(), 10);
    // A misspelt column throws and does not pass for a null.
    EXPECT_THROW(db.ibqAux.FieldByName(QStringLiteral("NO_SUCH_COLUMN")), CatalogueError);
}

TEST_F(TvBdDezoTest, AJoinWithRepeatedColumnNamesReadsTheFirstAndAClosedSlotNothing)
{
    // The join condition pairs model 20, which belongs to brand 2, with brand 1, so the two
    // CODIGO_MONTADORA columns differ. Reading 2 shows that the first one, from MODELOS, is taken.
    // LIBERADO is 'S' on both sides and only shows that the repeated name is accepted.
    db.ExecutaSql(&db.ibqAux,
                  QStringLiteral("SELECT * FROM MODELOS O JOIN MONTADORAS M ON M.CODIGO_MONTADORA = 1"
                                 " WHERE O.CODIGO_MODELO = 20"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("LIBERADO")).AsString(), "S");
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("CODIGO_MONTADORA")).AsInteger(), 2);
    // The DELETE leaves the slot without a result. Reading from it throws, unlike reading from a
    // result with no rows.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("DELETE FROM SINTOMAS"));
    EXPECT_THROW(db.ibqAux.FieldByName(QStringLiteral("CODIGO_MONTADORA")), CatalogueError);
}

TEST_F(TvBdDezoTest, NumbersReadFromWholeAndRealColumns)
{
    db.ExecutaSql(&db.qry, QStringLiteral("SELECT * FROM VISUALGRAPH ORDER BY CODIGO_PARAMETRO"));
    // The whole number must read as "5000", without a decimal part, while AsFloat gives the same
    // value as a real.
    EXPECT_EQ(db.qry.FieldByName(QStringLiteral("LIMITE_SUPERIOR")).AsString(), "5000");
    EXPECT_EQ(db.qry.FieldByName(QStringLiteral("LIMITE_SUPERIOR")).AsFloat(), 5000.0);
    db.qry.Next();
    EXPECT_EQ(db.qry.FieldByName(QStringLiteral("LIMITE_INFERIOR")).AsString(), "0.5");
    EXPECT_DOUBLE_EQ(db.qry.FieldByName(QStringLiteral("LIMITE_SUPERIOR")).AsFloat(), 12.345);
    EXPECT_EQ(db.qry.FieldByName(QStringLiteral("LIMITE_SUPERIOR")).AsInteger(), 12);

    // Blanks around a number are ignored, so ' 42 ' gives 42. Text that is no number throws, and
    // so does 4294967296, which is 2 to the power 32: cut down to a 32-bit int it would silently
    // become 0.
    db.ExecutaSql(&db.qry, QStringLiteral("SELECT ' 42 ' AS A, 'abc' AS B, 4294967296 AS C"));
    EXPECT_EQ(db.qry.FieldByName(QStringLiteral("A")).AsInteger(), 42);
    EXPECT_THROW(db.qry.FieldByName(QStringLiteral("B")).AsInteger(), CatalogueError);
    EXPECT_THROW(db.qry.FieldByName(QStringLiteral("C")).AsInteger(), CatalogueError);
}

TEST_F(TvBdDezoTest, EachResultReadsWholeWhateverTheSlotReadBefore)
{
    const QString models = QStringLiteral("SELECT * FROM MODELOS ORDER BY CODIGO_MODELO");
    const QString counted = QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1500) "
                                           "SELECT I, 'linha ' || I AS T FROM N");
    // Long, wide, one cell and none in turn on one slot, each after the other.
    for (int round = 0; round < 2; ++round) {
        db.ExecutaSql(&db.ibqAux, counted);
        // Stops the test on a wrong count, since first and last below need a list that is not
        // empty.
        ASSERT_EQ(db.ibqAux.RecordCount(), 1500);
        QStringList texts = column(db.ibqAux, "T");
        EXPECT_EQ(texts.first(), "linha 1");
        EXPECT_EQ(texts.last(), "linha 1500");
        db.ExecutaSql(&db.ibqAux, models);
        EXPECT_EQ(column(db.ibqAux, "NOME_MODELO"), QStringList({"A1", "A2", "B1"}));
        EXPECT_EQ(column(db.ibqAux, "LIBERADO"), QStringList({"S", "S", "S"}));
        db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT 'só' AS T"));
        EXPECT_EQ(column(db.ibqAux, "T"), QStringList{"só"});
        db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MODELO = ?"), {99});
        EXPECT_TRUE(db.ibqAux.IsEmpty());
    }
}

TEST_F(TvBdDezoTest, AFieldAppendedToATextReadsAsItsString)
{
    db.ExecutaSql(&db.ibqAux,
                  QStringLiteral("SELECT 'P01.swf' AS A, 'ção.swf' AS B, 42 AS C, 0.5 AS D, NULL AS E, '' AS F"));
    // Covers plain text, text outside ASCII, a whole number, a real, a null and an empty text. For
    // the last two the prefix must stay as it was.
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        const FieldValue field = db.ibqAux.FieldByName(QString::fromLatin1(name));
        // The text starts with a prefix on each pass, so an appendTo that replaced the text would
        // be noticed.
        QString text = QStringLiteral("swf/00003/00031/");
        field.appendTo(text);
        EXPECT_EQ(text, "swf/00003/00031/" + field.AsString()) << name;
    }
}

TEST_F(TvBdDezoTest, MissingSlotRaisesTheAccessError)
{
    try {
        db.ExecutaSql(nullptr, QStringLiteral("SELECT 1"));
        // Reached only if ExecutaSql accepted the null slot and returned.
        FAIL() << "no error";
    } catch (const QueryAccessError& error) {
        EXPECT_EQ(error.message(), "Falha ao acessar TIBQuery");
    }
}

TEST_F(TvBdDezoTest, ValuesAreBoundNeverJoinedAndOneStatementRunsAtATime)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE MONTADORAS; --");
    // The text holds a quote and a whole statement. As a bound value it is plain data and must
    // come back character for character.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("INSERT INTO SINTOMAS VALUES (?, ?, ?)"),
                  {7, hostile, QString()});
    db.ExecutaSql(&db.ibqAux,
                  QStringLiteral("SELECT TITULO_SINTOMA FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ?"), {7});
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("TITULO_SINTOMA")).AsString(), hostile);
    // Two statements in one string are refused, and the count at the end shows that the DROP did
    // not run.
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, QStringLiteral("DELETE FROM SINTOMAS; DROP TABLE MONTADORAS")),
                 CatalogueError);
    // A placeholder without a value is an error. It is not taken as NULL, which would quietly
    // match nothing.
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MODELO = ?")),
                 CatalogueError);
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT COUNT(*) AS N FROM MONTADORAS"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("N")).AsInteger(), 3);
}

TEST_F(TvBdDezoTest, HugeTextsAndNulsReadWhole)
{
    // A reader that stopped at the NUL would return 10 characters. The three letters at the end
    // take 5 bytes in UTF-8, so a length that mixed up bytes and characters would also cut or
    // stretch the text.
    QString text(3 * 1024 * 1024, QLatin1Char('a'));
    text[10] = QChar(0);
    text += QStringLiteral("ção");
    db.ExecutaSql(&db.ibqAux, QStringLiteral("INSERT INTO SINTOMAS VALUES (8, 'big', ?)"), {text});
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = 8"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("TEXTO_SINTOMA")).AsString(), text);
}

TEST_F(TvBdDezoTest, EngineErrorsReachTheCaller)
{
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM NO_TABLE")), CatalogueError);
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, QStringLiteral("SELEC * FROM MONTADORAS")), CatalogueError);
    // Neither failure may spoil the slot or the session, so the same slot takes the next
    // statement.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT 1 AS ONE"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("one")).AsInteger(), 1);
}

TEST_F(TvBdDezoTest, ChangesLastOnlyOnceCommitted)
{
    db.ExecutaSql(&db.ibqAux, QStringLiteral("DELETE FROM INFO_FALHAS"));
    db.ExecutaSql(
        &db.ibqAux,
        QStringLiteral("INSERT INTO INFO_FALHAS (CODIGO_SISTEMA, CODIGO_FALHA_SCANNER) VALUES (?, ?)"),
        {100, 1});
    // Keeps the DELETE and the first INSERT. The second INSERT belongs to the next transaction,
    // which close discards; if close committed it, the list would be {"1", "2"}.
    db.CommitRetaining();
    db.ExecutaSql(
        &db.ibqAux,
        QStringLiteral("INSERT INTO INFO_FALHAS (CODIGO_SISTEMA, CODIGO_FALHA_SCANNER) VALUES (?, ?)"),
        {100, 2});
    db.close();
    db.reopen();
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT CODIGO_FALHA_SCANNER FROM INFO_FALHAS"));
    EXPECT_EQ(column(db.ibqAux, "CODIGO_FALHA_SCANNER"), QStringList{"1"});
}

TEST_F(TvBdDezoTest, CloseEndsEveryResultAndReopenServesTheListsAgain)
{
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS"));
    db.ExecutaSql(&db.qry, QStringLiteral("SELECT * FROM MODELOS"));
    db.close();
    EXPECT_FALSE(db.connected());
    EXPECT_FALSE(db.ibqAux.Active());
    EXPECT_FALSE(db.qry.Active());
    // A statement on a session closed by close throws and does not open the file by itself.
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS")), CatalogueError);
    // reopen takes no path: the session goes back to the file given to connect.
    db.reopen();
    EXPECT_TRUE(db.connected());
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS ORDER BY NOME_MONTADORA"));
    EXPECT_EQ(column(db.ibqAux, "NOME_MONTADORA"), (QStringList{"Alfa", "Beta", "Gama"}));
}

// Another program holds the catalogue as the diagnostic program ends: the reopen fails, and every later
// statement tries again, saying why it cannot run, until the file is free and the catalogue opens.
TEST_F(TvBdDezoTest, AfterAFailedReopenTheNextStatementOpensTheCatalogueAgain)
{
    QList<bool> heard;
    db.setConnectionWatch([&heard](bool open) { heard << open; });
    db.close();
    // The session must be closed first, or its own hold would keep this second connection out. The
    // pointer lets the test free the file in the middle with reset.
    auto holder = std::make_unique<SqliteDatabase>(SqliteDatabase::openExisting(file));
    // BEGIN EXCLUSIVE takes the lock at once, and the exclusive locking mode keeps it until this
    // connection is closed.
    holder->exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    EXPECT_THROW(db.reopen(), CatalogueOpenError);
    const QString select = QStringLiteral("SELECT NOME_MONTADORA FROM MONTADORAS ORDER BY NOME_MONTADORA");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db.ExecutaSql(&db.ibqAux, select);
            ADD_FAILURE() << "ran on a catalogue another program holds";
        } catch (const CatalogueOpenError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String("in use by another program")))
                << error.message().toStdString();
        }
    }
    // A close, a failed reopen and two refused statements have given three reports so far, each
    // false. The successful open below adds the one true.
    EXPECT_EQ(heard, QList<bool>({false, false, false}));
    holder.reset();
    // There is no call to reopen here: the statement itself opens the file and then runs.
    db.ExecutaSql(&db.ibqAux, select);
    EXPECT_EQ(column(db.ibqAux, "NOME_MONTADORA"), (QStringList{"Alfa", "Beta", "Gama"}));
    EXPECT_TRUE(db.connected());
    EXPECT_EQ(heard, QList<bool>({false, false, false, true}));
    // Closed on purpose, it stays closed.
    db.close();
    // Nobody holds the file now, so a statement that tried to open it would succeed. The throw
    // shows that it does not try after a deliberate close.
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, select), CatalogueError);
    EXPECT_FALSE(db.connected());
    // The watch refers to the local list heard, while the session outlives the test body. It is
    // removed so that nothing can call it once the list is gone.
    db.setConnectionWatch({});
}

// Whatever a session cannot do, the user is told the file and the cause in the interface language; the
// statement is for the log alone.
TEST_F(TvBdDezoTest, WhatTheShopReadsOfAFailedAction)
{
    const QString select = QStringLiteral("SELECT NOME_MONTADORA FROM MONTADORAS");
    struct Case
    {
        const char* name;
        std::function<void()> fail;
        const char* shown[3]; // PT, EN, ES
    };
    const Case cases[] = {
        {"a value that is no number",
         [&] {
             // The query itself succeeds; the failure comes only when the field is read as a
             // number.
             db.ExecutaSql(&db.qry, QStringLiteral("SELECT 'abc' AS B"));
             db.qry.FieldByName(QStringLiteral("B")).AsInteger();
         },
         {"não pode ser lido: a coluna B tem um valor que não é um número",
          "cannot be read: column B holds a value that is not a number",
          "no se puede leer: la columna B tiene un valor que no es un número"}},
        {"a column the result lacks",
         [&] {
             db.ExecutaSql(&db.ibqAux, select);
             db.ibqAux.FieldByName(QStringLiteral("NO_SUCH_COLUMN"));
         },
         {"não pode ser lido: falta no arquivo NO_SUCH_COLUMN,",
          "cannot be read: the file lacks NO_SUCH_COLUMN,",
          "no se puede leer: al archivo le falta NO_SUCH_COLUMN,"}},
        {"a slot with no result",
         [&] { db.ibqAux.FieldByName(QStringLiteral("NOME_MONTADORA")); },
         {"não pode ser lido: não há resultado de onde ler NOME_MONTADORA",
          "cannot be read: there is no result to read NOME_MONTADORA from",
          "no se puede leer: no hay ningún resultado del que leer NOME_MONTADORA"}},
        {"closed on purpose",
         [&] {
             db.close();
             db.ExecutaSql(&db.ibqAux, select);
         },
         {"não pode ser lido: ele não está aberto", "cannot be read: it is not open",
          "no se puede leer: no está abierto"}},
        {"held by another program",
         [&] {
             // The session lets go of the file so that the holder can lock it. The holder is a
             // local, so the exception from reopen closes it on the way out and the next pass can
             // connect again.
             db.close();
             SqliteDatabase holder = SqliteDatabase::openExisting(file);
             holder.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
             db.reopen();
         },
         {"não pode ser lido: outro programa está usando o arquivo",
          "cannot be read: another program is using the file",
          "no se puede leer: otro programa está usando el archivo"}},
    };
    // The order must match the texts in shown, since one index serves both.
    const char* const languages[] = {"PT", "EN", "ES"};
    for (const Case& c : cases) {
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE(std::string(c.name) + " in " + languages[l]);
            silDispatcher().setLanguage(languages[l]);
            // Two of the cases leave the session closed, so it is connected again before the next
            // one.
            if (!db.connected())
                db.connect(file);
            // The slot must start without a result, because one case only reads from it and
            // expects to be told that there is none.
            db.ibqAux.Close();
            try {
                c.fail();
                ADD_FAILURE() << "no error";
            } catch (const CatalogueError& error) {
                const QString shown = error.userMessage();
                EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shown[l]))) << shown.toStdString();
                EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file))) << shown.toStdString();
                EXPECT_FALSE(shown.contains(QLatin1String("SELECT"))) << shown.toStdString();
            }
        }
    }
    // The language set on the dispatcher outlasts this test, so it is put back to PT for whatever
    // runs next in the process.
    silDispatcher().setLanguage("PT");
}

// An endless view read by a screen ends at the rows a screen can show, long before the time bound, and
// says so; the session then runs other statements as before.
TEST_F(TvBdDezoTest, AnEndlessListStopsAtTheRowsAScreenCanShow)
{
    // The limit is static and holds for all statements, not for this session alone. Ten seconds
    // leaves room for the row bound to be met first; a stop by time would carry another message
    // and fail the check below.
    SqliteStatement::setTimeLimit(std::chrono::seconds(10));
    db.ExecutaSql(&db.ibqAux, QStringLiteral("CREATE TEMP VIEW ENDLESS AS WITH RECURSIVE n(i) AS (SELECT 1 "
                                             "UNION ALL SELECT i + 1 FROM n) SELECT i FROM n"));
    // Stays empty if nothing is thrown, and the check on the message then fails.
    QString error;
    try {
        db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT i FROM ENDLESS"));
    } catch (const CatalogueError& caught) {
        error = caught.message();
    }
    // Stands after the catch, so the default limit returns whether or not the query threw the
    // expected error.
    SqliteStatement::setTimeLimit(SqliteStatement::kDefaultTimeLimit);
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("The catalogue is damaged: a query gave more than %1 rows, more "
                                        "than any screen shows, and was stopped")
                             .arg(QueryResult::kMaxRows)))
        << error.toStdString();
    EXPECT_FALSE(db.ibqAux.Active());
    // The engine goes through exactly kMaxRows rows here but hands out a single one. The bound
    // therefore counts rows delivered to the slot, not rows computed.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT count(*) AS N FROM (SELECT i FROM ENDLESS LIMIT ?)"),
                  {QueryResult::kMaxRows});
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("N")).AsInteger(), QueryResult::kMaxRows);
}

// An insert of fault code 99 makes the engine roll the whole transaction back by itself, as a full disk
// can; the session is not told, and must begin a new transaction for the next change all the same.
TEST_F(TvBdDezoTest, AfterTheEngineEndedTheTransactionTheNextChangesAreOneTransactionAgain)
{
    // The session frees the file so that a second connection can add the trigger. That connection
    // is a temporary, closed at the end of its statement, before reopen needs the file.
    db.close();
    SqliteDatabase::openExisting(file).exec(QStringLiteral(
        "CREATE TRIGGER ENGINE_ROLLBACK BEFORE INSERT ON INFO_FALHAS WHEN "
        "NEW.CODIGO_FALHA_SCANNER = 99 BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); "
        "END"));
    db.reopen();
    const QString insert =
        QStringLiteral("INSERT INTO INFO_FALHAS (CODIGO_SISTEMA, CODIGO_FALHA_SCANNER) VALUES (100, ?)");
    // Row 1 is lost when the engine rolls back at 99. Row 2 must then begin a new transaction; if
    // the session still believed in the old one, row 2 would be saved at once and rollBack could
    // not remove it.
    db.ExecutaSql(&db.ibqAux, insert, {1});
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, insert, {99}), CatalogueError);
    db.ExecutaSql(&db.ibqAux, insert, {2});
    // Not committed: gone with the rest when rolled back.
    db.rollBack();
    // Row 3 goes with the engine's second rollback, which leaves no transaction open for the
    // rollBack that follows.
    db.ExecutaSql(&db.ibqAux, insert, {3});
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, insert, {99}), CatalogueError);
    // Nothing left to discard is no error.
    EXPECT_NO_THROW(db.rollBack());
    // Rows 4 and 5 share a transaction that is never committed, so close drops both.
    db.ExecutaSql(&db.ibqAux, insert, {4});
    db.ExecutaSql(&db.ibqAux, insert, {5});
    db.close();
    db.reopen();
    // Only row 6 is followed by a commit. Any other number in the final list would mean that a
    // change had been written outside a transaction.
    db.ExecutaSql(&db.ibqAux, insert, {6});
    db.CommitRetaining();
    db.close();
    db.reopen();
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT CODIGO_FALHA_SCANNER FROM INFO_FALHAS"));
    EXPECT_EQ(column(db.ibqAux, "CODIGO_FALHA_SCANNER"), QStringList{"6"});
}

} // namespace
} // namespace trevik
