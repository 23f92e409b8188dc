/*
 * Tests the start-up sequence and its counterpart at close. Startup creates the selection, asks
 * for a language and an equipment type where none is stored, opens the catalogue and fills the
 * header; it returns false if the catalogue cannot be opened. A single Recorder stands in for both
 * the dialogs and the main screen, so questions and screen steps land in one list and their order
 * can be compared. The closing tests cover the serial port, which is restored from its ini file at
 * start and written back by closeDown.
 */
#include "app/ComportSettings.h"
#include "app/ProgramPaths.h"
#include "app/ProgramVersion.h"
#include "app/TLog.h"
#include "catalogue/TvBdDezo.h"
#include "program/Startup.h"
#include "scanner/TProtocolo.h"
#include "selection/StartupScreen.h"
#include "support/CatalogueTestFiles.h"
#include "support/FileHelpers.h"
#include "support/RecordingPrompts.h"
#include "ui/CustomMsgSettings.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// Records every question and every screen step in one list, in the order they come.
class Recorder : public test::RecordingPrompts, public StartupScreen
{
public:
    // Message boxes are answered with 1 and logged with caption and text, choices with question
    // and options. Wait windows are not logged.
    Recorder()
    {
        messageAnswer = 1;
        onCall = [this](const test::PromptCall& call) {
            if (call.kind == test::PromptCall::Message)
                events << "message:" + call.caption + ":" + call.text;
            else if (call.kind == test::PromptCall::Options)
                events << "choice:" + call.text.section('\r', -1) + ":" + call.options;
        };
    }

    void createSelection() override { events << "selection"; }
    void showHomologation() override { events << "homologation"; }
    void setTitle(const QString& text) override { events << "title:" + text; }
    void setEquipment(const QString& text) override { events << "equipment:" + text; }
    void setVersion(const QString& text) override { events << "version:" + text; }
    void ajustaLayout() override { events << "layout"; }

    QStringList events;
};

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        silDispatcher().setLanguage("PT");
        // The event log is written below the current folder, so every test gets its own working
        // folder, separate from the program's home folder.
        previousFolder = QDir::currentPath();
        QDir().mkpath(dir.filePath("work"));
        QDir::setCurrent(dir.filePath("work"));
        test::writeCatalogue(paths.catalogueFile());
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the database and the log let go of their
        // files, and the process leaves the temporary folder, before that folder is deleted. The
        // log, the language and the dialog settings are process-wide and would otherwise leak into
        // the next test.
        db.close();
        TLog::GetInstance().SetArquivoLog(QString());
        QDir::setCurrent(previousFolder);
        silDispatcher().setLanguage("PT");
        customMsgSettings() = CustomMsgSettings();
    }

    bool run()
    {
        // Each call builds a new Startup over the same settings, database and port. The recorder
        // is passed twice, once as the prompts and once as the screen. The object is kept after
        // the run because some tests call closeDown on it later.
        startup.emplace(Startup::Context{paths, settings, table, db, recorder, port, recorder});
        return startup->run();
    }
    // The five steps that follow a catalogue that opened, in their required order. Only the
    // equipment text differs between tests.
    QStringList headerSteps(const QString& equipment) const
    {
        return {"homologation", "title:Norv / Trevik", "equipment:" + equipment,
                "version:Ver. " + VersaoPrograma(), "layout"};
    }

    // The folder comes first because the paths and the settings file below are derived from it,
    // and it is removed last.
    QTemporaryDir dir;
    QString previousFolder;
    ProgramPaths paths{dir.filePath("home")};
    TDezoFlx settings{dir.filePath("settings.ini")};
    TranslationTable table{QStringLiteral("TfrmPrincipal")};
    TvBdDezo db;
    TProtocolo port{std::make_unique<TSerial>(), std::make_unique<TComponentUSB>()};
    Recorder recorder;
    std::optional<Startup> startup;
};

TEST_F(StartupTest, StoredSettingsAskNothingAndFillTheHeader)
{
    settings.SalvaIdioma("EN");
    settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    ASSERT_TRUE(run());
    // "selection" is followed directly by the header steps, which shows that no question and no
    // message came between them.
    EXPECT_EQ(recorder.events, QStringList{"selection"} + headerSteps("Mirbel - SP 108"));
    EXPECT_EQ(silDispatcher().language(), "EN");
    EXPECT_TRUE(db.connected());
    const CustomMsgSettings& dialogs = customMsgSettings();
    EXPECT_EQ(dialogs.CaptionSim, "&Yes");
    EXPECT_EQ(dialogs.CaptionNao, "&No");
    EXPECT_EQ(dialogs.CaptionCancela, "&Cancel");
    EXPECT_EQ(dialogs.LarguraBotao, 200);
    EXPECT_EQ(dialogs.AlturaBotao, 40);
    EXPECT_EQ(dialogs.ImagemErro, paths.errorPicture());
}

