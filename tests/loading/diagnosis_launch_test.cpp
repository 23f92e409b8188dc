#include "LoadingFakes.h"
#include "app/ProgramPaths.h"
#include "app/TNewIniFile.h"
#include "catalogue/TvBdDezo.h"
#include "lib/DemoProgramFolder.h"
#include "loading/DiagnosisHistory.h"
#include "loading/DiagnosisLaunch.h"
#include "loading/ExecutaPrograma.h"
#include "selection/TSelecao.h"
#include "support/FileHelpers.h"
#include "support/NamedCase.h"
#include "support/WriteFaults.h"
#include "ui/GeneralErrorReport.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"
#include "ui/TTipoEquip.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// Answers for the Yes/No question. In the adapter choice the answers run from 11 for the first
// option: 12 takes the second, 14 the fourth.
constexpr int kYes = 6;
constexpr int kNo = 7;

// The table is built on first use and kept, while the text follows the language set at the time of
// the call. Expected texts must therefore be looked up under the language the launch ran in.
QString text(const QString& key)
{
    static const TranslationTable table(QStringLiteral("TfrmPrincipal"));
    return TraduzChave(table, key);
}

// Joins caption and text just as shownDialogs does, so the result can be compared with an entry of
// dialogs.
QString dialog(const QString& caption, const QString& key)
{
    return text(caption) + QStringLiteral(": ") + text(key);
}

// Make 1 with the given model and system codes. The make and model names stay empty; a test that
// checks them sets them itself.
TSelecao selecao(int modelo, int sistema)
{
    TSelecao s;
    s.Montadora.Codigo = 1;
    s.Modelo.Codigo = modelo;
    s.Sistema.Codigo = sistema;
    s.Sistema.Nome = QStringLiteral("SISTEMA %1").arg(sistema);
    return s;
}

// The demo catalogue, a settings store of its own, and fakes for the download screen and the program.
class DiagnosisLaunchTest : public ::testing::Test
{
protected:
    // The demo folder must be written before the catalogue in it can be opened. TANU is the
    // default equipment because it gets neither the reset message nor the refusal of newer
    // programs, which would add dialogs to the other tests.
    void SetUp() override
    {
        test::ensureCoreApplication();
        DemoProgramFolder::write(m_dir.path());
        db.connect(paths.catalogueFile());
        settings.SalvaTipoEquip(TTipoEquip::TANU);
    }

    // Builds a new DiagnosisLaunch for each click, while the catalogue, the settings and the
    // history belong to the fixture and carry over. The dialogs and the two flag values are
    // replaced by each click; downloads, runs, busyStates and shutdowns add up, so a test with
    // several clicks must clear them or count on.
    void click(const TSelecao& s, QList<int> answers = {})
    {
        test::InstalledPrompts prompts({answers.begin(), answers.end()});
        DiagnosisLaunch launch({paths, settings, db, table,
                                [this](const TSelecao& chosen) {
                                    // Notes whether the catalogue was open at this moment, since
                                    // the launch is expected to close it later, around the program
                                    // run.
                                    downloads << chosen.Sistema.Codigo;
                                    catalogueOpenAtDownload = db.connected();
                                    // As the download screen does.
                                    if (!download.failure.isEmpty())
                                        reportGeneralError(download.failure);
                                    return download;
                                },
                                [this](const QString& file, const QString& idioma, const QString& folder) {
                                    runs << QStringList{file, idioma, folder};
                                    catalogueOpenWhileRunning = db.connected();
                                    // Starts nothing unless a test sets runProgram; the 0 returned
                                    // otherwise is taken by the launch as a successful start.
                                    return runProgram ? ExecutaPrograma("open", file, idioma, true, 1, folder) : 0;
                                },
                                [] { return silDispatcher().language(); }, [this] { ++shutdowns; },
                                [this](bool busy) { busyStates << busy; }, &history});
        launch.btnDiagnosticoClick(s);
        // The calls are copied out here because the installed prompts end with this function.
        dialogs = test::shownDialogs(prompts);
        const QList<test::PromptCall> messages = prompts.of(test::PromptCall::Message);
        // -1 stands for no dialog of that kind, here and for the choice below, so that it cannot
        // be mistaken for recorded flags.
        firstMessageFlags = messages.isEmpty() ? -1 : messages.first().flags;
        const QList<test::PromptCall> choices = prompts.of(test::PromptCall::Options);
        lastDefaultButton = choices.isEmpty() ? -1 : choices.last().flags;
    }

