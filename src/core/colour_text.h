#pragma once
// Colours as the settings store keeps them: 0x00BBGGRR (red in the low byte) written in decimal or
// as "&H" hexadecimal.

#include <cstdint>
#include <string_view>

namespace core {

// The colour a stored text stands for: "&H" and up to eight hexadecimal digits read unsigned (a
// trailing "&" allowed, "&H808080" or "&H0080FFFF&"), or a decimal number; 0 for any other text.
std::int32_t ColourFromText(std::string_view text);

}  // namespace core
