#include "app/InstalledLayout.h"

#include <QDir>
#include <QFileInfo>

namespace trevik {
namespace {

// exeFolder/../relative when that folder exists (installed or unpacked), else exeFolder itself (a build).
QString besideOrInstalled(const QString& exeFolder, const char* relative)
{
    // cleanPath resolves the ".." in the text alone: "/usr/bin" with "share/trevik" gives
    // "/usr/share/trevik".
    const QString installed = QDir::cleanPath(exeFolder + QStringLiteral("/../") + QLatin1String(relative));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(exeFolder);
}

} // namespace

InstalledLayout::InstalledLayout(const QString& exeFolder) : m_exeFolder(exeFolder) {}

QString InstalledLayout::moduleFolder() const
{
    return besideOrInstalled(m_exeFolder, TREVIK_INSTALL_MODULE_DIR);
}
QString InstalledLayout::viewerFolder() const
{
    return moduleFolder() + QStringLiteral("/viewer");
}
QString InstalledLayout::dataFolder() const
{
    return besideOrInstalled(m_exeFolder, TREVIK_INSTALL_DATA_DIR);
}
QString InstalledLayout::shippedDemo() const
{
    return dataFolder() + QStringLiteral("/demo");
}

QString InstalledLayout::standinProgram() const
{
#ifdef Q_OS_WIN
    return moduleFolder() + QStringLiteral("/Diagnostico.exe");
#else
    return moduleFolder() + QStringLiteral("/Diagnostico");
#endif
}

} // namespace trevik
