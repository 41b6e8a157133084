#pragma once
// The four work tables of the derived emission records (detailed and summary, input and output).

namespace modEnv_EntUtils {

// Creates each of the four tables that is missing, with the fixed fields of a time-series row and
// the year columns of tblTDATA. Failures reach the caller.
void CreateAllTblTDataENV_ENTTemp();

}  // namespace modEnv_EntUtils