    // Reads the hand-over file afresh on each call. The default "(none)" tells a key that was
    // never written from one written with an empty value.
    QString handedOver(const char* section, const char* key) const
    {
        return TNewIniFile(paths.selectionIni()).ReadString(section, key, QStringLiteral("(none)"));
    }

    // Removes catalogue rows for one test, committed as a catalogue update would be.
    void sql(const QString& statement)
    {
        db.ExecutaSql(&db.ibqAux, statement);
        db.CommitRetaining();
    }

    // Must stay the first member: the paths, the settings and the history all build their file
    // names from this folder.
    QTemporaryDir m_dir;
    ProgramPaths paths{m_dir.path()};
    TDezoFlx settings{m_dir.filePath(QStringLiteral("settings.ini"))};
    TvBdDezo db;
    TranslationTable table{QStringLiteral("TfrmPrincipal")};
    DiagnosisHistory history{m_dir.filePath(QStringLiteral("user-data/diagnosis-history.txt"))};
    // By default the download succeeds and reports a port and a serial number; tests change it
    // before they click.
    DownloadOutcome download{ExecutaCarga::OK, {}, QStringLiteral("/dev/ttyS2"), QStringLiteral("4711")};
    bool runProgram = false;
    QList<int> downloads;
    QList<QStringList> runs;
    QList<bool> busyStates;
    QStringList dialogs;
    int lastDefaultButton = -1;
    int firstMessageFlags = -1;
    int shutdowns = 0;
    bool catalogueOpenAtDownload = false;
    // Starts true, and the flag for the download starts false, each the opposite of what the first
    // test expects. A callback that never ran would therefore fail the check.
    bool catalogueOpenWhileRunning = true;
};

TEST_F(DiagnosisLaunchTest, HandsTheSelectionOverDownloadsAndRunsTheProgramWithTheCatalogueClosed)
{
    silDispatcher().setLanguage(QStringLiteral("EN"));
    // Answer 12 picks the second adapter offered. The language is put back right after the click,
    // so a failed check cannot leave English set for later tests.
    click(selecao(101, 1001), {12});
    silDispatcher().setLanguage(QStringLiteral("PT"));

    EXPECT_EQ(handedOver("modelo", "cod_mont"), "1");
    EXPECT_EQ(handedOver("modelo", "cod"), "101");
    EXPECT_EQ(handedOver("modelo", "cod_dezo"), "5101");
    EXPECT_EQ(handedOver("sistema", "nome"), "SISTEMA 1001");
    EXPECT_EQ(handedOver("sistema", "cod"), "1001");
    EXPECT_EQ(handedOver("assoc", "flx"), "MPFI_2.FLX");
    EXPECT_EQ(downloads, QList<int>{1001});
    EXPECT_TRUE(catalogueOpenAtDownload);
    ASSERT_EQ(runs.size(), 1);
    // The last two arguments are the language code in force at the click and the program folder as
    // the working directory.
    EXPECT_EQ(runs.first(), QStringList({paths.programFolder() + "Diagnostico", "EN", paths.programFolder()}));
    EXPECT_FALSE(catalogueOpenWhileRunning);
    EXPECT_TRUE(db.connected());
    // Busy is switched on once and off once around the run; a missing false would leave the window
    // blocked.
    EXPECT_EQ(busyStates, QList<bool>({true, false}));
    // The fault texts stored for the diagnostic program survived the close and reopen.
    db.ExecutaSql(&db.ibqAux, "SELECT COUNT(*) AS N FROM INFO_FALHAS WHERE ID_GRUPO_INFO IS NULL AND CODIGO_SISTEMA = 1001");
    EXPECT_EQ(db.ibqAux.FieldByName("N").AsInteger(), 5);
}

