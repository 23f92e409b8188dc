#pragma once

#include "catalogue/SqliteDatabase.h"

#include <QString>

namespace trevik {

// Opens an existing catalogue file for this process alone; one that cannot be written, or whose folder
// cannot, is opened for reading (SqliteDatabase::readOnly()) and shared with other readers. Nothing is
// created or changed: a missing folder or file, a file that is not SQLite, or one held by another
// process raise a CatalogueOpenError that names the file and the cause.
class CatalogueOpener
{
public:
    enum class Verify { TablesAndColumns, Nothing };

    static SqliteDatabase openExclusive(const QString& catalogueFile,
                                        Verify verify = Verify::TablesAndColumns);
};

} // namespace trevik
