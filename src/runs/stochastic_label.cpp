#include "runs/stochastic_label.h"

#include <algorithm>

namespace modRunModelUtils {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// The digits as a whole number, without leading zeros ("000" gives "0").
std::string WithoutLeadingZeros(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

}  // namespace

std::string StochasticItemToGamsLabel(std::string_view item) {
  if (item.size() == 7 && item.starts_with("SW") && IsDigit(item[2]) && item[3] == '-' && AllDigits(item.substr(4)))
    return std::string(1, item[2]) + "'.'" + WithoutLeadingZeros(item.substr(4));
  if (item.size() == 2 && item[0] == 'S' && IsDigit(item[1])) return std::string(item.substr(1));
  if (item.size() == 4 && item[0] == 'W' && AllDigits(item.substr(1))) return WithoutLeadingZeros(item.substr(1));
  return std::string(item);
}

}  // namespace modRunModelUtils
