/*
 * Checks a cache of folder listings from two sides: its answers must stay correct whatever changes
 * on disk, and it must hand back the same listing while nothing relevant has changed. The first
 * test runs one cache through a chain of changes and compares it with a listing built afresh at
 * each step. The second compares the returned pointers, which shows whether a listing was reused
 * or made again. Both are skipped where the file system cannot be watched.
 */
#include "app/FolderListingCache.h"

#include "app/FolderChangeWatch.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace trevik {
namespace {

// Between looks the folders change as a shop's would; every look must answer as a fresh listing does.
TEST(FolderListingCacheTest, EachLookAnswersAsAFreshListingWhateverChangedBetween)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString base = home.path() + "/swf/";
    const QString group = base + "00003/00031/";
    const QString folderName = "00003/00031/";
    if (!FolderChangeWatch().watch(home.path(), QString()))
        GTEST_SKIP() << "the temporary folder's file system is not one whose changes are all notified";
    // The first two names differ only in case, so their expected values are the same in every
    // step.
    const QStringList names = {"P01.swf", "p01.SWF", "P02.swf", "P03.swf"};
    FolderListingCache cache;

    // Each step starts from the disk state the previous one left, so the order is part of the
    // test. For example, P02.swf is renamed to p01.swf, after which both spellings of P01 are held
    // and P02 is not. A folder called P03.swf does not count as a file until a real file replaces
    // it. The moved folder "old" still holds p01.swf and P03.swf, yet the link to it must give
    // four times false, because it lies outside the base.
    const struct
    {
        const char* what;
        std::function<void()> change;
        QList<bool> held; // for each of names
    } steps[] = {
        {"no media folder yet", [] {}, {false, false, false, false}},
        {"the group folder made with a page", [&] { test::writeFile(group + "P01.swf", "F"); }, {true, true, false, false}},
        {"a page added", [&] { test::writeFile(group + "P02.swf", "F"); }, {true, true, true, false}},
        {"a page removed", [&] { QFile::remove(group + "P01.swf"); }, {false, false, true, false}},
        {"a page renamed in another case", [&] { QFile::rename(group + "P02.swf", group + "p01.swf"); },
         {true, true, false, false}},
        {"a folder for a page's name", [&] { QDir().mkpath(group + "P03.swf"); }, {true, true, false, false}},
        {"the folder for a page's name replaced by a page",
         [&] { QDir(group + "P03.swf").removeRecursively(), test::writeFile(group + "P03.swf", "F"); },
         {true, true, false, true}},
        {"the group's parent folder moved away",
         [&] { QFile::rename(base + "00003", home.path() + "/old"); }, {false, false, false, false}},
        {"a new parent folder in its place, its page in another case",
         [&] { test::writeFile(base + "00003/00031/P02.SWF", "F"); }, {false, false, true, false}},
        {"a link in the way to the old folder",
         [&] { QDir(base + "00003").removeRecursively(), QFile::link(home.path() + "/old", base + "00003"); },
         {false, false, false, false}},
        {"the media folder moved and another made",
         [&] { QFile::rename(home.path() + "/swf", home.path() + "/swf-old"), test::writeFile(group + "P03.swf", "F"); },
         {false, false, false, true}},
    };
    for (const auto& step : steps) {
        step.change();
        // The same cache serves all steps, so a listing it failed to drop would show up as a stale
        // answer in the next one.
        const std::shared_ptr<const CatalogueFolderListing> kept = cache.listing(base, base + folderName);
        const CatalogueFolderListing fresh(base, folderName);
        for (qsizetype i = 0; i < names.size(); ++i) {
            // The first check compares the cache with a fresh listing, the second compares that
            // listing with the table. Without the second, an error common to both would pass.
            EXPECT_EQ(kept->holdsFile(names[i]), fresh.holdsFile(names[i])) << step.what << " " << names[i].toStdString();
            EXPECT_EQ(fresh.holdsFile(names[i]), step.held[i]) << step.what << " " << names[i].toStdString();
        }
    }
}

TEST(FolderListingCacheTest, KeptWhileNothingItAnswersFromChanges)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString base = home.path() + "/swf/";
    test::writeFile(base + "00003/00031/P01.swf", "F");
    if (!FolderChangeWatch().watch(home.path(), QString()))
        GTEST_SKIP() << "the temporary folder's file system is not one whose changes are all notified";
    FolderListingCache cache;
    // Holding this pointer keeps the first listing alive, so a later listing cannot get the same
    // address and pass for it.
    const auto first = cache.listing(base, base + "00003/00031/");
    // Files beside the folders on the way, and other groups, are not what the listing answers from.
    test::writeFile(home.path() + "/notes.txt", "N");
    test::writeFile(base + "00003/00032/P01.swf", "F");
    test::writeFile(base + "00004/00031/P01.swf", "F");
    // Equal pointers mean the listing was reused, despite the three files written in other places.
    EXPECT_EQ(cache.listing(base, base + "00003/00031/"), first);
    EXPECT_NE(cache.listing(base, base + "00003/00032/"), first);
    // A new file in the listed folder itself must lead to a new listing.
    test::writeFile(base + "00003/00031/P02.swf", "F");
    EXPECT_NE(cache.listing(base, base + "00003/00031/"), first);

    // A folder reached through a link is listed afresh on every look.
    ASSERT_TRUE(QFile::link(base + "00003", base + "00009"));
    // Both results live until the comparison is done, so different pointers prove two separate
    // listings.
    EXPECT_NE(cache.listing(base, base + "00009/00031/"), cache.listing(base, base + "00009/00031/"));
    // This link stays inside the base and is followed: P02.swf was written above under the
    // folder's real name.
    EXPECT_TRUE(cache.listing(base, base + "00009/00031/")->holdsFile("P02.swf"));
}

} // namespace
} // namespace trevik
