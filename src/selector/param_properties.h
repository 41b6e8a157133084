#pragma once
// The rules of the parameter properties dialog: which properties the data mode lets a user change,
// and how the boxes' texts are shown and read back.

#include <cstdint>
#include <optional>
#include <string>

namespace selector {

struct ParamPropertyEnabling {
  bool description = false;
  bool decimalPlaces = true;
  bool defaultValue = false;
  bool ieOptcode = false;
  bool compulsory = false;
};

// Edit Data (1) changes the description, default value, compulsory flag and, for a time-series
// parameter, the default option code; Results (3) the description; every mode the decimal places.
ParamPropertyEnabling ParamPropertyEnablingFor(int dataMode, bool timeIndependent);

// The leading whole number of the text; 0 for an empty one.
std::int16_t DecimalPlacesOfText(const std::string& text);
// Null for a blank text; otherwise the number of an optional "-", digits and at most one ".",
// and an exponent as DefaultValueText writes one ("1E-05"), read up to the first character that
// does not fit ("1-2" gives 1, "1.2.3" 1.2, "-" 0, "2E" 2).
std::optional<double> DefaultValueOfText(const std::string& text);
// The empty text for a blank text; otherwise the leading digits as a whole number ("007" gives "7").
std::string IEOptcodeOfText(const std::string& text);

// At most 15 significant digits with "." as the decimal separator; empty for Null.
std::string DefaultValueText(const std::optional<double>& value);
// The default that OK keeps: the value the box was filled with while it still shows that value's
// text, since a stored default of 16 or 17 digits must not become its 15-digit text; else the
// value of the box's text.
std::optional<double> DefaultValueOnOK(const std::optional<double>& shown, const std::string& text);
// A code shown as a whole number; empty stays empty.
std::string IEOptcodeText(const std::string& code);

}  // namespace selector
