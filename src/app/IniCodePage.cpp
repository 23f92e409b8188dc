/*
 * Works out how an INI file's bytes are encoded and converts text to and from that encoding.
 * detectIniCodePage picks the code page from the bytes, and the other code page functions branch
 * on that value, so detection comes first. Encoding adds no byte-order mark; its bytes and length
 * come from byteOrderMark. UTF-8 goes through Qt, while Windows-1252 and UTF-16 are converted here
 * unit by unit.
 */
#include "app/IniCodePage.h"

#include <array>

namespace trevik {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeBom[] = "\xFF\xFE";
constexpr char kUtf16BeBom[] = "\xFE\xFF";

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80 to 0x9F come from the table index: 0x20AC at index 0 becomes 0x80 and 0x0178 at index
// 31 becomes 0x9F. A unit found nowhere, 0x0080 among them, becomes "?".
char windows1252Byte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// True when every byte at an even (odd) offset is zero: ASCII text stored as UTF-16 without its mark.
bool zeroAtEveryOther(QByteArrayView bytes, qsizetype first)
{
    // An odd length cannot be whole UTF-16 units, and the size check keeps empty input from
    // passing with nothing examined.
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return false;
    for (qsizetype i = first; i < bytes.size(); i += 2) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

} // namespace

IniCodePage detectIniCodePage(QByteArrayView fileBytes)
{
    // The marks are tested before the zero bytes, because marked UTF-16 text usually holds zeros
    // too.
    if (fileBytes.startsWith(QByteArrayView(kUtf16LeBom)))
        return IniCodePage::Utf16LeBom;
    if (fileBytes.startsWith(QByteArrayView(kUtf16BeBom)))
        return IniCodePage::Utf16BeBom;
    if (fileBytes.startsWith(QByteArrayView(kUtf8Bom)))
        return IniCodePage::Utf8Bom;
    if (!fileBytes.contains('\0'))
        return IniCodePage::Windows1252;
    // ASCII "A=" is 41 00 3D 00 in little-endian order, with zeros at offsets 1 and 3; big-endian
    // puts them at 0 and 2.
    if (zeroAtEveryOther(fileBytes, 1))
        return IniCodePage::Utf16Le;
    if (zeroAtEveryOther(fileBytes, 0))
        return IniCodePage::Utf16Be;
    return IniCodePage::Unrecognised;
}

QByteArray byteOrderMark(IniCodePage codePage)
{
    switch (codePage) {
    case IniCodePage::Utf8Bom:
        return kUtf8Bom;
    case IniCodePage::Utf16LeBom:
        return kUtf16LeBom;
    case IniCodePage::Utf16BeBom:
        return kUtf16BeBom;
    default:
        break;
    }
    return {};
}

int codeUnitSize(IniCodePage codePage)
{
    switch (codePage) {
    case IniCodePage::Utf16LeBom:
    case IniCodePage::Utf16Le:
    case IniCodePage::Utf16BeBom:
    case IniCodePage::Utf16Be:
        return 2;
    default:
        return 1;
    }
}

bool isBigEndian(IniCodePage codePage)
{
    return codePage == IniCodePage::Utf16BeBom || codePage == IniCodePage::Utf16Be;
}

QString decodeIniText(QByteArrayView bytes, IniCodePage codePage)
{
    if (codePage == IniCodePage::Utf8Bom)
        return QString::fromUtf8(bytes);
    if (codeUnitSize(codePage) == 1)
        return fromWindows1252(bytes);
    // Decoded unit by unit so that lone surrogates stay as they are; a dangling odd byte is no character.
    const int low = isBigEndian(codePage) ? 1 : 0;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    // Little-endian AC 20 has low = 0 and gives 0xAC | 0x20 << 8 = 0x20AC; big-endian 20 AC has
    // low = 1 and gives the same. The uchar casts stop bytes from 0x80 up from being
    // sign-extended.
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(static_cast<char16_t>(static_cast<uchar>(bytes[2 * i + low]) |
                                             static_cast<uchar>(bytes[2 * i + 1 - low]) << 8));
    return text;
}

QByteArray encodeIniText(QStringView text, IniCodePage codePage)
{
    if (codePage == IniCodePage::Utf8Bom)
        return text.toUtf8();
    if (codeUnitSize(codePage) == 1)
        return toWindows1252(text);
    const int low = isBigEndian(codePage) ? 1 : 0;
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        out[2 * i + low] = static_cast<char>(unit & 0xFF);
        out[2 * i + 1 - low] = static_cast<char>(unit >> 8);
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<uchar>(bytes[i]);
        out[i] = QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A character outside the BMP is one "?", not two.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // For a skipped pair, unit is still the high surrogate, which the table lacks, so one "?"
        // stands for both halves.
        bytes.append(windows1252Byte(unit.unicode()));
    }
    return bytes;
}

} // namespace trevik
