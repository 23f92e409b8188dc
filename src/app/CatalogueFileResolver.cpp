#include "app/CatalogueFileResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace trevik {
namespace {

bool looksAbsolute(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    // "C:..." names a drive on the system that wrote the catalogue.
    return name.size() >= 2 && name.at(1) == QLatin1Char(':');
}

// The entry of folder whose name equals component, exactly if it exists, else ignoring case.
std::optional<QString> matchComponent(const QString& folder, const QString& component)
{
    const QString exact = folder + QLatin1Char('/') + component;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return std::nullopt;
}

bool isInside(const QString& canonicalBase, const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical.startsWith(canonicalBase + QLatin1Char('/'));
}

} // namespace

std::optional<QString> resolveCatalogueFile(const QString& baseFolder, const QString& catalogueName,
                                            FileMiss* miss)
{
    FileMiss ignored;
    FileMiss& why = miss ? *miss : ignored;
    why = FileMiss::NotFound;
    const QString trimmed = catalogueName.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    why = FileMiss::LeavesFolder;
    if (looksAbsolute(trimmed))
        return std::nullopt;
    why = FileMiss::NotFound;
    const QString canonicalBase = QFileInfo(baseFolder).canonicalFilePath();
    if (canonicalBase.isEmpty())
        return std::nullopt;

    QString current = canonicalBase;
    const QStringList components = QString(trimmed)
                                       .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                       .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& component : components) {
        if (component == QStringLiteral("."))
            continue;
        if (component == QStringLiteral("..")) {
            why = FileMiss::LeavesFolder;
            return std::nullopt;
        }
        const std::optional<QString> next = matchComponent(current, component);
        if (!next)
            return std::nullopt;
        // Checked at every step so that a link leading out is never even listed.
        if (!isInside(canonicalBase, *next)) {
            // A dangling link has no canonical path either; only one that resolves somewhere leads out.
            if (QFileInfo::exists(*next))
                why = FileMiss::LeavesFolder;
            return std::nullopt;
        }
        current = *next;
    }
    if (current == canonicalBase)
        return std::nullopt;
    return current;
}

} // namespace trevik