TEST_F(DiagnosisLaunchTest, TheAirbagQuestionAnsweredNoWritesNothing)
{
    for (const int airbag : {324, 325}) {
        // Comparing the whole list shows that after No the adapter choice does not appear either.
        click(selecao(101, airbag), {kNo});
        EXPECT_EQ(dialogs, QStringList{dialog("strConfirma", "strMsgAirbag")}) << airbag;
        // Same Yes/No buttons, but the focus, and with it Enter, starts on No.
        EXPECT_EQ(firstMessageFlags, 0x104) << airbag;
        EXPECT_FALSE(QFile::exists(paths.selectionIni())) << airbag;
        EXPECT_TRUE(downloads.isEmpty()) << airbag;
    }
}

TEST_F(DiagnosisLaunchTest, ACatalogueErrorEndsTheLaunchWithItsMessageBeforeTheDownload)
{
    // A missing table makes the query itself fail. This is a different path from a missing row,
    // which shows a code and ends the program, as MissingRowTest checks.
    sql("DROP TABLE INFO_FLX");
    click(selecao(101, 1001), {11});
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().startsWith(text("strErro") + ": " + text("strFalhaCarga") + " "))
        << dialogs.first().toStdString();
    EXPECT_TRUE(dialogs.first().contains("INFO_FLX")) << dialogs.first().toStdString();
    EXPECT_TRUE(downloads.isEmpty());
    EXPECT_EQ(shutdowns, 0) << "the program goes on";
    EXPECT_TRUE(db.connected());
}

