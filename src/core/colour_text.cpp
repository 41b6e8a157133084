/*
 * Reads a stored colour text as a number, trying the "&H" form first and the decimal form
 * otherwise.
 */
#include "core/colour_text.h"

#include <charconv>

#include "platform/dao/db_error.h"
#include "platform/dao/value.h"

namespace core {

std::int32_t ColourFromText(std::string_view text) {
  if (text.size() > 2 && (text.substr(0, 2) == "&H" || text.substr(0, 2) == "&h")) {
    std::string_view digits = text.substr(2);
    if (digits.ends_with('&')) digits.remove_suffix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The digits must be used up completely, so "&H12G" gives 0, as do more significant digits
    // than 32 bits hold.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    // Values above the signed range wrap: "&HFFFFFFFF" becomes -1.
    return static_cast<std::int32_t>(value);
  }
  try {
    return dao::Value(text).ToInt32();
  } catch (const dao::DbError&) {
    return 0;
  }
}

}  // namespace core
