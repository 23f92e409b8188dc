#include "app/ProgramPaths.h"
#include "catalogue/TvBdDezo.h"
#include "lib/DemoProgramFolder.h"
#include "loading/GravaInfoFalhas.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// Every INFO_FALHAS row as one text, in a fixed order.
QStringList rows(TvBdDezo& db, const QString& where)
{
    db.ExecutaSql(&db.ibqAux,
                  "SELECT ID_GRUPO_INFO, CODIGO_SISTEMA, CODIGO_FALHA_SCANNER, TEXTO_FALHA, ARQUIVO_FALHA "
                  "FROM INFO_FALHAS WHERE " +
                      where + " ORDER BY ID_GRUPO_INFO, CODIGO_SISTEMA, CODIGO_FALHA_SCANNER");
    QStringList found;
    forEachRow(db.ibqAux, [&found](const QuerySlot& row) {
        QStringList fields;
        for (const char* column :
             {"ID_GRUPO_INFO", "CODIGO_SISTEMA", "CODIGO_FALHA_SCANNER", "TEXTO_FALHA", "ARQUIVO_FALHA"})
            fields << row.FieldByName(column).AsString();
        found << fields.join('|');
    });
    return found;
}

class GravaInfoFalhasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DemoProgramFolder::write(m_dir.path());
        db.connect(ProgramPaths(m_dir.path()).catalogueFile());
    }

    QTemporaryDir m_dir;
    TvBdDezo db;
};

TEST_F(GravaInfoFalhasTest, StoresTheSystemsTextsByItsCodeAndKeepsEveryOtherRow)
{
    const QStringList before = rows(db, "1 = 1");
    GravaInfoFalhas(db, 101, 1001);
    // Twice, as two launches would: the copy is replaced, not doubled.
    GravaInfoFalhas(db, 101, 1001);
    // The catalogue is closed while the diagnostic program runs: only committed rows survive that.
    db.close();
    db.reopen();

    const QStringList copy = rows(db, "ID_GRUPO_INFO IS NULL AND CODIGO_SISTEMA = 1001");
    ASSERT_EQ(copy.size(), 5);
    EXPECT_TRUE(copy.at(0).startsWith("|1001|1|Verifique a alimentação"));
    EXPECT_TRUE(copy.at(0).endsWith("|falha_p0100.swf"));
    // The apostrophe of "d''água" is gone.
    EXPECT_TRUE(copy.at(2).contains("Sensor com dágua no conector")) << copy.at(2).toStdString();
    EXPECT_EQ(rows(db, "ID_GRUPO_INFO IS NOT NULL"), before);
}

TEST_F(GravaInfoFalhasTest, ASystemWithoutTextsUnderItsCodeChangesNothing)
{
    const QStringList before = rows(db, "1 = 1");
    // ABS keeps its texts in group 42, not under its code 1002.
    GravaInfoFalhas(db, 101, 1002);
    db.close();
    db.reopen();
    EXPECT_EQ(rows(db, "1 = 1"), before);
}

TEST_F(GravaInfoFalhasTest, AnErrorEndsItSilently)
{
    db.close();
    EXPECT_NO_THROW(GravaInfoFalhas(db, 101, 1001));
}

} // namespace
} // namespace trevik
