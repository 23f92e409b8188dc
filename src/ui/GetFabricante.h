#pragma once

#include <QString>

namespace trevik {

// The installation's maker, from section "software", key "fabricante" of data/comum/software.ini:
// 0 "Quelvar", 1 "Dorvane", 2 "Wexlor"; 0 for any other text (compared exactly) or a missing file or key.
int GetFabricante();
int GetFabricante(const QString& softwareIni);

} // namespace trevik
