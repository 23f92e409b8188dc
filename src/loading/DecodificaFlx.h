#pragma once

#include "loading/FlxKey.h"

#include <QByteArray>

namespace trevik {

// The size of a program image, and of the part of an FLX file that is read.
constexpr int kFlxImageSize = 65536;

// Unscrambles the first kFlxImageSize bytes of an FLX file into the image sent to the scanner. Byte 0
// is the start value s; the last image byte is always 0. Throws FlxError when the input is not
// kFlxImageSize bytes or s is below the key offset (the key position would start before K[1]).
QByteArray DecodificaFlx(const QByteArray& lidos, const FlxKey& chave);

} // namespace trevik