// One row of the adapter table: the selection, the scripted answers, and what should be asked and
// handed over.
struct ChoiceCase
{
    const char* name;
    int modelo;
    int sistema;
    QList<int> answers;
    QString question;   // the choice dialog's text key, empty for none
    QString options;    // its options
    QString ma;         // what is handed over
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class MultiAdapterChoiceTest : public DiagnosisLaunchTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(MultiAdapterChoiceTest, OffersTheAdaptersOfTheCatalogueAndHandsTheChosenCommandOver)
{
    const ChoiceCase& c = GetParam();
    click(selecao(c.modelo, c.sistema), c.answers);
    const QStringList choices = dialogs.filter(text("strConfirma") + ": " + (c.question.isEmpty() ? "\x01" : text(c.question)));
    if (c.question.isEmpty()) {
        EXPECT_TRUE(choices.isEmpty()) << dialogs.join('\n').toStdString();
    } else {
        // The airbag question has the same caption, so the filter includes the question's own
        // text; otherwise system 324 would count two dialogs.
        ASSERT_EQ(choices.size(), 1) << dialogs.join('\n').toStdString();
        EXPECT_TRUE(choices.first().endsWith(" [" + c.options + "]")) << choices.first().toStdString();
        EXPECT_EQ(lastDefaultButton, 5);
    }
    // For a failed dialog the key is absent, so the expected value is the reader's default
    // "(none)".
    EXPECT_EQ(handedOver("assoc", "ma"), c.ma);
}

// No programming hands over FFFFFFFF and a single one is used without asking. For 101/1001 both
// names contain CAN, one in small letters, so the CAN question comes without a "Sem Multi
// Adaptador" entry, and 12 gives the second adapter, 0A1B2C3E. For 101/1002 that entry comes
// first, so 11 means no adapter and hands over FFFFFFFF again. System 324 needs the airbag Yes
// before its choice.
INSTANTIATE_TEST_SUITE_P(
    Table, MultiAdapterChoiceTest,
    ::testing::Values(
        ChoiceCase{"none_for_the_system", 103, 1005, {}, {}, {}, "FFFFFFFF"},
        ChoiceCase{"one_programming", 201, 1006, {}, {}, {}, "31000001"},
        ChoiceCase{"can_in_small_letters", 101, 1001, {12}, "strSelecioneCan",
                   "MA can3 ALTA VELOCIDADE|MA CAN4 BAIXA VELOCIDADE", "0A1B2C3E"},
        ChoiceCase{"two_without_can_none_chosen", 101, 1002, {11}, "strSelecioneMA",
                   "Sem Multi Adaptador|MA DIAGNOSE PADRÃO|MA AIRBAG FRONTAL", "FFFFFFFF"},
        ChoiceCase{"three_programmings", 101, 324, {kYes, 14}, "strSelecioneMA",
                   "Sem Multi Adaptador|MA AIRBAG FRONTAL|MA AIRBAG LATERAL|MA AIRBAG CORTINA", "11223366"},
        ChoiceCase{"a_failed_dialog_leaves_ma_unwritten", 101, 1002, {0}, "strSelecioneMA",
                   "Sem Multi Adaptador|MA DIAGNOSE PADRÃO|MA AIRBAG FRONTAL", "(none)"}),
    test::CaseName());

TEST_F(DiagnosisLaunchTest, FourOrMoreProgrammingsOfferEveryAdapter)
{
    // Model 101 with system 324 has three programmings in the demo catalogue, as the table above
    // shows; this row makes it four.
    sql("INSERT INTO PROGRAMACAO_MODELO_SISTEMA (CODIGO_MODELO, CODIGO_SISTEMA, PROGRAMACAO) VALUES (101, 324, 8)");
    click(selecao(101, 324), {kYes, 15});
    // The airbag question and then the adapter choice.
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_TRUE(dialogs.last().endsWith("|MA AIRBAG CORTINA|MA UNIVERSAL 16 PINOS]")) << dialogs.last().toStdString();
    EXPECT_EQ(handedOver("assoc", "ma"), "21000001");
}

TEST_F(DiagnosisLaunchTest, OlderScannersAskForTheResetOrRefuseNewerPrograms)
{
    for (const TTipoEquip older : {TTipoEquip::MIRBEL, TTipoEquip::QX710}) {
        SCOPED_TRACE(int(older));
        settings.SalvaTipoEquip(older);
        // The hand-over file and the download list outlast a click, so the traces of the scanner
        // tried before must go before the checks for this one.
        QFile::remove(paths.selectionIni());
        downloads.clear();
        // Model 102's engine program is version 17.
        click(selecao(102, 1001));
        EXPECT_EQ(dialogs, QStringList{dialog("strInfo", "strSistemaNaoDisponivel")});
        EXPECT_FALSE(QFile::exists(paths.selectionIni()));
        EXPECT_TRUE(downloads.isEmpty());
        // Model 101's first block is version 16.
        click(selecao(101, 1001), {1, 11});
        // Answer 1 closes the reset message and 11 then takes the first adapter. Version 16 is
        // thus still accepted where 17 was refused.
        ASSERT_FALSE(dialogs.isEmpty());
        EXPECT_EQ(dialogs.first(), dialog("strInfo", "strPressioneReset"));
        EXPECT_EQ(downloads, QList<int>{1001});
    }
    // A TANU is asked neither.
    settings.SalvaTipoEquip(TTipoEquip::TANU);
    // The same selection that the older scanners refused now goes through without any dialog.
    click(selecao(102, 1001));
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('\n').toStdString();
}

// A deletion that breaks one lookup of the launch, and the code the message must end with.
struct MissingRowCase
{
    const char* name;
    const char* statement;
    int code;
};

void PrintTo(const MissingRowCase& c, std::ostream* os)
{
    *os << c.name;
}

class MissingRowTest : public DiagnosisLaunchTest, public ::testing::WithParamInterface<MissingRowCase>
{
};

TEST_P(MissingRowTest, ShowsTheCodeAndEndsTheProgram)
{
    // The rows are gone before the click, so the launch meets a catalogue that opens well but is
    // incomplete.
    sql(GetParam().statement);
    click(selecao(101, 1001), {12});
    // The message is the sole dialog: the launch looks the rows up before it offers the adapters,
    // so the queued answer 12 is not needed.
    EXPECT_EQ(dialogs, QStringList{text("strErro") + ": " + text("strFalhaBuscarInfo") + " " +
                                   QString::number(GetParam().code)});
    EXPECT_EQ(shutdowns, 1);
    EXPECT_TRUE(downloads.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MissingRowTest,
    ::testing::Values(
        MissingRowCase{"association", "DELETE FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_MODELO = 101", 1},
        MissingRowCase{"program_file", "DELETE FROM INFO_FLX WHERE CODIGO_FLX = 1", 2},
        MissingRowCase{"command", "DELETE FROM PROGRAMACAO_MULTIADAPTADOR WHERE PROGRAMACAO = 3", 4},
        MissingRowCase{"adapter", "DELETE FROM ADAPTADORES WHERE CODIGO_ADAPTADOR = 4", 5}),
    test::CaseName());

// The launch's copy of the fault texts is the program's one change to the catalogue: one that can only
// be read is named, in every language, before anything is written or sent.
TEST_F(DiagnosisLaunchTest, AReadOnlyCatalogueStopsTheLaunchBeforeAnythingIsWrittenOrSent)
{
    // The catalogue has to be opened again after the change of mode, since an open connection
    // would keep the access it already had.
    db.close();
    const QString folder = QFileInfo(paths.catalogueFile()).path();
    const QFile::Permissions old = QFile::permissions(folder);
    // The folder loses its write permission, not the file. SQLite creates its journal beside the
    // database, so a folder that takes no new files is enough to prevent changes.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        test::FileModesApply modes;
        db.connect(paths.catalogueFile());
    }
    for (const char* language : {"PT", "EN", "ES"}) {
        SCOPED_TRACE(language);
        silDispatcher().setLanguage(QLatin1String(language));
        // System 324 would normally bring up the airbag question. The dialog list below holds just
        // the error, so the check comes before any question.
        click(selecao(101, 324), {kYes, 11});
        const QString said = text("strCatalogueReadOnly");
        // The expected text and the shown one come from the same lookup, so a key handed back
        // untranslated would match itself in the next check.
        EXPECT_NE(said, "strCatalogueReadOnly");
        EXPECT_EQ(dialogs,
                  QStringList{text("strErro") + ": " +
                              QString(said).replace("%s", QDir::toNativeSeparators(paths.catalogueFile()))});
    }
    // The language and the folder's mode are restored before the last checks; without write
    // permission the temporary folder could not be emptied at the end.
    silDispatcher().setLanguage(QStringLiteral("PT"));
    QFile::setPermissions(folder, old);
    EXPECT_FALSE(QFile::exists(paths.selectionIni()));
    EXPECT_TRUE(downloads.isEmpty());
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_TRUE(busyStates.isEmpty());
}

TEST_F(DiagnosisLaunchTest, ACancelledDownloadEndsTheLaunch)
{
    // The outcome has no failure text, so there is nothing to report. The adapter choice is still
    // among the dialogs, which is why just the error caption is filtered.
    download.result = ExecutaCarga::Cancel;
    click(selecao(101, 1001), {11});
    EXPECT_EQ(downloads.size(), 1);
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_TRUE(dialogs.filter(text("strErro")).isEmpty()) << dialogs.join('\n').toStdString();
}

TEST_F(DiagnosisLaunchTest, AMissingDiagnosticProgramIsNamedWithTheCatalogueOpenAgain)
{
    // Uses the real program start. The demo folder holds no Diagnostico, so the start fails after
    // the catalogue was closed for it, and the launch must reopen it and end the busy state all
    // the same.
    runProgram = true;
    click(selecao(101, 1001), {11});
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(db.connected());
    EXPECT_EQ(busyStates, QList<bool>({true, false}));
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_EQ(dialogs.last(), text("strErro") + ": " + text("strFalhaCarga") + " " +
                                  text("strProgramaAusente").replace("%s", paths.programFolder() + "Diagnostico"));
}

TEST_F(DiagnosisLaunchTest, AHandOverFileThatCannotBeWrittenStopsTheLaunchNamingIt)
{
    // A directory at the file's path makes the write fail whatever the user's rights are.
    QDir().mkpath(paths.selectionIni());
    click(selecao(101, 1001), {11});
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().startsWith(text("strErro") + ": " + text("strFalhaCarga") + " "));
    EXPECT_TRUE(dialogs.first().contains(paths.selectionIni())) << dialogs.first().toStdString();
    EXPECT_TRUE(downloads.isEmpty());
}

