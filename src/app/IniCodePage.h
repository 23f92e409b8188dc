#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace trevik {

// How an INI file's text is stored. Files without a byte-order mark are read as Windows-1252, which is
// what the Windows programs sharing these files use, unless every second byte is zero: that is UTF-16
// without its mark. A file holding zero bytes in no such pattern is Unrecognised: read as Windows-1252,
// never rewritten, since re-encoding it would mix encodings in one file.
enum class IniCodePage { Windows1252, Utf8Bom, Utf16LeBom, Utf16Le, Utf16BeBom, Utf16Be, Unrecognised };

IniCodePage detectIniCodePage(QByteArrayView fileBytes);
QByteArray byteOrderMark(IniCodePage codePage);
// Bytes per code unit: 2 for UTF-16, 1 otherwise.
int codeUnitSize(IniCodePage codePage);
bool isBigEndian(IniCodePage codePage);

QString decodeIniText(QByteArrayView bytes, IniCodePage codePage);
QByteArray encodeIniText(QStringView text, IniCodePage codePage);

// Exact Windows-1252: the five bytes Windows leaves undefined (81 8D 8F 90 9D) map to the C1 controls
// of the same value, so every byte survives a round trip. A character the code page lacks becomes "?".
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);

} // namespace trevik
