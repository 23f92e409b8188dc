/*
 * Runs the diagnosis history against real files in a temporary folder and compares what it reads
 * back with records rebuilt from their number. The number fixes a record's whole content, so a
 * test that knows how many were appended also knows the full expected list. The tests then spoil
 * the file (cut tails, changed bytes, refused writes, a killed writer) and check both the records
 * read and the bytes left on disk. The last test covers the CSV export, which works on texts alone
 * and needs no history file.
 */
#include "loading/DiagnosisHistory.h"
#include "loading/DiagnosisHistoryRows.h"
#include "support/FileHelpers.h"
#include "support/NamedCase.h"
#include "support/TestApplication.h"
#include "support/WriteFaults.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trevik {
namespace {

// The n-th record of a run: its texts hold what the file's own format must escape.
DiagnosisRecord record(int n)
{
    // The number sets the time, the model and the result, so neighbouring records always differ.
    // record(2), for example, is 08:30:02, "Modelo 2", and Failed with an error text, because 2 %
    // 3 is 2; record(3) is Loaded again and has no error.
    return {QDateTime(QDate(2027, 1, 5), QTime(8, 30).addSecs(n)),
            QStringLiteral("Montadora\tcom tab"),
            QStringLiteral("Modelo %1").arg(n),
            QStringLiteral("INJEÇÃO \\ ELETRÔNICA"),
            QStringLiteral("Tanuvel"),
            QStringLiteral("/dev/ttyUSB0"),
            QStringLiteral("4711"),
            n % 3 == 0   ? DiagnosisRecord::Loaded
            : n % 3 == 1 ? DiagnosisRecord::Cancelled
                         : DiagnosisRecord::Failed,
            n % 3 == 2 ? QStringLiteral("Equipamento não localizado.\r\r- Verifique o cabo") : QString()};
}

} // namespace

// GoogleTest finds this printer through the namespace of DiagnosisRecord, so it must stand in
// trevik itself. Inside the unnamed namespace the lookup would miss it, which is why that
// namespace is closed before it and opened again after.
void PrintTo(const DiagnosisRecord& r, std::ostream* os)
{
    *os << DiagnosisHistory::encode(r).trimmed().toStdString();
}

namespace {

// Counts down because a reading lists the latest record first: newestFirst(3) is record(2),
// record(1), record(0).
QList<DiagnosisRecord> newestFirst(int count)
{
    QList<DiagnosisRecord> records;
    for (int n = count - 1; n >= 0; --n)
        records << record(n);
    return records;
}

// The members depend on their order: the folder must exist before the path is built from it, and
// the path before the history that takes it. The data folder inside is not created here, so the
// first append has to make it.
class DiagnosisHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override { test::ensureCoreApplication(); }

    // A failed ASSERT returns from this helper and not from the test that called it; the test goes
    // on with fewer records and fails at its own comparison.
    void appendRecords(int count)
    {
        for (int n = 0; n < count; ++n)
            ASSERT_TRUE(history.append(record(n)).written) << n;
    }

    // Lists plain files directly in the temporary folder. The data folder is a directory and so
    // does not appear, which means an empty list is the expected result.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
    QString file = m_dir.filePath(QStringLiteral("data/diagnosis-history.txt"));
    DiagnosisHistory history{file};
};

TEST_F(DiagnosisHistoryTest, KeepsEveryRecordWholeOneLineEachAndReadsThemNewestFirst)
{
    EXPECT_TRUE(history.read().records.isEmpty()) << "no file yet";
    appendRecords(4);
    // Reads through a second object on the same path, so the records must come from the file and
    // not from anything the writing object remembers.
    const DiagnosisHistory::Reading reading = DiagnosisHistory(file).read();
    EXPECT_EQ(reading.records, newestFirst(4));
    EXPECT_TRUE(reading.setAside.isEmpty());
    EXPECT_FALSE(reading.unreadable);
    const QByteArray bytes = test::readFile(file);
    EXPECT_TRUE(bytes.startsWith(DiagnosisHistory::kHeader));
    EXPECT_EQ(bytes.count('\n'), 5) << "the header and one line a record";
    EXPECT_EQ(history.failedAppends(), 0);
}

