/*
 * Starts the built trevik-catalogue program as a separate process and checks its exit code, its
 * two output streams and the files it leaves. The tests expect 0 for success, 1 for a failure or a
 * problem found and 2 for bad arguments. Those that need files work in a temporary folder of their
 * own, and several open the catalogue from inside the test to inspect or spoil it. Such a
 * connection must be closed before the program runs again, because an open session keeps other
 * processes out of the file.
 */
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/TvBdDezo.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace trevik {
namespace {

struct ToolRun
{
    // The program's own code, or -1 if it did not end normally, so a crash can never pass for an
    // expected 0, 1 or 2.
    int exitCode;
    QString out;
    QString err;
};

// Runs the program to its end and returns what it said. By default the child gets the environment
// of the test process; a changed copy can be passed without affecting the tests themselves.
ToolRun runTool(const QStringList& args,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // TREVIK_BINARY_DIR has to be a string literal, since it is joined to the rest of the path at
    // compile time.
    process.start(QStringLiteral(TREVIK_BINARY_DIR "/bin/trevik-catalogue"), args);
    // Waits up to two minutes. The check is not fatal, because a fatal one cannot be used in a
    // function that returns a value, so the caller still gets a result to test.
    EXPECT_TRUE(process.waitForFinished(120000)) << args.join(' ').toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CatalogueTool, BadArgumentsPrintTheUsageAndExit2)
{
    // Covers no command, an unknown one, too few and too many arguments, an option without its
    // value, a value that is no number, a negative one and an unknown option.
    const QStringList cases[] = {
        {},
        {"help"},
        {"create"},
        {"create", "a.db", "b.db"},
        {"import", "a.db"},
        {"check"},
        {"demo"},
        {"synth", "a.db"},
        {"synth", "a.db", "--models"},
        {"synth", "a.db", "--models", "many"},
        {"synth", "a.db", "--models", "-5"},
        {"synth", "a.db", "--count", "5"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QLatin1String("usage: trevik-catalogue"))) << run.err.toStdString();
    }
}

TEST(CatalogueTool, CreateMakesAnEmptyCatalogueAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("catalogo.db"));
    EXPECT_EQ(runTool({"create", file}).exitCode, 0);
    TvBdDezo db;
    db.connect(file);
    // The count of 0 also shows that the table exists, since a missing one would throw.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT COUNT(*) AS N FROM MONTADORAS"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("N")).AsInteger(), 0);
    // Frees the file, so that the second run is refused for the file's existence and not because
    // it is in use. The message is checked for the same reason.
    db.close();
    const ToolRun again = runTool({"create", file});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QLatin1String("already exists")));
}

TEST(CatalogueTool, SynthWritesAConnectableCatalogueOfTheAskedSize)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("synth.db"));
    // Fatal, because connecting below makes no sense without the file.
    ASSERT_EQ(runTool({"synth", file, "--models", "40"}).exitCode, 0);
    TvBdDezo db;
    db.connect(file);
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT (SELECT COUNT(*) FROM MODELOS) AS M,"
                                             " (SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS) AS A,"
                                             " (SELECT COUNT(*) FROM FALHAS) AS F"));
    // The other counts follow from the number of models: 5 associations each give 40 x 5 = 200,
    // and 50 faults each give 40 x 50 = 2000.
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("M")).AsInteger(), 40);
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("A")).AsInteger(), 200);
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("F")).AsInteger(), 2000);
    db.close();
    // The file is there and no longer held, and synth still refuses to write over it.
    EXPECT_EQ(runTool({"synth", file, "--models", "40"}).exitCode, 1);
}

TEST(CatalogueTool, ImportReportsTheBadRowAndExits1)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("catalogo.db"));
    ASSERT_EQ(runTool({"create", file}).exitCode, 0);
    QDir().mkpath(dir.filePath(QStringLiteral("csv")));
    test::writeFile(
        dir.filePath(QStringLiteral("csv/MODELOS.csv")),
        "CODIGO_MODELO,CODIGO_MONTADORA,NOME_MODELO,LIBERADO,SIS_EM_DESENV\n1,1,A,S,N\n2,x,B,S,N\n");
    const ToolRun bad = runTool({"import", file, dir.filePath(QStringLiteral("csv"))});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(QLatin1String("MODELOS.csv, line 3, column 2 (CODIGO_MONTADORA)")))
        << bad.err.toStdString();

    // Same file name and same catalogue, with only the x corrected. The failed import must not
    // stand in the way of this one, which takes both rows.
    test::writeFile(
        dir.filePath(QStringLiteral("csv/MODELOS.csv")),
        "CODIGO_MODELO,CODIGO_MONTADORA,NOME_MODELO,LIBERADO,SIS_EM_DESENV\n1,1,A,S,N\n2,1,B,S,N\n");
    const ToolRun good = runTool({"import", file, dir.filePath(QStringLiteral("csv"))});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_TRUE(good.out.contains(QLatin1String("imported 2 rows")));
    // Not a terminal, so no progress bar.
    EXPECT_EQ(good.err, QString());
}

