/*
 * Checks the translation tables built into the program, one per screen, against what the screens
 * need from them. The tests read the tables in two ways: directly through
 * embeddedTranslationTable, where a text is picked by section, key and column number, and through
 * TranslationTable with TraduzChave, where the language last set on silDispatcher() picks the
 * text. That language is shared state, so the fixture sets it around each test. The list in
 * requiredStrings() serves twice, as the set of screens that must have a table and as the keys
 * that each table must hold.
 */
#include "ui/LanguageCode.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationError.h"
#include "ui/TranslationStore.h"
#include "ui/TranslationTable.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace trevik;

namespace {

// Shared by the two screens that name the equipment, TfrmPrincipal and TfrmOutrasOpcoes. A key
// added here must therefore exist in both tables, though its text may differ between them.
const QStringList kEquipmentKeys{"strMirbel", "strCuva",  "strPrasko",    "strTanu",
                                 "strQx710",  "strSolen", "strMIRBELUSB", "strWEXLORSCAN"};

// The strings each screen asks for by key.
const QHash<QString, QStringList>& requiredStrings()
{
    // A screen with an empty list still needs its entry: the keys of this hash are compared with
    // the set of embedded screens, so a table without an entry fails just as an entry without a
    // table does. Lists joined with kEquipmentKeys are spelled out as QStringList because a bare
    // braced list cannot be an operand of +.
    static const QHash<QString, QStringList> required{
        {"TfrmPrincipal", QStringList{"mb_BtnYes",
                                      "mb_BtnNo",
                                      "mb_BtnCancel",
                                      "strAguarde",
                                      "strComponentes",
                                      "strConectores",
                                      "strConfirma",
                                      "strDesejaSair",
                                      "strEquipNEncontrado",
                                      "strErro",
                                      "strErroNaoEsperado",
                                      "strEspanhol",
                                      "strEsquemaEletrico",
                                      "strFalhaBuscarInfo",
                                      "strFalhaCarga",
                                      "strFalhas",
                                      "strFalhasCarregando",
                                      "strInfo",
                                      "strIngles",
                                      "strMenuVoltar",
                                      "strModelos",
                                      "strMontadoras",
                                      "strMsgAirbag",
                                      "strNenhumaPorta",
                                      "strPortugues",
                                      "strPressioneReset",
                                      "strSelecioneCan",
                                      "strSelecioneEquip",
                                      "strSelecioneIdioma",
                                      "strSelecioneMA",
                                      "strSemMA",
                                      "strSinais",
                                      "strSintomas",
                                      "strSistemaNaoDisponivel",
                                      "strSistemas",
                                      "strTimeout",
                                      "strVerificacoes"} +
                              kEquipmentKeys},
        {"TfrmDownload",
         {"strAguardandoInicializacao", "strArqNExiste", "strCargaOK", "strConfigurandoMA",
          "strEquipNEncontrado", "strErro", "strErroDownloadFlx", "strErroEnviarDados", "strErroNaoEsperado",
          "strIniciandoCargaFlx", "strLocalizandoEquip", "strMAConfigurado", "strMANaoPresente",
          "strNenhumaPorta", "strResetEquip", "strSistemaNaoEncontrado", "strTimeout"}},
        {"TfrmOutrasOpcoes",
         QStringList{"strAguarde", "strCancelar", "strConfirma", "strEquipInvalido", "strEquipNEncontrado",
                     "strErro", "strEspanhol", "strFalhaLerInfo", "strInfo", "strIngles", "strLendoInfo",
                     "strNrSerie", "strNrSerieNaoLido", "strPortugues", "strSelecioneEquip",
                     "strSelecioneIdioma", "strVerFirmware"} +
             kEquipmentKeys},
        {"TfrmComponentes", {"strAtuador", "strDescricao", "strOutro", "strSensor", "strTipoComponente"}},
        {"TfrmEsquemaDesc", {"strEsquemaEletrico", "strModelo", "strMontadora", "strSistema"}},
        {"TfrmListas", {"strCodigo", "strDescricao", "strTerminal"}},
        {"JobReport",
         {"strCliente", "strCodigo", "strFalha", "strFalhas", "strInfo", "strModelo", "strMontadora", "strNadaMarcado",
          "strObservacoes", "strOficinaNaoGravada", "strPagina", "strPdfNaoGravado", "strPlaca", "strQuilometragem",
          "strSintomas", "strSistema", "strTelefone", "strTituloRelatorio", "strVeiculo", "strVerificacoes"}},
        {"TfrmCarac",
         {"strModoAjustes", "strModoAjustesTexto", "strModoAtuadores", "strModoAtuadoresTexto", "strModoContinuo",
          "strModoFalhas", "strModoFalhasTexto", "strModoVisualGraph", "strParametrosTexto", "strSistemaTestes"}},
        {"TfrmConectores", {}},
        {"TfrmDetalheComponente", {}},
        {"TfrmEsquemaEletrico", {}},
        {"TfrmSinais", {}},
        {"TfrmVideos", {}},
        {"MovieView", {}},
        {"FaultSearch",
         {"strBuscaAguarde", "strBuscaCancelar", "strBuscaCurta", "strBuscaFalha", "strBuscaFalhou",
          "strBuscaIndisponivel", "strBuscaMais", "strBuscaNada", "strBuscaParada", "strBuscaPreparando"}},
        {"DiagnosisHistoryDialog",
         {"strDataHora", "strMontadora", "strModelo", "strSistema", "strEquipamento", "strPorta", "strNrSerie",
          "strResultado", "strCarregado", "strCancelado", "strCargaNaoConcluida", "strFiltro", "strNenhumRegistro",
          "strHistoricoNaoGravado", "strHistoricoPostoDeLado", "strHistoricoIlegivel", "strCsvNaoGravado", "strErro"}},
    };
    // Returned by reference to the one static object, so iterators taken from separate calls, as
    // the tests below do with cbegin() and cend(), belong to the same hash. Returning a copy would
    // pair iterators of two different objects.
    return required;
}

// The tests change the language of the dispatcher that silDispatcher() hands out, and that setting
// outlives a single test. Setting it before and after keeps the result of a test independent of
// the order in which tests run.
class EmbeddedTranslationTest : public ::testing::Test
{
protected:
    void SetUp() override { silDispatcher().setLanguage("PT"); }
    // Runs also when an ASSERT has ended the test early, so a language set halfway through a loop
    // does not stay behind for other tests in the same process.
    void TearDown() override { silDispatcher().setLanguage("PT"); }
};

TEST_F(EmbeddedTranslationTest, EveryScreenHasATableThatParses)
{
    // The check returns a list of strings, and an empty list is the passing result.
    EXPECT_EQ(checkEmbeddedTranslationTables(), QStringList());
    const QStringList screens = embeddedTranslationScreens();
    // Compared as sets, since the order in which the screens are listed does not matter. The
    // comparison works both ways: a new screen has to be entered in requiredStrings() and a
    // removed one taken out.
    EXPECT_EQ(QSet<QString>(screens.begin(), screens.end()),
              QSet<QString>(requiredStrings().keyBegin(), requiredStrings().keyEnd()));
}

// For a screen with no required strings, such as TfrmVideos, the inner loop does nothing, but its
// captions and dialog rows are still checked.
TEST_F(EmbeddedTranslationTest, EachScreenHoldsTheStringsItAsksFor)
{
    for (auto it = requiredStrings().cbegin(); it != requiredStrings().cend(); ++it) {
        const auto data = embeddedTranslationTable(it.key());
        for (const QString& key : it.value()) {
            const TranslationRow* row = data->find(TranslationSection::Strings, key);
            // An ASSERT and not an EXPECT, because row is dereferenced right after. The first
            // missing key therefore ends the whole test, and later screens are not looked at in
            // that run.
            ASSERT_NE(row, nullptr) << it.key().toStdString() << " lacks " << key.toStdString();
            // Finding a row is not enough: its stored key must have the very spelling asked for,
            // so a row that find() reached under another spelling would fail here.
            EXPECT_EQ(row->key, key) << it.key().toStdString();
            // Indexes 0 to 2 hold the languages, and index 3 repeats the key.
            EXPECT_EQ(row->texts[3], key) << "identifier column of " << key.toStdString();
            EXPECT_FALSE(row->texts[kPortugueseColumn].isEmpty()) << key.toStdString();
        }
        // Captions need a text in Portuguese only. Other languages may be empty, as the
        // btnDiagnostico case further down expects for column 2.
        for (const TranslationRow& row : data->rows(TranslationSection::Captions))
            EXPECT_FALSE(row.texts[kPortugueseColumn].isEmpty()) << row.key.toStdString();
        // Each screen carries the same number of dialog rows, even one that asks for no strings.
        // Adding a dialog row means adding it to each table and raising this number.
        EXPECT_EQ(data->rows(TranslationSection::Dialogs).size(), 15u) << it.key().toStdString();
        for (const TranslationRow& row : data->rows(TranslationSection::Dialogs)) {
            // A dialog row has its own key as its first text and nothing in the two columns after
            // it, the opposite of a string row, which must fill all three.
            EXPECT_EQ(row.texts[0], row.key);
            EXPECT_TRUE(row.texts[1].isEmpty() && row.texts[2].isEmpty());
        }
    }
}

// Goes through the rows that the tables really hold, not the required list, so a string that no
// list above names is held to the same rule. In the Strings section no row is excepted: one empty
// text in columns 0 to 2 fails.
TEST_F(EmbeddedTranslationTest, EveryStringHasAllThreeLanguagesExceptWhereTheScreenLeavesOneEmpty)
{
    for (const QString& screen : embeddedTranslationScreens()) {
        for (const TranslationRow& row :
             embeddedTranslationTable(screen)->rows(TranslationSection::Strings)) {
            // Stops before index 3, which holds the key and not a language.
            for (int column = 0; column < 3; ++column)
                EXPECT_FALSE(row.texts[column].isEmpty())
                    << screen.toStdString() << " " << row.key.toStdString();
        }
    }
}

struct QuotedText
{
    // Part of the lookup, since one key can have different texts on different screens:
    // strMIRBELUSB in English is "Mirbel USB" on TfrmPrincipal and "Mirbel V2" on
    // TfrmOutrasOpcoes.
    const char* screen;
    const char* language;
    const char* key;
    QString text;
};

// One text carrying all three languages, expected unchanged whichever of them is set; the cases
// below ask for it under PT, EN and ES. Lines are parted by a carriage return alone.
const QString kIdioma = QStringLiteral("Selecione o idioma desejado.\rSeleccione el idioma deseado.\r"
                                       "Select the desired language.");

TEST_F(EmbeddedTranslationTest, QuotedTextsComeOutExactly)
{
    // Texts are compared character by character, so any change of wording, spelling or line break
    // in a table must be made here as well. A placeholder comes back unfilled, as the %s of
    // strArqNExiste shows; putting the file name in is left to the caller. The case with
    // strSelecioneCAN asks with a capital ending, where requiredStrings() has strSelecioneCan.
    const QuotedText cases[] = {
        {"TfrmPrincipal", "PT", "strSelecioneIdioma", kIdioma},
        {"TfrmPrincipal", "EN", "strSelecioneIdioma", kIdioma},
        {"TfrmOutrasOpcoes", "ES", "strSelecioneIdioma", kIdioma},
        {"TfrmPrincipal", "PT", "strSistemaNaoDisponivel",
         QString::fromUtf8("Este sistema não está disponível para seu equipamento!")},
        {"TfrmPrincipal", "EN", "strSistemaNaoDisponivel",
         QString::fromUtf8("Este sistema não esta disponível para seu equipamento!")},
        {"TfrmPrincipal", "ES", "strSistemaNaoDisponivel",
         QString::fromUtf8("Este sistema não esta disponível para seu equipamento!")},
        {"TfrmPrincipal", "EN", "strSelecioneCAN", "Selecione o adaptador CAN:"},
        {"TfrmPrincipal", "PT", "mb_BtnYes", "&Sim"},
        {"TfrmPrincipal", "EN", "mb_BtnYes", "&Yes"},
        {"TfrmPrincipal", "ES", "mb_BtnYes", "&Si"},
        {"TfrmPrincipal", "PT", "mb_BtnNo", QString::fromUtf8("&Não")},
        {"TfrmPrincipal", "EN", "mb_BtnCancel", "&Cancel"},
        {"TfrmPrincipal", "EN", "strMIRBELUSB", "Mirbel USB"},
        {"TfrmOutrasOpcoes", "EN", "strMIRBELUSB", "Mirbel V2"},
        {"TfrmPrincipal", "ES", "strPressioneReset",
         QString::fromUtf8("Por favor, pulse el botón de reinicio escáner.")},
        {"TfrmDownload", "EN", "strEquipNEncontrado",
         "Equipment not found.\r\r- Check if the scanner is\r  plugged to the computer\r  and restart the "
         "equipment."},
        {"TfrmOutrasOpcoes", "PT", "strEquipNEncontrado",
         QString::fromUtf8("Equipamento não localizado.\r\r- Verifique se o scanner está\r  conectado com o "
                           "computador\r  e reinicie o mesmo.")},
        {"TfrmDownload", "EN", "strSistemaNaoEncontrado",
         QString::fromUtf8("O sistema não foi encontrado. Por favor, atualize seu scanner!")},
        {"TfrmDownload", "PT", "strArqNExiste", "Arquivo inexistente:\r%s"},
        {"TfrmDownload", "EN", "strNenhumaPorta", "communications port not found."},
        {"TfrmDownload", "EN", "strAguardandoInicializacao", "Wainting for the initialization."},
        {"TfrmPrincipal", "PT", "strFalhaCarga",
         QString::fromUtf8("Falha desconhecida.\rReinicie o processo de carga do sistema.")},
        {"TfrmListas", "EN", "strCodigo", "Code"},
        {"TfrmComponentes", "EN", "strTipoComponente", "Kind of Component"},
        {"TfrmEsquemaDesc", "EN", "strMontadora", "Make"},
        {"TfrmOutrasOpcoes", "EN", "strNrSerieNaoLido", "Can't get the equipment serial number."},
    };
    for (const QuotedText& c : cases) {
        // TraduzChave is given no language, so it has to be set before the lookup.
        silDispatcher().setLanguage(c.language);
        const TranslationTable table(c.screen);
        EXPECT_EQ(TraduzChave(table, c.key), c.text) << c.screen << " " << c.language << " " << c.key;
    }
}

TEST_F(EmbeddedTranslationTest, TheAirbagWarningKeepsItsLines)
{
    // Built once, while the fixture's PT is in force, and used for all languages below. The
    // English check at the end thus also shows that a table already built follows a later change
    // of language.
    const TranslationTable table("TfrmPrincipal");
    for (const char* language : {"PT", "EN", "ES"}) {
        silDispatcher().setLanguage(language);
        const QString text = TraduzChave(table, "strMsgAirbag");
        // Ten carriage returns make eleven lines, and the count must be the same in each language.
        EXPECT_EQ(text.count(QChar(u'\r')), 10) << language;
        EXPECT_TRUE(text.contains("6Q0-909-605-A")) << language;
    }
    silDispatcher().setLanguage("EN");
    // The apostrophe is the typographic one, outside ASCII, hence fromUtf8; a plain ' would not
    // match.
    EXPECT_TRUE(TraduzChave(table, "strMsgAirbag").contains(QString::fromUtf8("can’t be repaired")));
}

TEST_F(EmbeddedTranslationTest, QuotedCaptionsAndUntranslatedControls)
{
    // A caption is addressed by column number, so these cases do not depend on the language set: 0
    // is Portuguese, 1 English and 2 Spanish, as in "Tools" and "Configuraciones" for btnTools.
    struct Cell
    {
        const char* screen;
        // May also be the name of the screen itself, as in the TfrmPrincipal case that expects
        // "Selector".
        const char* control;
        int column;
        QString text;
    };
    const Cell cases[] = {
        {"TfrmPrincipal", "btnTools", 1, "Tools"},
        {"TfrmPrincipal", "btnTools", 2, "Configuraciones"},
        {"TfrmPrincipal", "btnDiagnostico", 2, ""},
        {"TfrmPrincipal", "TfrmPrincipal", 1, "Selector"},
        {"TfrmPrincipal", "smbMontadora", 1, "Maker"},
        {"TfrmPrincipal", "btnSintomas", 1, "Syntom"},
        {"TfrmOutrasOpcoes", "smbNrSerie", 2, "Info. del Equipo"},
        {"TfrmOutrasOpcoes", "smbClose", 2, "Salir"},
        {"TfrmListas", "smbDetalhar", 1, "Detail"},
        {"TfrmEsquemaDesc", "smbVoltar", 1, "Back to List"},
        {"TfrmSinais", "smbAnterior", 1, "Prior"},
        {"TfrmConectores", "tabAdap", 1, "Adapter"},
        {"TfrmConectores", "tabMA2", 2, "MA2"},
        {"TfrmComponentes", "smbDetalhes", 0, "Detalhe"},
        {"TfrmDetalheComponente", "smbVoltar", 0, "Voltar p/ Lista"},
    };
    for (const Cell& c : cases) {
        const TranslationRow* row =
            embeddedTranslationTable(c.screen)->find(TranslationSection::Captions, c.control);
        // Tells a missing row from an empty text: btnDiagnostico must be found although its
        // Spanish caption is expected to be empty.
        ASSERT_NE(row, nullptr) << c.screen << " " << c.control;
        EXPECT_EQ(row->texts[c.column], c.text) << c.screen << " " << c.control;
    }
    const auto download = embeddedTranslationTable("TfrmDownload");
    // The screen's own name can be marked untranslated just like a control on it.
    EXPECT_TRUE(download->isUntranslated("TfrmDownload"));
    EXPECT_TRUE(download->isUntranslated("lblMsgUsuario"));
    EXPECT_TRUE(embeddedTranslationTable("TfrmPrincipal")->isUntranslated("lblEquipamento"));
    EXPECT_TRUE(embeddedTranslationTable("TfrmCarac")->isUntranslated("redCarac"));
}

TEST_F(EmbeddedTranslationTest, AScreenWithoutATableIsReported)
{
    // The error must come from building the table, before any key is looked up.
    EXPECT_THROW(TranslationTable("TfrmInexistente"), TranslationError);
    // Two requests for one screen must compare equal, so a repeated request yields the same table
    // and not a fresh one.
    EXPECT_EQ(embeddedTranslationTable("TfrmPrincipal"), embeddedTranslationTable("TfrmPrincipal"));
}

} // namespace
