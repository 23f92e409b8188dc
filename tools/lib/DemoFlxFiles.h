#pragma once

#include <QString>

namespace trevik {

// The statement that names the catalogue's programs (no value to bind).
struct DemoFlxSql
{
    static const QString InfoFlx;
};

// Gives a demo program folder its FLX key setting (data/comum/flx.ini, a key for demonstrations only)
// and one FLX file in flx/ for every program its catalogue names, each with an image of its own.
// Throws TrevikError naming the file it cannot write.
void writeDemoFlxFiles(const QString& programFolder);

} // namespace trevik
