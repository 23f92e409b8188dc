/*
 * Matches typed text against list rows by folding both sides the same way: setRows stores the
 * folded rows, takeKey edits the typed text and refolds it, and accepts does a plain substring
 * search.
 */
#include "views/ListFilter.h"

namespace trevik {

void ListFilter::setRows(const QList<QStringList>& rows)
{
    m_rows.clear();
    m_rows.reserve(rows.size());
    // The line break keeps typed text from matching across the end of one cell and the start of
    // the next.
    for (const QStringList& cells : rows)
        m_rows.append(fold(cells.join(QLatin1Char('\n'))));
}

bool ListFilter::takeKey(int key, const QString& text)
{
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        if (m_text.isEmpty())
            return false;
        if (key == Qt::Key_Escape)
            m_text.clear();
        else
            m_text.chop(1);
    } else {
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        // A space or punctuation mark cannot start a filter; the key is reported as not taken.
        if (m_text.isEmpty() && !text.at(0).isLetterOrNumber())
            return false;
        m_text += text;
    }
    m_folded = fold(m_text);
    return true;
}

bool ListFilter::accepts(int row) const
{
    if (m_folded.isEmpty())
        return true;
    return row >= 0 && row < m_rows.size() && m_rows.at(row).contains(m_folded);
}

QString ListFilter::fold(const QString& text)
{
    // Compatibility decomposition splits "Ç" into "C" and a combining cedilla, which the loop
    // below drops.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

} // namespace trevik
