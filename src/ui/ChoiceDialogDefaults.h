#pragma once

namespace trevik {

// The program's choices pass default button 5, so a four-button choice starts on its first button and
// a three-button one on its second.
inline constexpr int kChoiceDefaultButton = 5;

} // namespace trevik
