#pragma once

#include <QString>

namespace trevik::bench {

// Sorts 200 of the catalogue's model names by the program's name order and by SQLite's built-in case-blind
// order, alternately on one connection, and prints both medians with their ratio beside its target.
void printNameOrderFigure(const QString& catalogueFile);

} // namespace trevik::bench
