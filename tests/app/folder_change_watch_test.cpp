/*
 * Checks that a folder watch reports changes to one entry, to any entry or to the folder itself.
 * The cycle is watch(), a change on disk, then changed(), which answers true once; after that the
 * watch has to be set again. The tests therefore call watch() anew before each change they expect
 * to be told.
 */
#include "app/FolderChangeWatch.h"

#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace trevik {
namespace {

class FolderChangeWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        folder = root.filePath("swf");
        ASSERT_TRUE(QDir().mkpath(folder));
        // A throwaway watch probes the file system first, since a refusal there says nothing about
        // the code under test.
        if (!FolderChangeWatch().watch(folder, QString()))
            GTEST_SKIP() << "the temporary folder's file system is not one whose changes are all notified";
    }

    QTemporaryDir root;
    QString folder;
    FolderChangeWatch watch;
};

TEST_F(FolderChangeWatchTest, AChangeOfTheWatchedNameInAnyCaseIsTold)
{
    const QString name = folder + "/Grupo7";
    test::writeFile(folder + "/other.swf", "F");
    // The steps build on each other: the file made as GRUPO7 is the one renamed to Grupo8, and
    // other.swf, written above, later becomes grupo7. Reordering them breaks the later ones.
    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"created", [&] { test::writeFile(name, "F"); }},
        {"attributes changed", [&] { QFile::setPermissions(name, QFile::ReadOwner); }},
        {"removed", [&] { QFile::remove(name); }},
        {"created in another case", [&] { test::writeFile(folder + "/GRUPO7", "F"); }},
        {"renamed away", [&] { QFile::rename(folder + "/GRUPO7", folder + "/Grupo8"); }},
        {"renamed to", [&] { QFile::rename(folder + "/other.swf", folder + "/grupo7"); }},
    };
    for (const auto& c : changes) {
        ASSERT_TRUE(watch.watch(folder, "grupo7")) << c.what;
        EXPECT_FALSE(watch.changed()) << c.what;
        // Adding and removing another name in the same folder must not count, or the watch would
        // report every change there.
        test::writeFile(folder + "/unrelated.swf", "F");
        QFile::remove(folder + "/unrelated.swf");
        EXPECT_FALSE(watch.changed()) << c.what << ": an entry of another name";
        c.change();
        EXPECT_TRUE(watch.changed()) << c.what;
        EXPECT_FALSE(watch.changed()) << c.what << ": the watches are dropped once a change is told";
    }
}

TEST_F(FolderChangeWatchTest, EveryEntryOrTheFolderItself)
{
    // An empty name watches all entries of the folder.
    ASSERT_TRUE(watch.watch(folder, QString()));
    test::writeFile(folder + "/any.swf", "F");
    EXPECT_TRUE(watch.changed());

    ASSERT_TRUE(QDir().mkpath(folder + "/00003"));
    // No entry is ever called "none", so only the loss of the folder itself can be what is told
    // here and in the move below.
    ASSERT_TRUE(watch.watch(folder + "/00003", "none"));
    ASSERT_TRUE(QDir(folder + "/00003").removeRecursively());
    EXPECT_TRUE(watch.changed()) << "the watched folder removed";

    ASSERT_TRUE(watch.watch(folder, "none"));
    // This comes last because the folder's old path no longer exists afterwards.
    ASSERT_TRUE(QFile::rename(folder, root.filePath("moved")));
    EXPECT_TRUE(watch.changed()) << "the watched folder moved";
}

TEST_F(FolderChangeWatchTest, LinksAndMissingFoldersAreNotWatched)
{
    ASSERT_TRUE(QFile::link(folder, root.filePath("link")));
    test::writeFile(folder + "/file.swf", "F");
    EXPECT_FALSE(watch.watch(root.filePath("link"), QString()));
    EXPECT_FALSE(watch.watch(folder + "/file.swf", QString()));
    EXPECT_FALSE(watch.watch(root.filePath("missing"), QString()));
    // With every watch() refused, there is nothing set that could report a change.
    EXPECT_FALSE(watch.changed());
}

} // namespace
} // namespace trevik
