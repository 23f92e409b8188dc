/*
 * Reverses a repeating-key subtraction cipher over a fixed-size buffer, with the first input byte
 * choosing where in the key to begin.
 */
#include "loading/DecodificaFlx.h"

#include "loading/FlxError.h"

namespace trevik {

QByteArray DecodificaFlx(const QByteArray& lidos, const FlxKey& chave)
{
    if (lidos.size() != kFlxImageSize)
        throw FlxError(QStringLiteral("an FLX program needs %1 bytes, %2 were given")
                           .arg(kFlxImageSize)
                           .arg(lidos.size()));
    const int c = chave.deslocamento;
    const int s = quint8(lidos[0]);
    if (s < c)
        throw FlxError(QStringLiteral("the FLX start value %1 is below the key offset").arg(s));

    const int keySize = int(chave.chave.size());
    QByteArray image(kFlxImageSize, '\0');
    // With s = 10 and c = 7, p starts at 3 and the first data byte uses K[4]; past the last key
    // byte it wraps to K[1].
    int p = s - c;
    for (int j = 1; j < kFlxImageSize; ++j) {
        if (++p > keySize)
            p = 1;
        // The result wraps modulo 256: 5 - 10 + 3 gives 254.
        image[j - 1] = char(quint8(quint8(lidos[j]) - chave.chave[p - 1] + c));
    }
    return image;
}

} // namespace trevik
