/*
 * Turns stored text into what a dialog needs, either its display lines or its list of options.
 */
#include "ui/CustomMsgText.h"

#include "ui/LineMark.h"

namespace trevik {

QString dialogMessageText(const QString& text)
{
    if (!text.contains(kLineMark))
        return text;
    QStringList lines = text.split(kLineMark);
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(QStringLiteral("\r\n"));
}

QStringList parseOptionList(const QString& optionList)
{
    QString list = optionList;
    if (list.startsWith(u'|'))
        list.remove(0, 1);
    if (list.isEmpty())
        return {};
    // With a closing "|" in place, the split always leaves one surplus item at the end: "A|B"
    // becomes "A|B|", which gives "A", "B" and "".
    if (!list.endsWith(u'|'))
        list.append(u'|');
    QStringList options = list.split(u'|');
    options.removeLast(); // what follows the closing "|"
    return options;
}

} // namespace trevik
