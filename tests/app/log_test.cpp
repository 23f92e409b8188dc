/*
 * Checks the event log, a single TLog object that writes records into an INI file. SetArquivoLog
 * names the file and writes a header, then each AdicionaLog call adds a section named by time and
 * sequence number, with one entry per field. The number belongs to the process and goes on from
 * test to test and file to file, so tests compare it with Contador instead of fixed values. The
 * rest covers the size limit, at which the file is set aside under a numbered name, the event pump
 * calls around each field, and write errors.
 */
#include "app/EventPump.h"
#include "app/LogTimeText.h"
#include "app/SystemName.h"
#include "app/TLog.h"
#include "support/FileHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace trevik {
namespace {

// Every test gives the one log its own file and takes it away again.
class EventLog : public ::testing::Test
{
protected:
    // The folders data and log don't exist yet, so the log has to create them. SetUp only sets the
    // path; each test that needs the log running calls SetArquivoLog itself.
    void SetUp() override { m_logPath = m_dir.filePath(QStringLiteral("data/log/dados.log")); }
    // An empty path stops the logging, so nothing is written to this folder once it is removed.
    // The sequence number is not reset.
    void TearDown() override { log().SetArquivoLog(QString()); }

    static TLog& log() { return TLog::GetInstance(); }
    QString logPath() const { return m_logPath; }
    QString inLogFolder(const QString& name) const { return QFileInfo(m_logPath).dir().filePath(name); }
    QStringList logLines() const
    {
        return QString::fromLatin1(test::readFile(m_logPath))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    static QStringList headerLines()
    {
        // On Linux this link points to the running program; canonicalFilePath resolves it to the
        // real path.
        const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        return {QStringLiteral("[InfGerais]"), "Windows=" + systemName(), "CaminhoAplicacao=" + executable,
                "Modificacado=" + fileModificationText(executable, QLocale::system())};
    }
    // Grows the log file to exactly size bytes with a comment line, as a long run would.
    void padLogTo(qint64 size) const
    {
        QByteArray bytes = test::readFile(m_logPath);
        const qint64 padding = size - bytes.size() - 3;
        ASSERT_GE(padding, 0);
        bytes += ';' + QByteArray(padding, 'x') + "\r\n";
        test::writeFile(m_logPath, bytes);
        ASSERT_EQ(QFileInfo(m_logPath).size(), size);
    }

    QTemporaryDir m_dir;
    QString m_logPath;
};

TEST_F(EventLog, StartsWithTheHeaderAndCreatesTheFolder)
{
    log().SetArquivoLog(logPath());
    EXPECT_EQ(log().ArquivoLog(), logPath());
    EXPECT_EQ(logLines(), headerLines());
    // headerLines supplies the expected values, so the comparison above would also pass if both
    // sides had empty ones. These two checks rule that out.
    EXPECT_FALSE(headerLines()[2].endsWith(u'='));
    EXPECT_FALSE(headerLines()[3].endsWith(u'='));
}

TEST_F(EventLog, RecordIsASectionNamedByTimeAndNumberWithFieldsInOrder)
{
    log().SetArquivoLog(logPath());
    // Worked out before the call, because AdicionaLog moves the counter on.
    const quint32 expectedNumber = TLog::NextSequenceNumber(log().Contador());
    const QDateTime before = QDateTime::currentDateTime();
    log().AdicionaLog({"Serial.Conecta", "handle"}, {"/dev/ttyACM0", "7"});
    const QDateTime after = QDateTime::currentDateTime();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), headerLines().size() + 3);
    EXPECT_EQ(lines.first(headerLines().size()), headerLines());
    bool nameMatches = false;
    // The clock may tick during the call, so each second from before to after is tried. The start
    // is cut to a whole second: from 10:00:00.900 to 10:00:01.100, steps from the uncut start
    // would go to 01.900 and miss second 01.
    for (QDateTime moment = before.addMSecs(-before.time().msec()); moment <= after;
         moment = moment.addSecs(1)) {
        const QString name =
            "[" + logDateTimeText(moment, QLocale::system()) + ": " + QString::number(expectedNumber) + "]";
        nameMatches = nameMatches || lines[4] == name;
    }
    EXPECT_TRUE(nameMatches) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "Serial.Conecta=/dev/ttyACM0");
    EXPECT_EQ(lines[6], "handle=7");
    EXPECT_EQ(log().Contador(), expectedNumber);

    log().AdicionaLog({"Desconecta"}, {"1"});
    EXPECT_TRUE(
        logLines()[7].endsWith(": " + QString::number(TLog::NextSequenceNumber(expectedNumber)) + "]"));
}

TEST_F(EventLog, RecordWithoutMatchingFieldsUsesUpItsNumberOnly)
{
    struct Case
    {
        const char* what;
        QStringList campos;
        QStringList valores;
    };
    // With fewer values than names nothing is written, not even the fields that have a value. The
    // number is used up all the same, which leaves a gap in the file's sequence.
    const Case cases[] = {
        {"no fields", {}, {}},
        {"more names than values", {"a", "b"}, {"1"}},
        {"values without names", {}, {"1"}},
    };
    log().SetArquivoLog(logPath());
    for (const Case& c : cases) {
        const QByteArray before = test::readFile(logPath());
        const quint32 number = log().Contador();
        log().AdicionaLog(c.campos, c.valores);
        EXPECT_EQ(log().Contador(), TLog::NextSequenceNumber(number)) << c.what;
        EXPECT_EQ(test::readFile(logPath()), before) << c.what;
    }
}

