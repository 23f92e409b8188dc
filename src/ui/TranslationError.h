#pragma once

#include "app/TrevikError.h"

namespace trevik {

// A translation table that cannot be used: the file is missing or one of its lines is malformed.
// line() is 1-based, 0 when the fault concerns the whole file.
class TranslationError : public TrevikError
{
public:
    TranslationError(const QString& fileName, int line, const QString& what)
        : TrevikError(line > 0 ? QStringLiteral("%1, line %2: %3").arg(fileName).arg(line).arg(what)
                               : QStringLiteral("%1: %2").arg(fileName, what)),
          m_fileName(fileName), m_line(line)
    {
    }

    const QString& fileName() const noexcept { return m_fileName; }
    int line() const noexcept { return m_line; }

private:
    QString m_fileName;
    int m_line;
};

} // namespace trevik
