// Arbitrary bytes as an INI file: reads must not crash, and a write must read back without disturbing
// any other entry.
#include "FuzzCheck.h"
#include "app/IniCodePage.h"
#include "app/TNewIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using trevik::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In memory where possible: every write syncs its file to disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_ini-XXXXXX")
                                 : QDir::tempPath() + "/fuzz_ini-XXXXXX");
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }

    trevik::TNewIniFile ini(path);
    // Names from the input's letters and digits let the fuzzer reach sections that exist.
    QString names;
    for (const char c : bytes) {
        if (QChar::isLetterOrNumber(uchar(c)) && uchar(c) < 0x80)
            names.append(QLatin1Char(c));
    }
    const QString section = names.left(2);
    const QString key = names.mid(2, 3);
    const QString other = ini.ReadString(section, key, QStringLiteral("-"));
    ini.ReadInteger(section, key, 0);
    const QString sibling = ini.ReadString(QStringLiteral("S"), QStringLiteral("Other"), QStringLiteral("-"));

    // A file whose encoding is unknown takes no change (one that already holds the entry needs none), and
    // keeps every byte.
    if (trevik::detectIniCodePage(bytes) == trevik::IniCodePage::Unrecognised) {
        bool refused = false;
        try {
            ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("valor ç"));
        } catch (const trevik::IniWriteError&) {
            refused = true;
        }
        QFile file(path);
        const bool heldAlready =
            ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()) == QStringLiteral("valor ç");
        check((refused || heldAlready) && file.open(QIODevice::ReadOnly) && file.readAll() == bytes);
        return 0;
    }
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("valor ç"));
    ini.WriteInteger(QStringLiteral("s"), QStringLiteral("N"), -42);
    check(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()) == QStringLiteral("valor ç"));
    check(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("N"), 0) == -42);
    check(ini.ReadString(QStringLiteral("S"), QStringLiteral("Other"), QStringLiteral("-")) == sibling);
    const bool touchedByTheWrites = section.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 &&
                                    (key.compare(QStringLiteral("K"), Qt::CaseInsensitive) == 0 ||
                                     key.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0);
    if (!touchedByTheWrites)
        check(ini.ReadString(section, key, QStringLiteral("-")) == other);
    return 0;
}
