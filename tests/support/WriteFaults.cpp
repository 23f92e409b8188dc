/*
 * Makes the Linux kernel produce real write failures for a test: a full file system, a file size
 * limit, a read-only folder, and file modes that bind a privileged process too. Constructors set a
 * fault up and destructors undo it, though the small file system is full only after fill(). A
 * refused mount is kept as a reason text instead of failing the test.
 */
#include "support/WriteFaults.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace trevik::test {

namespace {

// The mounts these faults make stay in this test process's own mount namespace: tests running beside it
// watch folders, and a folder watch takes any change of the mount table as a change of what it watches.
// Where a private namespace cannot be had (no right to it, threads already running), mounts are shared.
void keepMountsPrivate()
{
    static const bool once = [] {
        // A new namespace copies the mounts with their sharing, so without the recursive
        // MS_PRIVATE changes could still spread to the other one.
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)once;
}

} // namespace

FullFileSystem::FullFileSystem()
{
    keepMountsPrivate();
    const QByteArray path = QFile::encodeName(m_dir.path());
    m_mounted = ::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
    if (!m_mounted)
        m_reason = QStringLiteral("cannot mount a small tmpfs here: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

FullFileSystem::~FullFileSystem()
{
    // Detaching works even while a file there is still open, where a plain unmount would report it
    // busy.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void FullFileSystem::fill()
{
    const QByteArray filler = QFile::encodeName(filePath(QStringLiteral("filler")));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const QByteArray block(4096, 'x');
    // A short write counts as progress, so the loop ends only once nothing more fits: 64k takes at
    // most 16 of these blocks.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    // Saved at once, since close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    EXPECT_EQ(error, ENOSPC) << std::strerror(error);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // By default this signal ends the process at the limit; ignored, it lets the write fail with
    // EFBIG.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit lowered = m_old;
    // Only the soft limit drops. The hard one stays, so the destructor can raise the soft limit
    // again without privilege.
    lowered.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0) << std::strerror(errno);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    // Restored after the limit, so that no write meets the low limit with the old handler back.
    std::signal(SIGXFSZ, m_oldHandler);
}

ReadOnlyMount::ReadOnlyMount(const QString& folder) : m_folder(QFile::encodeName(folder))
{
    keepMountsPrivate();
    // A bind mount is made writable first; only its remount can take the writing away.
    if (::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) != 0) {
        m_reason = QStringLiteral("cannot bind-mount %1 here: %2")
                       .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
    if (::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        m_reason = QStringLiteral("cannot make the mount of %1 read-only: %2")
                       .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        ::umount2(m_folder.constData(), MNT_DETACH);
        // Keeps the destructor from unmounting a second time.
        m_mounted = false;
    }
}

ReadOnlyMount::~ReadOnlyMount()
{
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

namespace {

constexpr quint32 kPassOverFileModes =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    // Version 3 passes the sets as two 32-bit halves, hence data[2]; pid 0 means the calling
    // thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

FileModesApply::FileModesApply()
{
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data, false) || (data[0].effective & kPassOverFileModes) == 0)
        return;
    m_effective = data[0].effective;
    // The permitted set is left alone, which is what allows the destructor to make these effective
    // again.
    data[0].effective &= ~kPassOverFileModes;
    m_dropped = capabilities(data, true);
    EXPECT_TRUE(m_dropped) << std::strerror(errno);
}

FileModesApply::~FileModesApply()
{
    __user_cap_data_struct data[2] = {};
    if (!m_dropped || !capabilities(data, false))
        return;
    data[0].effective = m_effective;
    EXPECT_TRUE(capabilities(data, true)) << std::strerror(errno);
}

} // namespace trevik::test
