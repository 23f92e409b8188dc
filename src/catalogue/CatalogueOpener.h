#pragma once

#include "catalogue/SqliteDatabase.h"

#include <QString>

namespace trevik {

// Opens an existing catalogue file for this process alone. Nothing is created or changed: a missing
// folder or file, a file that is not SQLite, a read-only file, or one held by another process raise a
// CatalogueOpenError that names the file and the cause.
class CatalogueOpener
{
public:
    enum class Verify { TablesAndColumns, Nothing };

    static SqliteDatabase openExclusive(const QString& catalogueFile,
                                        Verify verify = Verify::TablesAndColumns);
};

} // namespace trevik
