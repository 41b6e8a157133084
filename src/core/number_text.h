#pragma once
// Numbers as the program writes them into files and texts: the general form with at most 15
// significant digits, the period as decimal separator whatever the user's locale, and a capital
// E before the exponent of very large or very small values (1.5E-07, -1E+20).

#include <string>

namespace core {

std::string GeneralNumberText(double value);

}  // namespace core
