#pragma once

#include "catalogue/CatalogueError.h"
#include "catalogue/QuerySlot.h"

#include <QString>

namespace trevik {

// Writes to the event log that a row was left out and why, once per run for each reason: a list
// opened again reads the same row again.
void logLeftOutRow(const QString& why);

// forEachRow, leaving out a row with a value that cannot be read (a code out of range), so that one bad
// row does not hide the rest of a list. visit reads every value of its row before it keeps any, so a
// row left out leaves nothing behind.
template <typename Visit> void forEachUsableRow(QuerySlot& slot, Visit&& visit)
{
    forEachRow(slot, [&visit](const QuerySlot& row) {
        try {
            visit(row);
        } catch (const CatalogueValueError& error) {
            logLeftOutRow(error.message());
        }
    });
}

} // namespace trevik