// The fault texts a launch copied for the diagnostic program, as the session sees them now.
QStringList faultCopy(TvBdDezo& db)
{
    // Runs on the launch's own connection, so it also sees changes that are not yet committed. The
    // fixed order lets two copies be compared as lists.
    db.ExecutaSql(&db.ibqAux,
                  "SELECT CODIGO_FALHA_SCANNER, TEXTO_FALHA FROM INFO_FALHAS WHERE ID_GRUPO_INFO IS "
                  "NULL AND CODIGO_SISTEMA = 1001 ORDER BY CODIGO_FALHA_SCANNER");
    QStringList found;
    for (db.ibqAux.First(); !db.ibqAux.Eof(); db.ibqAux.Next())
        found << db.ibqAux.FieldByName("CODIGO_FALHA_SCANNER").AsString() + ' ' +
                     db.ibqAux.FieldByName("TEXTO_FALHA").AsString();
    return found;
}

// The copy fails at its third insert, after its delete; the download is then cancelled, so that the
// catalogue stays open and whatever the copy left pending would be committed by the next launch.
TEST_F(DiagnosisLaunchTest, AFaultCopyThatFailsLeavesTheLastLaunchsCopyWhole)
{
    // The two ways a statement can fail differ in what they leave: ABORT undoes the statement and
    // keeps the transaction open, while ROLLBACK ends the transaction, so a later rollback by the
    // program finds none.
    struct Case
    {
        const char* what;
        const char* raise;
    };
    const Case cases[] = {
        {"a statement fails", "RAISE(ABORT, 'constraint failed')"},
        {"the engine rolls the transaction back itself", "RAISE(ROLLBACK, 'database or disk is full')"},
    };
    // A launch without a fault provides the copy that the failing ones must leave whole.
    click(selecao(101, 1001), {11});
    const QStringList lastCopy = faultCopy(db);
    ASSERT_EQ(lastCopy.size(), 5);
    download.result = 0;
    for (const Case& c : cases) {
        // The trigger is made through a connection of its own, with the fixture's catalogue closed
        // so that neither blocks the other.
        db.close();
        // The trigger counts the rows already copied for the system. After the delete the first
        // insert sees 0 and the second 1; the third sees 2 and is refused.
        SqliteDatabase::openExisting(paths.catalogueFile())
            .exec(QStringLiteral(
                      "CREATE TRIGGER COPY_FAULT BEFORE INSERT ON INFO_FALHAS WHEN NEW.ID_GRUPO_INFO "
                      "IS NULL AND (SELECT COUNT(*) FROM INFO_FALHAS WHERE ID_GRUPO_INFO IS NULL AND "
                      "CODIGO_SISTEMA = NEW.CODIGO_SISTEMA) >= 2 BEGIN SELECT %1; END")
                      .arg(QLatin1String(c.raise)));
        db.reopen();
        // Twice: the second launch's copy must be one transaction again whatever the first left behind.
        for (int launch = 1; launch <= 2; ++launch) {
            click(selecao(101, 1001), {11});
            EXPECT_EQ(faultCopy(db), lastCopy) << c.what << ", launch " << launch;
        }
        // Closing and reopening leaves just what was committed, so the last comparison would
        // reveal a half copy that the open session had hidden.
        db.close();
        SqliteDatabase::openExisting(paths.catalogueFile()).exec(QStringLiteral("DROP TRIGGER COPY_FAULT"));
        db.reopen();
        EXPECT_EQ(faultCopy(db), lastCopy) << c.what << ": after closing the catalogue";
    }
}

