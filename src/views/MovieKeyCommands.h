#pragma once

#include <array>

namespace trevik {

// Key commands the drawings answer themselves (virtual key codes, posted in this order).
inline constexpr int kTeclaZoomMais = 107;                     // keypad "+"
inline constexpr int kTeclaZoomMenos = 109;                    // keypad "-"
inline constexpr std::array<int, 2> kTeclasCentraliza{98, 97}; // keypad 2, then keypad 1

} // namespace trevik
