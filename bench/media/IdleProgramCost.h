#pragma once

#include <QString>

namespace trevik::bench {

struct IdleProgramCost
{
    bool ok = false;
    QString error;
    double withViewerMiB = 0;    // the program as built, idle on its main window
    double withoutViewerMiB = 0; // the same program copied where no viewer module is
    int engineProcesses = 0;     // web engine processes under the first one
};

// Starts binFolder/trevik twice on a demo program folder (as built, and copied without its viewer
// folder), waits for its main window, lets it idle and measures its process tree.
IdleProgramCost measureIdleProgram(const QString& binFolder);

} // namespace trevik::bench
