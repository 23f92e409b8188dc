#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace trevik {

// Date and time as the event log writes them: the locale's short date, a blank, and the locale's short
// time with the seconds added when the locale leaves them out.
QString logDateTimeText(const QDateTime& moment, const QLocale& locale);

// A file's last change in local time, rounded down to an even second (the resolution Windows' file
// dates carry); empty when the file does not exist.
QString fileModificationText(const QString& path, const QLocale& locale);

} // namespace trevik
