#pragma once

#include <QString>
#include <optional>

namespace trevik {

// Finds a file named by the catalogue under a base folder. Catalogue names were written on a system that
// ignores letter case and separates folders with "\", so each component is matched case-insensitively
// when the exact name does not exist. Nothing outside the base folder is ever returned: "..", absolute
// names and links that lead out all resolve to "not found".
enum class FileMiss {
    NotFound,
    LeavesFolder,   // "..", an absolute name, or a link that leads out
    NotRegularFile, // a folder, a FIFO, a device (only the callers that want a regular file say so)
};

// miss, when given, says why nothing was found.
std::optional<QString> resolveCatalogueFile(const QString& baseFolder, const QString& catalogueName,
                                            FileMiss* miss = nullptr);

} // namespace trevik
