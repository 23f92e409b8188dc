#include "app/FolderChangeWatch.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace trevik {

#ifdef Q_OS_LINUX
namespace {

constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF |
                              IN_MOVE_SELF;

// File systems whose changes all pass through this kernel, so a change is always notified. On network
// shares and user-space file systems another computer or process may change files unseen.
bool changesAlwaysNotified(const QByteArray& folder)
{
    struct statfs info {};
    if (::statfs(folder.constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // f2fs
    case 0x3153464AUL: // jfs
    case 0x4D44UL:     // vfat
    case 0x2011BAB0UL: // exfat
    case 0x7366746EUL: // ntfs3
        return true;
    default:
        return false;
    }
}

} // namespace

FolderChangeWatch::~FolderChangeWatch()
{
    clear();
}

bool FolderChangeWatch::open()
{
    if (m_ready >= 0)
        return true;
    m_ready = ::epoll_create1(EPOLL_CLOEXEC);
    m_events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    // Both looked at in one call: the mount table signals a mount or unmount as a priority event.
    epoll_event events{EPOLLIN, {}};
    events.data.fd = m_events;
    epoll_event mounts{EPOLLPRI, {}};
    mounts.data.fd = m_mounts;
    if (m_ready >= 0 && m_events >= 0 && m_mounts >= 0 &&
        ::epoll_ctl(m_ready, EPOLL_CTL_ADD, m_events, &events) == 0 &&
        ::epoll_ctl(m_ready, EPOLL_CTL_ADD, m_mounts, &mounts) == 0)
        return true;
    clear();
    return false;
}

bool FolderChangeWatch::watch(const QString& folder, const QString& name)
{
    const QByteArray path = QFile::encodeName(folder);
    if (!open() || !changesAlwaysNotified(path))
        return false;
    // Not through a link: the link's own folder would have to be watched too.
    const int watched = ::inotify_add_watch(m_events, path.constData(), kChanges | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (watched < 0)
        return false;
    QStringList& names = m_names[watched];
    if (!names.contains(name, Qt::CaseInsensitive))
        names.append(name);
    return true;
}

bool FolderChangeWatch::changed()
{
    if (m_ready < 0)
        return false;
    epoll_event ready[2];
    const int count = ::epoll_wait(m_ready, ready, 2, 0);
    if (count == 0)
        return false;
    // A failed look, a mount table that changed or an event that may concern a watched name.
    bool any = count < 0;
    for (int i = 0; i < count && !any; ++i)
        any = ready[i].data.fd != m_events || (ready[i].events & (EPOLLERR | EPOLLHUP)) != 0 || readEvents();
    if (any)
        clear();
    return any;
}

bool FolderChangeWatch::readEvents()
{
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    for (;;) {
        const ssize_t size = ::read(m_events, buffer, sizeof buffer);
        if (size < 0)
            return any || errno != EAGAIN;
        if (size == 0)
            return true;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            const auto names = m_names.constFind(event->wd);
            // Lost events, a folder's own change or removal, and events of folders not known stay changes.
            if ((event->mask & IN_Q_OVERFLOW) || event->len == 0 || names == m_names.constEnd()) {
                any = true;
                continue;
            }
            const QString name = QFile::decodeName(event->name);
            for (const QString& watched : *names)
                any = any || watched.isEmpty() || watched.compare(name, Qt::CaseInsensitive) == 0;
        }
    }
}

void FolderChangeWatch::clear()
{
    for (const int descriptor : {m_ready, m_events, m_mounts}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    m_ready = m_events = m_mounts = -1;
    m_names.clear();
}

#else // other systems: nothing is watched, so nothing is kept

FolderChangeWatch::~FolderChangeWatch() = default;

bool FolderChangeWatch::watch(const QString&, const QString&)
{
    return false;
}

bool FolderChangeWatch::changed()
{
    return false;
}

void FolderChangeWatch::clear() {}

bool FolderChangeWatch::open()
{
    return false;
}

bool FolderChangeWatch::readEvents()
{
    return false;
}

#endif

} // namespace trevik
