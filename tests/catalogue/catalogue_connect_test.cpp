/*
 * Connects to catalogue files in many states and checks what comes of it: a refusal with a precise
 * cause, full access, or access for reading only. Each test builds its catalogue in a scratch
 * folder, and where nothing may change, a snapshot of all files before and after is compared.
 * Refusals are checked on two texts, the fixed account for the log and the translated one for the
 * user. The language is state shared by the whole process, so it is set before each attempt and
 * put back to PT at the end.
 */
#include "catalogue/CatalogueError.h"
#include "catalogue/TvBdDezo.h"
#include "support/CatalogueTestFiles.h"
#include "support/FileHelpers.h"
#include "support/WriteFaults.h"
#include "ui/LanguageDispatcher.h"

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
    // Keyed by path and kept sorted, so two snapshots compare equal exactly when they hold the
    // same files with the same bytes.
    QMap<QString, QByteArray> files;
    // Hidden files are included so that a leftover with a dotted name shows up too; folders are
    // walked through but not recorded.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, test::readFile(path));
    }
    return files;
}

// One way for a catalogue to be unusable, with the texts that must tell the user and the log about
// it.
struct ConnectCase
{
    const char* name;
    // Receives the path where the catalogue is expected; nothing exists there yet, not even its
    // Database folder, so each case creates what it needs.
    std::function<void(const QString& file)> prepare;
    // Part of message(), which has to read the same whatever the interface language is.
    const char* cause;
    // The order must match the languages array in the loop below, because both are read with the
    // same index.
    const char* shown[3]; // what the user reads in PT, EN and ES
};

TEST(CatalogueConnect, FailsNamingTheFileAndTheCauseAndChangesNothing)
{
    const ConnectCase cases[] = {
        {"no Database folder",
         [](const QString&) {},
         "does not exist",
         {"não pode ser lido: a pasta", "cannot be read: the folder", "no se puede leer: la carpeta"}},
        {"no file",
         [](const QString& file) { QDir().mkpath(QFileInfo(file).path()); },
         "the file does not exist",
         {"não pode ser lido: o arquivo não existe", "cannot be read: the file does not exist",
          "no se puede leer: el archivo no existe"}},
        {"a folder in its place",
         [](const QString& file) { QDir().mkpath(file); },
         "not a file",
         {"não pode ser lido: não é um arquivo", "cannot be read: it is not a file",
          "no se puede leer: no es un archivo"}},
        {"not SQLite",
         [](const QString& file) {
             QDir().mkpath(QFileInfo(file).path());
             // The length is given because the text holds a zero byte, at which a plain C string
             // would end. Repeated 40 times, the 52 bytes make a file of 2080 bytes.
             test::writeFile(
                 file,
                 QByteArray("TABLE FILE v2\0\1\2 this is no database at all, honestly", 52).repeated(40));
         },
         "not an SQLite database",
         {"não pode ser lido: o arquivo está danificado", "cannot be read: the file is damaged",
          "no se puede leer: el archivo está dañado"}},
        {"empty file",
         [](const QString& file) {
             QDir().mkpath(QFileInfo(file).path());
             // SQLite itself takes a file of no bytes for a new, empty database, so this case
             // needs a cause of its own and not the one for a damaged file.
             test::writeFile(file, QByteArray());
         },
         "the file is empty",
         {"não pode ser lido: o arquivo está vazio", "cannot be read: the file is empty",
          "no se puede leer: el archivo está vacío"}},
        {"a table missing",
         [](const QString& file) { test::writeCatalogue(file, QStringLiteral("DROP TABLE VISUALGRAPH")); },
         "lacks table VISUALGRAPH",
         {"não pode ser lido: falta no arquivo VISUALGRAPH,", "cannot be read: the file lacks VISUALGRAPH,",
          "no se puede leer: al archivo le falta VISUALGRAPH,"}},
        {"a column missing",
         [](const QString& file) {
             // The table stays and only one column goes, so the cause has to name both as
             // TABLE.COLUMN.
             test::writeCatalogue(file, QStringLiteral("ALTER TABLE INFO_FALHAS DROP COLUMN ARQUIVO_FALHA"));
         },
         "lacks column INFO_FALHAS.ARQUIVO_FALHA",
         {"falta no arquivo INFO_FALHAS.ARQUIVO_FALHA,", "the file lacks INFO_FALHAS.ARQUIVO_FALHA,",
          "al archivo le falta INFO_FALHAS.ARQUIVO_FALHA,"}},
        {"ten tables missing",
         [](const QString& file) {
             // Ten tables are dropped and "and 2 more" is expected, so the message lists eight
             // names and counts the rest.
             QStringList drops;
             for (const char* table :
                  {"TRADUCAO_AJUSTES", "TRADUCAO_ATUADORES", "TRADUCAO_FALHAS", "TRADUCAO_PARAMETRO",
                   "TRADUCAO_UNIDADES", "UNIDADE_DOS_PARAMETROS", "VERIFICACOES", "VERIFICACOES_SINAIS",
                   "TERMINAIS_SINAIS", "SISTEMA_POR_BLOCO"})
                 drops << QStringLiteral("DROP TABLE %1").arg(QLatin1String(table));
             test::writeCatalogue(file, drops.join(QLatin1Char(';')));
         },
         "and 2 more",
         {"e mais 2, que esta versão", "and 2 more, which this version", "y 2 más, que esta versión"}},
    };
    for (const ConnectCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Database/catalogo.db"));
        c.prepare(file);
        // Taken after the case is prepared, so only what connect() does can make a difference.
        const auto before = snapshot(dir.path());
        // The same object goes through three failed connects, so a failure has to leave it fit for
        // another try.
        TvBdDezo db;
        const char* const languages[] = {"PT", "EN", "ES"};
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE(languages[l]);
            silDispatcher().setLanguage(languages[l]);
            try {
                db.connect(file);
                // Reached only when connect() did not throw, which would otherwise pass unnoticed.
                ADD_FAILURE() << "connected";
            } catch (const CatalogueOpenError& error) {
                // The log and the tools keep the program's account; the user reads the interface language.
                EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(file)))
                    << error.message().toStdString();
                // Checked in every language round against the same English text, which shows that
                // the log's account does not follow the interface language.
                EXPECT_TRUE(error.message().contains(QLatin1String(c.cause)))
                    << error.message().toStdString();
                const QString shown = error.userMessage();
                EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file))) << shown.toStdString();
                // Decoded as UTF-8 because the texts contain accented letters.
                EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shown[l]))) << shown.toStdString();
                // The user's text must not name the database library, although the log's text for
                // the same failure may.
                EXPECT_FALSE(shown.contains(QLatin1String("SQLite"))) << shown.toStdString();
            }
        }
        silDispatcher().setLanguage("PT");
        EXPECT_FALSE(db.connected());
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST(CatalogueConnect, AcceptsTablesAndColumnsInAnyLetterCaseAndExtraOnes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Database/catalogo.db"));
    // One required table comes back in mixed and lower case with a column too many, and an unknown
    // table is added. The check for missing parts must therefore ignore case and let extras pass.
    test::writeCatalogue(
        file, QStringLiteral("DROP TABLE SINTOMAS;"
                             "CREATE TABLE sintomas (id_grupo_sintomas INTEGER, Titulo_Sintoma TEXT,"
                             " texto_sintoma TEXT, EXTRA TEXT);"
                             "CREATE TABLE OUTRA (X INTEGER)"));
    TvBdDezo db;
    db.connect(file);
    EXPECT_TRUE(db.connected());
    // The counterpart of the read-only tests: an ordinary writable file must not end up opened for
    // reading.
    EXPECT_FALSE(db.readOnly());
}

