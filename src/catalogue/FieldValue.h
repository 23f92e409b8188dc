#pragma once

#include <QString>

namespace trevik {

class QueryResult;
struct Cell;

// One column of the current row, read as text, whole number or real number. A null reads as "", 0 or
// 0.0; a row that does not exist reads as null. Valid until its slot runs another statement.
class FieldValue
{
public:
    FieldValue(const QueryResult* result, const Cell* cell, int column)
        : m_result(result), m_cell(cell), m_column(column)
    {
    }

    bool IsNull() const;
    QString AsString() const;
    // Appends AsString() to text; plain ASCII text is widened in place, without a string of its own.
    void appendTo(QString& text) const;
    // Codes and group identifiers are 32-bit; a value outside that range, or a text that is no whole
    // number, raises a CatalogueValueError.
    int AsInteger() const;
    double AsFloat() const;

private:
    [[noreturn]] void refuse(const QString& kind) const;
    QString columnName() const;

    const QueryResult* m_result;
    const Cell* m_cell;
    int m_column;
};

} // namespace trevik
