#pragma once

#include <QString>

namespace trevik::test {

// How many processes started (directly or not) by pid run the executable named name, read from /proc.
int descendantsNamed(qint64 pid, const QString& name);

} // namespace trevik::test
