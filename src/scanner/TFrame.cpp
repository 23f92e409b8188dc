/*
 * Builds frames as hex text and turns them into wire bytes. The length counts the command and data
 * bytes, not itself or the checksum.
 */
#include "scanner/TFrame.h"

#include "ui/uConversoes.h"

namespace trevik {
namespace {

void appendHexBytes(QByteArray& out, const QString& hex)
{
    // An odd digit at the end is left out.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        out.append(char(HexParaInt(QStringView(hex).mid(i, 2))));
}

} // namespace

TFrame MontaFrame(const QString& comando, const QString& dados)
{
    const QString text = comando.trimmed() + dados.trimmed();
    const auto length = std::uint8_t(text.size() / 2);
    unsigned sum = length;
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        sum += unsigned(HexParaInt(QStringView(text).mid(i, 2)));
    // For command 80 without data the sum is 01 + 80 = 81 hex, so the checksum is FF7F. The outer
    // modulo turns 65536 into 0 when the sum is 0.
    const unsigned check = (65536u - sum % 65536u) % 65536u;
    TFrame frame;
    frame.QtdBytes = ByteParaHex(length);
    frame.Comando = comando;
    frame.Dados = dados;
    frame.CKS1 = ByteParaHex(std::uint8_t(check / 256));
    frame.CKS2 = ByteParaHex(std::uint8_t(check % 256));
    return frame;
}

QByteArray frameBytes(const TFrame& frame)
{
    QByteArray bytes;
    for (const QString* field : {&frame.QtdBytes, &frame.Comando, &frame.Dados, &frame.CKS1, &frame.CKS2})
        appendHexBytes(bytes, field->trimmed());
    return bytes;
}

QString spacedHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace trevik
