#pragma once

#include <QString>

namespace trevik {

// The FLX key setting of the program folder a terminal tool runs on (data/comum/flx.ini). A tool started
// from the build folder has none beside it, so when the file is missing this throws TrevikError naming
// --home and the demo's program folder instead of only the missing path.
QString toolFlxKeyFile();

} // namespace trevik
