#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace trevik {

// The four columns of every translation table, in order: Portuguese (design language and fallback),
// English, Spanish, and the identifier column that repeats the keys.
inline constexpr int kPortugueseColumn = 0;
inline constexpr int kLanguageColumnCount = 4;

// "PT", "EN", "ES", "ID".
const QStringList& languageCodes();

// Column of a code (letter case ignored), or nothing for a code outside the four.
std::optional<int> languageColumn(const QString& code);

} // namespace trevik
