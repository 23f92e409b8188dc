/*
 * Converts one cell of a query result to text, a whole number or a real number, according to the
 * kind SQLite stored. Nulls are answered first in each conversion, so the code after that check
 * can rely on a cell being there. Text that does not convert, or a number too large for a code,
 * ends in refuse.
 */
#include "catalogue/FieldValue.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/QueryResult.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trevik {

bool FieldValue::IsNull() const
{
    // The cell pointer is null when there is no current row.
    return !m_cell || m_cell->kind == Cell::Null;
}

QString FieldValue::columnName() const
{
    return m_result->columns()->names().at(m_column);
}

// The message quotes up to 40 characters of the value, while the user's text names only the file
// and column. AsString never calls refuse, so using it here cannot recurse.
void FieldValue::refuse(const QString& kind) const
{
    throw CatalogueValueError(
        QStringLiteral("\"%1\" in column %2 is not %3").arg(AsString().left(40), columnName(), kind),
        catalogueFailureText(m_result->file(), QStringLiteral("strCatalogueBadValue"), columnName()));
}

QString FieldValue::AsString() const
{
    if (IsNull())
        return QString();
    switch (m_cell->kind) {
    case Cell::Integer:
        return QString::number(m_cell->integer);
    case Cell::Real:
        // Fifteen significant digits hide binary rounding: 0.30000000000000004 reads as "0.3".
        return QString::number(m_cell->real, 'g', 15);
    default:
        return QString::fromUtf8(m_result->textOf(*m_cell));
    }
}

void FieldValue::appendTo(QString& text) const
{
    if (IsNull())
        return;
    if (m_cell->kind != Cell::Text) {
        text += AsString();
        return;
    }
    const QByteArrayView bytes = m_result->textOf(*m_cell);
    // Only ASCII bytes map one to one to QChars, which the size of the joined block below relies
    // on.
    if (!std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        text += QString::fromUtf8(bytes);
        return;
    }
    // One block of the joined size: growing the text in place costs more than the copy.
    QString joined(text.size() + bytes.size(), Qt::Uninitialized);
    QChar* out = std::copy(text.cbegin(), text.cend(), joined.data());
    for (const char c : bytes)
        *out++ = QLatin1Char(c);
    text = std::move(joined);
}

int FieldValue::AsInteger() const
{
    if (IsNull())
        return 0;
    qint64 value = 0;
    switch (m_cell->kind) {
    case Cell::Integer:
        value = m_cell->integer;
        break;
    case Cell::Real:
        // Tested before rounding, because llround has no defined result for NaN, infinity or
        // values beyond its range.
        if (!std::isfinite(m_cell->real) || std::fabs(m_cell->real) > double(std::numeric_limits<int>::max()))
            refuse(QStringLiteral("a 32-bit whole number"));
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        value = std::llround(m_cell->real);
        break;
    default: {
        const QByteArray text = m_result->textOf(*m_cell).trimmed().toByteArray();
        // Blank text counts as 0, like a null.
        if (text.isEmpty())
            return 0;
        bool ok = false;
        value = text.toLongLong(&ok);
        if (!ok)
            refuse(QStringLiteral("a whole number"));
        break;
    }
    }
    // Integer and text cells are first held to the 32-bit range here.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        refuse(QStringLiteral("a 32-bit whole number"));
    return int(value);
}

double FieldValue::AsFloat() const
{
    if (IsNull())
        return 0.0;
    switch (m_cell->kind) {
    case Cell::Integer:
        return double(m_cell->integer);
    case Cell::Real:
        return m_cell->real;
    default: {
        const QByteArray text = m_result->textOf(*m_cell).trimmed().toByteArray();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        // QByteArray converts in the C locale: "1.5" is read, "1,5" is refused whatever the
        // system's settings.
        const double value = text.toDouble(&ok);
        if (!ok)
            refuse(QStringLiteral("a number"));
        return value;
    }
    }
}

} // namespace trevik
