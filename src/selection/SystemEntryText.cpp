#include "selection/SystemEntryText.h"

#include "ui/uConversoes.h"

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
    QString text = QStringLiteral("(");
    text += anoDe == kOpenEnd ? QStringLiteral("->") : anoDe;
    text += anoAte == kOpenEnd ? QStringLiteral(" ->") : QStringLiteral(" - ") + anoAte;
    return text + QLatin1Char(')');
}

QString systemEntryText(const QString& systemName, const QString& anoDe, const QString& anoAte)
{
    return systemNameText(systemName) + QLatin1Char(' ') + systemYearText(anoDe, anoAte);
}

} // namespace trevik
