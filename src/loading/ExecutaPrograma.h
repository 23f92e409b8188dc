#pragma once

#include <QString>

namespace trevik {

// Starts a program and, when asked, waits for it while the interface keeps processing its events every
// 100 ms. There is no shell: "open" runs the file itself with parameters as its arguments (split at
// spaces, no quoting), in folder. showMode is accepted for the callers' sake; a started program shows
// its own window. Returns the exit code after a wait, 0 when not waiting, and -1 when the file is
// missing or not executable, the start failed, or the program crashed (no exit code to read).
int ExecutaPrograma(const QString& verb, const QString& file, const QString& parameters, bool wait,
                    int showMode, const QString& folder);

} // namespace trevik
