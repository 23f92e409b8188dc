#pragma once

#include <QByteArray>
#include <QString>

namespace trevik::test {

// Whole-file helpers for fixtures; they fail the running test on an I/O error.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace trevik::test
