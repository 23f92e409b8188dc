#pragma once

#include "loading/FlxKey.h"

#include <QByteArray>
#include <QString>

namespace trevik {

// The first kFlxImageSize bytes of an FLX file; the rest of the file is never read. Throws FlxError
// naming the file when it cannot be opened or is shorter.
QByteArray readFlxFile(const QString& path);

// The image an FLX file holds: readFlxFile, then DecodificaFlx; every error names the file.
QByteArray readFlxImage(const QString& path, const FlxKey& chave);

} // namespace trevik
