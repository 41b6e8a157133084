/*
 * Judges the parameter headers of a data sheet and hands the reader a verdict for every data
 * column that is not blank. ProcessExcelCommTechConstrDataParam takes the sheet kind from the
 * keyword; ParameterColumnCheck then strips the suffixes, looks the parameter up and tests the
 * qualifiers and the year in that order, stopping at the first step that fails. Index positions
 * count from 1 throughout, while the definition's own component array counts from 0. The run's
 * log, its bad record count and the column verdicts are changed by the entry function alone.
 */
#include "exchange/excel_import/parameter_columns.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "exchange/excel_import/process_checks.h"
#include "exchange/excel_import/worksheet_conventions.h"

namespace modNewImportExcel {

bool GetDataSheetParamInfo(const exchange::ImportRun& run, int format, std::string_view kind,
                           std::string_view parameter, DataSheetParamInfo& info) {
  const exchange::ParameterDefinition* definition = run.Parameters().Find(parameter);
  if (!definition) return false;
  const bool processSheet = kind == "Proc_Param";
  const int ownPosition = processSheet ? 1 : 2;
  const std::string ownComponent = processSheet ? "T" : "E";
  // On a process sheet the row's own commodity fills position 2 when the parameter has one there.
  const std::vector<int> rowFilledPositions = processSheet ? std::vector<int>{2} : std::vector<int>{};
  // An empty letter passes here; only a different component refuses the parameter. Up to this
  // point info is untouched, so a False leaves whatever the caller had in it.
  const std::string& own = definition->Components[ownPosition - 1];
  if (!own.empty() && own != ownComponent) return false;

  info = {};
  for (int j = 1; j <= 6; ++j) {
    const std::string& letter = definition->Components[j - 1];
    info.Components[j] = letter;
    // On a process sheet the letters T, E, T, B, X, X leave only position 3: position 1 is the
    // process itself, 2 the row's own commodity, 4 a set, and 5 and 6 are unused. With a D at
    // position 2 the result would be 2 and 3.
    if (j == ownPosition || letter == "B" || letter == "G" || letter == "X") continue;
    if (FindPositionInList(j, static_cast<int>(rowFilledPositions.size()), rowFilledPositions) > 0 && letter == "E")
      continue;
    info.QualifierPositions.push_back(j);
  }
  // This replaces what the loop found, so it has to follow it. The letters in info.Components stay
  // those of the definition, and QualifierProblem takes its wording from them.
  if (format == exchange::kWorkbookLayoutV2 && (parameter == "FLO_EFF" || parameter == "FLO_EMIS"))
    info.QualifierPositions = {2, 5};
  return true;
}

int FindPositionInList(int position, int n, const std::vector<int>& list) {
  // Both limits apply, so an n larger than the list reads no further than its end.
  for (int k = 1; k <= n && k <= static_cast<int>(list.size()); ++k)
    if (list[k - 1] == position) return k;
  return 0;
}

bool IsModelYear(const exchange::ImportRun& run, std::string_view text, int* place) {
  const std::vector<std::int32_t>& years = run.Periods().PeriodYears;
  for (std::size_t i = 0; i < years.size(); ++i) {
    // Texts are compared, not numbers: a year with blanks around it or a leading zero does not
    // match. When nothing matches, place keeps its old value.
    if (text == std::to_string(years[i])) {
      if (place) *place = static_cast<int>(i) + 1;
      return true;
    }
  }
  return false;
}

bool IsValidYearPair(const exchange::ImportRun& run, std::string_view text, int* first, int* second) {
  // Keeps text[4] and substr(5) within the text. With exactly five characters the second year is
  // empty and fails as a model year.
  if (text.size() < 5) return false;
  const std::string_view from = text.substr(0, 4), to = text.substr(5);
  const bool fromIsYear = IsModelYear(run, from, first);
  const bool toIsYear = IsModelYear(run, to, second);
  // "2010-2020" splits into 2010 and 2020 and passes when both are model years; "2020-2010" and
  // "2010-2010" fail at the last test. That test compares text, which gives the order of the years
  // as long as both have four digits.
  return (text[4] == '-' || text[4] == ',') && fromIsYear && toIsYear && from < to;
}

bool IsValidYearOrIEOptcodeIndicator(const exchange::ImportRun& run, std::string& text, const std::string& parameter,
                                     std::string& message) {
  const exchange::ParameterDefinition* definition = run.Parameters().Find(parameter);
  // Without a definition the run goes on after the warning, and the text is then held to the TID
  // rule below.
  if (!definition)
    core::ShowWarning(run.Prompt, "Unexpected error in IsValidYearOrIEOptcodeIndicator. Please contact Veltrane!");
  text = modUtilities::TrimBlanks(text);
  if (definition && !definition->TID) {
    if (text.empty() || text == "0" || IsModelYear(run, text) || IsValidYearPair(run, text)) return true;
    message = "'" + text +
              "' is not the IEOptcode Indicator (0) and is not a valid Year specification (blank, single Year, or "
              "pair of Years separated by , or -).";
    return false;
  }
  if (modUtilities::UpperCase(text) == "TID") return true;
  message = "Parameter " + parameter + " is a TID parameter, so '" + text + "' is not a valid specification.";
  return false;
}

bool NoAssociatedCommodity(const exchange::ImportRun& run, std::string_view header) {
  const exchange::ParameterDefinition* definition = run.Parameters().Find(StripBoundSuffix(header));
  if (!definition) {
    core::ShowWarning(run.Prompt,
                      core::LogicErrorText("modNewImportExcel::NoAssociatedCommodity") + " Please contact Veltrane!");
    // An unknown parameter counts as having no commodity, so ProblemOf does not go on to look up
    // its type and show a second warning.
    return true;
  }
  return definition->Components[1] != "E";
}

std::string StripInOutSuffix(std::string_view header) {
  for (std::string_view suffix : {"-I", "-O"})
    if (header.ends_with(suffix)) return std::string(header.substr(0, header.find(suffix)));
  return std::string(header);
}

std::string StripBoundSuffix(std::string_view header) {
  // The whole header is searched, not just its end, and what follows the suffix is joined on
  // again: "NAME-UP-I" becomes "NAME-I". At most one suffix is removed.
  for (std::string_view suffix : {"-LO", "-FX", "-UP"}) {
    const std::size_t at = header.find(suffix);
    if (at != std::string_view::npos)
      return std::string(header.substr(0, at)) + std::string(header.substr(at + suffix.size()));
  }
  return std::string(header);
}

}  // namespace modNewImportExcel

