/*
 * Loads a program image in two stages: readFlxFile fetches the raw bytes and insists on a full
 * image, then readFlxImage unscrambles them with the given key.
 */
#include "loading/FlxFile.h"

#include "app/RegularFile.h"
#include "loading/DecodificaFlx.h"
#include "loading/FlxError.h"

#include <QFile>

namespace trevik {

QByteArray readFlxFile(const QString& path)
{
    QFile file;
    QString reason;
    if (!openRegularFile(file, path, &reason))
        throw FlxError(QStringLiteral("cannot open the FLX file %1: %2").arg(path, reason));
    // A short result can mean a failed read or a short file, so the error is checked before the
    // size; a longer file passes.
    const QByteArray bytes = file.read(kFlxImageSize);
    if (file.error() != QFileDevice::NoError)
        throw FlxError(QStringLiteral("cannot read the FLX file %1: %2").arg(path, file.errorString()));
    if (bytes.size() != kFlxImageSize)
        throw FlxError(QStringLiteral("the FLX file %1 has %2 bytes; a program needs %3")
                           .arg(path)
                           .arg(bytes.size())
                           .arg(kFlxImageSize));
    return bytes;
}

QByteArray readFlxImage(const QString& path, const FlxKey& chave)
{
    const QByteArray bytes = readFlxFile(path);
    try {
        // Only the decoding is inside the try: errors from readFlxFile already carry the path,
        // while DecodificaFlx receives bytes alone and cannot name the file.
        return DecodificaFlx(bytes, chave);
    } catch (const FlxError& failure) {
        throw FlxError(
            QStringLiteral("the FLX file %1 cannot be unscrambled: %2").arg(path, failure.message()));
    }
}

} // namespace trevik
