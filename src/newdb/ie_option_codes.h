#pragma once
// The interpolation and extrapolation option codes that time-series rows may carry.

#include <cstdint>
#include <string>

namespace modInterExtrapolateOptions {

// Loads the codes of tblInterExtrapolateOptions, in code order and at most 51 of them, into the
// program-wide list. Failures reach the caller.
void LoadIEOptCodes();

// True when the code is in the program-wide list.
bool IsLoadedIEOptCode(std::int16_t code);

// Checks the code text of an imported time-series record and rewrites it: "null", "" and any text
// whose leading number is 0 become "0", which is never checked. In a database with option codes
// (Flags.IEColumn) any other code must be a number as a whole; rounded to a whole number (halves to
// even) it must be a loaded code, and the text becomes that number. Returns the message that
// refuses the code, empty when it is accepted; a number beyond the 16-bit range is not valid.
std::string ValidateIEOptCode(std::string& code);

}  // namespace modInterExtrapolateOptions