// The history's messages are in another table than the main window's, so text() cannot look them
// up.
QString historyText(const char* key)
{
    static const TranslationTable table(QStringLiteral("DiagnosisHistoryDialog"));
    return TraduzChave(table, QString::fromLatin1(key));
}

// Declared ahead because the case type takes a reference to the fixture, and the fixture in turn
// is parameterised with the case type.
class LaunchEndingTest;

// An empty arrange changes nothing and an empty error means that the record has none. The error is
// a function because the table is built before the tests run, while the text must be looked up
// during one.
struct EndingCase
{
    const char* name;
    std::function<void(LaunchEndingTest&)> arrange;
    int modelo;
    int sistema;
    QList<int> answers;
    DiagnosisRecord::Result result;
    std::function<QString()> error; // what the record says
    const char* port;
    bool said; // whether the user was shown that error
};

void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LaunchEndingTest : public DiagnosisLaunchTest, public ::testing::WithParamInterface<EndingCase>
{
public:
    // These are public because the arranging lambdas stand outside the class and cannot reach the
    // fixture's protected members.
    void setDownload(const DownloadOutcome& outcome) { download = outcome; }
    void setEquipment(TTipoEquip type) { settings.SalvaTipoEquip(type); }
    void run(const QString& statement) { sql(statement); }
};