TEST(CatalogueTool, DemoFolderIsCompleteAndChecksClean)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_EQ(runTool({"demo", home}).exitCode, 0);
    for (const char* folder : {"Database", "data/comum", "flx", "glyph", "png", "swf/00001", "swf/00008"})
        EXPECT_TRUE(QDir(home + '/' + folder).exists()) << folder;
    EXPECT_TRUE(test::readFile(home + "/data/comum/software.ini").contains("fabricante=Quelvar"));
    for (const char* picture : {"glyph/erro_48.bmp", "glyph/confirma_48.bmp", "glyph/informa_48.bmp",
                                "png/logo_quelvar_200x64.png"})
        EXPECT_TRUE(QFileInfo(home + '/' + picture).size() > 0) << picture;

    // Every media file the demo catalogue names is there and is a movie.
    const ToolRun list = runTool({"media-list", home});
    ASSERT_EQ(list.exitCode, 0);
    // mid(1) leaves out the first line, so the records checked begin with the second.
    const QStringList media = list.out.split('\n', Qt::SkipEmptyParts).mid(1);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(media.isEmpty());
    for (const QString& line : media) {
        // The first of the tab-separated fields is the path below swf.
        const QString path = home + "/swf/" + line.section('\t', 0, 0);
        // FWS is the signature at the start of an uncompressed SWF movie.
        EXPECT_TRUE(test::readFile(path).startsWith("FWS")) << path.toStdString();
    }
    const ToolRun clean = runTool({"check", home});
    EXPECT_EQ(clean.exitCode, 0) << clean.out.toStdString();
    EXPECT_TRUE(clean.out.contains(QLatin1String("no problems found")));

    // The folder has just passed the check, so this one missing file is all that can turn the
    // result into exit code 1.
    ASSERT_TRUE(QFile::remove(home + "/swf/00008/MA_CAN3.SWF"));
    const ToolRun missing = runTool({"check", home});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.contains(QLatin1String("missing media file swf/00008/MA_CAN3.SWF")));
}

// A fresh demo folder whose catalogue spoil has changed.
QString hostileDemo(const QTemporaryDir& dir, const std::function<void(SqliteDatabase&)>& spoil)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    EXPECT_EQ(runTool({"demo", home}).exitCode, 0);
    // This connection is a local and closes on return, so the caller can run the program on the
    // folder at once.
    SqliteDatabase db = SqliteDatabase::openExisting(home + "/Database/catalogo.db");
    spoil(db);
    return home;
}

