#pragma once

#include <QFileInfoList>
#include <QHash>
#include <QString>

#include <optional>

namespace trevik {

// A folder named by the catalogue under a base folder, resolved and listed once, so that many names in it
// are checked without lookups on disk for each: holdsFile(name) answers exactly what
// resolveCatalogueFile(baseFolder, folderName + name) and a regular-file check would. Names with folders
// of their own, links and other rare cases are resolved on their own.
class CatalogueFolderListing
{
public:
    // folderName ends with "/" (or "\"), e.g. "00003/00031/".
    CatalogueFolderListing(const QString& baseFolder, const QString& folderName);

    bool holdsFile(const QString& name) const;

private:
    bool resolvedAlone(const QString& name) const;
    // The listed entry that name resolves to; nothing when there is none.
    const QFileInfo* entryFor(const QString& name) const;

    QString m_base;
    QString m_folderName;
    bool m_plain = false;   // folderName decides the whole name's start and ends at a separator
    bool m_missing = false; // the folder does not resolve, so no name in it can
    std::optional<QString> m_folder;
    bool m_folderInside = false;
    QFileInfoList m_entries;
    QHash<QString, qsizetype> m_byName;
};

} // namespace trevik
