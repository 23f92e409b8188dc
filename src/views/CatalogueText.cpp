#include "views/CatalogueText.h"

#include "ui/ScreenText.h"

namespace trevik {

QString textoDeLinha(const QString& stored)
{
    QString line = screenText(stored);
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar mark : {QChar(0x00A4), QChar('\r'), QChar('\n'), QChar('\t')})
        line.replace(mark, QLatin1Char(' '));
    return line;
}

} // namespace trevik
