#pragma once

#include "app/TrevikError.h"

#include <QString>

#include <cstdint>

namespace trevik {

// Raised by HexParaInt for a character that is no hexadecimal digit.
class ConversionError : public TrevikError
{
public:
    using TrevikError::TrevikError;
};

// Value of hexadecimal digits (most significant first) in 32 bits; only the last eight digits count.
int HexParaInt(QStringView hex);
// Exactly two upper-case hexadecimal digits.
QString ByteParaHex(std::uint8_t value);
// Decimal text padded on the left with "0" to at least width, the sign kept in front. Text that is no
// integer is reported to the user and taken as "0".
QString ZerosEsq(const QString& number, int width);
// Decimal text of value padded to exactly width, or "0" when it does not fit.
QString ZerosEsqInt(int value, int width);
// text with the first (case-sensitive) occurrence of find replaced.
QString SubstituiPrimeira(const QString& text, const QString& find, const QString& replacement);
// The part of text before the first "{", or all of it.
QString TextoAntesChave(const QString& text);

} // namespace trevik
