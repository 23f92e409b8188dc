#pragma once

#include "loading/FlxKey.h"

#include <QByteArray>
#include <QString>

namespace trevik {

// The inverse of DecodificaFlx: the 65536 bytes of an FLX file whose image is image. Byte 0 is the
// key offset (the key then starts at K[1]). The image's last byte must be 0, as unscrambling always
// gives 0 there; throws FlxError otherwise or when the image is not 65536 bytes.
QByteArray CodificaFlx(const QByteArray& image, const FlxKey& chave);

// CRC-32 (the common polynomial) of bytes, as 8 upper-case hexadecimal digits: what check prints.
QString crc32Text(const QByteArray& bytes);

// The key setting's file text for a key ("[flx]" with "chave" and "deslocamento"), CRLF line ends.
QByteArray flxKeyIniText(const FlxKey& chave);

} // namespace trevik
