#pragma once

#include "catalogue/FieldValue.h"
#include "catalogue/QueryResult.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace trevik {

class TvBdDezo;

// A reusable query slot of the catalogue session: one statement text and, once opened, one result with
// a current row. Running a new statement on the slot discards its previous result.
class QuerySlot
{
public:
    QuerySlot(TvBdDezo& session, QString name);
    QuerySlot(const QuerySlot&) = delete;
    QuerySlot& operator=(const QuerySlot&) = delete;

    const QString& name() const { return m_name; }

    // Runs the held statement as a result set positioned on its first row.
    void Open(const QVariantList& values = {});
    void Close();
    bool Active() const { return m_active; }

    void First();
    void Next();
    bool Eof() const { return m_eof; }
    bool IsEmpty() const { return m_result.rowCount() == 0; }
    int RecordCount() const { return m_result.rowCount(); }
    // Number of the current row from 1; 0 when there is none.
    int RecNo() const { return IsEmpty() ? 0 : m_row + 1; }
    // A column of the current row by name in any letter case; an unknown name raises a CatalogueError.
    FieldValue FieldByName(const QString& column) const;

private:
    friend class TvBdDezo;
    void setStatement(const QString& sql);
    void showResult(QueryResult result);

    TvBdDezo& m_session;
    QString m_name;
    QString m_sql;
    QueryResult m_result;
    QueryResult m_spare; // blocks of an earlier result, for the next
    bool m_active = false;
    bool m_eof = true;
    int m_row = 0;
};

// Walks every row of the slot's result from the first, handing the slot, on that row, to visit.
template <typename Visit> void forEachRow(QuerySlot& slot, Visit&& visit)
{
    for (slot.First(); !slot.Eof(); slot.Next())
        visit(static_cast<const QuerySlot&>(slot));
}

} // namespace trevik
