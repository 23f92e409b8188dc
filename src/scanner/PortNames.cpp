/*
 * Converts between port names and friendly names, chooses the ports to keep and derives port
 * numbers, all on plain strings without touching a device. The parser reads the "(port)" form that
 * friendlyNameFor() writes, so the two must change together.
 */
#include "scanner/PortNames.h"

#include <QRegularExpression>

namespace trevik {

QString friendlyNameFor(const QString& product, const QString& port)
{
    return product + QStringLiteral(" (") + port + QLatin1Char(')');
}

QString portFromFriendlyName(const QString& friendlyName)
{
    // Without a closing parenthesis the rest of the text is taken.
    const auto between = [](const QString& text, qsizetype open) {
        const qsizetype close = text.indexOf(QLatin1Char(')'), open);
        return close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
    };
    // Paths are tried first and keep their case, because Linux file names are case-sensitive.
    const qsizetype path = friendlyName.indexOf(QStringLiteral("(/"));
    if (path >= 0)
        return between(friendlyName, path);
    const QString upper = friendlyName.toUpper();
    const qsizetype com = upper.indexOf(QStringLiteral("(COM"));
    return com < 0 ? QString() : between(upper, com);
}

QStringList filterPorts(const QStringList& friendlyNames, TTipo tipo)
{
    QStringList ports;
    for (const QString& name : friendlyNames) {
        const QString port = portFromFriendlyName(name);
        if (port.isEmpty())
            continue;
        if (tipo == TTipo::tsOLD) {
            ports.append(port);
            continue;
        }
        const QString upper = name.toUpper();
        // The scanner's own port ends the search and replaces any Bluetooth ports collected so
        // far.
        if (upper.contains(QStringLiteral("SCANNER USBCDC")))
            return {port};
        if (upper.contains(QStringLiteral("BLUETOOTH")))
            ports.append(port);
    }
    return ports;
}

int portNumber(const QString& port)
{
    bool ok = false;
    int number = 0;
    if (port.startsWith(QLatin1Char('/'))) {
        static const QRegularExpression trailingDigits(QStringLiteral("(\\d+)$"));
        const auto match = trailingDigits.match(port);
        // /dev/ttyS254 gives 255, while /dev/ttyS255 would give 256 and so returns 0. Digits too
        // long for an int clear ok and return 0 as well.
        if (match.hasMatch())
            number = match.captured(1).toInt(&ok) + 1;
        return ok && number <= 255 ? number : 0;
    }
    number = port.mid(3).toInt(&ok);
    return ok ? number : 0;
}

QList<SerialPortInfo> parseExtraPorts(const QString& setting)
{
    QList<SerialPortInfo> ports;
    for (const QString& entry : setting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting at the last '=' lets a name contain one. Without any, equals is -1 and mid(0)
        // below takes the whole entry as the path.
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        const QString name = equals < 0 ? QStringLiteral("Serial port") : entry.left(equals).trimmed();
        const QString path = entry.mid(equals + 1).trimmed();
        if (!path.isEmpty())
            ports.append({path, friendlyNameFor(name, path)});
    }
    return ports;
}

} // namespace trevik
