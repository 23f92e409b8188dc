#pragma once

#include "catalogue/CatalogueSchema.h"
#include "catalogue/SqliteDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace trevik::test {

// Writes a catalogue with the whole schema and then the given statements at fileName.
inline void writeCatalogue(const QString& fileName, const QString& statements = QString())
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    SqliteDatabase db = SqliteDatabase::openOrCreate(fileName);
    db.exec(CatalogueSchema::sql());
    if (!statements.isEmpty())
        db.exec(statements);
}

} // namespace trevik::test
