/*
 * Feeds CSV files to CatalogueImporter::import() and reads the database back to see what was
 * stored. Each test starts with a fresh catalogue file and an empty csv folder, and writeCsv()
 * names each file after its table. The tests hold the importer to all or nothing: either the rows
 * of all files go in and their number is returned, or an ImportError is thrown and the tables stay
 * empty.
 */
#include "catalogue/TvBdDezo.h"
#include "lib/CatalogueImporter.h"
#include "support/CatalogueTestFiles.h"
#include "support/FileHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class CatalogueImporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("catalogo.db"));
        csv = dir.filePath(QStringLiteral("csv"));
        QDir().mkpath(csv);
        test::writeCatalogue(file);
    }

    void writeCsv(const char* table, const QByteArray& text)
    {
        test::writeFile(csv + QLatin1Char('/') + QString::fromLatin1(table) + QStringLiteral(".csv"), text);
    }

    // Opens a connection of its own, so it counts what the import left in the file and not what an
    // unfinished transaction might show.
    int count(const char* table)
    {
        TvBdDezo db;
        db.connect(file);
        db.ExecutaSql(&db.ibqAux,
                      QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QString::fromLatin1(table)));
        return db.ibqAux.FieldByName(QStringLiteral("N")).AsInteger();
    }

    QTemporaryDir dir;
    QString file;
    QString csv;
};

TEST_F(CatalogueImporterTest, LoadsQuotedFieldsAndEmptyNumbersAsNull)
{
    // The lower-case column name must still match. A doubled quote inside a quoted field stands
    // for one quote, and a line break there belongs to the value, so these five text lines hold a
    // header and two rows.
    writeCsv("MONTADORAS", "codigo_montadora,NOME_MONTADORA,LIBERADO,SIS_EM_DESENV\r\n"
                           "1,\"Alfa, \"\"a primeira\"\"\",S,N\r\n"
                           "2,\"duas\r\nlinhas\",S,N\r\n");
    // The byte order mark is a literal of its own, because the C of CODIGO is a hex digit and
    // would be read as part of the last escape. This file ends its lines with a bare LF, the other
    // with CRLF.
    writeCsv("VISUALGRAPH", "\xEF\xBB\xBF"
                            "CODIGO_GRUPO_VISUALGRAPH,CODIGO_PARAMETRO,LIMITE_INFERIOR,LIMITE_SUPERIOR\n"
                            "1,2,,12.345\n"
                            "1,3,0,5000\n");
    // Two rows from each file; header lines are not counted.
    EXPECT_EQ(CatalogueImporter::import(file, csv), 4);

    TvBdDezo db;
    db.connect(file);
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM MONTADORAS ORDER BY CODIGO_MONTADORA"));
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("NOME_MONTADORA")).AsString(), "Alfa, \"a primeira\"");
    db.ibqAux.Next();
    EXPECT_EQ(db.ibqAux.FieldByName(QStringLiteral("NOME_MONTADORA")).AsString(), "duas\r\nlinhas");
    db.ExecutaSql(&db.ibqAux, QStringLiteral("SELECT * FROM VISUALGRAPH ORDER BY CODIGO_PARAMETRO"));
    // The row "1,2,,12.345" has nothing between its second and third comma, which must become null
    // and not 0.
    EXPECT_TRUE(db.ibqAux.FieldByName(QStringLiteral("LIMITE_INFERIOR")).IsNull());
    EXPECT_DOUBLE_EQ(db.ibqAux.FieldByName(QStringLiteral("LIMITE_SUPERIOR")).AsFloat(), 12.345);
}

TEST_F(CatalogueImporterTest, ABadRowNamesFileLineAndColumnAndImportsNothing)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* where;
        const char* cause;
    };
    const Case cases[] = {
        {"quote inside a field", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,ab\"c\",x\n",
         "SINTOMAS.csv, line 2, column 2", "quote"},
        {"text after a closing quote", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,\"ab\"c,x\n",
         "SINTOMAS.csv, line 2, column 2", "after the closing quote"},
        {"quote never closed", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,a,b\n2,\"open,x\n\n",
         "SINTOMAS.csv, line 5", "never closed"},
        {"unknown column", "ID_GRUPO_SINTOMAS,TITULO,TEXTO_SINTOMA\n1,a,b\n",
         "SINTOMAS.csv, line 1, column 2", "no column \"TITULO\""},
        {"too few fields", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,a,b\n2,a\n",
         "SINTOMAS.csv, line 3", "2 fields where the header has 3"},
        {"too many fields", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,a,b,c\n",
         "SINTOMAS.csv, line 2", "4 fields"},
        {"bad number", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,a,b\n\"doze\",a,b\n",
         "SINTOMAS.csv, line 3, column 1 (ID_GRUPO_SINTOMAS)", "not a whole number"},
        {"not UTF-8", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1,Inje\xe7\xe3o,b\n",
         "SINTOMAS.csv, line 2, column 2", "not UTF-8"},
        {"real in a whole-number column", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA,TEXTO_SINTOMA\n1.5,a,b\n",
         "SINTOMAS.csv, line 2, column 1", "not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good file earlier in the folder must be rolled back with the bad one.
        writeCsv("MODELOS", "CODIGO_MODELO,CODIGO_MONTADORA,NOME_MODELO,LIBERADO,SIS_EM_DESENV\n1,1,A,S,N\n");
        writeCsv("SINTOMAS", c.text);
        try {
            CatalogueImporter::import(file, csv);
            // Reached only when import() returned without throwing.
            ADD_FAILURE() << "imported";
        } catch (const ImportError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.where))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.cause))) << error.message().toStdString();
        }
        EXPECT_EQ(count("MODELOS"), 0);
        // Some cases have a good row "1,a,b" ahead of the bad line; it must not stay either.
        EXPECT_EQ(count("SINTOMAS"), 0);
    }
}

// One file whose name matches no table stops the whole import, so the good MONTADORAS row is not
// kept.
TEST_F(CatalogueImporterTest, AFileForNoTableIsRefused)
{
    writeCsv("MONTADORAS", "CODIGO_MONTADORA\n1\n");
    writeCsv("NO_SUCH_TABLE", "A\n1\n");
    EXPECT_THROW(CatalogueImporter::import(file, csv), ImportError);
    EXPECT_EQ(count("MONTADORAS"), 0);
}

} // namespace
} // namespace trevik