// What a crash leaves at the end: the first part of one write, never followed by its line break.
TEST_F(DiagnosisHistoryTest, ARecordCutShortAtTheEndIsLeftOutAndTheNextAppendStartsClean)
{
    const QByteArray line = DiagnosisHistory::encode(record(3));
    // The three cuts are the smallest fragment, a half, and the complete text lacking just its
    // line break. The last is the hardest: all the content is there, yet the record still counts
    // as unfinished.
    for (const qsizetype cut : {qsizetype(1), line.size() / 2, line.size() - 1}) {
        SCOPED_TRACE(cut);
        // Begins again from an empty history; otherwise the record(3) appended in the round before
        // would still be in the file.
        QFile::remove(file);
        appendRecords(3);
        const QByteArray whole = test::readFile(file);
        test::writeFile(file, whole + line.left(cut));
        EXPECT_EQ(history.read().records, newestFirst(3));
        ASSERT_TRUE(history.append(record(3)).written);
        // Byte equality proves that the fragment was removed before the new line was written, not
        // merely skipped when reading.
        EXPECT_EQ(test::readFile(file), whole + line);
    }
}

TEST_F(DiagnosisHistoryTest, AHeaderCutShortIsAHistoryNotYetBegun)
{
    // Nothing has been appended yet, so the data folder must be made by hand.
    QDir().mkpath(QFileInfo(file).path());
    // A beginning of the real header counts as an interrupted first write. Text that is no such
    // beginning, like "hello" in the table further down, is set aside instead.
    test::writeFile(file, DiagnosisHistory::kHeader.left(7));
    const DiagnosisHistory::Reading reading = history.read();
    EXPECT_TRUE(reading.records.isEmpty());
    EXPECT_TRUE(reading.setAside.isEmpty());
    ASSERT_TRUE(history.append(record(0)).written);
    EXPECT_EQ(test::readFile(file), DiagnosisHistory::kHeader + DiagnosisHistory::encode(record(0)));
}

struct Unrecognised
{
    const char* name;
    std::function<QByteArray(const QByteArray& history)> contents; // from a history of three records
};

class UnrecognisedHistoryTest : public DiagnosisHistoryTest,
                                public ::testing::WithParamInterface<Unrecognised>
{
};

// A file the history cannot vouch for is neither read as one nor written over: it keeps its bytes under a
// new name, and a new history begins.
TEST_P(UnrecognisedHistoryTest, IsSetAsideWholeAndANewHistoryBegins)
{
    // Three real records come first, so that the cases which alter a valid history have one to
    // alter; the others ignore it.
    appendRecords(3);
    const QByteArray bytes = GetParam().contents(test::readFile(file));
    test::writeFile(file, bytes);

    const DiagnosisHistory::Reading reading = history.read();
    EXPECT_TRUE(reading.records.isEmpty());
    ASSERT_FALSE(reading.setAside.isEmpty());
    EXPECT_TRUE(QFileInfo(reading.setAside).fileName().startsWith("diagnosis-history.txt.damaged-"));
    EXPECT_EQ(test::readFile(reading.setAside), bytes);
    EXPECT_FALSE(QFile::exists(file));

    // Put back: the append sets it aside the same way, under a name of its own.
    test::writeFile(file, bytes);
    const DiagnosisHistory::Appending appended = history.append(record(7));
    EXPECT_TRUE(appended.written);
    ASSERT_FALSE(appended.setAside.isEmpty());
    // Two files set aside one after the other need different names, or the second would replace
    // the bytes kept from the first.
    EXPECT_NE(appended.setAside, reading.setAside);
    EXPECT_EQ(test::readFile(appended.setAside), bytes);
    EXPECT_EQ(test::readFile(reading.setAside), bytes);
    // The new history holds the appended record alone: nothing is rescued from the file that was
    // set aside.
    EXPECT_EQ(history.read().records, QList<DiagnosisRecord>{record(7)});
}

QByteArray replacedInLine(QByteArray history, int line, char from, char to)
{
    qsizetype at = 0;
    for (int l = 0; l < line; ++l)
        at = history.indexOf('\n', at) + 1;
    history[history.indexOf(from, at)] = to;
    return history;
}