TEST_F(EventLog, RecordBeforeThePathIsSetIsDropped)
{
    const quint32 number = log().Contador();
    log().AdicionaLog({"AguardaInicializacao"}, {"1"});
    // Unlike a record with mismatched fields, one without a log file does not use up a number.
    EXPECT_EQ(log().Contador(), number);
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(EventLog, SequenceNumberSkips4294967295)
{
    constexpr quint32 kMax = std::numeric_limits<quint32>::max();
    // The number goes from 4294967294 straight to 0, so the largest 32-bit value never names a
    // record.
    const std::pair<quint32, quint32> cases[] = {{0, 1}, {1, 2}, {kMax - 2, kMax - 1}, {kMax - 1, 0}};
    for (const auto& [current, next] : cases)
        EXPECT_EQ(TLog::NextSequenceNumber(current), next) << current;
}

TEST_F(EventLog, FileOfExactly1MiBIsKept)
{
    log().SetArquivoLog(logPath());
    padLogTo(TLog::kMaxFileSize);
    // A record without fields adds no bytes, so the file stays exactly at the limit, which still
    // counts as allowed.
    log().AdicionaLog({}, {});
    EXPECT_EQ(QFileInfo(logPath()).size(), TLog::kMaxFileSize);
    EXPECT_FALSE(QFile::exists(inLogFolder("dados.log1.ini")));
}

TEST_F(EventLog, FileAbove1MiBIsSetAsideAndANewOneStarted)
{
    log().SetArquivoLog(logPath());
    // Leaves 40 bytes of room. The field's line alone takes 83: 20 for the name, 1 for the equals
    // sign, 60 for the value and 2 for the line end.
    padLogTo(TLog::kMaxFileSize - 40);
    const quint32 number = log().Contador();
    log().AdicionaLog({"AguardaInicializacao"}, {QString(60, u'z')});

    const QByteArray setAside = test::readFile(inLogFolder("dados.log1.ini"));
    EXPECT_GT(setAside.size(), TLog::kMaxFileSize);
    EXPECT_TRUE(setAside.startsWith("[InfGerais]\r\n"));
    // The record that crosses the limit is finished in the old file before that is set aside, so
    // no record is split between two files.
    EXPECT_TRUE(setAside.endsWith("AguardaInicializacao=" + QByteArray(60, 'z') + "\r\n"));
    EXPECT_EQ(logLines(), headerLines());

    log().AdicionaLog({"Desconecta"}, {"1"});
    EXPECT_TRUE(logLines()[4].endsWith(": " + QString::number(TLog::NextSequenceNumber(number + 1)) + "]"))
        << "the numbers go on across files";
}

TEST_F(EventLog, SetAsideTakesTheFirstFreeNumber)
{
    test::writeFile(inLogFolder("dados.log1.ini"), "one");
    test::writeFile(inLogFolder("dados.log2.ini"), "two");
    // Already above the limit when the log opens it, so setting aside must happen in SetArquivoLog
    // too, without a record being added.
    test::writeFile(logPath(), "; old run\r\n" + QByteArray(TLog::kMaxFileSize, ';'));
    log().SetArquivoLog(logPath());

    EXPECT_EQ(test::readFile(inLogFolder("dados.log1.ini")), "one");
    EXPECT_EQ(test::readFile(inLogFolder("dados.log2.ini")), "two");
    EXPECT_TRUE(test::readFile(inLogFolder("dados.log3.ini")).startsWith("; old run\r\n"));
    EXPECT_EQ(logLines(), headerLines());
}

TEST_F(EventLog, SetAsideNameDropsIniFromTheFileNameOnly)
{
    // ".ini" is removed wherever it stands in the file name, so a.ini.bak.ini becomes a.bak. The
    // match is case-sensitive and leaves folder names alone.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/data/log/dados.log", "/x/data/log/dados.log"},
        {"/x/eventos.ini", "/x/eventos"},
        {"/x/a.ini.bak.ini", "/x/a.bak"},
        {"/x/log.INI", "/x/log.INI"},
        {"/x/y.ini/log.ini", "/x/y.ini/log"},
        {"dados.ini", "dados"},
    };
    for (const auto& [path, base] : cases)
        EXPECT_EQ(setAsideBaseName(path), base) << path;
}

TEST_F(EventLog, EveryFieldIsOnDiskBeforeTheNext)
{
    log().SetArquivoLog(logPath());
    QList<QByteArray> seen;
    // The pump is used as a probe that reads the file each time the log calls it. It refers to the
    // local list, so it must be taken out again before the test ends.
    setEventPump([&] { seen.append(test::readFile(logPath())); });
    log().AdicionaLog({"Primeiro", "Segundo"}, {"1", "2"});
    setEventPump({});
    // Two fields with one pump call before and one after each. Entries 0 and 2 show the file
    // before a field is written, 1 and 3 after it.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_FALSE(seen[0].contains("Primeiro=1"));
    EXPECT_TRUE(seen[1].contains("Primeiro=1"));
    EXPECT_FALSE(seen[2].contains("Segundo=2"));
    EXPECT_TRUE(seen[3].contains("Segundo=2"));
}

TEST_F(EventLog, WriteFailureReachesTheCaller)
{
    // A plain file stands where the folder would have to be, so creating the folder fails for root
    // as well.
    test::writeFile(m_dir.filePath("blocker"), "a file where the log folder should be");
    const QString impossible = m_dir.filePath("blocker/dados.log");
    try {
        log().SetArquivoLog(impossible);
        FAIL() << "no error";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(error.message(), "Unable to write to " + impossible);
    }
}

} // namespace
} // namespace trevik
