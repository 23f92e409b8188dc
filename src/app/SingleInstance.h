#pragma once

#include <QString>

namespace trevik {

// Refuses a second running copy of the program: an advisory lock on a file in the user's runtime folder,
// held for as long as this object lives and dropped by the system when the process ends, however it ends.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& lockFile = defaultLockFile());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy holds the lock (now or from an earlier call); false while another copy holds it.
    bool tryAcquire();

    // trevik.lock in the runtime folder (XDG_RUNTIME_DIR), or in the temporary folder without one.
    static QString defaultLockFile();

private:
    QString m_lockFile;
    int m_fd = -1;
};

} // namespace trevik
