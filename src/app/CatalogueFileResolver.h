#pragma once

#include <QString>

#include <optional>

namespace trevik {

// Finds a file named by the catalogue under a base folder. Catalogue names were written on a system that
// ignores letter case and separates folders with "\", so each component is matched case-insensitively
// when the exact name does not exist. Nothing outside the base folder is ever returned: "..", absolute
// names and links that lead out all resolve to "not found".
std::optional<QString> resolveCatalogueFile(const QString& baseFolder, const QString& catalogueName);

} // namespace trevik
