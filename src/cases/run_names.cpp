/*
 * Judges names and model descriptions by their text alone, trimming blanks only before the number
 * test.
 */
#include "cases/run_names.h"

#include <regex>

#include "core/name_box_rule.h"
#include "core/text_helpers.h"

namespace cases {

bool IsNumericRunName(const std::string& name) {
  // "D" also marks an exponent, so "1D5" is a number like "1E5"; "-" and "E5" lack leading digits
  // and are not.
  static const std::regex number("-?[0-9]+([EeDd]-?[0-9]+)?");
  return std::regex_match(modUtilities::TrimBlanks(name), number);
}

std::optional<std::string> RunNameRefusal(const std::string& name, int width) {
  return core::NameBoxRefusal("run name", name, static_cast<size_t>(width));
}

}  // namespace cases

namespace modRunModelUtils {

bool IsStochasticModelDesc(const std::string& modelDesc) { return modelDesc.find("Stochastic") != std::string::npos; }

}  // namespace modRunModelUtils
