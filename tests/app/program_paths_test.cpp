/*
 * Pins down how the program folder is picked from the arguments, the environment and the
 * executable's folder, and how the other paths are derived from it. Once a folder is given, the
 * paths are pure text work: the folders used here need not exist. The event log is the exception,
 * since it follows the working folder of the process.
 */
#include "app/ProgramPaths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace trevik {
namespace {

// Both spellings of the option are covered, "--home /x" and "--home=/x". With the option and the
// environment both set, the option's /arg/home wins over /env/home.
TEST(ProgramPaths, ProgramFolderComesFromHomeOptionThenEnvironmentThenExecutable)
{
    const QString exe = QStringLiteral("/opt/trevik/bin");
    const struct
    {
        QStringList arguments;
        QString environment;
        QString chosen;
    } cases[] = {
        {{"trevik"}, {}, exe},
        {{"trevik"}, "/env/home", "/env/home"},
        {{"trevik", "--home", "/arg/home"}, "/env/home", "/arg/home"},
        {{"trevik", "--home=/arg/eq"}, {}, "/arg/eq"},
        {{"trevik", "--home"}, {}, exe}, // a dangling option is no folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramPaths::chooseProgramFolder(c.arguments, c.environment, exe), c.chosen)
            << c.arguments.join(' ').toStdString();
}

TEST(ProgramPaths, EveryLocationHangsOffTheProgramFolder)
{
    // Given without a trailing slash on purpose: programFolder() adds it.
    const ProgramPaths paths(QStringLiteral("/A/B"));
    EXPECT_EQ(paths.programFolder(), QStringLiteral("/A/B/"));
    EXPECT_EQ(paths.parentFolder(), QStringLiteral("/A/"));
    // No slash at the end here, unlike the program, parent and media folders, so code that appends
    // a file name has to add one.
    EXPECT_EQ(paths.databaseFolder(), QStringLiteral("/A/B/Database"));
    EXPECT_EQ(paths.catalogueFile(), QStringLiteral("/A/B/Database/catalogo.db"));
    EXPECT_EQ(paths.comportIni(), QStringLiteral("/A/B/comport.ini"));
    EXPECT_EQ(paths.selectionIni(), QStringLiteral("/A/B/data/comum/selecao.ini"));
    EXPECT_EQ(paths.softwareIni(), QStringLiteral("/A/B/data/comum/software.ini"));
    // This one hangs off the parent folder: /A/comuns, not /A/B/comuns.
    EXPECT_EQ(paths.confGeralIni(), QStringLiteral("/A/comuns/conf_geral.ini"));
    EXPECT_EQ(paths.errorPicture(), QStringLiteral("/A/B/glyph/erro_48.bmp"));
    EXPECT_EQ(paths.confirmPicture(), QStringLiteral("/A/B/glyph/confirma_48.bmp"));
    EXPECT_EQ(paths.informationPicture(), QStringLiteral("/A/B/glyph/informa_48.bmp"));
    EXPECT_EQ(paths.headerLogo(), QStringLiteral("/A/B/png/logo_quelvar_200x64.png"));
    EXPECT_EQ(paths.mediaFolder(), QStringLiteral("/A/B/swf/"));
}

TEST(ProgramPaths, FolderIsNormalisedWithOneTrailingSeparator)
{
    EXPECT_EQ(ProgramPaths(QStringLiteral("/A/B/")).programFolder(), QStringLiteral("/A/B/"));
    // The dot goes, C/.. cancels out and the double slash shrinks to one, which leaves /A/B/.
    EXPECT_EQ(ProgramPaths(QStringLiteral("/A/./C/../B//")).programFolder(), QStringLiteral("/A/B/"));
    // The parent of a top-level folder is the root itself, with a single slash.
    EXPECT_EQ(ProgramPaths(QStringLiteral("/B")).parentFolder(), QStringLiteral("/"));
}

TEST(ProgramPaths, EventLogIsUnderTheWorkingFolder)
{
    // The working folder belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    EXPECT_EQ(ProgramPaths::eventLogFile(), QDir(QDir::tempPath()).absoluteFilePath("data/log/dados.log"));
    QDir::setCurrent(before);
}

} // namespace
} // namespace trevik
