#pragma once
// The checks of the Options dialog's number boxes: when a box is left, and on OK.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace shell {

inline constexpr std::int32_t kMaxTextTipDelay = 20000;    // milliseconds
inline constexpr std::int32_t kMaxItemsToSelectLimit = 3000;

enum class OptionsBox { TextTipDelay, MaxItems, MaxRows, CompactFrequency, CompactSize };

// A refused value: the box to go back to and the warning's title and text.
struct OptionsRefusal {
  OptionsBox box;
  std::string title;
  std::string text;
};

// The texts of the number boxes as typed.
struct OptionsTexts {
  std::string textTipDelay;
  std::string maxItems;
  std::string maxRows;
  std::string compactFrequency;
  std::string compactSize;
};

// The numbers that pass every check.
struct OptionsNumbers {
  std::int32_t textTipDelay = 0;
  std::int32_t maxItems = 0;
  std::int32_t maxRows = 0;
  std::int16_t compactFrequency = 0;
  std::int16_t compactSize = 0;
};

// The check when the focus leaves a box; only the delay, items and rows boxes have one.
std::optional<OptionsRefusal> CheckOnLeaving(OptionsBox box, const std::string& text);

// The checks of OK, in order, up to the first refusal. A number beyond the range of its type is
// refused as text that is no number.
std::variant<OptionsNumbers, OptionsRefusal> CheckOnOK(const OptionsTexts& texts);

}  // namespace shell
