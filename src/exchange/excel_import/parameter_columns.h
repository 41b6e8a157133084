#pragma once
// The headers of the data columns of a "CommData" or "ProcData" sheet: rows 4 to 7 name the
// parameter (with a bound suffix, and on "ProcData" an input/output suffix), up to two qualifiers
// (the items of the parameter's other index positions) and the years. The check logs each bad
// column, counts it as one error and gives the reader a verdict per column; the reader takes
// values from good columns only. Parameters are looked up in the run's definitions.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

// Checks every data column of the sheet that holds data, into visit.ColumnHeaders.
void ProcessExcelCommTechConstrDataParam(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

namespace modNewImportExcel {

// The index positions (1 to 6) a column's qualifiers name, in order, and the component letter of
// every position.
struct DataSheetParamInfo {
  std::vector<int> QualifierPositions;
  std::array<std::string, 7> Components;  // [1] .. [6]
};

// True when the parameter is defined with the sheet kind's ("Comm_Param", "Proc_Param") own
// component at its own position (2 "E", 1 "T"), with the positions its qualifiers name: neither
// the own position, nor a set ("B"), placeholder ("G") or unused ("X") one, nor on "Proc_Param"
// position 2 when it is a commodity (the row's own). FLO_EFF and FLO_EMIS of the second new
// format take positions 2 and 5.
bool GetDataSheetParamInfo(const exchange::ImportRun& run, int format, std::string_view kind,
                           std::string_view parameter, DataSheetParamInfo& info);

// The place (from 1) of the position among the first n of the list; 0 when it is not there.
int FindPositionInList(int position, int n, const std::vector<int>& list);

// True when the year cell (trimmed in place) fits the parameter: for a time-series parameter
// blank, a model year, a pair of them, or the I/E option code indicator "0"; for a time-independent
// one "TID" in any letter case. Else False and the message.
bool IsValidYearOrIEOptcodeIndicator(const exchange::ImportRun& run, std::string& text, const std::string& parameter,
                                     std::string& message);
// True when the text is a model year; `place` (from 1) of the first equal one.
bool IsModelYear(const exchange::ImportRun& run, std::string_view text, int* place = nullptr);
// True for "<year>-<year>" or "<year>,<year>" of model years, the earlier first; the places of
// both years are given whenever they are model years.
bool IsValidYearPair(const exchange::ImportRun& run, std::string_view text, int* first = nullptr,
                     int* second = nullptr);

// True when the parameter of the header (bound suffix removed) takes no commodity at position 2.
bool NoAssociatedCommodity(const exchange::ImportRun& run, std::string_view header);
// The header without a trailing "-I" or "-O" (cut at its first occurrence).
std::string StripInOutSuffix(std::string_view header);
// The header with its first "-LO", else "-FX", else "-UP" cut out.
std::string StripBoundSuffix(std::string_view header);

}  // namespace modNewImportExcel
