#pragma once

#include <QString>

namespace trevik {

// The program's four-part version, "major.minor.release.build".
QString VersaoPrograma();

} // namespace trevik
