/*
 * Runs CatalogueChecker::check() on a demo program folder that is written anew for each test, and
 * compares the problems it returns with the expected texts. The folder starts without its media
 * files, so most tests first call createMedia() and then damage one thing, by SQL through change()
 * or on the disk. What check() returns afterwards is due to that damage alone.
 */
#include "lib/CatalogueChecker.h"
#include "lib/DemoProgramFolder.h"
#include "catalogue/SqliteDatabase.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace trevik {
namespace {

// The first tab-separated column of each manifest line, without the header line; the paths are
// relative to the swf folder.
QStringList manifestPaths()
{
    QFile manifest(QStringLiteral(":/catalogue/demo-media.tsv"));
    EXPECT_TRUE(manifest.open(QIODevice::ReadOnly));
    QStringList paths;
    const QStringList lines =
        QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1))
        paths.append(line.section(QLatin1Char('\t'), 0, 0));
    return paths;
}

class CatalogueCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.path() + QStringLiteral("/home/");
        DemoProgramFolder::write(home);
    }

    // Puts a three-byte file at each path of the manifest. That is enough for check() to return an
    // empty list, as the first test shows.
    void createMedia()
    {
        for (const QString& path : manifestPaths()) {
            QDir().mkpath(QFileInfo(home + "swf/" + path).path());
            test::writeFile(home + "swf/" + path, "FWS");
        }
    }

    // The database object ends with this call, so it is gone before the check that follows.
    void change(const QString& sql)
    {
        SqliteDatabase db = SqliteDatabase::openExisting(home + QStringLiteral("Database/catalogo.db"));
        db.exec(sql);
    }

    QTemporaryDir dir;
    QString home;
};

// Compares in both directions: a medium the catalogue names but the manifest lacks fails, and so
// does one the manifest lists but the catalogue never names.
TEST_F(CatalogueCheckerTest, DemoNamesExactlyTheMediaOfItsManifest)
{
    const QStringList problems = CatalogueChecker::check(home);
    QStringList missing;
    const QRegularExpression pattern(QStringLiteral("^missing media file swf/(\\S+) "));
    for (const QString& problem : problems) {
        const auto match = pattern.match(problem);
        // With no media written, a problem of another kind means the demo catalogue itself is at
        // fault, and the test ends here.
        ASSERT_TRUE(match.hasMatch()) << problem.toStdString();
        missing.append(match.captured(1));
    }
    QStringList manifest = manifestPaths();
    // Sorting takes the order out of the comparison, but a path reported twice would still fail
    // it.
    missing.sort();
    manifest.sort();
    EXPECT_EQ(missing, manifest);

    createMedia();
    EXPECT_EQ(CatalogueChecker::check(home), QStringList());
}

// The lower-case file must satisfy the catalogue. Once it is removed, the message gives the
// upper-case path looked for, and in brackets the name as stored: "ma_can3.jpg" is looked for as
// MA_CAN3.SWF.
TEST_F(CatalogueCheckerTest, MediaFilesMatchInAnyLetterCase)
{
    createMedia();
    QDir swf(home + "swf/00008");
    ASSERT_TRUE(swf.rename(QStringLiteral("MA_CAN3.SWF"), QStringLiteral("ma_can3.swf")));
    EXPECT_EQ(CatalogueChecker::check(home), QStringList());
    ASSERT_TRUE(swf.remove(QStringLiteral("ma_can3.swf")));
    EXPECT_EQ(
        CatalogueChecker::check(home),
        QStringList{
            "missing media file swf/00008/MA_CAN3.SWF (ADAPTADORES.ARQUIVO_ADAPTADOR \"ma_can3.jpg\")"});
}

