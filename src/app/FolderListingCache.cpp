#include "app/FolderListingCache.h"

#include <QDir>
#include <QFileInfo>

namespace trevik {

namespace {

// The program looks at a few dozen folders; one that builds names in a loop must not grow the cache forever.
constexpr qsizetype kMaxListings = 64;

enum class Entry { Missing, Folder, Other };

// The entry without following a link: a link, even a dangling one, is Other.
Entry entryAt(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return Entry::Other;
    if (!info.exists())
        return Entry::Missing;
    return info.isDir() ? Entry::Folder : Entry::Other;
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of folder the catalogue's name part resolves to: the exact name when it exists, else the
// first in name order equal in any letter case, as the resolver picks it; empty when there is none.
QString entryNamed(const QString& folder, const QString& part)
{
    const QString exact = joined(folder, part);
    if (QFileInfo(exact).isSymLink() || QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return joined(folder, entry);
    }
    return QString();
}

} // namespace

FolderListingCache& FolderListingCache::shared()
{
    static FolderListingCache cache;
    return cache;
}

std::shared_ptr<const CatalogueFolderListing> FolderListingCache::listing(const QString& baseFolder,
                                                                          const QString& folderPath)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_watch.changed())
        m_listings.clear();
    if (const auto kept = m_listings.constFind(folderPath);
        kept != m_listings.constEnd() && kept->baseFolder == baseFolder)
        return kept->listing;
    if (m_listings.size() >= kMaxListings) {
        m_listings.clear();
        m_watch.clear();
    }
    const QString folderName = folderPath.mid(baseFolder.size());
    // Watched before it is listed, so a change made while it is listed is seen at the next look.
    const bool watched = watchWay(baseFolder, folderName);
    auto made = std::make_shared<const CatalogueFolderListing>(baseFolder, folderName);
    if (watched)
        m_listings.insert(folderPath, Kept{baseFolder, made});
    return made;
}

bool FolderListingCache::watchWay(const QString& baseFolder, const QString& folderName)
{
    // The resolver takes the base as written; only a plain absolute one is the same path step by step.
    const QString base = QDir::cleanPath(baseFolder);
    if (!QDir::isAbsolutePath(base) || base != baseFolder.chopped(baseFolder.endsWith(QLatin1Char('/')) ? 1 : 0))
        return false;
    QString folder = QStringLiteral("/");
    for (const QString& part : base.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!m_watch.watch(folder, part))
            return false;
        folder = joined(folder, part);
        switch (entryAt(folder)) {
        case Entry::Missing:
            return true; // nothing under it resolves until the part is made, which is seen
        case Entry::Other:
            return false;
        case Entry::Folder:
            break;
        }
    }
    for (const QString& part :
         QString(folderName).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("."))
            continue;
        if (part == QStringLiteral(".."))
            return true; // never resolves, whatever the folders hold
        if (!m_watch.watch(folder, part))
            return false;
        const QString next = entryNamed(folder, part);
        if (next.isEmpty())
            return true;
        if (entryAt(next) != Entry::Folder)
            return false;
        folder = next;
    }
    return m_watch.watch(folder, QString());
}

} // namespace trevik
