#pragma once

#include "app/TrevikError.h"

#include <QString>
#include <functional>

namespace trevik {

// A file that cannot be imported; the message names the file, and the line and column where known.
class ImportError : public TrevikError
{
public:
    using TrevikError::TrevikError;
};

// Loads DIR/TABLE.csv files (header row = column names in any letter case, UTF-8, RFC 4180) into the
// tables of an existing catalogue, all in one transaction: one bad row and nothing is imported.
// Whole-number columns take whole numbers, numeric columns any number; an empty number is null.
class CatalogueImporter
{
public:
    // done and total count bytes of all the files.
    using Progress = std::function<void(qint64 done, qint64 total, const QString& table)>;

    // Returns the number of rows imported.
    static qint64 import(const QString& catalogueFile, const QString& folder, const Progress& progress = {});
};

} // namespace trevik
