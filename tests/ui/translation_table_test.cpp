/*
 * Checks the text format of the translation tables and the lookup on top of it.
 * TranslationTableData::parse() turns tab-separated bytes into rows by section, or throws a
 * TranslationError that names the file and the line. TraduzChave() then picks the text for the
 * table's language, falls back to Portuguese and at last to the key, and turns line marks into
 * carriage returns. Tests that look texts up set the shared dispatcher's language first, since the
 * result depends on it.
 */
#include "support/NamedCase.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationError.h"
#include "ui/TranslationTable.h"

#include <gtest/gtest.h>
#include <memory>

using namespace trevik;

namespace {

// Comments and blank lines may stand even before the line that names the columns. The bytes C2 A4
// are the line mark in UTF-8. A letter right after them that is also a hex digit is escaped as
// well, such as \x44 for "D", because the escape would otherwise swallow it.
const QByteArray kTable = QByteArrayLiteral(
    "# comment line\n"
    "section\tkey\tPT\tEN\tES\tID\n"
    "\n"
    "strings\tstrErro\tErro\tError\tError\tstrErro\n"
    "strings\tstrSelecioneCan\tSelecione o adaptador CAN:\tSelecione o adaptador CAN:\tSelecione o adaptador "
    "CAN:\tstrSelecioneCan\n"
    "strings\tstrSoPT\tSomente português\t\t\tstrSoPT\n"
    "strings\tstrDuasLinhas\tUm\xC2\xA4\x44ois\tOne\xC2\xA4Two\tUno\xC2\xA4\x44os\tstrDuasLinhas\n"
    "strings\tstrLinhaVazia\tA\xC2\xA4\xC2\xA4\x42\tA\xC2\xA4\xC2\xA4\x42\t\tstrLinhaVazia\n"
    "strings\tstrTermina\tFim\xC2\xA4\tEnd\xC2\xA4\t\tstrTermina\n"
    "strings\tstrRecuo\t- Verifique se o scanner est\xC3\xA1\xC2\xA4  conectado\t\t\tstrRecuo\n"
    "captions\tbtnTools\tFerramentas\tTools\tConfiguraciones\tbtnTools\n"
    "untranslated\tlblMsgUsuario\t\t\t\t\n");

std::shared_ptr<const TranslationTableData> parsed(const QByteArray& bytes)
{
    return std::make_shared<const TranslationTableData>(TranslationTableData::parse(bytes, "test.tsv"));
}

class TraduzChaveTest : public ::testing::Test
{
protected:
    void SetUp() override { silDispatcher().setLanguage("PT"); }
    void TearDown() override { silDispatcher().setLanguage("PT"); }

