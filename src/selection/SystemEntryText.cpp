/*
 * Builds the text a system shows in its list and the key that orders it there. Both take the name
 * through systemNameText, so a hidden "{" part affects neither.
 */
#include "selection/SystemEntryText.h"

#include "catalogue/NameCollation.h"
#include "ui/uConversoes.h"

#include <limits>

namespace trevik {
namespace {

const QString kOpenEnd = QStringLiteral("--");

} // namespace

QString systemNameText(const QString& systemName)
{
    return TextoAntesChave(systemName).toUpper();
}

QString systemYearText(const QString& anoDe, const QString& anoAte)
{
    // "1997" and "2003" give "(1997 - 2003)", "--" and "2003" give "(-> - 2003)".
    QString text = QStringLiteral("(");
    text += anoDe == kOpenEnd ? QStringLiteral("->") : anoDe;
    text += anoAte == kOpenEnd ? QStringLiteral(" ->") : QStringLiteral(" - ") + anoAte;
    return text + QLatin1Char(')');
}

QString systemEntryText(const QString& systemName, const QString& anoDe, const QString& anoAte)
{
    return systemNameText(systemName) + QLatin1Char(' ') + systemYearText(anoDe, anoAte);
}

SystemListPlace systemListPlace(const QString& systemName, const QString& anoDe)
{
    bool isNumber = false;
    const int year = anoDe.trimmed().toInt(&isNumber);
    // The smallest int sorts "--" and other non-numbers before real years.
    return {systemNameText(systemName), isNumber ? year : std::numeric_limits<int>::min()};
}

bool comesBefore(const SystemListPlace& a, const SystemListPlace& b, const QString& language)
{
    // Year decides only between equal names; a full tie returns false both ways, as a stable sort
    // needs.
    if (const int byName = compareNames(a.shownName, b.shownName, language))
        return byName < 0;
    return a.firstYear < b.firstYear;
}

} // namespace trevik
