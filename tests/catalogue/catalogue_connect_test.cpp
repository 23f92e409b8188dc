#include "catalogue/CatalogueError.h"
#include "catalogue/TvBdDezo.h"
#include "support/CatalogueTestFiles.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// Every file under root with its bytes, so a failed connect can be shown to have changed nothing.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, test::readFile(path));
    }
    return files;
}

struct ConnectCase
{
    const char* name;
    std::function<void(const QString& file)> prepare;
    const char* cause;
};

TEST(CatalogueConnect, FailsNamingTheFileAndTheCauseAndChangesNothing)
{
    const ConnectCase cases[] = {
        {"no Database folder", [](const QString&) {}, "does not exist"},
        {"no file", [](const QString& file) { QDir().mkpath(QFileInfo(file).path()); },
         "the file does not exist"},
        {"a folder in its place", [](const QString& file) { QDir().mkpath(file); }, "not a file"},
        {"not SQLite",
         [](const QString& file) {
             QDir().mkpath(QFileInfo(file).path());
             test::writeFile(
                 file,
                 QByteArray("TABLE FILE v2\0\1\2 this is no database at all, honestly", 52).repeated(40));
         },
         "not an SQLite database"},
        {"empty file",
         [](const QString& file) {
             QDir().mkpath(QFileInfo(file).path());
             test::writeFile(file, QByteArray());
         },
         "the file is empty"},
        {"a table missing",
         [](const QString& file) { test::writeCatalogue(file, QStringLiteral("DROP TABLE VISUALGRAPH")); },
         "lacks table VISUALGRAPH"},
        {"a column missing",
         [](const QString& file) {
             test::writeCatalogue(file, QStringLiteral("ALTER TABLE INFO_FALHAS DROP COLUMN ARQUIVO_FALHA"));
         },
         "lacks column INFO_FALHAS.ARQUIVO_FALHA"},
    };
    for (const ConnectCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Database/catalogo.db"));
        c.prepare(file);
        const auto before = snapshot(dir.path());
        TvBdDezo db;
        try {
            db.connect(file);
            ADD_FAILURE() << "connected";
        } catch (const CatalogueOpenError& error) {
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(file)))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.cause))) << error.message().toStdString();
        }
        EXPECT_FALSE(db.connected());
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST(CatalogueConnect, AcceptsTablesAndColumnsInAnyLetterCaseAndExtraOnes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Database/catalogo.db"));
    test::writeCatalogue(
        file, QStringLiteral("DROP TABLE SINTOMAS;"
                             "CREATE TABLE sintomas (id_grupo_sintomas INTEGER, Titulo_Sintoma TEXT,"
                             " texto_sintoma TEXT, EXTRA TEXT);"
                             "CREATE TABLE OUTRA (X INTEGER)"));
    TvBdDezo db;
    db.connect(file);
    EXPECT_TRUE(db.connected());
}

} // namespace
} // namespace trevik
