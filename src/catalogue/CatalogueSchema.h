#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace trevik {

// The catalogue's tables and indexes, kept as one SQL script among the core's resources; the list of
// tables and columns the program needs is read from that same script.
class CatalogueSchema
{
public:
    struct Table
    {
        QString name;
        QStringList columns;
    };

    static QString sql();
    static const std::vector<Table>& tables();
    // What db lacks, as "table NAME" and "column TABLE.NAME" texts in schema order; letter case is ignored.
    static QStringList missingItems(sqlite3* db);
};

} // namespace trevik