// A catalogue with one make, in a folder of its own.
QString oneMakeCatalogue(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("Database/catalogo.db"));
    // A single known row, so the tests can tell by name and by count whether anything was deleted.
    test::writeCatalogue(file, QStringLiteral("INSERT INTO MONTADORAS VALUES (1, 'Fiat', 'S', 'N')"));
    return file;
}

// Connects to a catalogue that cannot be written and browses it: it opens for reading, its lists read,
// a change fails, nobody else changes it while it is held, and nothing is left changed.
void expectBrowsedForReading(const QTemporaryDir& dir, const QString& file)
{
    // The caller has already taken away the right to write, so the snapshot shows the catalogue as
    // the program meets it.
    const auto before = snapshot(dir.path());
    TvBdDezo db;
    {
        // Held for the connect alone; the statements that follow run after the guard has gone.
        test::FileModesApply modes;
        db.connect(file);
    }
    EXPECT_TRUE(db.readOnly());
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT NOME_MONTADORA FROM MONTADORAS"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("NOME_MONTADORA")).AsString(), "Fiat");
    // Opening for reading must not hide a lost change: the write has to fail aloud.
    EXPECT_THROW(db.ExecutaSql(&db.ibqAux, QStringLiteral("DELETE FROM MONTADORAS")), CatalogueError);
    // Code that rolls back after a failed change must not meet a second error here.
    EXPECT_NO_THROW(db.rollBack());
    // A second connection tries the same change while db still holds the file, and has to be
    // turned away too.
    EXPECT_THROW(SqliteDatabase::openExisting(file).exec(QStringLiteral("DELETE FROM MONTADORAS")),
                 CatalogueError);
    // Still one row, so neither of the two deletes took effect.
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT COUNT(*) AS N FROM MONTADORAS"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("N")).AsInteger(), 1);
    // Closed before comparing, so what counts is what stays on disk once the catalogue is let go.
    db.close();
    EXPECT_EQ(snapshot(dir.path()), before);
}

// The two cases differ in what is locked. With a read-only folder the file itself may still be
// writable, but SQLite cannot create its journal beside it.
TEST(CatalogueConnect, AFileOrFolderThatCannotBeWrittenIsBrowsedForReading)
{
    // The execute right stays because without it the files inside the folder could not be reached
    // at all.
    constexpr auto kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
    const struct
    {
        const char* name;
        bool folder;
        QFile::Permissions permissions;
    } cases[] = {
        {"read-only file", false, QFile::ReadOwner | QFile::ReadGroup},
        {"read-only folder", true, kReadOnlyFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = oneMakeCatalogue(dir);
        const QString target = c.folder ? QFileInfo(file).path() : file;
        // Kept to be put back after the check, since the files in a folder without write
        // permission cannot be removed with the scratch folder.
        const QFile::Permissions old = QFile::permissions(target);
        ASSERT_TRUE(QFile::setPermissions(target, c.permissions));
        expectBrowsedForReading(dir, file);
        QFile::setPermissions(target, old);
    }
}

TEST(CatalogueConnect, ACatalogueOnAReadOnlyMountIsBrowsedForReading)
{
    QTemporaryDir dir;
    const QString file = oneMakeCatalogue(dir);
    // Declared after dir and so destroyed before it: the mount object goes first, then the scratch
    // folder beneath it.
    const test::ReadOnlyMount mount(QFileInfo(file).path());
    // Not every machine lets a test mount something, so this skips with the reason and does not
    // fail.
    if (!mount.mounted())
        GTEST_SKIP() << mount.reason().toStdString();
    expectBrowsedForReading(dir, file);
}

} // namespace
} // namespace trevik
