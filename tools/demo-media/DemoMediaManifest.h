#pragma once

#include "DemoMovies.h"

#include <QString>
#include <QVector>

namespace trevik::swf {

struct DemoMediaEntry
{
    QString path; // relative to the swf folder, "/" separated
    DemoKind kind = DemoKind::Drawing;
    QString caption;
};

struct DemoMediaManifest
{
    QVector<DemoMediaEntry> entries;
    QString error; // empty when every line was understood
};

// Lines of "path<TAB>kind<TAB>caption"; "#" comments, blank lines and a "path" header line are skipped.
// Paths may use "\"; a path that is absolute or climbs out with ".." is an error.
DemoMediaManifest parseDemoMediaManifest(const QString& text);

} // namespace trevik::swf