// The altered records all keep the file's final line break, so they cannot pass for a write cut
// short. Removing the check takes 17 bytes starting 18 from the end, which leaves the last byte,
// the line break, in place.
const Unrecognised kUnrecognised[] = {
    {"another program's text", [](const QByteArray&) { return QByteArray("make;model\nFiat;Uno\n"); }},
    {"text without a line break", [](const QByteArray&) { return QByteArray("hello"); }},
    {"zeros", [](const QByteArray&) { return QByteArray(300, '\0'); }},
    {"a later version's header",
     [](const QByteArray& h) { return QByteArray(h).replace("history 1\n", "history 2\n"); }},
    {"a record changed in the middle", [](const QByteArray& h) { return replacedInLine(h, 2, 'M', 'N'); }},
    {"the last whole record changed", [](const QByteArray& h) { return replacedInLine(h, 3, '4', '5'); }},
    {"a record's check removed",
     [](const QByteArray& h) { return QByteArray(h).replace(h.size() - 18, 17, ""); }},
    {"two records run together", [](const QByteArray& h) { return replacedInLine(h, 1, '\n', ' '); }},
};
INSTANTIATE_TEST_SUITE_P(Files, UnrecognisedHistoryTest, ::testing::ValuesIn(kUnrecognised),
                         test::CaseName());

TEST_F(DiagnosisHistoryTest, AFolderInTheFilesPlaceIsNeitherReadNorMoved)
{
    // Creates a directory at the very path where the history file belongs.
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_FALSE(history.append(record(0)).written);
    const DiagnosisHistory::Reading reading = history.read();
    EXPECT_TRUE(reading.unreadable);
    EXPECT_TRUE(reading.setAside.isEmpty());
    EXPECT_TRUE(QFileInfo(file).isDir());
    // The refused append counts as one failure; the unreadable reading adds nothing.
    EXPECT_EQ(history.failedAppends(), 1);
}

// Every refusal of the system leaves the records before it as they were, and is counted.
TEST_F(DiagnosisHistoryTest, AWriteTheSystemRefusesLeavesTheEarlierRecordsAsTheyWere)
{
    appendRecords(2);
    const QByteArray before = test::readFile(file);
    bool written = true;
    {
        // The disk takes part of the record, then nothing more: the part is taken back.
        const test::FileSizeLimit limit(static_cast<rlim_t>(before.size() + 10));
        // With ten bytes of room the write starts and then fails, so the file really grows before
        // it has to be cut back.
        written = history.append(record(2)).written;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(test::readFile(file), before);
    const QString folder = QFileInfo(file).path();
    QFile::setPermissions(file, QFile::ReadOwner);
    {
        const test::FileModesApply modes;
        EXPECT_FALSE(history.append(record(2)).written);
        EXPECT_EQ(history.read().records, newestFirst(2)) << "a file that may only be read still shows";
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(test::readFile(file), before);
    // One failure from the size limit and one from the file mode, both counted on the same object.
    EXPECT_EQ(history.failedAppends(), 2);
    ASSERT_TRUE(history.append(record(2)).written) << "the next launch writes again";
    EXPECT_EQ(history.read().records, newestFirst(3));
    EXPECT_EQ(entries(), QStringList()) << "nothing beside the data folder";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"diagnosis-history.txt"});
}

TEST_F(DiagnosisHistoryTest, AFullFileSystemLeavesTheEarlierRecordsAsTheyWere)
{
    test::FullFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    DiagnosisHistory onDisk(disk.filePath(QStringLiteral("diagnosis-history.txt")));
    ASSERT_TRUE(onDisk.append(record(0)).written);
    disk.fill();
    // The file's last block still has room for a few: the append that needs a new one is refused.
    int count = 1;
    // Read again before each append, so that after the loop it holds the bytes from just before
    // the refused one.
    QByteArray before;
    for (; count < 100; ++count) {
        before = test::readFile(onDisk.file());
        if (!onDisk.append(record(count)).written)
            break;
    }
    ASSERT_LT(count, 100) << "the file system never filled up";
    EXPECT_EQ(test::readFile(onDisk.file()), before);
    // The number of the refused record equals the number written before it: if record(5) is
    // refused, records 0 to 4 are in the file.
    EXPECT_EQ(onDisk.read().records, newestFirst(count));
}

