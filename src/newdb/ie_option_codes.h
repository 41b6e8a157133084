#pragma once
// The interpolation and extrapolation option codes that time-series rows may carry.

namespace modInterExtrapolateOptions {

// Loads the codes of tblInterExtrapolateOptions, in code order and at most 51 of them, into the
// program-wide list. Failures reach the caller.
void LoadIEOptCodes();

}  // namespace modInterExtrapolateOptions
