/*
 * Reads and writes whole files for the tests, reporting a failed open or a short write as a
 * non-fatal gtest failure, so the calling test runs on.
 */
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace trevik::test {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile creates the file but not its folders, so the parent path must exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace trevik::test
