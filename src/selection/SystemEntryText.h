#pragma once

#include <QString>

namespace trevik {

// How a system appears in the systems list: its name up to the first "{" in upper case, a blank and the
// year range, where "--" stands for an open end: "INJEÇÃO MPFI (1997 ->)".
QString systemNameText(const QString& systemName);
QString systemYearText(const QString& anoDe, const QString& anoAte);
QString systemEntryText(const QString& systemName, const QString& anoDe, const QString& anoAte);

} // namespace trevik
