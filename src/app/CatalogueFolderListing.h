#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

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
    struct Entry
    {
        QString name;
        bool link = false;
        bool file = false;
    };

    bool resolvedAlone(const QString& name) const;
    // The listed entry that name resolves to; nothing when there is none.
    const Entry* entryFor(const QString& name) const;

    QString m_base;
    QString m_folderName;
    bool m_plain = false;   // folderName decides the whole name's start and ends at a separator
    bool m_missing = false; // the folder does not resolve, so no name in it can
    std::optional<QString> m_folder;
    bool m_folderInside = false;
    std::vector<Entry> m_entries; // in the resolver's order, so a name in another case finds the same
    QHash<QString, qsizetype> m_byName;
    QHash<QString, qsizetype> m_byAsciiLowered; // the first ASCII entry of each name in any case
    std::vector<qsizetype> m_otherEntries;      // the entries with other characters, in order
};

} // namespace trevik
