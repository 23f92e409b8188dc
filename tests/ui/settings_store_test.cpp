/*
 * Checks that settings pass from one TDezoFlx object to the next through an ini file, that values
 * outside the accepted set read as none, and that a refused save is held in memory and reported
 * once. The round trips read through a new object on the same path, because the object that saved
 * may answer from memory. The last test covers GetFabricante(), which turns the maker text of
 * another ini file into a number.
 */
#include "app/TNewIniFile.h"
#include "support/FileHelpers.h"
#include "ui/GetFabricante.h"
#include "ui/TDezoFlx.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trevik {
namespace {

class SettingsStoreTest : public ::testing::Test
{
protected:
    QString file() const { return dir.filePath("settings.ini"); }
    QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, NothingStoredReadsAsNone)
{
    const TDezoFlx store(file());
    EXPECT_EQ(store.GetIdiomaFlx(), QString());
    EXPECT_EQ(store.GetTipoEquipFlx(), TTipoEquip::NONE_EQUIP);
    EXPECT_EQ(store.GetUltPortaComunicacao(), 0);
    // Reading must not create the file.
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(SettingsStoreTest, LanguageCodesRoundTripAndOthersStoreNone)
{
    // Each case runs on the file the previous one left, so the empty result for "ID" also shows
    // that the stored "ES" was replaced.
    const struct
    {
        const char* saved;
        const char* read;
    } cases[] = {{"PT", "PT"}, {"EN", "EN"}, {"ES", "ES"}, {"ID", ""}, {"pt", ""}, {"", ""}};
    for (const auto& c : cases) {
        TDezoFlx(file()).SalvaIdioma(QString::fromLatin1(c.saved));
        // A fresh object stands for the next run.
        EXPECT_EQ(TDezoFlx(file()).GetIdiomaFlx(), QString::fromLatin1(c.read)) << c.saved;
    }
}

TEST_F(SettingsStoreTest, EquipmentTypeRoundTripsAndUnknownNumbersReadAsNone)
{
    TDezoFlx store(file());
    store.SalvaTipoEquip(TTipoEquip::MIRBELUSB);
    EXPECT_EQ(TDezoFlx(file()).GetTipoEquipFlx(), TTipoEquip::MIRBELUSB);

    // These go into the file past the store, yet the store that saved MIRBELUSB sees them: a get
    // goes back to the file.
    for (int stored : {9, 42, -1}) {
        TNewIniFile(file()).WriteInteger(QStringLiteral("Settings"), QStringLiteral("TipoEquip"), stored);
        EXPECT_EQ(store.GetTipoEquipFlx(), TTipoEquip::NONE_EQUIP) << stored;
    }
    TNewIniFile(file()).WriteString(QStringLiteral("Settings"), QStringLiteral("Idioma"), QStringLiteral("7"));
    EXPECT_EQ(store.GetIdiomaFlx(), QString());
}

TEST_F(SettingsStoreTest, LastPortKeepsOnlyPortNumbers)
{
    TDezoFlx store(file());
    // 1 to 255 are kept; 256 and -3 read as 0, the same as nothing stored.
    const struct
    {
        int saved;
        int read;
    } cases[] = {{5, 5}, {1, 1}, {255, 255}, {0, 0}, {256, 0}, {-3, 0}};
    for (const auto& c : cases) {
        store.SalvaUltPortaComunicacao(c.saved);
        EXPECT_EQ(TDezoFlx(file()).GetUltPortaComunicacao(), c.read) << c.saved;
    }
}

TEST_F(SettingsStoreTest, ARefusedSaveHoldsForThisRunAndIsReportedOnce)
{
    test::writeFile(file(), "[Settings]\r\nIdioma=1\r\n");
    QFile::setPermissions(file(), QFile::ReadOwner);
    TDezoFlx store(file());
    EXPECT_EQ(store.takeWriteFailure(), QString());
    store.SalvaIdioma("ES");
    store.SalvaUltPortaComunicacao(7);
    EXPECT_EQ(store.GetIdiomaFlx(), "ES");
    EXPECT_EQ(store.GetUltPortaComunicacao(), 7);
    // Two saves were refused, but one message waits, and taking it clears it.
    EXPECT_EQ(store.takeWriteFailure(), "Unable to write to " + file());
    EXPECT_EQ(store.takeWriteFailure(), QString());
    EXPECT_EQ(test::readFile(file()), "[Settings]\r\nIdioma=1\r\n");

    // Once the file takes writes again, what is saved is what is read.
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    store.SalvaIdioma("EN");
    EXPECT_EQ(TDezoFlx(file()).GetIdiomaFlx(), "EN");
    // This object still held "ES" from the refused save; the new save must replace that too.
    EXPECT_EQ(store.GetIdiomaFlx(), "EN");
}

TEST_F(SettingsStoreTest, ConfigFolderFromEnvironmentIsCreated)
{
    const QString folder = dir.filePath("cfg/trevik");
    qputenv("TREVIK_CONFIG_DIR", folder.toLocal8Bit());
    EXPECT_EQ(TDezoFlx::defaultSettingsFile(), folder + "/settings.ini");
    // The variable belongs to the whole process, so later tests would otherwise get this temporary
    // folder.
    qunsetenv("TREVIK_CONFIG_DIR");
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(GetFabricante, MakerTextComparedExactly)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("software.ini");
    EXPECT_EQ(GetFabricante(ini), 0); // no file
    // "dorvane" giving 0 instead of 1 shows that case counts in the value; "[Software]" and the
    // blanks around Wexlor don't matter.
    const struct
    {
        const char* contents;
        int maker;
    } cases[] = {
        {"[software]\r\nfabricante=Quelvar\r\n", 0}, {"[software]\r\nfabricante=Dorvane\r\n", 1},
        {"[software]\r\nfabricante=Wexlor\r\n", 2},  {"[software]\r\nfabricante=quelvar\r\n", 0},
        {"[software]\r\nfabricante=dorvane\r\n", 0}, {"[software]\r\nedicao=3\r\n", 0},
        {"[Software]\r\nFabricante= Wexlor \r\n", 2},
    };
    for (const auto& c : cases) {
        test::writeFile(ini, c.contents);
        EXPECT_EQ(GetFabricante(ini), c.maker) << c.contents;
    }
}

} // namespace
} // namespace trevik