// However a launch ends, it leaves one record: what was chosen, the scanner's port and serial number when
// the download found them, and the result with the text the user was shown.
TEST_P(LaunchEndingTest, LeavesOneRecordOfWhatWasChosenAndHowItEnded)
{
    const EndingCase& c = GetParam();
    if (c.arrange)
        c.arrange(*this);
    TSelecao chosen = selecao(c.modelo, c.sistema);
    chosen.Montadora.Nome = QStringLiteral("FIAT");
    chosen.Modelo.Nome = QStringLiteral("UNO 1.0, 8V");
    // One second of slack lets a time kept in whole seconds still count as not earlier than the
    // click.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    click(chosen, c.answers);

    const QList<DiagnosisRecord> records = history.read().records;
    // The history starts empty for each case, so exactly one record means the launch neither
    // missed its entry nor wrote it twice.
    ASSERT_EQ(records.size(), 1) << dialogs.join('\n').toStdString();
    const DiagnosisRecord& r = records.first();
    EXPECT_GE(r.when, before);
    EXPECT_LE(r.when, QDateTime::currentDateTime());
    EXPECT_EQ(QStringList({r.make, r.model, r.system}), QStringList({"FIAT", "UNO 1.0, 8V", chosen.Sistema.Nome}));
    EXPECT_EQ(r.equipment, tipoEquipDisplayText(settings.GetTipoEquipFlx(), table));
    EXPECT_EQ(r.port, QLatin1String(c.port));
    // The download reports port and serial number together, so a launch that found no port must
    // not record a serial number either.
    EXPECT_EQ(r.serialNumber, r.port.isEmpty() ? QString() : QStringLiteral("4711"));
    EXPECT_EQ(r.result, c.result);
    const QString error = c.error ? c.error() : QString();
    EXPECT_EQ(r.error, error);
    if (c.said) {
        // Exactly one dialog: the download has already shown its own failure text, and the launch
        // must record it without showing it again.
        EXPECT_EQ(dialogs.filter(error).size(), 1) << dialogs.join('\n').toStdString();
    }
}

const auto kNotFound = [] { return QStringLiteral("Equipamento não localizado."); };

