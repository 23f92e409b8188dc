#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace trevik::bench {

// A column a view reads, as text or as a whole number.
struct Column
{
    Column(const char* columnName, bool isText) : name(QString::fromLatin1(columnName)), text(isText) {}
    QString name;
    bool text;
};

using RowValue = std::function<qint64(const char* column)>;

// One statement of a view: its values (which may come from the row of the enclosing statement), the
// columns read from each row, and the look-ups run for each row.
struct Query
{
    QString sql;
    std::function<QVariantList(const RowValue& outer)> values;
    std::vector<Column> columns;
    std::vector<Query> perRow;
};

// Everything one list or view runs, in order.
struct View
{
    QString name;
    std::vector<Query> queries;
};

// The selection the views are built for, read from the catalogue once.
struct Selection
{
    qint64 make = 0;
    qint64 model = 0;
    qint64 system = 0;
    qint64 group = 0; // every group identifier of the association
    qint64 genericGroup = 0;
    qint64 flx = 0;
};

std::vector<View> programViews(const Selection& s);

} // namespace trevik::bench
