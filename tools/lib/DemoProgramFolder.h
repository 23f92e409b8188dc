#pragma once

#include <QString>

namespace trevik {

// Writes a demo program folder: the demo catalogue (from the core's resources), data/comum/software.ini
// and the empty folders the program expects (media, FLX programs, pictures, log). An existing
// catalogue is replaced only when no program holds it.
class DemoProgramFolder
{
public:
    static void write(const QString& programFolder);
};

} // namespace trevik
