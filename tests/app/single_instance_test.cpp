/*
 * Takes the single-instance lock through several holders in one process and checks that it
 * excludes a second holder, ends with the first and does not block a start when its file cannot be
 * created.
 */
#include "app/SingleInstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(SingleInstanceTest, OnlyOneHolderAtATimeAndTheLockEndsWithItsHolder)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("trevik.lock");
    {
        // The inner scope ends the first holder's life, which is what frees the lock for the later
        // one.
        SingleInstance first(lock);
        ASSERT_TRUE(first.tryAcquire());
        EXPECT_TRUE(first.tryAcquire()) << "asking again keeps it";
        SingleInstance second(lock);
        EXPECT_FALSE(second.tryAcquire());
        // Asked twice, so that a refused attempt is shown not to loosen the first holder's lock.
        EXPECT_FALSE(second.tryAcquire());
    }
    SingleInstance later(lock);
    EXPECT_TRUE(later.tryAcquire());
    EXPECT_TRUE(QFile::exists(lock));
}

TEST(SingleInstanceTest, AnUnusableFolderDoesNotKeepTheProgramFromStarting)
{
    SingleInstance nowhere(QStringLiteral("/nonexistent-folder/trevik.lock"));
    EXPECT_TRUE(nowhere.tryAcquire());
}

TEST(SingleInstanceTest, TheDefaultLockLivesInTheRuntimeFolder)
{
    EXPECT_TRUE(SingleInstance::defaultLockFile().endsWith("/trevik.lock"));
}

} // namespace
} // namespace trevik