    // Built before SetUp() runs, so it has to follow the dispatcher to give Portuguese at the
    // start of each test.
    TranslationTable table{parsed(kTable), "TfrmTeste"};
};

struct KeyCase
{
    const char* language;
    const char* key;
    QString expected;
};

TEST_F(TraduzChaveTest, FollowsTheFourRules)
{
    // Each mark becomes one carriage return, so two in a row leave an empty line, one at the end
    // stays, and blanks after a mark are kept as indentation. In Spanish, strLinhaVazia first
    // falls back to Portuguese and then has its marks turned. Keys are found whatever their case,
    // as STRERRO shows.
    const KeyCase cases[] = {
        {"PT", "strErro", "Erro"},
        {"EN", "strErro", "Error"},
        {"ID", "strErro", "strErro"},
        {"ES", "strSoPT", QString::fromUtf8("Somente português")}, // empty cell: Portuguese
        {"EN", "strSoPT", QString::fromUtf8("Somente português")},
        {"EN", "strNaoExiste", "strNaoExiste"}, // no row: the key itself
        {"ES", "strDuasLinhas", "Uno\rDos"},
        {"PT", "strLinhaVazia", "A\r\rB"},
        {"ES", "strLinhaVazia", "A\r\rB"},
        {"EN", "strTermina", "End\r"},
        {"PT", "strRecuo", QString::fromUtf8("- Verifique se o scanner está\r  conectado")},
        {"PT", "STRERRO", "Erro"},
        {"EN", "strSelecioneCAN", "Selecione o adaptador CAN:"},
        {"PT", "btnTools", "btnTools"},                 // captions are not strings
        {"PT", "strSem\xC2\xA4Linha", "strSem\rLinha"}, // the key itself still loses its marks
    };
    for (const KeyCase& c : cases) {
        silDispatcher().setLanguage(c.language);
        EXPECT_EQ(TraduzChave(table, QString::fromUtf8(c.key)), c.expected) << c.language << " " << c.key;
    }
}

TEST_F(TraduzChaveTest, NoLineFeedIsEverAdded)
{
    silDispatcher().setLanguage("EN");
    EXPECT_FALSE(TraduzChave(table, "strDuasLinhas").contains(QChar(u'\n')));
}

struct BadTable
{
    const char* name;
    QByteArray bytes;
    // Counted from 1, with comments and blank lines included; 0 when no single line is at fault.
    int line;
    // A part of the message, not the whole of it.
    const char* reason;
};

class TranslationLoaderErrors : public ::testing::TestWithParam<BadTable>
{
};

TEST_P(TranslationLoaderErrors, NameTheFileAndTheLine)
{
    const BadTable& bad = GetParam();
    try {
        TranslationTableData::parse(bad.bytes, "TfrmTeste.tsv");
        // Reached only if parse() didn't throw.
        FAIL() << "parsed";
    } catch (const TranslationError& error) {
        EXPECT_EQ(error.fileName(), "TfrmTeste.tsv");
        EXPECT_EQ(error.line(), bad.line);
        EXPECT_TRUE(error.message().startsWith("TfrmTeste.tsv")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(bad.reason)) << error.message().toStdString();
    }
}

const QByteArray kHeader = "section\tkey\tPT\tEN\tES\tID\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationLoaderErrors,
    ::testing::Values(
        BadTable{"MissingColumn", kHeader + "strings\tstrErro\tErro\tError\tstrErro\n", 2,
                 "5 columns instead of 6"},
        BadTable{"ExtraColumn", kHeader + "strings\tstrErro\tErro\tError\tError\tstrErro\tx\n", 2,
                 "7 columns instead of 6"},
        BadTable{"HeaderWithoutES", "# c\nsection\tkey\tPT\tEN\tID\nstrings\tk\ta\tb\tk\n", 2,
                 "must name the columns"},
        BadTable{"NoHeader", "strings\tstrErro\tErro\tError\tError\tstrErro\n", 1, "must name the columns"},
        BadTable{"UnknownSection", kHeader + "\n\nstrngs\tstrErro\tErro\tError\tError\tstrErro\n", 4,
                 "unknown section \"strngs\""},
        BadTable{"EmptyKey", kHeader + "captions\t \tA\tB\tC\t\n", 2, "the key is empty"},
        BadTable{"DuplicateIgnoringCase",
                 kHeader + "strings\tstrSelecioneCan\ta\tb\tc\td\nstrings\tstrSelecioneCAN\ta\tb\tc\td\n", 3,
                 "already in line 2"},
        BadTable{"InvalidUtf8", kHeader + "strings\tstrErro\tErr\xC3\tError\tError\tstrErro\n", 2, "UTF-8"},
        BadTable{"Empty", "", 0, "no line names the columns"},
        BadTable{"OnlyComments", "# a\n# b\n", 0, "no line names the columns"}),
    test::CaseName());

TEST(TranslationLoader, AcceptsWindowsLineEndsByteOrderMarkAndALastLineWithoutEnd)
{
    // A byte order mark left in place would make the first column name differ from "section", and
    // a carriage return left at the line end would show up in the last column, checked below as
    // texts[3].
    const auto data = parsed("\xEF\xBB\xBFsection\tkey\tPT\tEN\tES\tID\r\n"
                             "strings\tstrErro\tErro\tError\t\tstrErro\r\n"
                             "captions\tbtnClose\tFechar\tClose\tCerrar\tbtnClose");
    const TranslationRow* row = data->find(TranslationSection::Strings, "strerro");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->texts[1], "Error");
    // The loader keeps an empty cell empty; falling back to Portuguese is left to the lookup.
    EXPECT_EQ(row->texts[2], "");
    EXPECT_EQ(row->texts[3], "strErro");
    ASSERT_NE(data->find(TranslationSection::Captions, "btnClose"), nullptr);
    EXPECT_EQ(data->find(TranslationSection::Captions, "btnClose")->texts[2], "Cerrar");
}

TEST(TranslationLoader, KeepsTheSameKeyApartInDifferentSections)
{
    // Keys must be unique within a section only, so this is not refused as a duplicate.
    const auto data = parsed(kHeader + "strings\tsmbVoltar\tA\tB\tC\tsmbVoltar\n"
                                       "captions\tsmbVoltar\tVoltar\tBack\tVolver\tsmbVoltar\n");
    EXPECT_EQ(data->find(TranslationSection::Strings, "smbVoltar")->texts[0], "A");
    EXPECT_EQ(data->find(TranslationSection::Captions, "smbVoltar")->texts[0], "Voltar");
    // Answers for the untranslated section alone; rows elsewhere with that key don't count.
    EXPECT_FALSE(data->isUntranslated("smbVoltar"));
}

TEST(TranslationLoader, AMissingFileIsReportedByName)
{
    try {
        TranslationTableData::load("/nonexistent/TfrmNada.tsv");
        FAIL() << "loaded";
    } catch (const TranslationError& error) {
        // The file was never read, so there is no line to name.
        EXPECT_EQ(error.line(), 0);
        EXPECT_TRUE(error.message().contains("/nonexistent/TfrmNada.tsv"));
    }
}

} // namespace
