#pragma once

#include <QString>

namespace trevik {

class MainWindowServices;

// What the repair-information screens need besides their records: the main window's services and the
// program folder their media paths start from.
struct RepairViewContext
{
    MainWindowServices& principal;
    QString programFolder;
};

} // namespace trevik