// Each case puts something else at the same path. A link to nothing counts as a missing file,
// while a link to an existing file outside the media folder gets a message of its own.
TEST_F(CatalogueCheckerTest, MediaThatIsNoFileOrLeadsOutIsNamedAsWhatItIs)
{
    createMedia();
    const QString media = home + "swf/00008/MA_CAN3.SWF";
    const QString outside = dir.filePath("outside.swf");
    test::writeFile(outside, "FWS");
    const QString what = " (ADAPTADORES.ARQUIVO_ADAPTADOR \"ma_can3.jpg\")";
    const struct
    {
        const char* name;
        std::function<void()> make;
        QString problem;
    } cases[] = {
        {"link leading out", [&] { QFile::link(outside, media); },
         "media file swf/00008/MA_CAN3.SWF is a link that leads outside the media folder" + what},
        {"folder", [&] { QDir().mkpath(media); },
         "media file swf/00008/MA_CAN3.SWF is not a regular file" + what},
        {"FIFO", [&] { ::mkfifo(media.toLocal8Bit().constData(), 0600); },
         "media file swf/00008/MA_CAN3.SWF is not a regular file" + what},
        {"dangling link", [&] { QFile::link(dir.filePath("gone.swf"), media); },
         "missing media file swf/00008/MA_CAN3.SWF" + what},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the round before left: remove() takes a file, FIFO or link, rmdir() an empty
        // folder. The call that does not apply fails, and its result is ignored.
        QFile::remove(media);
        QDir().rmdir(media);
        c.make();
        EXPECT_EQ(CatalogueChecker::check(home), QStringList{c.problem});
    }
}

TEST_F(CatalogueCheckerTest, ReportsAssociationsThatLeadNowhere)
{
    createMedia();
    change(QStringLiteral(
        "UPDATE ASSOCIACAO_MODELO_GRUPOS SET ID_GRUPO_EE = 999, CODIGO_FLX = 77"
        " WHERE CODIGO_MODELO = 102 AND CODIGO_SISTEMA = 1004;"
        "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ID_GRUPO_SINTOMAS)"
        " VALUES (999, 1001, 0)"));
    // The list is compared in order: the row for model 999 comes first although it was added last.
    // Its ID_GRUPO_SINTOMAS of 0 gives no problem, so 0 does not count as a reference.
    EXPECT_EQ(CatalogueChecker::check(home),
              (QStringList{
                  "model 999, system 1001: CODIGO_MODELO 999 has no rows in MODELOS",
                  "model 102, system 1004: ID_GRUPO_EE 999 has no rows in ESQUEMA_ELETRICO",
                  "model 102, system 1004: CODIGO_FLX 77 has no rows in INFO_FLX",
              }));
}

TEST_F(CatalogueCheckerTest, ReportsNamesThatLeaveTheMediaFolder)
{
    createMedia();
    for (const char* name :
         {"..\\..\\..\\Database\\catalogo.db", "/etc/passwd", "C:\\swf\\x.swf", "sub/../x.swf"}) {
        SCOPED_TRACE(name);
        // The first round finds the row by its demo name, the later ones by the bad name set
        // before: the first name matches '%..%', "/etc/passwd" matches '/%' and the "C:" name
        // matches '%:%'. So one row is changed over and over, and each round expects one problem.
        change(QStringLiteral("UPDATE ESQUEMA_ELETRICO SET ARQUIVO_ESQ_ELETRICO = '%1' WHERE "
                              "ARQUIVO_ESQ_ELETRICO = 'abs_p01.swf'"
                              " OR ARQUIVO_ESQ_ELETRICO LIKE '%..%' OR ARQUIVO_ESQ_ELETRICO LIKE '%:%'"
                              " OR ARQUIVO_ESQ_ELETRICO LIKE '/%'")
                   .arg(QString::fromLatin1(name)));
        const QStringList problems = CatalogueChecker::check(home);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems.first(),
                  QStringLiteral(
                      "ESQUEMA_ELETRICO.ARQUIVO_ESQ_ELETRICO \"%1\" names a file outside the media folder")
                      .arg(QString::fromLatin1(name)));
    }
}

// The media files are missing here too, yet only the two schema problems may come back: check()
// must not go on to the contents of a catalogue that lacks a table or column.
TEST_F(CatalogueCheckerTest, ReportsMissingTablesAndColumns)
{
    change(QStringLiteral("DROP TABLE SINTOMAS; ALTER TABLE ADAPTADORES DROP COLUMN ARQUIVO_ADAPTADOR"));
    EXPECT_EQ(CatalogueChecker::check(home),
              (QStringList{"missing table SINTOMAS", "missing column ADAPTADORES.ARQUIVO_ADAPTADOR"}));
}

// A missing database has to come back as a single problem in the list, not as an exception.
TEST_F(CatalogueCheckerTest, ReportsACatalogueThatCannotBeOpened)
{
    QFile::remove(home + QStringLiteral("Database/catalogo.db"));
    const QStringList problems = CatalogueChecker::check(home);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QLatin1String("the file does not exist")));
}

} // namespace
} // namespace trevik
