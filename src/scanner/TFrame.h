#pragma once

#include <QByteArray>
#include <QString>

namespace trevik {

// A frame as hex text, two digits a byte. All fields empty means nothing was received.
struct TFrame
{
    QString QtdBytes;
    QString Comando;
    QString Dados;
    QString CKS1;
    QString CKS2;

    bool operator==(const TFrame&) const = default;
};

// A complete frame for a command and its data (hex text): length and 16-bit two's-complement checksum
// over the trimmed texts; Comando and Dados kept as passed. Throws ConversionError on bad hex.
TFrame MontaFrame(const QString& comando, const QString& dados);

// The wire bytes: length, command, data, checksum. Throws ConversionError on bad hex.
QByteArray frameBytes(const TFrame& frame);

// Every byte of a frame or a byte string as "01 80 FF 7F" (logs, tools).
QString spacedHex(const QByteArray& bytes);

} // namespace trevik
