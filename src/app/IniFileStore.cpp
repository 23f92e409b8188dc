#include "app/IniFileStore.h"

#include "app/IniWriteError.h"
#include "app/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace trevik {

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

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniWriteError(fileName);
}

} // namespace trevik
