/*
 * Writes the two SQL scripts and the JSON manifest that go with a results file. Each writer
 * gathers its whole text in a string stream and hands it to Close, which writes it in one go or
 * throws WriteError. The names come from the same functions and options as the results file, so
 * the region and parameter names in the scripts match the words in its lines. WriteManifest needs
 * the finished tally, while the SQL writers need only the plan or the options.
 */
#include "sidecars.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "number_text.h"
#include "platform/folders/file_writer.h"
#include "write_error.h"

namespace zotgen {

namespace {

// Writes the text gathered in `out` as the file, whole.
void Close(const std::ostringstream& out, const std::filesystem::path& path) {
  std::string error;
  if (!folders::WriteWholeFile(path.string(), out.str(), error)) throw WriteError(error);
}

// Returns the text with its surrounding quotes, so callers add none. Quotes inside are doubled:
// it's becomes 'it''s'.
std::string SqlText(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

std::string Bool(bool value) { return value ? "1" : "0"; }

// Both begin and end belong to the period; the next period begins the year after end.
struct Period {
  int year, begin, end;
};

// The milestone years with their begin and end years, as the database's default list computes
// them: inner boundaries halfway between milestone years, the first and last periods mirrored
// around their milestone years.
std::vector<Period> Periods(const Options& o) {
  const int n = o.yearCount;
  std::vector<Period> periods(n);
  for (int i = 0; i < n; ++i) periods[i].year = o.firstYear + i * o.yearStep;
  // A single year has no neighbour to take a boundary from, and the code below would read a second
  // period. 2010 gives 2006 to 2015, as long as the periods of a ten-year step.
  if (n == 1) {
    periods[0].begin = periods[0].year - 4;
    periods[0].end = periods[0].year + 5;
    return periods;
  }
  for (int i = 0; i + 1 < n; ++i) {
    // The division rounds down: 2010 and 2020 meet at 2015, so the next period begins in 2016;
    // 2010 and 2015 meet at 2012, followed by 2013.
    periods[i].end = (periods[i].year + periods[i + 1].year) / 2;
    periods[i + 1].begin = periods[i].end + 1;
  }
  // An even sum puts the boundary exactly on the middle year, which goes to the earlier period,
  // and the mirrored ends then need one year more. For 2010, 2020, 2030 the first begin is 4020 -
  // 2015 + 1 = 2006 and the last end 4060 - 2026 + 1 = 2035. For 2010 and 2015 the sum is odd,
  // giving 2008 and 2017 without the extra year.
  const auto evenSum = [&](int i) { return (periods[i].year + periods[i + 1].year) % 2 == 0; };
  periods[0].begin = 2 * periods[0].year - periods[0].end + (evenSum(0) ? 1 : 0);
  periods[n - 1].end = 2 * periods[n - 1].year - periods[n - 1].begin + (evenSum(n - 2) ? 1 : 0);
  return periods;
}

std::string YearColumn(int year) { return "T" + std::to_string(year); }

std::string JsonNumber(double value) {
  std::string text;
  AppendNumber(text, value, true);
  return text;
}

}  // namespace

std::vector<std::string> CaseNames(const Options& options) {
  if (!options.Stochastic()) return {options.caseName};
  std::vector<std::string> names;
  for (int state = 1; state <= options.statesOfWorld; ++state) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", state);
    names.push_back(options.stem + "-" + number);
  }
  return names;
}

void WriteMappingSql(const std::vector<Parameter>& parameters, const std::filesystem::path& path) {
  std::ostringstream out;
  out << "-- How the lines of the generated results file map onto result rows.\n";
  for (const Parameter& p : parameters) {
    out << "INSERT INTO tblGAMSTOZORVEL (Parameter, GAMSParam, TID, Total, NumArgs, \"ItemPos-1\", ItemPos0, "
           "ItemPos1, ItemPos2, ItemPos3, ItemPos4, ItemPos5, ItemPos6) VALUES ("
        << SqlText(p.resultName) << ", " << SqlText(p.gamsName) << ", " << Bool(!p.timeSeries) << ", "
        << Bool(p.total) << ", " << p.numArgs;
    // The array's order must stay that of the ItemPos columns named in the statement, since the
    // values are matched by place alone. A column that no position fills becomes NULL.
    for (const int position : p.columnPosition) out << ", " << (position < 0 ? "NULL" : std::to_string(position));
    out << ");\n";
  }
  Close(out, path);
}

void WriteCaseSql(const Options& options, const std::filesystem::path& path) {
  std::ostringstream out;
  out << "-- The regions, cases and milestone years of the generated results file.\n";
  for (std::int64_t i = 0; i < options.regions; ++i)
    out << "INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', "
        << SqlText(RegionName(i)) << ", 'Generated region', 3);\n";
  const std::vector<Period> periods = Periods(options);
  for (const std::string& caseName : CaseNames(options)) {
    // Takes the last two digits of the number that CaseNames appended: a case ending in -007 has
    // the state of the world '07'.
    const std::string stateOfWorld = options.Stochastic() ? SqlText(caseName.substr(caseName.size() - 2)) : "NULL";
    out << "INSERT INTO tblCases (CaseName, Description, ModelName, ModelDesc, StateOfWorld, Status) VALUES ("
        << SqlText(caseName) << ", 'Generated results', "
        << (options.Stochastic() ? "'TIMES-STOCH', 'Standard TIMES+Stochastic'" : "'TIMES', 'Standard TIMES'") << ", "
        << stateOfWorld << ", 1);\n";
    // Takes the years as text, so that 0000 in the option row keeps its zeros.
    const auto milestone = [&](const std::string& year, const std::string& begin, const std::string& end) {
      out << "INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES ("
          << SqlText(caseName) << ", " << SqlText(year) << ", " << SqlText(begin) << ", " << SqlText(end) << ");\n";
    };
    for (const Period& p : periods)
      milestone(std::to_string(p.year), std::to_string(p.begin), std::to_string(p.end));
    milestone("9901", "0000", "0000");
  }
  Close(out, path);
}

void WriteManifest(const Options& options, const std::vector<Parameter>& parameters, const Tally& tally,
                   const std::filesystem::path& resultsFile, const std::filesystem::path& path) {
  std::ostringstream out;
  out << "{\n  \"resultsFile\": \"" << resultsFile.filename().string() << "\",\n";
  out << "  \"cases\": [";
  const std::vector<std::string> cases = CaseNames(options);
  for (size_t i = 0; i < cases.size(); ++i) out << (i ? ", " : "") << '"' << cases[i] << '"';
  out << "],\n  \"lines\": " << tally.lines << ",\n  \"bytes\": " << tally.bytes << ",\n";
  out << "  \"accepted\": " << tally.accepted << ",\n";
  // The indexes follow the order of RejectKind: Unknown, Count, Duplicate.
  out << "  \"rejected\": {\"unknown\": " << tally.rejected[0] << ", \"count\": " << tally.rejected[1]
      << ", \"duplicate\": " << tally.rejected[2] << "},\n";
  out << "  \"rows\": {";
  // The rows of the tally run parallel to the parameters, so both must come from the same
  // WriteResultsFile call.
  for (size_t i = 0; i < parameters.size(); ++i)
    out << (i ? ", " : "") << '"' << parameters[i].resultName << "\": " << tally.rows[i];
  out << "},\n  \"yearColumns\": [";
  for (int i = 0; i < options.yearCount; ++i)
    out << (i ? ", " : "") << '"' << YearColumn(options.firstYear + i * options.yearStep) << '"';
  out << "],\n  \"sums\": {";
  // Every year can end with a comma because the Value entry always follows.
  for (int i = 0; i < options.yearCount; ++i)
    out << '"' << YearColumn(options.firstYear + i * options.yearStep) << "\": " << JsonNumber(tally.yearSums[i])
        << ", ";
  out << "\"Value\": " << JsonNumber(tally.valueSum) << "}\n}\n";
  Close(out, path);
}

}  // namespace zotgen
