#pragma once

#include <QString>

namespace trevik {

// Name of a Windows version from the major and minor numbers the system reports.
QString WindowsVersionName(int major, int minor);

// What the event log's header shows as the running system: the Windows version name on Windows, the
// distribution's own name elsewhere.
QString systemName();

} // namespace trevik
