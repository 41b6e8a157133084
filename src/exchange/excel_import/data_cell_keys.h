#pragma once
// The cells of a "CommData" or "ProcData" data row and the records they make: which data row a
// cell addresses (its combination), whether the row holds the names its parameter needs, which
// value positions its Year header fills, and the record of a combination as the data record
// writers take it.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_record.h"
#include "exchange/import_run.h"

namespace DataImport {

// The data row a cell addresses: the column's row-1 region, the parameter as the header gives it
// (suffixes kept where they say more than the parameter), and the items X1, X2, X3 that fill the
// parameter's positions after the row's own item. Compared exactly.
struct CombinationKey {
  std::string Region, Parameter, X1, X2, X3;
  bool operator==(const CombinationKey&) const = default;
};

// What a data cell needs of its row.
struct DataCellInput {
  int Row = 0, Column = 0;
  std::string_view SheetKind;  // "Comm_Param" or "Proc_Param"
  std::string Header, Qualifier1, Qualifier2;
  std::string NameInRow, CurrentName, CommIN, CommOUT;
  int TechParamType = 0;  // process sheets: the column's (modDatabase::TechParamType)
};

// The key of the cell (Region left empty), or False with the message when its row lacks a name
// the parameter needs or a type-1 header says neither "-I" nor "-O".
bool BuildDataCellKey(const DataCellInput& cell, CombinationKey& key, std::string& message);

// True when the row names its item; else False and why the cell is refused.
bool HasNameInRow(long row, long column, std::string_view nameHeader, std::string_view parameterOnSheet,
                  std::string_view nameInRow, std::string& message);
// True when the row has both its (inherited) item and its commodity; else False and why not.
bool HasCurrNameAndName2(long row, long column, std::string_view nameHeader, std::string_view name2Header,
                         std::string_view parameterOnSheet, std::string_view currentName, std::string_view name2,
                         std::string& message);

}  // namespace DataImport

namespace modNewImportExcel {

// "LO", "FX" or "UP" when the header ends in that bound suffix; else "".
std::string GetBoundTypeFromSuffix(std::string_view header);

// The value positions (0 the I/E option code, 1 .. n the model years) the Year header fills: "0"
// position 0, blank the first year, a model year its place, a pair every place from the first
// year's to the second's; nothing for any other text. `flags` gets n + 1 entries.
void MarkYearColumnsFromSpec(const exchange::ImportRun& run, std::string_view yearHeader, std::vector<bool>& flags);

// True for exactly "null", or a decimal number with blanks around it: an optional sign, digits
// with at most one ".", and an optional exponent.
bool IsNumericOrNull(std::string_view text);

// The record of one combination: the parameter, Item1 .. Item6 (the item, X1, X2, X3 in the
// positions the definition uses, "-" where it uses none, the bound type at its "B" position), then
// the value (time-independent) or the I/E option code and the year values. False when the
// parameter is not defined.
bool BuildDataRecordText(const exchange::ImportRun& run, const std::string& parameter, const std::string& boundType,
                         const std::string& item, const std::string& x1, const std::string& x2,
                         const std::string& x3, bool timeIndependent,
                         const std::vector<std::string>& values, exchange::ImportRecord& record);

}  // namespace modNewImportExcel
