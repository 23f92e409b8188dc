#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace trevik {

// Type-to-filter of the list view: the rows whose texts contain what was typed, letter case and accents
// ignored ("injecao" finds "INJEÇÃO").
class ListFilter
{
public:
    // The texts of each row (code and title), in row order.
    void setRows(const QList<QStringList>& rows);
    // One key press (a Qt::Key and the text it types). A letter or digit starts the filter; once started,
    // any printable text extends it; Backspace removes the last character; Escape clears it. True when
    // the key belongs to the filter (it then goes no further), also when it left the filter as it was.
    bool takeKey(int key, const QString& text);
    void clear()
    {
        m_text.clear();
        m_folded.clear();
    }

    const QString& text() const { return m_text; }
    bool isActive() const { return !m_text.isEmpty(); }
    // Whether the row shows with the current filter; every row shows while it is empty.
    bool accepts(int row) const;

    // Lower case without accents, for comparing.
    static QString fold(const QString& text);

private:
    QStringList m_rows; // folded, the cells of a row joined by a line break
    QString m_text;
    QString m_folded;
};

} // namespace trevik
