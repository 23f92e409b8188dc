#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace trevik {

class ProgramPaths;

// The key and offset that unscramble FLX programs. They belong to the installation, not to the code:
// whatever prepares the FLX files must use the same values.
struct FlxKey
{
    // K[1] to K[19] are chave[0] to chave[18].
    std::array<quint8, 19> chave{};
    quint8 deslocamento = 0;
};

// data/comum/flx.ini in the program folder.
QString flxKeyFile(const ProgramPaths& paths);

// Reads section "flx": "chave" as 38 hexadecimal digits and "deslocamento" as a decimal number from 0
// to 255. Throws FlxError naming the file when it is missing or a value is absent or malformed; the
// values themselves never appear in the message.
FlxKey readFlxKey(const QString& iniFile);

} // namespace trevik
