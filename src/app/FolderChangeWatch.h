#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace trevik {

// Tells whether something in a few watched folders may have changed since they were watched: an entry of
// a watched name (in any letter case) created, removed, renamed or changed in its attributes, a watched
// folder itself moved, removed or changed, or any file system mounted or unmounted. Asking costs one
// system call. Only folders on file systems whose every change passes through this computer are watched;
// where folders cannot be watched (another system, a network share) watch() says so and nothing is kept.
class FolderChangeWatch
{
public:
    FolderChangeWatch() = default;
    ~FolderChangeWatch();
    FolderChangeWatch(const FolderChangeWatch&) = delete;
    FolderChangeWatch& operator=(const FolderChangeWatch&) = delete;

    // Watches folder for changes of its entries named name in any letter case, of every entry when name is
    // empty. False when folder is missing, a link, not a folder, or cannot be watched reliably.
    bool watch(const QString& folder, const QString& name);
    // True when a watched change may have happened since the first watch; every watch is dropped then.
    bool changed();
    // Drops every watch.
    void clear();

private:
    bool open();
    // Reads the pending events; true when one concerns a watched name.
    bool readEvents();

    int m_ready = -1;  // tells at once whether either of the next two has something to say
    int m_events = -1; // the change notifications
    int m_mounts = -1; // the mount table, which signals every mount and unmount
    QHash<int, QStringList> m_names; // per watched folder: the names watched, "" for every entry
};

} // namespace trevik
