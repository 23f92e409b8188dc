#pragma once

#include <QString>

namespace trevik::tool {

// What the stand-in diagnostic program was handed: the language code, both hand-over files as they are
// on disk, and whether the catalogue is free (it is opened here, then closed again).
QString standinReport(const QString& programFolder, const QString& language);

} // namespace trevik::tool
