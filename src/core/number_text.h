#pragma once
// Numbers as the program writes them into files and texts: the general form with at most 15
// significant digits, the period as decimal separator whatever the user's locale, and a capital
// E before the exponent of very large or very small values (1.5E-07, -1E+20).

#include <string>

namespace core {

std::string GeneralNumberText(double value);

// The same form with the shortest digits that read back as the same double (up to 17 of them), for
// a finite value.
std::string ExactNumberText(double value);

// A number as the run files print it: the general form, without the 0 before the point of a
// magnitude below 1, led by a blank when not negative and followed by a blank (" .05 ", "-.5 ",
// " 2005 ").
std::string PrintedNumberText(double value);

}  // namespace core
