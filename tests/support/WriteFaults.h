#pragma once

#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace trevik::test {

// A small tmpfs mounted on a temporary folder, to be filled up: what a full disk does to a write can only
// be seen on a real file system. Mounting needs root, as the tests have in CI; elsewhere mounted() is
// false and reason() says why.
class FullFileSystem
{
public:
    FullFileSystem();
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Takes every byte still free; fails the running test when the file system does not fill up.
    void fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

// While alive, this process may not make any file longer than the given size: a write across the limit is
// cut short and the next one fails (EFBIG), on any file system and for any user.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old = {};
    // The signal the system sends on crossing the limit would end the process.
    void (*m_oldHandler)(int) = SIG_DFL;
};

// A folder made read-only by a read-only bind mount over itself, as a read-only share or mount is, for
// any user, root included. Mounting needs root; elsewhere mounted() is false and reason() says why.
class ReadOnlyMount
{
public:
    explicit ReadOnlyMount(const QString& folder);
    ~ReadOnlyMount();
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_reason;
};

// While alive, file modes bind the calling thread as they bind any user: root's capabilities to pass
// over them leave its effective set and come back at the end. Nothing changes for another user.
class FileModesApply
{
public:
    FileModesApply();
    ~FileModesApply();
    FileModesApply(const FileModesApply&) = delete;
    FileModesApply& operator=(const FileModesApply&) = delete;

private:
    quint32 m_effective = 0;
    bool m_dropped = false;
};

} // namespace trevik::test