// A child process appends as fast as it can and is killed with SIGKILL at a random moment, again and
// again: every record it began before is whole, in order, and nothing else is read.
TEST_F(DiagnosisHistoryTest, AProcessKilledWhileAppendingLeavesEveryEarlierRecordWhole)
{
    constexpr int kKills = 40;
    const QByteArray path = QFile::encodeName(file);
    int count = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Zero in the first round, when no file exists yet, so its creation with content counts as
        // a growth.
        const qint64 sizeBefore = QFileInfo(file).size();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DiagnosisHistory own(file);
            // Numbering continues from the records already in the file, so the whole history stays
            // comparable with newestFirst. The child must never return into the test framework: it
            // loops until killed, or leaves through _exit, which skips the exit handlers copied
            // from the parent.
            for (int n = count;; ++n) {
                if (!own.append(record(n)).written)
                    ::_exit(1);
            }
        }
        // Killed the moment the file is seen growing, after a few growths: a record written in more than
        // one piece would then be caught cut short.
        const int growths = QRandomGenerator::global()->bounded(1, 6);
        off_t seen = off_t(sizeBefore);
        // waitpid with WNOHANG gives 0 while the child runs. A child that ended early is reaped
        // here, which stops the wait, and the checks after the loop then fail instead of hanging.
        for (int grown = 0; grown < growths && ::waitpid(child, nullptr, WNOHANG) == 0;) {
            struct stat info = {};
            if (::stat(path.constData(), &info) == 0 && info.st_size != seen) {
                seen = info.st_size;
                ++grown;
            }
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself: " << status;

        const DiagnosisHistory::Reading reading = history.read();
        ASSERT_TRUE(reading.setAside.isEmpty()) << "kill " << kill;
        // At least one growth was seen before the kill, so at least one new whole record must be
        // readable.
        ASSERT_GT(reading.records.size(), count) << "kill " << kill;
        count = int(reading.records.size());
        EXPECT_EQ(reading.records, newestFirst(count)) << "kill " << kill;
    }
}

// The field as given and the exact bytes expected for it in the export.
struct CsvCase
{
    const char* name;
    QString field;
    QByteArray written;
};

TEST(DiagnosisHistoryCsv, QuotesWhatWouldSplitAFieldAndNamesTheColumnsFirst)
{
    test::ensureCoreApplication();
    const CsvCase cases[] = {
        {"plain", QStringLiteral("Uno"), "Uno"},
        {"accents in UTF-8", QStringLiteral("INJEÇÃO"), "INJE\xc3\x87\xc3\x83O"},
        {"a comma", QStringLiteral("1.0, 8V"), "\"1.0, 8V\""},
        {"a quote", QStringLiteral("o \"novo\""), "\"o \"\"novo\"\"\""},
        {"a line break", QStringLiteral("a\nb"), "\"a\nb\""},
        {"empty", QString(), ""},
    };
    // The second field "x" shows where the first one ends. The comma case must give the line "1.0,
    // 8V",x with the quotes kept, and the empty case just ,x.
    for (const CsvCase& c : cases)
        EXPECT_EQ(historyCsv({QStringLiteral("h")}, {{c.field, QStringLiteral("x")}}),
                  "h\r\n" + c.written + ",x\r\n")
            << c.name;

    silDispatcher().setLanguage(QStringLiteral("EN"));
    const TranslationTable table(QStringLiteral("DiagnosisHistoryDialog"));
    EXPECT_EQ(historyCsv(historyHeadings(table), {}),
              "Date and time,Make,Model,System,Equipment,Port,Serial number,Result\r\n");
    // Built while the language is English, then compared after the switch back. A failed record
    // shows its stored error text untranslated, with the two carriage returns folded into one
    // space.
    const QStringList row = historyRow(record(2), table);
    silDispatcher().setLanguage(QStringLiteral("PT"));
    EXPECT_EQ(row, QStringList({record(2).when.toString("yyyy-MM-dd HH:mm:ss"), "Montadora\tcom tab",
                                "Modelo 2", "INJEÇÃO \\ ELETRÔNICA", "Tanuvel", "/dev/ttyUSB0", "4711",
                                "Equipamento não localizado. - Verifique o cabo"}));
    // The table was created under English but answers in Portuguese now, so it follows the current
    // language.
    EXPECT_EQ(historyRow(record(0), table).last(), "Carregado");
    EXPECT_EQ(historyRow(record(1), table).last(), "Cancelado");
}

} // namespace
} // namespace trevik
