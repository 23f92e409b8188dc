#pragma once

#include <QString>

namespace trevik {

// How a system appears in the systems list: its name up to the first "{" in upper case, a blank and the
// year range, where "--" stands for an open end: "INJEÇÃO MPFI (1997 ->)".
QString systemNameText(const QString& systemName);
QString systemYearText(const QString& anoDe, const QString& anoAte);
QString systemEntryText(const QString& systemName, const QString& anoDe, const QString& anoAte);

// Where a system stands in the systems list: by its name as shown, in the users' order of names, then by
// its first year as a number (an open or unreadable start first). The list keeps the catalogue's order
// between entries that compare equal.
struct SystemListPlace
{
    QString shownName;
    int firstYear = 0;
};
SystemListPlace systemListPlace(const QString& systemName, const QString& anoDe);
bool comesBefore(const SystemListPlace& a, const SystemListPlace& b, const QString& language);

} // namespace trevik
