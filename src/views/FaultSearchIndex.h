#pragma once

#include "catalogue/SqliteDatabase.h"
#include "views/CatalogueIdentity.h"

#include <QString>
#include <functional>

namespace trevik {

// The fault search's index: a file of its own in the user's cache folder, beside the catalogue and never
// in it, holding every make / model / system the navigator lists (released, and in development) with its
// fault groups, and every fault of those groups with its code and its titles in the three catalogue
// languages (the fault list's rule: the Portuguese title where a language has none), in an FTS5 table.
// A build writes a temporary file and renames it into place only when complete, so an interrupted build
// (killed, disk full) never leaves a file taken for an index.
class FaultSearchIndex
{
public:
    static constexpr int kFormat = 1;
    // Percent done; false stops the build.
    using Progress = std::function<bool(int percent)>;
    enum class Outcome { Complete, Cancelled };

    // TREVIK_CACHE_DIR, else the user's cache folder.
    static QString cacheFolder();
    // The index of that catalogue in that folder: one file per catalogue path.
    static QString fileFor(const QString& folder, const QString& catalogueFile);

    // Reads the catalogue through a reader of its own (no lock: the program's session holds the file)
    // and writes the index file. A catalogue that is not the one identified, or changes meanwhile, like
    // any engine failure, raises a CatalogueError and leaves no index; so does a cancel, which returns
    // Cancelled. language orders each model's systems as the navigator does.
    static Outcome build(const QString& catalogueFile, const CatalogueIdentity& identity,
                         const QString& indexFile, const QString& language, const Progress& progress);

    // The index for reading when it was built complete from the catalogue of that identity; a closed
    // connection otherwise (none yet, an older format, another catalogue, an unreadable file).
    static SqliteDatabase open(const QString& indexFile, const CatalogueIdentity& identity);
};

} // namespace trevik
