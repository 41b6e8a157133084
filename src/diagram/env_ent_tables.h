#pragma once
// The four work tables of the derived emission records (detailed and summary, input and output).

#include <string>
#include <vector>

namespace modEnv_EntUtils {

// Creates each of the four tables that is missing, with the fixed fields of a time-series row and
// the year columns of tblTDATA. Failures reach the caller.
void CreateAllTblTDataENV_ENTTemp();

}  // namespace modEnv_EntUtils

namespace ListUtils {

// Refills the detailed (or summary) input and then output table for the regions. Filling stands
// behind DerivedEmissionsEnabled, which nothing sets: for now it leaves the tables as they are.
void FillTblTDataENV_ENTTempInputAndOutput(bool detailed, const std::vector<std::string>& regions);

}  // namespace ListUtils
