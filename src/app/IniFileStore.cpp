#include "app/IniFileStore.h"

#include "app/DurableWrite.h"
#include "app/IniWriteError.h"
#include "app/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevik {
namespace {

// A link is replaced through: the link stays and its target gets the new contents.
QString linkTarget(const QString& fileName)
{
    QString target = fileName;
    // A loop of links ends somewhere; the open of the temporary file then reports the fault.
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

// A new file beside target, only ours (O_EXCL); -1 when the folder refuses it.
int createBeside(const QString& target, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            QFile::encodeName(target) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

IniFileContents readIniFile(const QString& fileName)
{
    QFile file;
    if (!QFileInfo::exists(fileName))
        return {};
    // A FIFO or a device in the file's place would hang or flood the reader.
    if (!openRegularFile(file, fileName))
        return {IniFileContents::Unreadable, {}};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {IniFileContents::Unreadable, {}};
    return {IniFileContents::Read, std::move(bytes)};
}

void replaceIniFile(const QString& fileName, const QByteArray& bytes)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo existing(fileName);
    if (existing.exists() && !(existing.permissions() & anyWrite))
        throw IniWriteError(fileName);

    const QString target = linkTarget(fileName);
    struct stat old = {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    QByteArray temporary;
    const int fd = createBeside(target, temporary);
    if (fd < 0)
        throw IniWriteError(fileName);
    // The contents must be on the disk before the name points at them, or a crash could leave an empty
    // file. Every step is checked: a full disk often shows only at the sync or the close, after every write
    // seemed to succeed.
    const bool written =
        (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) && syncFile(fd);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporary.constData());
        throw IniWriteError(fileName);
    }
}

} // namespace trevik