TEST(CatalogueTool, ControlCharactersInNamesAreShownAndKeepOneRecordALine)
{
    QTemporaryDir dir;
    const QString home = hostileDemo(dir, [](SqliteDatabase& db) {
        // The condition picks the row with the lowest rowid, so one adapter gets the odd names and
        // the others stay as they were.
        db.exec("UPDATE ADAPTADORES SET ARQUIVO_ADAPTADOR = 'A' || char(0) || 'B' || char(27) || '[2J.JPG',"
                " NOME_ADAPTADOR = 'cap' || char(9) || char(27) || ']0;x' || char(7) || char(10) || 'tion'"
                " WHERE rowid = (SELECT min(rowid) FROM ADAPTADORES)");
    });
    // Exit code 1 is expected because no file has the new name. The media list below only lists
    // names and still succeeds.
    const ToolRun check = runTool({"check", home});
    EXPECT_EQ(check.exitCode, 1);
    const ToolRun list = runTool({"media-list", home});
    EXPECT_EQ(list.exitCode, 0);
    for (const QString& out : {check.out, list.out}) {
        // Tab and line break are not in this list, since the output uses them itself to separate
        // fields and records.
        for (const QChar control : {QChar(0), QChar(7), QChar(27)})
            EXPECT_FALSE(out.contains(control)) << int(control.unicode());
    }
    // The NUL is shown as \0 and the escape character as \x1b. The message gives the path looked
    // for, where .JPG has become .SWF, and then the value as stored in the column.
    EXPECT_TRUE(check.out.contains(
        R"(missing media file swf/00008/A\0B\x1b[2J.SWF (ADAPTADORES.ARQUIVO_ADAPTADOR "A\0B\x1b[2J.JPG"))"))
        << check.out.toStdString();
    // The caption's tab and line break are blanks already in the media list's own reading.
    QStringList records = list.out.split('\n', Qt::SkipEmptyParts);
    // Two tabs make three fields. A raw tab in the caption would add one, and a raw line break
    // would split the record into two lines with too few.
    for (const QString& record : records)
        EXPECT_EQ(record.count('\t'), 2) << record.toStdString();
    // In the caption, the tab and the line break have each become a blank, while the escape
    // character and the bell are written out as \x1b and \x07.
    EXPECT_TRUE(records.contains(QStringLiteral(R"(00008/A\0B\x1b[2J.SWF)") + "\tadapter\t" +
                                 R"(cap \x1b]0;x\x07 tion)"))
        << list.out.toStdString();
}

TEST(CatalogueTool, AnEndlessViewIsStoppedAndReportedAsADamagedCatalogue)
{
    QTemporaryDir dir;
    // Every column of the table, from a recursive query that never ends.
    const QString home = hostileDemo(dir, [](SqliteDatabase& db) {
        // The column names must be read before the table is dropped, because the view that
        // replaces it has to offer the same ones.
        SqliteStatement columns(db.handle(), "SELECT name FROM pragma_table_info('COMPONENTES')");
        QStringList selected;
        // Each name becomes "i AS name". Stepping to the end also finishes the read; SQLite
        // refuses to drop a table while a query is still under way on the connection.
        while (columns.step())
            selected << "i AS " + QString::fromUtf8(columns.columnBytes(0).toByteArray());
        db.exec("DROP TABLE COMPONENTES; CREATE VIEW COMPONENTES AS WITH RECURSIVE n(i) AS"
                " (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT " +
                selected.join(", ") + " FROM n");
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The limit is in milliseconds, so 300 appears as 0.3 s in the message. It is set for the
    // child process alone and keeps the test short.
    environment.insert("TREVIK_STATEMENT_LIMIT_MS", "300");
    for (const char* command : {"check", "media-list"}) {
        SCOPED_TRACE(command);
        const ToolRun run = runTool({command, home}, environment);
        EXPECT_EQ(run.exitCode, 1);
        // The two streams are joined, so the test does not depend on which of them a command uses
        // for this message.
        const QString said = run.out + run.err;
        EXPECT_TRUE(
            said.contains("The catalogue is damaged: a query ran for more than 0.3 s and was stopped"))
            << said.toStdString();
    }
}

TEST(CatalogueTool, AHeldCatalogueCannotBeOpenedByAnotherProcessUntilClosed)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_EQ(runTool({"demo", home}).exitCode, 0);
    TvBdDezo db;
    // From here on the session holds the file, even though it has run no statement yet.
    db.connect(home + QStringLiteral("/Database/catalogo.db"));

    const ToolRun held = runTool({"check", home});
    EXPECT_EQ(held.exitCode, 1);
    EXPECT_TRUE(held.out.contains(QLatin1String("in use by another program"))) << held.out.toStdString();
    const ToolRun demoOver = runTool({"demo", home});
    EXPECT_EQ(demoOver.exitCode, 1);

    // Closing the session is enough to free the file; the object itself may live on and be
    // reopened.
    db.close();
    const ToolRun free = runTool({"check", home});
    EXPECT_EQ(free.exitCode, 0) << free.out.toStdString();
    EXPECT_FALSE(free.out.contains(QLatin1String("in use"))) << free.out.toStdString();

    db.reopen();
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS"));
    EXPECT_EQ(db.ibqAux.RecordCount(), 5);
    // The reopened session holds the file again, just as after connect.
    EXPECT_TRUE(runTool({"check", home}).out.contains(QLatin1String("in use by another program")));
}

} // namespace
} // namespace trevik
