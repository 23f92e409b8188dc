#include "app/LogTimeText.h"

#include <QFileInfo>

namespace trevik {
namespace {

// Puts ":ss" after the minutes of a time format that has no seconds, with the separator the format
// uses between hours and minutes when that is ":" or ".".
QString timeFormatWithSeconds(const QString& format)
{
    qsizetype afterMinutes = -1;
    QChar separator = u':';
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u's')
            return format;
        else if (!quoted && c == u'm') {
            if (i > 0 && format[i - 1] != u'm' && (format[i - 1] == u':' || format[i - 1] == u'.'))
                separator = format[i - 1];
            afterMinutes = i + 1;
        }
    }
    if (afterMinutes < 0)
        return QStringLiteral("HH:mm:ss");
    return QString(format).insert(afterMinutes, separator + QStringLiteral("ss"));
}

} // namespace

QString logDateTimeText(const QDateTime& moment, const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat) + u' ' +
                           timeFormatWithSeconds(locale.timeFormat(QLocale::ShortFormat));
    return locale.toString(moment, format);
}

QString fileModificationText(const QString& path, const QLocale& locale)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return {};
    QDateTime modified = file.lastModified();
    const QTime time = modified.time();
    modified.setTime(QTime(time.hour(), time.minute(), time.second() - time.second() % 2));
    return logDateTimeText(modified, locale);
}

} // namespace trevik
