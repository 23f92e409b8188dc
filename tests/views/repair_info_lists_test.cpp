/*
 * Checks the rows that the repair lists read from a small catalogue database. SetUp writes a new
 * catalogue for each test and connects db to it; the tests pass that connection, with a selection
 * from repairSelection, to the read functions and compare order, texts and counts. Null texts are
 * expected as empty strings, and a model without an association as an empty fault list. Two tests
 * change the database first, one to add symptoms and one to drop a table.
 */
#include "RepairCatalogue.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/TvBdDezo.h"
#include "views/RepairInfoLists.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik::test {
namespace {

class RepairInfoListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeRepairCatalogue(file);
        db.connect(file);
    }

    // Gives one text per fault in the order read, such as "5:P0100", so a single comparison covers
    // both choice and order; a null PC code leaves "8:".
    QStringList faultCodes(int modelo, int idioma = 1)
    {
        QStringList codes;
        for (const TFalha& f : readFaults(db, repairSelection(modelo), idioma))
            codes << QString::number(f.Cod) + ":" + f.CodPC;
        return codes;
    }

    // The order of these members matters: file is built from dir, and db, destroyed first, is gone
    // before the folder is removed.
    QTemporaryDir dir;
    QString file = dir.filePath("catalogo.db");
    TvBdDezo db;
};

