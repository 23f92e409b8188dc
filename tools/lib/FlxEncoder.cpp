/*
 * Turns a program image into the bytes of an FLX file with a repeating 19-byte key, and makes the
 * key setting's text and a checksum. The functions share no state.
 */
#include "lib/FlxEncoder.h"

#include "loading/DecodificaFlx.h"
#include "loading/FlxError.h"

namespace trevik {

QByteArray CodificaFlx(const QByteArray& image, const FlxKey& chave)
{
    if (image.size() != kFlxImageSize)
        throw FlxError(QStringLiteral("a program image has %1 bytes, not %2").arg(image.size()).arg(kFlxImageSize));
    if (image.back() != '\0')
        throw FlxError(QStringLiteral("the last byte of a program image must be 0: the scanner always gets 0 there"));
    const quint8 c = chave.deslocamento;
    QByteArray file(kFlxImageSize, '\0');
    file[0] = char(c);
    int p = 0;
    // Image byte j - 1 lands at j, so the image's last byte has no place, hence the check above. p
    // runs from 1 to 19 and starts over at j = 20. Sums wrap at 256: image 0x10, key 0x05 and
    // offset 0x20 give 0xF5.
    for (int j = 1; j < kFlxImageSize; ++j) {
        p = p == 19 ? 1 : p + 1;
        file[j] = char(quint8(image[j - 1]) + chave.chave[std::size_t(p - 1)] - c);
    }
    return file;
}

// For no bytes the start value and the final XOR cancel out, which gives 00000000.
QString crc32Text(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return QStringLiteral("%1").arg(crc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
}

QByteArray flxKeyIniText(const FlxKey& chave)
{
    QByteArray hex;
    for (const quint8 byte : chave.chave)
        hex += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    return "[flx]\r\nchave=" + hex + "\r\ndeslocamento=" + QByteArray::number(chave.deslocamento) + "\r\n";
}

} // namespace trevik
