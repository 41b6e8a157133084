#pragma once
// The interpolation and extrapolation option codes that time-series rows may carry.

#include <cstdint>
#include <string>

#include "database/open_model.h"

namespace modInterExtrapolateOptions {

// Loads every code of the model's tblInterExtrapolateOptions, in code order, into its list, so
// that no code the table holds is refused. Failures reach the caller.
void LoadIEOptCodes(database::OpenModel& model);

// The codes of tblInterExtrapolateOptions, read afresh, in code order, each followed by a TAB: the
// choices of the grids' option-code cells. Empty for an empty table; failures reach the caller.
std::string GetIEOptCodeList(dao::Database& db);

// True when the code is in the model's list.
bool IsLoadedIEOptCode(const database::OpenModel& model, std::int16_t code);

// Checks the code text of an imported time-series record and rewrites it: "null", "" and any text
// whose leading number is 0 become "0", which is never checked. In a database with option codes
// (Flags.IEColumn) any other code must be a number as a whole; rounded to a whole number (halves to
// even) it must be a loaded code, and the text becomes that number. Returns the message that
// refuses the code, empty when it is accepted; a number beyond the 16-bit range is not valid.
std::string ValidateIEOptCode(const database::OpenModel& model, std::string& code);

}  // namespace modInterExtrapolateOptions