TEST_F(RepairInfoListsTest, FaultGroupsFollowTheAssociation)
{
    struct Case
    {
        const char* name;
        int modelo;
        QStringList codes;
    };
    const Case cases[] = {
        // u = 0: the own group alone, by PC code; the null PC code sorts first and reads as "".
        {"own group", 1, {"8:", "5:P0100", "7:P0300"}},
        // u = 1: the generic group first, then the own one; the same PC code appears in both.
        {"generic group too", 2, {"1:P0100", "2:P0115", "8:", "5:P0100", "7:P0300"}},
        // Null groups read as 0: group 0 has no faults.
        {"null association", 3, {}},
        {"no association", 99, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faultCodes(c.modelo), c.codes) << c.name;
}

TEST_F(RepairInfoListsTest, FaultTitlesComeInTheCatalogueLanguageOrInPortuguese)
{
    const TListaFalhas en = readFaults(db, repairSelection(1), catalogueLanguageCode("EN"));
    // Four faults against three in Portuguese: the one titled in English alone joins the list.
    // ASSERT stops the test on a wrong count, before at() can reach past the end.
    ASSERT_EQ(en.size(), 4);
    EXPECT_EQ(en.at(2).Titulo, "Misfire detected");
    EXPECT_EQ(en.at(1).Titulo, "Fluxo de ar (grupo 12)") << "no English title: the Portuguese one";
    EXPECT_EQ(en.at(3).Titulo, "Only in English");
    EXPECT_EQ(faultCodes(1, 1), QStringList({"8:", "5:P0100", "7:P0300"}))
        << "no title in PT nor in the language";
    // Lower-case letters are accepted, and ID gets the same code as PT.
    EXPECT_EQ(catalogueLanguageCode("PT"), 1);
    EXPECT_EQ(catalogueLanguageCode("ES"), 2);
    EXPECT_EQ(catalogueLanguageCode("en"), 3);
    EXPECT_EQ(catalogueLanguageCode("ID"), 1);
}

TEST_F(RepairInfoListsTest, FaultDescriptionsComeFromTheSystemsInformationGroup)
{
    const TListaFalhas falhas = readFaults(db, repairSelection(2), 1);
    // Model 2 reads the generic group first, so the indexes stand for faults 1, 2, 8, 5 and 7:
    // at(2) is the one with the null PC code and at(4) is P0300.
    ASSERT_EQ(falhas.size(), 5);
    EXPECT_EQ(falhas.at(0).Titulo, QString::fromUtf8("Fluxo de ar (genérico)"));
    EXPECT_TRUE(falhas.at(0).Texto.isEmpty()) << "its row belongs to another information group";
    EXPECT_TRUE(falhas.at(2).Titulo.isEmpty()) << "a null title reads as empty";
    EXPECT_EQ(falhas.at(3).Texto, "Meça o sinal.");
    EXPECT_TRUE(falhas.at(3).Imagem.isEmpty());
    EXPECT_EQ(falhas.at(4).Texto, QString::fromUtf8("Verifique as velas.¤Compare a compressão."));
    EXPECT_EQ(falhas.at(4).Imagem, "falha_p0300.swf")
        << "a second description row neither wins nor repeats the fault";
}

TEST_F(RepairInfoListsTest, SymptomsComeInTitleOrder)
{
    const TListaSintomas sintomas = readSymptoms(db, repairSelection().Sistema);
    ASSERT_EQ(sintomas.size(), 2);
    EXPECT_EQ(sintomas.at(0).Titulo, "CONSUMO ELEVADO");
    EXPECT_TRUE(sintomas.at(0).Texto.isEmpty());
    EXPECT_EQ(sintomas.at(1).Texto, "Verifique a bomba.");
}

TEST_F(RepairInfoListsTest, SymptomTitlesSortAsTheShopReadsThem)
{
    // By character code these would come as MARCHA LENTA, Zumbido, aceleração, élan fraco:
    // capitals before small letters, and é after z. The order expected below needs a comparison
    // that lets neither decide.
    db.ExecutaSql(
        &db.qry,
        QStringLiteral("INSERT INTO SINTOMAS VALUES (9052, 'Zumbido', NULL), (9052, 'élan fraco', NULL), "
                       "(9052, 'MARCHA LENTA', NULL), (9052, 'aceleração', NULL)"),
        {});
    TSistema sistema = repairSelection().Sistema;
    // Pointing a copy of the system at group 9052 keeps the catalogue's other symptoms out of the
    // list.
    sistema.id_grupo_sintomas = 9052;
    QStringList titles;
    for (const TSintoma& s : readSymptoms(db, sistema))
        titles << s.Titulo;
    EXPECT_EQ(titles, QStringList({"aceleração", "élan fraco", "MARCHA LENTA", "Zumbido"}))
        << "case and accents do not put a title after Z";
}

TEST_F(RepairInfoListsTest, VerificationsCarryTheSignalsOfTheSystemsOwnCode)
{
    const TListaVerificacoes v = readVerifications(db, repairSelection().Sistema);
    ASSERT_EQ(v.size(), 3);
    // Equal titles keep the catalogue's order.
    EXPECT_EQ(v.at(0).Titulo, QString::fromUtf8("ROTAÇÃO"));
    EXPECT_EQ(v.at(0).Video, "video.swf");
    EXPECT_EQ(v.at(0).Texto_Video, QString::fromUtf8("Texto do vídeo"));
    ASSERT_EQ(v.at(0).Sinais.size(), 3);
    EXPECT_EQ(v.at(0).Sinais.at(0).Texto, "terceiro") << "signals in catalogue order, not sorted";
    EXPECT_EQ(v.at(0).Sinais.at(2).Imagem, "s2.swf");
    EXPECT_EQ(v.at(1).Imagem, "v3.swf");
    EXPECT_TRUE(v.at(1).Texto.isEmpty());
    EXPECT_TRUE(v.at(1).Video.isEmpty());
    EXPECT_EQ(v.at(2).Titulo, "SONDA");
    EXPECT_TRUE(v.at(2).Sinais.isEmpty()) << "rows of another system code or under the group do not count";
}

TEST_F(RepairInfoListsTest, TerminalsKeepTheCatalogueOrder)
{
    const TListaTerminais t = readTerminals(db, repairSelection().Sistema);
    ASSERT_EQ(t.size(), 3);
    // Pin 15 stands before pin 1: sorting by number or as text would turn these two round.
    EXPECT_EQ(t.at(0).Pino, "15");
    EXPECT_EQ(t.at(0).Sinal.Imagem, "term_15.swf");
    EXPECT_EQ(t.at(1).Pino, "1");
    EXPECT_TRUE(t.at(1).Sinal.Imagem.isEmpty());
    EXPECT_TRUE(t.at(2).Pino.isEmpty() && t.at(2).Descricao.isEmpty()) << "nulls read as empty texts";
}

TEST_F(RepairInfoListsTest, AMissingTableRaisesTheEnginesError)
{
    // Just the signals table goes, so the error arises while signals are read and must leave
    // readVerifications instead of yielding verifications without signals.
    db.ExecutaSql(&db.ibqAux3, "DROP TABLE VERIFICACOES_SINAIS");
    try {
        readVerifications(db, repairSelection().Sistema);
        // FAIL returns from the test without throwing, so the catch below does not see it.
        FAIL() << "no error";
    } catch (const TrevikError& error) {
        EXPECT_TRUE(error.message().contains("VERIFICACOES_SINAIS")) << error.message().toStdString();
    }
}

} // namespace
} // namespace trevik::test
