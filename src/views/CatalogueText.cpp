#include "views/CatalogueText.h"

#include "ui/LineMark.h"
#include "ui/ScreenText.h"

namespace trevik {

QString catalogueText(const QString& stored)
{
    return QString(stored).replace(kLineMark, QLatin1Char('\n'));
}

QString catalogueCellText(const QString& stored)
{
    QString line = screenText(stored);
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar mark : {kLineMark, QChar('\r'), QChar('\n'), QChar('\t')})
        line.replace(mark, QLatin1Char(' '));
    return line;
}

} // namespace trevik
