/*
 * Small text conversions that share no state: hexadecimal digits, zero padding and simple cuts and
 * replacements. Unusable input is met in different ways: HexParaInt throws, ZerosEsq reports an
 * error and goes on with 0, and ZerosEsqInt quietly returns 0 for a value wider than asked.
 */
#include "ui/uConversoes.h"

#include "ui/GeneralErrorReport.h"

#include <cstdint>

namespace trevik {
namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// "-"? digits, in 32 bits, nothing else: the texts the program pads are integers it formatted itself.
bool isDecimalInteger(const QString& text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == start)
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        // isDigit accepts the decimal digits of other scripts too; the upper bound leaves only 0
        // to 9.
        if (!text.at(i).isDigit() || text.at(i).unicode() > u'9')
            return false;
    }
    bool fits = false;
    // Only the range matters here: 2147483648 passes the digit loop but does not fit.
    text.toInt(&fits);
    return fits;
}

} // namespace

int HexParaInt(QStringView hex)
{
    std::uint32_t value = 0;
    for (const QChar c : hex) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            throw ConversionError(QStringLiteral("Illegal character in hex string"));
        // Each digit moves the earlier ones up four bits and a ninth pushes the first one out, so
        // 100000001 gives 1. The unsigned type keeps the shift defined; FFFFFFFF turns into -1 in
        // the final cast.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(value);
}

QString ByteParaHex(std::uint8_t value)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    const QChar pair[2] = {QChar(kDigits[value >> 4]), QChar(kDigits[value & 0x0F])};
    return QString(pair, 2);
}

QString ZerosEsq(const QString& number, int width)
{
    QString digits = number;
    bool negative = false;
    if (!isDecimalInteger(number)) {
        reportGeneralError(QStringLiteral("O número enviado para a função ZerosEsq não é inteiro"));
        digits = QStringLiteral("0");
    } else if (number.startsWith(QLatin1Char('-'))) {
        // The sign is set aside and not counted in width: -5 with width 3 gives -005.
        negative = true;
        digits.remove(0, 1);
    }
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), QLatin1Char('0')));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString ZerosEsqInt(int value, int width)
{
    const QString text = QString::number(value);
    // With width 3, 7 gives 007 but 1234 gives a single 0, not a cut number.
    if (text.size() > width)
        return QStringLiteral("0");
    return text.rightJustified(width, QLatin1Char('0'));
}

QString SubstituiPrimeira(const QString& text, const QString& find, const QString& replacement)
{
    const qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive);
    // indexOf finds an empty text at position 0, so without the isEmpty check the replacement
    // would be put in front of the text.
    if (find.isEmpty() || at < 0)
        return text;
    QString result = text;
    return result.replace(at, find.size(), replacement);
}

QString TextoAntesChave(const QString& text)
{
    const qsizetype brace = text.indexOf(QLatin1Char('{'));
    return brace < 0 ? text : text.left(brace);
}

} // namespace trevik
