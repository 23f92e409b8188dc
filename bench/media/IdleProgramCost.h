#pragma once

#include <QString>

namespace trevik::bench {

struct IdleProgramCost
{
    bool ok = false;
    QString error;
    double withViewerMiB = 0;    // PSS of the program as built, idle on its main window
    double withoutViewerMiB = 0; // PSS of the same program copied where no viewer module is
    double withViewerRssMiB = 0, withoutViewerRssMiB = 0;
    int engineProcesses = 0;     // web engine processes under the first one
};

// Starts binFolder/trevik twice on a demo program folder (as built, and copied without its viewer
// folder), waits for its main window, lets it idle and measures its process tree.
IdleProgramCost measureIdleProgram(const QString& binFolder);

} // namespace trevik::bench