namespace DataImport {

namespace {

constexpr int kParameterRow = 4, kQualifier1Row = 5, kQualifier2Row = 6, kYearRow = 7;

// What A1 makes of a data sheet.
struct DataSheetKind {
  std::string Kind, SheetName;
  int FirstDataColumn = 0;
};

bool DataSheetKindOf(const std::string& keyword, DataSheetKind& kind) {
  if (keyword == "CommData") kind = {"Comm_Param", "CommData", 5};
  else if (keyword == "ProcData") kind = {"Proc_Param", "ProcData", 8};
  else return false;
  return true;
}

class ParameterColumnCheck {
 public:
  ParameterColumnCheck(exchange::ImportRun& run, const workbook::Sheet& array, DataSheetKind kind)
      : run_(run), array_(array), kind_(std::move(kind)) {}

  // The column's problem; empty for a good header. A header cell holding an error value raises.
  std::string ProblemOf(int column, DataColumnHeader& verdict) {
    const std::string header = workbook::CellTextAt(array_, kParameterRow, column);
    std::string parameter = header;
    // "NAME-UP-I" becomes "NAME-UP" here and "NAME" in the next step. On a "CommData" sheet the
    // "-I" stays, and the lookup is made with "NAME-I".
    if (kind_.Kind == "Proc_Param") parameter = modNewImportExcel::StripInOutSuffix(parameter);
    parameter = modNewImportExcel::StripBoundSuffix(parameter);
    modNewImportExcel::DataSheetParamInfo info;
    if (!modNewImportExcel::GetDataSheetParamInfo(run_, run_.Format, kind_.Kind, parameter, info))
      return "'" + header + "' is not a valid " + kind_.SheetName + " Parameter.";

    const std::string problem = QualifierProblem(column, header, info);
    if (!problem.empty()) return problem;

    std::string year = workbook::CellTextAt(array_, kYearRow, column);
    std::string message;
    if (!modNewImportExcel::IsValidYearOrIEOptcodeIndicator(run_, year, parameter, message)) return message;

    // Set only once parameter, qualifiers and year have all passed. The type lookup below can
    // still throw, which is why the caller resets the verdict in its catch.
    verdict.Good = true;
    if (kind_.Kind == "Proc_Param")
      verdict.TechParamType = modNewImportExcel::NoAssociatedCommodity(run_, parameter)
                                  ? modDatabase::kNoCommodity
                                  : modDatabase::DetermineTypeOfTechnologyParam(run_, parameter);
    return "";
  }

