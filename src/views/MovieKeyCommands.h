#pragma once

namespace trevik::movie_keys {

// The virtual key codes the catalogue's movies answer to.
constexpr int kZoomIn = 107;  // numeric keypad "+"
constexpr int kZoomOut = 109; // numeric keypad "-"
constexpr int kCentreFirst = 98;  // keypad 2, then
constexpr int kCentreSecond = 97; // keypad 1

} // namespace trevik::movie_keys
