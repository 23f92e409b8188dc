/*
 * Checks the texts used in the log's header and record names: the Windows version name, the system
 * name, and dates in the format of a locale. The functions are called directly with fixed
 * versions, moments and locales, so results don't depend on the machine's settings, except for the
 * system name, which only has to be non-empty. The file time test sets a real file's modification
 * time and reads it back as text.
 */
#include "app/LogTimeText.h"
#include "app/SystemName.h"
#include "support/FileHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(LogHeader, WindowsVersionNames)
{
    struct Case
    {
        int major;
        int minor;
        const char* name;
    };
    // Both numbers decide: 5.0 and 5.1 have names, while 5.2 falls back to "Windows" and the
    // numbers. 4.0 and 10.0 get "Windows NT" in front of theirs.
    const Case cases[] = {
        {3, 0, "Windows CE"},    {4, 1, "Windows 98"},     {4, 9, "Windows ME"},
        {5, 0, "Windows 2000"},  {5, 1, "Windows XP"},     {6, 0, "Windows Vista"},
        {6, 1, "Windows Seven"}, {4, 0, "Windows NT 4.0"}, {10, 0, "Windows NT 10.0"},
        {6, 2, "Windows 6.2"},   {5, 2, "Windows 5.2"},    {6, 3, "Windows 6.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsVersionName(c.major, c.minor), c.name) << c.major << "." << c.minor;
}

TEST(LogHeader, SystemNameIsNeverEmpty)
{
    EXPECT_FALSE(systemName().isEmpty());
}

TEST(LogHeader, DateAndTimeInTheLocaleFormatWithSeconds)
{
    // The 700 milliseconds must be dropped, not rounded up to second 10. The single-digit hour
    // shows which locales pad it with a zero.
    const QDateTime moment(QDate(2026, 12, 21), QTime(8, 5, 9, 700));
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "21/12/2026 08:05:09"}, {"en_US", "12/21/26 8:05:09 AM"}, {"de_DE", "21.12.26 08:05:09"},
        {"es_ES", "21/12/26 8:05:09"},    {"C", "21 Dec 2026 08:05:09"},
    };
    for (const auto& [locale, text] : cases)
        EXPECT_EQ(logDateTimeText(moment, QLocale(locale)), text) << locale;
}

TEST(LogHeader, ModificationTimeRoundsDownToAnEvenSecond)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("program");
    test::writeFile(path, "x");
    const QLocale locale("pt_BR");
    // Seconds go down to the even number below: 31.9 gives 30 and 59.999 gives 58, so the minute
    // never changes.
    const std::pair<QTime, const char*> cases[] = {
        {QTime(10, 20, 31, 900), "21/12/2026 10:20:30"},
        {QTime(10, 20, 30, 100), "21/12/2026 10:20:30"},
        {QTime(10, 20, 59, 999), "21/12/2026 10:20:58"},
    };
    for (const auto& [time, text] : cases) {
        // setFileTime works only on an open file. The file is closed before its time is read by
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime(QDate(2026, 12, 21), time), QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(fileModificationText(path, locale), text);
    }
    // A missing file and an empty path both give an empty text, not an error.
    EXPECT_EQ(fileModificationText(dir.filePath("missing"), locale), "");
    EXPECT_EQ(fileModificationText("", locale), "");
}

} // namespace
} // namespace trevik