// Answering No is recorded as Cancelled. A download that returns Cancel is recorded as Failed:
// with its own error text if it gave one, otherwise with the history's general text, which the
// user is not shown. The port is kept even then, if the download found it.
INSTANTIATE_TEST_SUITE_P(
    Endings, LaunchEndingTest,
    ::testing::Values(
        EndingCase{"loaded", {}, 101, 1001, {12}, DiagnosisRecord::Loaded, {}, "/dev/ttyS2", false},
        EndingCase{"the_airbag_question_answered_no", {}, 101, 324, {kNo}, DiagnosisRecord::Cancelled, {}, "", false},
        EndingCase{"the_download_shows_an_error",
                   [](LaunchEndingTest& t) { t.setDownload({ExecutaCarga::Cancel, kNotFound(), {}, {}}); }, 101, 1001,
                   {12}, DiagnosisRecord::Failed, kNotFound, "", true},
        EndingCase{"the_download_ends_without_a_word",
                   [](LaunchEndingTest& t) { t.setDownload({ExecutaCarga::Cancel, {}, "/dev/ttyS2", "4711"}); }, 101,
                   1001, {12}, DiagnosisRecord::Failed, [] { return historyText("strCargaNaoConcluida"); },
                   "/dev/ttyS2", false},
        EndingCase{"a_catalogue_row_is_missing",
                   [](LaunchEndingTest& t) { t.run("DELETE FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_MODELO = 101"); },
                   101, 1001, {12}, DiagnosisRecord::Failed, [] { return text("strFalhaBuscarInfo") + " 1"; }, "",
                   true},
        EndingCase{"the_system_is_not_in_the_scanner", [](LaunchEndingTest& t) { t.setEquipment(TTipoEquip::MIRBEL); },
                   102, 1001, {}, DiagnosisRecord::Failed, [] { return text("strSistemaNaoDisponivel"); }, "", true}),
    test::CaseName());

// The launch never waits on its history: one that cannot be written is said once a run, one that is not a
// history is set aside and said.
TEST_F(DiagnosisLaunchTest, AHistoryThatCannotBeWrittenIsToldOnceAndTheLaunchGoesOn)
{
    // A directory in the file's place makes the append fail in both launches.
    ASSERT_TRUE(QDir().mkpath(history.file()));
    const QString notWritten =
        historyText("strHistoricoNaoGravado").replace("%s", QDir::toNativeSeparators(history.file()));
    for (int launch = 1; launch <= 2; ++launch) {
        click(selecao(101, 1001), {12});
        EXPECT_EQ(runs.size(), launch) << "the diagnostic program still runs";
        // The second launch is a new object and still keeps quiet, so what was already said is not
        // remembered in the launch itself. The list of dialogs is fresh for each click, hence 1
        // and then 0.
        EXPECT_EQ(dialogs.filter(notWritten).size(), launch == 1 ? 1 : 0) << "launch " << launch;
    }
}

TEST_F(DiagnosisLaunchTest, AFileThatIsNotAHistoryIsSetAsideAndSaid)
{
    const QDir folder = QFileInfo(history.file()).dir();
    // The launch has not run yet, so the folder for the foreign file must be made first.
    folder.mkpath(QStringLiteral("."));
    test::writeFile(history.file(), "not a history\n");
    click(selecao(101, 1001), {12});
    const QStringList setAside = folder.entryList({"*.damaged-*"});
    ASSERT_EQ(setAside.size(), 1);
    const QString name = folder.filePath(setAside.first());
    EXPECT_EQ(test::readFile(name), "not a history\n");
    // The message must name the new place of the file, so that the user can find it.
    const QString said = historyText("strHistoricoPostoDeLado").replace("%s", QDir::toNativeSeparators(name));
    EXPECT_EQ(dialogs.filter(said).size(), 1) << dialogs.join('\n').toStdString();
    // The launch that met the foreign file is itself recorded, in the new history begun in its
    // place.
    EXPECT_EQ(history.read().records.size(), 1);
}

} // namespace
} // namespace trevik
