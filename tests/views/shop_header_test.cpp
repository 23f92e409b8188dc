/*
 * Checks how the shop's name, address and phone are kept in the settings file. Writing tidies the
 * fields and stores them beside the other settings; reading gives back the same header, or an
 * empty one if a field is damaged. Each test has its own temporary folder, so it starts with
 * nothing stored.
 */
#include "app/IniWriteError.h"
#include "support/FileHelpers.h"
#include "support/NamedCase.h"
#include "ui/TDezoFlx.h"
#include "views/ShopHeader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class ShopHeaderTest : public ::testing::Test
{
protected:
    QString file() const { return dir.filePath("settings.ini"); }
    // Must stay above settings, whose initialiser calls file() and so needs the folder to exist
    // already.
    QTemporaryDir dir;
    TDezoFlx settings{file()};
};

TEST_F(ShopHeaderTest, WhatIsWrittenIsReadBackWithAnyLetterAndTheAddressLines)
{
    EXPECT_TRUE(ShopHeader::read(settings).isEmpty()) << "nothing stored yet";
    const ShopHeader header{QString::fromUtf8("Auto Elétrica Zé & Filhos ✓ 😀"),
                            QString::fromUtf8("Rua São João, 12\nCentro – Curitiba/PR"),
                            "+55 (41) 3333-4444"};
    header.write(settings);
    // A second TDezoFlx on the same path shows that the header reached the file and not just the
    // memory of settings.
    EXPECT_EQ(ShopHeader::read(TDezoFlx(file())), header);
    // A byte-order mark at the start of a field is one of its letters, not a mark to drop.
    const ShopHeader marked{QString(QChar(0xfeff)) + "Oficina", {}, {}};
    marked.write(settings);
    EXPECT_EQ(ShopHeader::read(settings), marked);
    header.write(settings);
    // The other settings live beside it, untouched.
    settings.SalvaIdioma("ES");
    EXPECT_EQ(ShopHeader::read(settings), header);
    EXPECT_EQ(settings.GetIdiomaFlx(), "ES");
}

TEST_F(ShopHeaderTest, WritingTidiesTheFields)
{
    // Blanks and breaks at the ends go, CR LF becomes LF in the address, and the control character
    // \x01 is dropped.
    ShopHeader typed{"  Oficina\tdo\nPaulo  ", "\r\nRua A\r\nSala 2\x01  ", QString(200, QLatin1Char('9'))};
    typed.write(settings);
    const ShopHeader stored = ShopHeader::read(settings);
    EXPECT_EQ(stored.name, "Oficina do Paulo") << "one line: its breaks and tabs become blanks";
    EXPECT_EQ(stored.address, "Rua A\nSala 2");
    EXPECT_EQ(stored.phone.size(), ShopHeader::kMaxPhone);
    // A cut never leaves half of a letter outside the basic plane.
    const QString face = QString::fromUtf8("😀"); // two UTF-16 units
    const ShopHeader faces{"a" + face.repeated(ShopHeader::kMaxName), {}, {}};
    // With a limit of 10, say, "a" and four faces take 9 units; a fifth would need 11, so the text
    // ends one unit short of the limit.
    EXPECT_EQ(faces.tidied().name, "a" + face.repeated(ShopHeader::kMaxName / 2 - 1));
}

struct DamagedCase
{
    const char* name;
    // Follows a sound name and address in the same section, so the phone alone is damaged. Raw
    // bytes let a case hold text that is not UTF-8.
    QByteArray section;
};

class DamagedShopHeaderTest : public ShopHeaderTest, public ::testing::WithParamInterface<DamagedCase>
{
};

// Whatever is wrong with one field, the header starts empty: never a name without its address.
TEST_P(DamagedShopHeaderTest, StartsAsIfItWereEmpty)
{
    test::writeFile(file(),
                    "[Settings]\r\nIdioma=2\r\n[Oficina]\r\nNome=Oficina%20Boa\r\nEndereco=Rua%20A\r\n" +
                        GetParam().section);
    EXPECT_TRUE(ShopHeader::read(settings).isEmpty());
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN") << "the rest of the store reads as before";
}

// In %C3%28 the first byte opens a two-byte letter that the second cannot finish. %0A is refused
// here although an address may hold a line break. Writing cuts a long phone, but reading 61 digits
// rejects the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedShopHeaderTest,
    ::testing::Values(DamagedCase{"text as typed, not encoded", "Telefone=(41) 3333\r\n"},
                      DamagedCase{"letters of the file's code page", "Telefone=Jo\xe3o\r\n"},
                      DamagedCase{"bytes that are not UTF-8", "Telefone=%C3%28\r\n"},
                      DamagedCase{"a cut escape", "Telefone=12%3\r\n"},
                      DamagedCase{"a control character", "Telefone=12%07\r\n"},
                      DamagedCase{"a line break in a one-line field", "Telefone=12%0A34\r\n"},
                      DamagedCase{"a field too long", "Telefone=" + QByteArray(61, '9') + "\r\n"}),
    test::CaseName());

TEST_F(ShopHeaderTest, AStoreThatCannotBeWrittenThrowsAndKeepsWhatItHad)
{
    const ShopHeader first{"Oficina", "Rua A", "1234"};
    first.write(settings);
    const QByteArray before = test::readFile(file());
    // Writing here throws, while reading gives an empty header without an error.
    TDezoFlx elsewhere(dir.filePath("missing/folder/settings.ini")); // the INI engine creates no folders
    EXPECT_THROW(ShopHeader({"Outra", "", ""}).write(elsewhere), IniWriteError);
    EXPECT_TRUE(ShopHeader::read(elsewhere).isEmpty());
    EXPECT_EQ(test::readFile(file()), before);
}

} // namespace
} // namespace trevik
