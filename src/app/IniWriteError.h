#pragma once

#include "app/TrevikError.h"

namespace trevik {

// A settings or log file that the system refuses to change. The file keeps its old contents.
class IniWriteError : public TrevikError
{
public:
    explicit IniWriteError(const QString& fileName)
        : TrevikError(QStringLiteral("Unable to write to %1").arg(fileName))
    {
    }
};

} // namespace trevik
