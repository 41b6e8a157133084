/*
 * Works out which data row a sheet cell addresses, which value positions its Year header fills,
 * and what record one such combination makes with its values. A cell's header, qualifiers and row
 * names are arranged into a key, and a row lacking a name its parameter needs is refused with a
 * message. Year marking and record building share one numbering of values: place 0 is the option
 * code and place 1 the first model year. The functions keep no state between calls; results go out
 * through reference arguments.
 */
#include "exchange/excel_import/data_cell_keys.h"

#include <cctype>

#include "core/text_helpers.h"
#include "exchange/excel_import/parameter_columns.h"
#include "exchange/excel_import/process_checks.h"
#include "platform/workbook/cell.h"

namespace DataImport {

namespace {

// The text ends in a blank because callers go straight on with "for parameter" or "because".
std::string CellRefusal(long row, long column) {
  return "Row " + std::to_string(row) + " has error: Value in column " +
         workbook::ColumnLetters(static_cast<int>(column)) + " is illegal ";
}

// For these two parameters the first qualifier comes before the commodity in the key. The name
// must be passed without its "-I" or "-O", or the comparison fails.
bool IsEmissionOrEfficiency(std::string_view parameter) { return parameter == "FLO_EFF" || parameter == "FLO_EMIS"; }

}  // namespace

bool HasNameInRow(long row, long column, std::string_view nameHeader, std::string_view parameterOnSheet,
                  std::string_view nameInRow, std::string& message) {
  message.clear();
  if (!nameInRow.empty()) return true;
  message = CellRefusal(row, column) + "for parameter " + std::string(parameterOnSheet) +
            " because there is no row entry in the " + std::string(nameHeader) + " column.";
  return false;
}

// Only the item's own name is described as inherited in the messages; the commodity is always
// reported as a plain row entry.
bool HasCurrNameAndName2(long row, long column, std::string_view nameHeader, std::string_view name2Header,
                         std::string_view parameterOnSheet, std::string_view currentName, std::string_view name2,
                         std::string& message) {
  message.clear();
  if (!currentName.empty() && !name2.empty()) return true;
  message = CellRefusal(row, column) + "for parameter " + std::string(parameterOnSheet) + " because there is no ";
  if (currentName.empty() && name2.empty())
    message += "(inherited) row entry in the " + std::string(nameHeader) + " column, and no row entry in the " +
               std::string(name2Header) + " column.";
  else if (currentName.empty())
    message += "(inherited) row entry in the " + std::string(nameHeader) + " column.";
  else
    message += "row entry in the " + std::string(name2Header) + " column.";
  return false;
}

// The key is filled before the names are checked, so it can hold items even when the result is
// False. Go by the result, not by whether the key is empty.
bool BuildDataCellKey(const DataCellInput& cell, CombinationKey& key, std::string& message) {
  key = {};
  message.clear();
  // Every kind other than "Proc_Param" takes this path. It tests NameInRow, where process cells
  // test CurrentName, and keeps the header whole as the parameter.
  if (cell.SheetKind != "Proc_Param") {
    key = {"", cell.Header, cell.Qualifier1, cell.Qualifier2, ""};
    return HasNameInRow(cell.Row, cell.Column, "CommName", cell.Header, cell.NameInRow, message);
  }
  const std::string stripped = modNewImportExcel::StripInOutSuffix(cell.Header);
  // The row's commodity on the side the column names, and where it goes among the items.
  const auto withCommodity = [&](const std::string& parameterPart, bool input) {
    const std::string& commodity = input ? cell.CommIN : cell.CommOUT;
    // With Qualifier1 "A" and CommOUT "B", "FLO_EMIS-O" gives X1 "A" and X2 "B"; another parameter
    // gives X1 "B" and X2 "A". Qualifier2 is X3 in both cases.
    if (IsEmissionOrEfficiency(stripped))
      key = {"", parameterPart, cell.Qualifier1, commodity, cell.Qualifier2};
    else
      key = {"", parameterPart, commodity, cell.Qualifier1, cell.Qualifier2};
    return HasCurrNameAndName2(cell.Row, cell.Column, "ProcName", input ? "CommIN" : "CommOUT", cell.Header,
                               cell.CurrentName, commodity, message);
  };
  switch (cell.TechParamType) {
    case modDatabase::kNoCommodity:
      key = {"", stripped, cell.Qualifier1, cell.Qualifier2, ""};
      return HasNameInRow(cell.Row, cell.Column, "ProcName", cell.Header, cell.CurrentName, message);
    case modDatabase::kInputOrOutput:
      // The suffix stays in the key, so an input and an output cell with equal items remain two
      // different data rows.
      if (cell.Header == stripped + "-I") return withCommodity(cell.Header, true);
      if (cell.Header == stripped + "-O") return withCommodity(cell.Header, false);
      if (cell.Header == stripped)
        message = "Parameter " + cell.Header + " must have '-I' or '-O' appended to show whether CommIN or CommOUT.";
      else
        message = CellRefusal(cell.Row, cell.Column) + "because header " + cell.Header +
                  " has an unexpected '-I' or '-O'.";
      return false;
    case modDatabase::kInput:
      // The column's type already settles the side, so the key carries the stripped name and no
      // suffix is demanded of the header.
      key = {"", stripped, cell.CommIN, cell.Qualifier1, cell.Qualifier2};
      return HasCurrNameAndName2(cell.Row, cell.Column, "ProcName", "CommIN", cell.Header, cell.CurrentName,
                                 cell.CommIN, message);
    case modDatabase::kOutput:
      key = {"", stripped, cell.CommOUT, cell.Qualifier1, cell.Qualifier2};
      return HasCurrNameAndName2(cell.Row, cell.Column, "ProcName", "CommOUT", cell.Header, cell.CurrentName,
                                 cell.CommOUT, message);
    default:
      message = CellRefusal(cell.Row, cell.Column) + "for parameter " + cell.Header + ".";
      return false;
  }
}

}  // namespace DataImport