 private:
  std::string QualifierProblem(int column, const std::string& header,
                               const modNewImportExcel::DataSheetParamInfo& info) {
    const std::size_t count = info.QualifierPositions.size();
    // The sheet has two qualifier rows, so a parameter with three or more positions to name is not
    // tested here.
    if (count >= 3) return "";
    const std::string q1 = modUtilities::TrimBlanks(workbook::CellTextAt(array_, kQualifier1Row, column));
    const std::string q2 = modUtilities::TrimBlanks(workbook::CellTextAt(array_, kQualifier2Row, column));
    const auto plural = [&](std::size_t k) {
      return basGlob::GetComponentPlural(run_.Model, info.Components[info.QualifierPositions[k]]);
    };
    std::string first, second;
    if (count == 0 && !q1.empty())
      first = "Qualifier1 of '" + q1 + "' specified, when not needed, for Parameter " + header + ".";
    // The two qualifiers are judged apart: with one position to name, an empty Qualifier1 and a
    // filled Qualifier2 give both messages in a single log entry.
    if (count >= 1 && q1.empty()) first = plural(0) + " Qualifier1 is missing for Parameter " + header + ".";
    if (count < 2 && !q2.empty())
      second = "Qualifier2 of '" + q2 + "' specified, when not needed, for Parameter " + header + ".";
    if (count == 2 && q2.empty()) second = plural(1) + " Qualifier2 is missing for Parameter " + header + ".";
    if (first.empty() && second.empty()) return "";
    return first + " " + second;
  }

  exchange::ImportRun& run_;
  const workbook::Sheet& array_;
  const DataSheetKind kind_;
};

}  // namespace

void ProcessExcelCommTechConstrDataParam(WorkbookRun& shared, SheetVisit& visit) {
  exchange::ImportRun& run = shared.Run;
  const workbook::Sheet& array = visit.Sheet.UsedRange();
  DataSheetKind kind;
  if (!DataSheetKindOf(visit.Sheet.Keyword(), kind)) {
    core::ShowWarning(run.Prompt, core::LogicErrorText("DataImport::ProcessExcelCommTechConstrDataParam") +
                                      " Please contact Veltrane!");
    return;
  }
  run.Log.Write("");
  run.Log.Write("** Checking that (Parameter, Qualifier1, Qualifier2, Year) header info in each column is valid.");
  run.Log.Write("");

  ParameterColumnCheck check(run, array, kind);
  int badCount = 0;
  std::string badList;
  for (int column = kind.FirstDataColumn; column <= array.Columns(); ++column) {
    // Error values count as data here, so a column that holds nothing else is still checked and
    // reported.
    if (!modNewImportExcel::ColumnHasData(array, column, array.Rows(), modNewImportExcel::ErrorValue::CountsAsData))
      continue;
    DataColumnHeader verdict;
    std::string problem;
    try {
      problem = check.ProblemOf(column, verdict);
    } catch (const std::exception& failure) {
      // A header cell holding an error value is a bad header, not the end of the check.
      verdict = {};
      problem = core::ErrorOf(failure).description;
    }
    if (!verdict.Good) {
      modNewImportExcel::AddColumnLetterToList(badCount, badList, column);
      run.Log.Write("Error in column " + workbook::ColumnLetters(column) + ". " + problem + "\r\n");
    }
    // Bad columns are entered too, with Good unset; a blank column gets no entry at all.
    visit.ColumnHeaders[column] = verdict;
  }

  if (badCount == 0)
    run.Log.Write("** All of the (Parameter, Qualifier1, Qualifier2, Year) headers are OK.");
  else
    run.Log.Write("** " + std::to_string(badCount) +
                  " (Parameter, Qualifier1, Qualifier2, Year) headers have problems, in columns " + badList + ".");
  run.Log.Write("");
  run.BadRecordCount += badCount;
}

}  // namespace DataImport
