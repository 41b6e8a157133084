#pragma once
// What a case's or run's name and model description say of it: a name the old engine reads as a
// number is refused for a case or a run; a stochastic model description makes a stochastic case.

#include <optional>
#include <string>

namespace cases {

// True when the old engine reads the trimmed name wholly as a number, within what the name box
// admits: digits with a leading "-" and an exponent ("2020", "-5", "1E5"). "R2020", "20-20" are names.
bool IsNumericRunName(const std::string& name);

// Why the run dialog's name box cannot hold the name, for a name that comes other than typed into
// it (the headless tools): the box turns letters into capitals, takes digits, "_" and "-" besides
// and holds at most `width` characters, the scenario-name width that case names share
// (core::NameBoxRefusal); nothing when it can.
std::optional<std::string> RunNameRefusal(const std::string& name, int width);

}  // namespace cases

namespace modRunModelUtils {

// True when the description contains "Stochastic", in exactly that letter case.
bool IsStochasticModelDesc(const std::string& modelDesc);

}  // namespace modRunModelUtils
