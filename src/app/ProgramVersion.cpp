#include "app/ProgramVersion.h"

#include "TrevikVersion.h"

namespace trevik {

QString VersaoPrograma()
{
    using namespace version;
    return QStringLiteral("%1.%2.%3.%4").arg(kMajor).arg(kMinor).arg(kRelease).arg(kBuild);
}

} // namespace trevik