TEST_F(StartupTest, AFirstStartAsksLanguageThenEquipmentWithoutCancel)
{
    // Answers are used in order and choices count from 11, so the same 13 means the third label in
    // both questions.
    recorder.answers = {13, 13}; // English, then the third equipment type
    ASSERT_TRUE(run());
    const QStringList expected =
        QStringList{"selection",
                    QString::fromUtf8("choice:Select the desired language.:Português|Español|English"),
                    "choice:Select the equipment model::Mirbel|Tanuvel|Mirbel USB"} +
        headerSteps("Mirbel USB - SP 108");
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN");
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBELUSB);
    EXPECT_EQ(customMsgSettings().CaptionSim, "&Yes") << "the captions follow the language just chosen";
}

// Saving fails at the first choice, the language. The user is told once, the second choice fails
// without another message, and both choices stay in force in memory. The read-only case needs an
// ordinary account, because a superuser may write despite the file mode.
TEST_F(StartupTest, ASettingsStoreThatCannotBeWrittenStillReachesAUsableWindow)
{
    const struct
    {
        const char* what;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"read-only file",
         [](const QString& file) {
             test::writeFile(file, "");
             QFile::setPermissions(file, QFile::ReadOwner);
         }},
        {"a folder in its place", [](const QString& file) { QDir().mkpath(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir storeDir;
        const QString file = storeDir.filePath("settings.ini");
        c.spoil(file);
        TDezoFlx store(file);
        recorder.events.clear();
        recorder.answers = {13, 13}; // English, then Mirbel USB
        // The database is a fixture member and still open from the previous pass.
        db.close();
        startup.emplace(Startup::Context{paths, store, table, db, recorder, port, recorder});
        ASSERT_TRUE(startup->run());

        // Four entries come before the header: the selection, the language question, the notice
        // and the equipment question. With the five header steps that makes nine.
        ASSERT_EQ(recorder.events.size(), 4 + headerSteps("").size());
        const QString notice = recorder.events.at(2);
        EXPECT_TRUE(notice.startsWith("message:Error:Unable to write to " + file)) << notice.toStdString();
        EXPECT_TRUE(notice.contains("cannot remember these choices")) << "said in the language just chosen";
        EXPECT_TRUE(recorder.events.at(3).startsWith("choice:Select the equipment model"));
        EXPECT_EQ(recorder.events.mid(4), headerSteps("Mirbel USB - SP 108"))
            << "reported once, start-up finished";
        EXPECT_EQ(silDispatcher().language(), "EN");
        EXPECT_EQ(store.GetTipoEquipFlx(), TTipoEquip::MIRBELUSB) << "the choice holds for this run";
        EXPECT_TRUE(db.connected());
        // A second store on the same path sees only what is on disk, whereas the first one also
        // holds the choice in memory.
        EXPECT_EQ(TDezoFlx(file).GetIdiomaFlx(), QString()) << "nothing reached the file";
    }
}

TEST_F(StartupTest, AStoredLanguageWithoutEquipmentAsksOnlyForTheEquipment)
{
    settings.SalvaIdioma("PT");
    recorder.answers = {12};
    ASSERT_TRUE(run());
    ASSERT_GE(recorder.events.size(), 2);
    EXPECT_EQ(recorder.events.at(1), "choice:Selecione o tipo de equipamento::Mirbel|Tanuvel|Mirbel USB");
    // With one question the list runs selection, choice, homologation, title, equipment, so the
    // equipment text is at index 4.
    EXPECT_EQ(recorder.events.at(4), "equipment:Tanuvel - SP 108");
    EXPECT_EQ(customMsgSettings().CaptionNao, QString::fromUtf8("&Não"));
}

// Numbers outside the known languages, a word and an empty value are all treated like a missing
// language. The question is expected in English although the dispatcher is set to Portuguese at
// that time.
TEST_F(StartupTest, AnUnknownLanguageNumberAsksAsAFirstStartDoes)
{
    for (const char* stored : {"7", "0", "-1", "EN", ""}) {
        SCOPED_TRACE(stored);
        // Rewritten for each pass, since the previous one stored Spanish in the same file.
        test::writeFile(dir.filePath("settings.ini"),
                        QByteArray("[Settings]\r\nIdioma=") + stored + "\r\nTipoEquip=1\r\n");
        recorder.events.clear();
        recorder.answers = {12}; // Español
        db.close();
        ASSERT_TRUE(run());
        ASSERT_GE(recorder.events.size(), 2);
        EXPECT_EQ(recorder.events.at(1),
                  QString::fromUtf8("choice:Select the desired language.:Português|Español|English"))
            << "the question without Cancel";
        EXPECT_EQ(settings.GetIdiomaFlx(), "ES");
        EXPECT_EQ(silDispatcher().language(), "ES");
        // Puts the starting language back, so that the check for "ES" in the next pass cannot
        // succeed on a leftover.
        silDispatcher().setLanguage("PT");
    }
}

TEST_F(StartupTest, ACatalogueThatCannotOpenShowsTheErrorAndSkipsTheHeader)
{
    settings.SalvaIdioma("PT");
    settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    QFile::remove(paths.catalogueFile());
    // A port file with real values makes both later checks meaningful: the port must stay empty
    // after the failed start, and closing must not overwrite these values with that emptiness.
    test::writeFile(paths.comportIni(), "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n");
    EXPECT_FALSE(run());
    // The selection and one error are all that happens; no header step follows.
    ASSERT_EQ(recorder.events.size(), 2);
    EXPECT_TRUE(recorder.events.at(1).startsWith("message:Erro:")) << recorder.events.at(1).toStdString();
    EXPECT_TRUE(recorder.events.at(1).contains("catalogo.db")) << "the error names the file";
    EXPECT_EQ(recorder.of(test::PromptCall::Message).last().picture, paths.errorPicture());
    EXPECT_EQ(port.PortaCom(), QString());

    startup->closeDown();
    EXPECT_EQ(test::readFile(paths.comportIni()), "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n")
        << "a port never restored is not written back";
}

TEST_F(StartupTest, EachRunStartsAFreshLogUnderTheWorkingFolder)
{
    settings.SalvaIdioma("PT");
    settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    const QString log = QDir::current().filePath("data/log/dados.log");
    // The folder has to exist before the old log can be planted in it.
    QDir().mkpath(QFileInfo(log).absolutePath());
    test::writeFile(log, "[old]\r\nrecord=from the last run\r\n");
    ASSERT_TRUE(run());
    EXPECT_EQ(TLog::GetInstance().ArquivoLog(), ProgramPaths::eventLogFile());
    const QByteArray text = test::readFile(log);
    EXPECT_FALSE(text.contains("from the last run"));
    // The log must have been started anew and written to, not merely deleted.
    EXPECT_FALSE(text.isEmpty());
    // The home folder differs from the working folder here, so a log placed under the wrong one
    // would be found.
    EXPECT_FALSE(QFile::exists(paths.programFolder() + "data/log/dados.log"));
}

TEST_F(StartupTest, ThePortSurvivesStartAndClose)
{
    settings.SalvaIdioma("PT");
    settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    const struct
    {
        const char* name;
        QByteArray before; // empty: no file
        // A missing file and a file without keys both read as an empty port name and type -1.
        ComportSettings restored;
    } cases[] = {{"COM7 and type 3", "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n", {"COM7", 3}},
                 {"no file", QByteArray(), {"", -1}},
                 {"no keys", "[COMM]\r\n", {"", -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous pass wrote at close, so that the case without a file really
        // starts without one.
        QFile::remove(paths.comportIni());
        if (!c.before.isEmpty())
            test::writeFile(paths.comportIni(), c.before);
        db.close();
        ASSERT_TRUE(run());
        EXPECT_EQ(port.PortaCom(), c.restored.port);
        EXPECT_EQ(port.TipoPortaCom(), c.restored.type);
        startup->closeDown();
        // Reading back through ComportSettings compares the values and not the bytes, so the
        // layout of the written file is free to differ.
        EXPECT_EQ(ComportSettings::read(paths.comportIni()), c.restored);
    }
}

TEST_F(StartupTest, ThePortFoundDuringTheRunIsWrittenAtClose)
{
    settings.SalvaIdioma("PT");
    settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    ASSERT_TRUE(run());
    port.setPortaCom("/dev/ttyACM0");
    startup->closeDown();
    // Only the name was set, so the type is still the -1 of a start without a port file.
    EXPECT_EQ(ComportSettings::read(paths.comportIni()), (ComportSettings{"/dev/ttyACM0", -1}));
}

} // namespace
} // namespace trevik
