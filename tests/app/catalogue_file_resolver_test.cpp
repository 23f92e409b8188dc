/*
 * Checks how a relative catalogue name is turned into the path of an existing file below a base
 * folder. Each test starts from a fresh temporary tree with files inside the base, files beside
 * it, and links that lead both ways. The tests cover tolerant spelling, the choice between names
 * differing only in case, and names that must find nothing.
 */
#include "app/CatalogueFileResolver.h"

#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trevik {
namespace {

class CatalogueFileResolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        base = root.filePath("swf");
        test::writeFile(base + "/00001/Grupo7/Falha12.swf", "F");
        test::writeFile(base + "/00002/foto.SWF", "P");
        test::writeFile(root.filePath("secret.txt"), "S");
        QDir().mkpath(root.filePath("outside"));
        test::writeFile(root.filePath("outside/leak.swf"), "L");
        // This link and the next sit inside the base but lead out of it, one as a folder and one
        // as a file; the third link stays inside.
        QFile::link(root.filePath("outside"), base + "/00003");
        QFile::link(root.filePath("secret.txt"), base + "/00002/secret.swf");
        QFile::link(base + "/00001/Grupo7/Falha12.swf", base + "/00002/inside.swf");
    }

    QTemporaryDir root;
    QString base;
};

TEST_F(CatalogueFileResolverTest, FindsNamesInAnyCaseWithEitherSeparator)
{
    const QString fault = base + "/00001/Grupo7/Falha12.swf";
    // The variants change case, use backslashes, double the separators, start with "./" or have
    // spaces around them. All must give the path as spelled on disk, not as asked for.
    for (const char* name : {"00001/Grupo7/Falha12.swf", "00001\\grupo7\\FALHA12.SWF", "00001\\\\Grupo7//falha12.swf",
                             "./00001/Grupo7/Falha12.swf", " 00001/GRUPO7/falha12.swf "}) {
        const auto found = resolveCatalogueFile(base, QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(*found, fault) << name;
    }
    EXPECT_EQ(resolveCatalogueFile(base, "00002\\FOTO.swf"), base + "/00002/foto.SWF");
}

TEST_F(CatalogueFileResolverTest, PrefersTheExactNameWhenSeveralCasesExist)
{
    // The folder now holds foto.SWF and FOTO.SWF, so a match that ignores case alone would be
    // ambiguous.
    test::writeFile(base + "/00002/FOTO.SWF", "Q");
    EXPECT_EQ(resolveCatalogueFile(base, "00002/FOTO.SWF"), base + "/00002/FOTO.SWF");
    EXPECT_EQ(resolveCatalogueFile(base, "00002/foto.SWF"), base + "/00002/foto.SWF");
}

TEST_F(CatalogueFileResolverTest, NeverLeavesTheBaseFolder)
{
    // Besides climbing, absolute and drive paths and links leading out, the list has blank names,
    // the base itself, a missing folder, and a path that goes on below a file as if it were a
    // folder.
    for (const char* name : {"../secret.txt", "00001/../../secret.txt", "00001/..\\..\\secret.txt", "/etc/passwd",
                             "\\etc\\passwd", "C:\\secret.txt", "00003/leak.swf", "00002/secret.swf", "", "  ",
                             ".", "00009/none.swf", "00001/Grupo7/Falha12.swf/x"}) {
        EXPECT_FALSE(resolveCatalogueFile(base, QString::fromLatin1(name)).has_value()) << name;
    }
}

TEST_F(CatalogueFileResolverTest, FollowsLinksThatStayInside)
{
    // The link is named inside.swf, so this also needs the match to ignore case on a link.
    EXPECT_TRUE(resolveCatalogueFile(base, "00002/INSIDE.swf").has_value());
}

TEST_F(CatalogueFileResolverTest, MissingBaseFindsNothing)
{
    EXPECT_FALSE(resolveCatalogueFile(root.filePath("nothing"), "a.swf").has_value());
}

} // namespace
} // namespace trevik
