#pragma once

#include <QString>

struct sqlite3;

namespace trevik {

// The order a shop's user reads names in: letter case and accents do not separate words ("rovenza" sorts
// with R, "ÉLAN" with E), as the current language compares them. SQLite's own order puts lower-case and
// accented names after "Z". Every connection gets it, so any statement can write
//     ... ORDER BY NOME_MONTADORA COLLATE NAME_ORDER
// and every list ordered by a name or a title should.
inline constexpr const char* kNameCollation = "NAME_ORDER";

// Registers kNameCollation on a connection; throws CatalogueError when SQLite refuses it.
void registerNameCollation(sqlite3* db);

// Negative, zero or positive as a sorts before, with or after b in the language of that code ("PT", "EN",
// "ES"; any other code compares as "PT"). Ties between names that differ only by case or accents are
// broken so that the order is total and repeatable.
int compareNames(const QString& a, const QString& b, const QString& language);

} // namespace trevik
