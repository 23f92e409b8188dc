/*
 * Turns the installation's ini setting into an FlxKey, checking the form of each value before it
 * is stored. Both values come through readValue, and every complaint made here leaves through fail
 * as an FlxError, so a caller never receives a partly filled key.
 */
#include "loading/FlxKey.h"

#include "app/ProgramPaths.h"
#include "app/TNewIniFile.h"
#include "loading/FlxError.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace trevik {
namespace {

const QString kSection = QStringLiteral("flx");

[[noreturn]] void fail(const QString& iniFile, const QString& what)
{
    throw FlxError(QStringLiteral("FLX key setting %1: %2").arg(iniFile, what));
}

QString readValue(const TNewIniFile& ini, const QString& key)
{
    // With an empty default, an absent key and an empty value look the same, and both are refused.
    const QString value = ini.ReadString(kSection, key, QString());
    if (value.isEmpty())
        fail(ini.FileName(), QStringLiteral("no \"%1\" in section [%2]").arg(key, kSection));
    return value;
}

} // namespace

QString flxKeyFile(const ProgramPaths& paths)
{
    return paths.programFolder() + QStringLiteral("data/comum/flx.ini");
}

FlxKey readFlxKey(const QString& iniFile)
{
    const QFileInfo info(iniFile);
    if (!info.exists())
        fail(iniFile, QStringLiteral("the file does not exist"));
    if (!info.isFile())
        fail(iniFile, info.isDir() ? QStringLiteral("it is a folder, not a file")
                                   : QStringLiteral("it is not a regular file"));
    const TNewIniFile ini(iniFile);
    FlxKey key;

    // 38 digits decode to 19 bytes, the size of key.chave. The check must precede the copy below:
    // fromHex skips invalid characters, and a longer value would write past the array.
    static const QRegularExpression hexKey(QStringLiteral("^[0-9A-Fa-f]{38}$"));
    const QString chave = readValue(ini, QStringLiteral("chave"));
    if (!hexKey.match(chave).hasMatch())
        fail(iniFile, QStringLiteral("\"chave\" must be 38 hexadecimal digits"));
    const QByteArray bytes = QByteArray::fromHex(chave.toLatin1());
    std::copy(bytes.begin(), bytes.end(), key.chave.begin());

    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}$"));
    const QString deslocamento = readValue(ini, QStringLiteral("deslocamento"));
    // toInt gives 0 for text that is no number, so the pattern has to refuse "abc"; "256" fits the
    // pattern and is stopped by the range, while "007" is accepted as 7.
    const int offset = deslocamento.toInt();
    if (!decimal.match(deslocamento).hasMatch() || offset > 255)
        fail(iniFile, QStringLiteral("\"deslocamento\" must be a decimal number from 0 to 255"));
    key.deslocamento = quint8(offset);
    return key;
}

} // namespace trevik
