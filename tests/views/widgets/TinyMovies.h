#pragma once

#include <QByteArray>
#include <QRgb>

// Small hand-made Flash movies (uncompressed, SWF 8, stage 640 x 480) for the viewer's bad cases.
namespace trevik::test::movies {

inline QByteArray tag(int code, const QByteArray& body)
{
    QByteArray out;
    const int header = (code << 6) | 0x3F; // always the long form: any length
    out.append(char(header & 0xFF)).append(char(header >> 8));
    for (int i = 0; i < 4; ++i)
        out.append(char((body.size() >> (8 * i)) & 0xFF));
    return out + body;
}

// ActionPush of one string.
inline QByteArray push(const QByteArray& text)
{
    const QByteArray body = QByteArray(1, '\0') + text + QByteArray(1, '\0');
    return QByteArray(1, char(0x96)) + char(body.size() & 0xFF) + char(body.size() >> 8) + body;
}

// frames: the bodies of the root timeline's tags, each frame ended with ShowFrame.
inline QByteArray movie(double framesPerSecond, const QList<QByteArray>& frames, QRgb background)
{
    // RECT 0..12800 x 0..9600 twips in 15-bit fields: 5 + 60 bits.
    QByteArray rect(9, '\0');
    int bit = 0;
    auto put = [&](unsigned value, int bits) {
        for (int i = bits - 1; i >= 0; --i, ++bit)
            if ((value >> i) & 1)
                rect[bit / 8] = char(rect[bit / 8] | (0x80 >> (bit % 8)));
    };
    put(15, 5);
    for (unsigned v : {0u, 12800u, 0u, 9600u})
        put(v, 15);
    const int rate = int(framesPerSecond * 256);
    QByteArray body = rect + char(rate & 0xFF) + char(rate >> 8) + char(frames.size() & 0xFF) + char(frames.size() >> 8);
    body += tag(9, QByteArray() + char(qRed(background)) + char(qGreen(background)) + char(qBlue(background)));
    for (const QByteArray& frame : frames)
        body += frame + tag(1, {});
    body += QByteArray(2, '\0');
    QByteArray out = "FWS" + QByteArray(1, 8);
    const qsizetype length = body.size() + 8;
    for (int i = 0; i < 4; ++i)
        out.append(char((length >> (8 * i)) & 0xFF));
    return out + body;
}

// One frame, nothing but its background colour.
inline QByteArray still(QRgb background, double framesPerSecond)
{
    return movie(framesPerSecond, {QByteArray()}, background);
}

// A first frame whose script never ends.
inline QByteArray endlessScript()
{
    const QByteArray jumpToItself = QByteArray::fromHex("99" "0200" "fbff");
    return movie(12, {tag(12, jumpToItself + QByteArray(1, '\0'))}, qRgb(0, 0, 255));
}

// Doubles a string on every frame, for ever.
inline QByteArray endlessAllocation()
{
    const QByteArray start = push("s") + push("x") + QByteArray(1, 0x1D);
    const QByteArray doubling = push("s") + push("s") + QByteArray(1, 0x1C) + push("s") + QByteArray(1, 0x1C) +
                                QByteArray(1, 0x47) + QByteArray(1, 0x1D);
    const QByteArray again = QByteArray::fromHex("81" "0200" "0100") + QByteArray(1, 0x06); // gotoAndPlay(2)
    return movie(8, {tag(12, start + '\0'), tag(12, doubling + '\0'), tag(12, again + '\0')}, qRgb(0, 255, 0));
}

} // namespace trevik::test::movies
