#pragma once

#include "app/CatalogueFolderListing.h"
#include "app/FolderChangeWatch.h"

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

namespace trevik {

// Folder listings kept from one look to the next while nothing they answer from has changed: every
// folder on the way from the root to the listed folder is watched for the one name that leads on (in
// any letter case) and the listed folder for all its entries, so a file added, removed or renamed, a
// folder created where there was none, or a link put in the way drops the listing before its next use.
// Paths that cannot be watched so (through links, on network shares, relative ones) are listed afresh
// on every look, as without the cache.
class FolderListingCache
{
public:
    // The one the program's views share.
    static FolderListingCache& shared();

    // What CatalogueFolderListing(baseFolder, folderName) would answer now, where folderPath is baseFolder
    // followed by folderName (its start may differ from baseFolder in letter case).
    std::shared_ptr<const CatalogueFolderListing> listing(const QString& baseFolder, const QString& folderPath);

private:
    // Watches what a listing of folderName under baseFolder answers from; false when that cannot be done.
    bool watchWay(const QString& baseFolder, const QString& folderName);

    std::mutex m_lock;
    FolderChangeWatch m_watch;
    struct Kept
    {
        QString baseFolder;
        std::shared_ptr<const CatalogueFolderListing> listing;
    };
    // By folder path; one base folder is the common case.
    QHash<QString, Kept> m_listings;
};

} // namespace trevik
