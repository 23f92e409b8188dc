/*
 * Checks the conversion of INI file bytes to text and back, and the guess of a file's code page
 * from its first bytes. The Windows-1252 pair is tested first, with a full round trip, a table of
 * single characters and the characters it can't hold. Detection then takes raw bytes with and
 * without a byte-order mark, and the last test joins encodeIniText and decodeIniText for each page
 * it lists.
 */
#include "app/IniCodePage.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(IniCodePage, EveryWindows1252ByteSurvivesARoundTrip)
{
    QByteArray all;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(IniCodePage, Windows1252MapsTheHighBlockAsWindowsDoes)
{
    struct Case
    {
        uchar byte;
        char16_t character;
    };
    // 0x81 and 0x8D map to the control characters of the same number, which lets all 256 bytes
    // survive a round trip. From 0xA0 on, the rows have equal byte and character values.
    const Case cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x92, 0x2019},
        {0x96, 0x2013}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC7, 0x00C7}, {0xE3, 0x00E3}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(fromWindows1252(byte), QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(toWindows1252(QString(QChar(c.character))), byte) << int(c.byte);
    }
}

TEST(IniCodePage, CharactersOutsideWindows1252BecomeOneQuestionMarkEach)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("a\u0101b"), "a?b"},     // Latin a with macron
        {QStringLiteral("\u0080"), "?"},         // C1 control whose byte holds the euro sign
        {QStringLiteral("x\U0001F600y"), "x?y"}, // outside the BMP: one character
        {QString(QChar(0xD800)) + u'z', "?z"},   // lone surrogate
        {QStringLiteral("INJEÇÃO €"), "INJE\xC7\xC3O \x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
}

TEST(IniCodePage, DetectsTheByteOrderMark)
{
    EXPECT_EQ(detectIniCodePage("\xFF\xFE[\0"), IniCodePage::Utf16LeBom);
    EXPECT_EQ(detectIniCodePage("\xEF\xBB\xBF[a]"), IniCodePage::Utf8Bom);
    EXPECT_EQ(detectIniCodePage("\xEF\xBB[a]"), IniCodePage::Windows1252);
    EXPECT_EQ(detectIniCodePage(""), IniCodePage::Windows1252);
    // The explicit length keeps the NUL and the bracket after the mark in the view.
    EXPECT_EQ(detectIniCodePage(QByteArrayView("\xFE\xFF\0[", 4)), IniCodePage::Utf16BeBom);
}

TEST(IniCodePage, RecognisesUtf16WithoutAMarkByItsZeroBytes)
{
    struct Case
    {
        QByteArray bytes;
        IniCodePage page;
    };
    // The lengths are given because the literals hold NULs. Six bytes are three UTF-16 units:
    // zeros at odd offsets mean little-endian, zeros at even offsets big-endian.
    const Case cases[] = {
        {QByteArray("[\0a\0]\0", 6), IniCodePage::Utf16Le},
        {QByteArray("\0[\0a\0]", 6), IniCodePage::Utf16Be},
        {QByteArray("[\0a\0]", 5), IniCodePage::Unrecognised},      // odd length
        {QByteArray("[a\0\0]\0", 6), IniCodePage::Unrecognised},    // zeros out of step
        {QByteArray("[a]\r\nK=\xC7", 8), IniCodePage::Windows1252}, // no zero byte at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectIniCodePage(c.bytes), c.page) << c.bytes.toHex().toStdString();
}

TEST(IniCodePage, TextRoundTripsInEveryCodePage)
{
    const QString text = QStringLiteral("INJEÇÃO ação ¤ €");
    for (const IniCodePage page : {IniCodePage::Windows1252, IniCodePage::Utf8Bom, IniCodePage::Utf16LeBom,
                                   IniCodePage::Utf16Le, IniCodePage::Utf16BeBom, IniCodePage::Utf16Be})
        EXPECT_EQ(decodeIniText(encodeIniText(text, page), page), text) << int(page);
    // The expected bytes hold no FF FE although the page is the one with a mark: encodeIniText
    // encodes text only, so its caller has to put the mark in front.
    EXPECT_EQ(encodeIniText(u"Ç", IniCodePage::Utf16LeBom), QByteArray("\xC7\x00", 2));
    EXPECT_EQ(encodeIniText(u"Ç", IniCodePage::Utf8Bom), QByteArray("\xC3\x87"));
    EXPECT_EQ(encodeIniText(u"Ç", IniCodePage::Utf16BeBom), QByteArray("\x00\xC7", 2));
}

} // namespace
} // namespace trevik
