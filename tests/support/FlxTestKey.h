#pragma once

#include "loading/FlxKey.h"

#include <QByteArray>

namespace trevik::test {

// A key whose bytes differ from one another and an offset high enough that "+ c" wraps past 255.
inline FlxKey flxTestKey()
{
    return {{0x3C, 0xA7, 0x11, 0xF0, 0x5E, 0x82, 0x09, 0xD4, 0x6B, 0x27, 0xE9, 0x90, 0x4D, 0xB8, 0x02, 0x75,
             0xCE, 0x1A, 0xFF},
            0xC8};
}

// The same key as the installation setting file holds it.
inline QByteArray flxTestKeyIni()
{
    return "[flx]\r\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\r\ndeslocamento=200\r\n";
}

} // namespace trevik::test
