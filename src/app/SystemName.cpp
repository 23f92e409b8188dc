/*
 * Gives the running system a readable name: on Windows from a table keyed by the version numbers,
 * elsewhere the product name that Qt reports.
 */
#include "app/SystemName.h"

#include <QOperatingSystemVersion>
#include <QSysInfo>

namespace trevik {

QString WindowsVersionName(int major, int minor)
{
    // Both numbers are folded into one key: 5.1 becomes 51, the XP case.
    switch (major * 10 + minor) {
    case 30:
        return QStringLiteral("Windows CE");
    case 41:
        return QStringLiteral("Windows 98");
    case 49:
        return QStringLiteral("Windows ME");
    case 50:
        return QStringLiteral("Windows 2000");
    case 51:
        return QStringLiteral("Windows XP");
    case 60:
        return QStringLiteral("Windows Vista");
    case 61:
        return QStringLiteral("Windows Seven");
    default:
        break;
    }
    // Versions outside the table show their numbers, with "NT" when minor is 0: 10.0 gives
    // "Windows NT 10.0", 6.2 gives "Windows 6.2".
    const QString suffix = minor == 0 ? QStringLiteral(" NT") : QString();
    return QStringLiteral("Windows%1 %2.%3").arg(suffix).arg(major).arg(minor);
}

QString systemName()
{
#ifdef Q_OS_WIN
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    return WindowsVersionName(version.majorVersion(), version.minorVersion());
#else
    return QSysInfo::prettyProductName();
#endif
}

} // namespace trevik