namespace modNewImportExcel {

// The match is exact, letter case included: "-UP" at the end gives "UP", while "-up" gives "".
std::string GetBoundTypeFromSuffix(std::string_view header) {
  for (std::string_view suffix : {"-FX", "-LO", "-UP"})
    if (header.ends_with(suffix)) return std::string(suffix.substr(1));
  return "";
}

void MarkYearColumnsFromSpec(const exchange::ImportRun& run, std::string_view yearHeader, std::vector<bool>& flags) {
  // The extra entry is place 0, so flags[0] exists even when the model has no years, and a model
  // year's place serves directly as its index.
  flags.assign(run.Periods().PeriodYears.size() + 1, false);
  const std::string text = modUtilities::TrimBlanks(yearHeader);
  int first = 0, second = 0;
  if (text == "0") {
    flags[0] = true;
  } else if (text.empty()) {
    // Without this test a model with no periods would be written past the end of the flags.
    if (flags.size() > 1) flags[1] = true;
  } else if (IsModelYear(run, text, &first)) {
    flags[static_cast<std::size_t>(first)] = true;
  } else if (IsValidYearPair(run, text, &first, &second)) {
    // Both ends are included: places 2 and 4 mark 2, 3 and 4.
    for (int place = first; place <= second; ++place) flags[static_cast<std::size_t>(place)] = true;
  }
}

// "null" is compared before trimming, so " null " is refused while " 1.5E-3 " is accepted.
bool IsNumericOrNull(std::string_view text) {
  if (text == "null") return true;
  const std::string number = modUtilities::TrimBlanks(text);
  std::size_t at = 0;
  // Moves past a run of digits and returns its length, so that callers can tell an absent number
  // from a present one.
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < number.size() && std::isdigit(static_cast<unsigned char>(number[at]))) ++at;
    return at - from;
  };
  const auto sign = [&] {
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
  };
  sign();
  std::size_t mantissa = digits();
  if (at < number.size() && number[at] == '.') {
    ++at;
    mantissa += digits();
  }
  // Digits on both sides of the point are counted together: "5." and ".5" pass, "." and "+" do
  // not.
  if (mantissa == 0) return false;
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    sign();
    if (digits() == 0) return false;
  }
  // Anything left over refuses the text, such as the comma in "1,5" or a second point in "1.2.3".
  return at == number.size();
}

// An unknown parameter returns before the record is touched, so the caller's record then still
// holds its earlier content.
bool BuildDataRecordText(const exchange::ImportRun& run, const std::string& parameter, const std::string& boundType,
                         const std::string& item, const std::string& x1, const std::string& x2,
                         const std::string& x3, bool timeIndependent, const std::vector<std::string>& values,
                         exchange::ImportRecord& record) {
  const exchange::ParameterDefinition* definition = run.Parameters().Find(parameter);
  if (!definition) return false;
  const std::string itemTexts[] = {item, x1, x2, x3, "", ""};
  // The empty entry at index 0 makes the fields count from 1: the parameter is field 1 and the
  // first item field 2.
  std::vector<std::string> fields{"", parameter};
  std::size_t next = 0;
  // Only positions other than "X" and "B" use up an item text. Components T, X, B, C would give
  // the item, "-", the bound type and then X1.
  for (const std::string& component : definition->Components) {
    if (component == "X") fields.push_back("-");
    else if (component == "B") fields.push_back(boundType);
    else fields.push_back(itemTexts[next++]);
  }
  if (timeIndependent) {
    // The value is taken from place 1, the place a blank Year header marks; place 0, the option
    // code, is not written for these records.
    fields.push_back(values.size() > 1 ? values[1] : "");
  } else {
    for (const std::string& value : values) fields.push_back(value);
  }
  record = {};
  record.Count = static_cast<int>(fields.size()) - 1;
  for (int k = 1; k <= record.Count; ++k) record.Text += (k > 1 ? "\t" : "") + fields[static_cast<std::size_t>(k)];
  // The move comes last because the count and the tab-separated text are both made from the
  // fields.
  record.Fields = std::move(fields);
  return true;
}

}  // namespace modNewImportExcel
