#pragma once

#include <QString>
#include <vector>

struct sqlite3;

namespace trevik {

// One media file that the catalogue names, with the path the views build for it.
struct MediaReference
{
    QString catalogueName; // as stored, possibly with "\" sub-folders
    QString path;          // full path under the program folder, as the views build it
    QString kind;          // drawing, wiring, trace, photo, location, adapter or video
    QString caption;       // a short title from the catalogue
    QString source;        // table and column that name it, for reports
};

// Every media file named by a catalogue, following the folder rules of each view. Names that climb out
// with ".." or are absolute are listed too, so that a check can report them.
class CatalogueMediaReferences
{
public:
    static std::vector<MediaReference> list(sqlite3* db, const QString& programFolder);
    // True for a name the views must never follow: absolute, a drive, or a ".." component.
    static bool leavesMediaFolder(const QString& catalogueName);
};

} // namespace trevik
