#pragma once

#include <QStandardPaths>
#include <QString>

namespace trevik {

// A folder of the user's: the one the environment variable names (as the tests do), else the system's place
// of that kind, else the given folder under home. It is not created here.
QString userFolder(const char* variable, QStandardPaths::StandardLocation location, const QString& underHome);

} // namespace trevik
