#pragma once

#include <QChar>

namespace trevik {

// The mark that stands for a line break in stored texts (catalogue, translation tables, dialog messages).
inline constexpr QChar kLineMark{0x00A4}; // "¤"

} // namespace trevik
