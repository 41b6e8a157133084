// The results-file generator: its files load into a model database, every line is what the
// manifest says it is, and the same options give the same bytes.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "platform/dao/db_error.h"
#include "runs/results_lines.h"
#include "support/files.h"
#include "support/environment.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"
#include "zotgen/zotgen.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadFile;

zotgen::Output Generate(std::vector<std::string> arguments, const fs::path& folder) {
  // The folder is added here so that the argument lists of the tests need not know their temporary
  // folder.
  arguments.insert(arguments.end(), {"--out", folder.string()});
  return zotgen::Generate(zotgen::ParseOptions(arguments));
}

// The number after "key": in the manifest.
double ManifestNumber(const std::string& manifest, const std::string& key) {
  std::smatch match;
  // The key goes into the pattern as it is, so it must hold no characters special to a regular
  // expression. Its quotes keep "lines" from matching a longer key that ends in the same word. A
  // missing key gives -1, which no count can equal, so the comparison fails.
  if (!std::regex_search(manifest, match, std::regex("\"" + key + "\": ([-+.0-9e]+)"))) return -1;
  return std::stod(match[1]);
}

double ReadNumber(const std::string& word) {
  double value = 0;
  // from_chars takes no notice of the locale. A word it cannot read leaves the value at 0, and
  // text behind the number is ignored.
  std::from_chars(word.data(), word.data() + word.size(), value);
  return value;
}

// The words of a line as the import splits it: runs of blanks separate words.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  // Two blanks in a row give an empty piece between them, which is dropped. A tab does not
  // separate and would stay inside its word.
  for (std::string word; std::getline(in, word, ' ');)
    if (!word.empty()) words.push_back(word);
  return words;
}

// One row of tblGAMSTOZORVEL: the result parameter a line's first word stands for, the shape of
// the line, and where the words of the key columns are.
struct Mapping {
  std::string parameter;
  bool timeIndependent, total;
  // A line has one index word more than this number. Counting the name as word 0, the index words
  // are 1 to numArgs + 1 and the figures start at numArgs + 2.
  int numArgs;
  std::vector<int> positions;  // per column Region, Region2, Item1 .. Item6; -1 for none
};

// What the results import makes of a file, worked out independently of the generator: each data
// line looked up in the mapping rows, counted against its word count, and stored as a result row,
// the database itself refusing a second row of one key.
struct Imported {
  // lines counts each line read, comments and blank ones too; a data line also adds one to exactly
  // one of the other four.
  std::uint64_t lines = 0, accepted = 0, unknown = 0, count = 0, duplicate = 0;
  // Keyed by the model's parameter name, not by the GAMS name that the line begins with.
  std::map<std::string, std::uint64_t> rows;
  std::vector<double> yearSums;
  double valueSum = 0;
};

// A data line is tested in a fixed order: unknown without a mapping, then count if its number of
// words is off, then duplicate if the insert is refused. It counts under the first test it fails,
// so a change of that order would shift the tallies compared with the manifest. yearColumns gives
// both the columns to fill and the number of periods a line must have.
Imported ImportLikeTheProgram(dao::Database& db, const fs::path& file, const std::string& caseOrStem, bool stochastic,
                              const std::vector<std::string>& yearColumns) {
  std::map<std::string, Mapping> mappings;
  for (const auto& row : testsupport::QueryRows(
           db, "SELECT GAMSParam, Parameter, CAST(TID AS INTEGER), CAST(Total AS INTEGER), NumArgs, \"ItemPos-1\", "
               "ItemPos0, ItemPos1, ItemPos2, ItemPos3, ItemPos4, ItemPos5, ItemPos6 FROM tblGAMSTOZORVEL")) {
    Mapping& m = mappings[row[0]];
    m = {row[1], row[2] == "1", row[3] == "1", std::stoi(row[4]), {}};
    // Fields 5 to 12 are the eight position columns, in the order the insert needs them. A null
    // arrives as the text <null> and is kept as -1.
    for (int c = 5; c < 13; ++c) m.positions.push_back(row[c] == "<null>" ? -1 : std::stoi(row[c]));
  }
  // These ten columns lead both inserts, and the values below are bound by place, so case,
  // parameter and the eight key words must be added in this same order before any figure.
  std::string columns = "CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
  std::string marks = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
  std::string timeSeriesColumns = columns, timeSeriesMarks = marks;
  for (const std::string& column : yearColumns) {
    timeSeriesColumns += ", " + column;
    timeSeriesMarks += ", ?";
  }

  Imported result;
  result.yearSums.assign(yearColumns.size(), 0.0);
  const int periods = static_cast<int>(yearColumns.size());
  std::istringstream in(ReadFile(file));
  // One commit for the whole file spares SQLite a commit per row. An insert refused for its key
  // undoes only itself, so the rows before it stay.
  db.BeginTrans();
  for (std::string line; std::getline(in, line);) {
    ++result.lines;
    // A carriage return left on would stick to the last word, and an otherwise empty line would
    // become a line of one unknown word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    // The first word must match as a whole: a star with text directly behind it is not skipped
    // here but looked up like a name.
    if (words.empty() || words[0] == "*" || words[0] == "***" || words[0] == "TABLE") continue;
    const auto found = mappings.find(words[0]);
    if (found == mappings.end()) {
      ++result.unknown;
      continue;
    }
    const Mapping& m = found->second;
    // With numArgs 2 and 4 periods, a time-independent line has 5 words: the name, 3 index words
    // and the value. A time-series line has 8, or 9 if a total follows the years.
    const size_t expected = m.timeIndependent ? m.numArgs + 3 : m.numArgs + 2 + periods + (m.total ? 1 : 0);
    if (words.size() != expected) {
      ++result.count;
      continue;
    }
    std::string caseName = caseOrStem;
    // In a stochastic run the first index word is the state of the world, and each state is a case
    // of its own: stem S with word 3 gives S-003. Equal keys in two states therefore do not
    // collide.
    if (stochastic) {
      char number[16];
      std::snprintf(number, sizeof number, "-%03d", std::stoi(words[1]));
      caseName += number;
    }
    dao::Params values = {caseName, m.parameter};
    for (int column = 0; column < 8; ++column) {
      // Positions count from 0 behind the name, hence the 1 added. The word count was checked
      // above, so the figures are known to be there as well.
      std::string word = m.positions[column] < 0 ? "-" : words[1 + m.positions[column]];
      // Only the first column, Region, turns a dash into _GLOBAL, whether the dash stands in the
      // line or fills in for a missing position. Region2 and the items keep theirs.
      if (column == 0 && word == "-") word = "_GLOBAL";
      values.emplace_back(word);
    }
    try {
      if (m.timeIndependent) {
        const double value = ReadNumber(words[m.numArgs + 2]);
        values.emplace_back(value);
        db.Execute("INSERT INTO tblTIDRESULTS (" + columns + ", Value) VALUES (" + marks + ", ?)", values);
        // Added only once the insert has gone through, so a refused row never enters this sum.
        result.valueSum += value;
      } else {
        for (int year = 0; year < periods; ++year) {
          // Narrowed to float before it is stored and summed. The year sum is compared with the
          // manifest without a tolerance, so a sum of the unrounded figures could differ.
          const double value = static_cast<float>(ReadNumber(words[m.numArgs + 2 + year]));
          values.emplace_back(value);
          result.yearSums[year] += value;
        }
        db.Execute("INSERT INTO tblTRESULTS (" + timeSeriesColumns + ") VALUES (" + timeSeriesMarks + ")", values);
      }
      ++result.accepted;
      ++result.rows[m.parameter];
    } catch (const dao::DbError& error) {
      // 3022 is the Access number for a duplicate key; another number means the row was refused
      // for a different reason. The year figures were summed before the insert was tried, so they
      // are taken off again: values 0 to 9 are the key, and the first year is value 10.
      EXPECT_EQ(error.Number(), 3022) << error.what() << "\nLine: " << line;
      if (!m.timeIndependent)
        for (int year = 0; year < periods; ++year) result.yearSums[year] -= values[10 + year].ToDouble();
      ++result.duplicate;
    }
  }
  db.CommitTrans();
  return result;
}

TEST(Zotgen, ItsRowsLoadIntoAModelAndEveryAcceptedLineGivesItsOwnResultRow) {
  struct Case {
    std::string name;
    std::vector<std::string> arguments;
    std::string caseOrStem;
  } cases[] = {
      {"plain case",
       {"--case", "C1", "--numargs", "0:6", "--items", "4", "--regions", "3", "--global-frac", "0.2", "--ts-params",
        "4", "--tid-params", "3", "--total-frac", "0.5", "--lines", "3000", "--comment-lines", "40", "--values",
        "mixed", "--reject-frac", "0.1", "--seed", "11"},
       "C1"},
      {"stochastic stem",
       {"--stem", "S", "--sow", "3", "--numargs", "1:4", "--items", "6", "--global-frac", "0.1", "--lines", "1500",
        "--reject-frac", "0.2", "--reject-kinds", "duplicate,count", "--eol", "lf", "--seed", "5"},
       "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    std::vector<std::string> arguments = c.arguments;
    // Start 2010, step 5 and 4 periods give 2010, 2015, 2020 and 2025. The model's results years
    // and the four T columns passed to the import must name the same years.
    arguments.insert(arguments.end(), {"--years", "2010:5:4"});
    const zotgen::Output output = Generate(arguments, dir.Path());
    testsupport::ModelFixture model({.years = {2005, 2010}, .resultsYears = {2010, 2015, 2020, 2025}});
    dao::Database& db = model.Db();
    // Both scripts must run before the import, which reads its mappings from this database and
    // stores rows under the case names.
    db.Execute(ReadFile(output.mappingSql));
    db.Execute(ReadFile(output.caseSql));

    const Imported imported = ImportLikeTheProgram(db, output.resultsFile, c.caseOrStem, c.caseOrStem == "S",
                                                   {"T2010", "T2015", "T2020", "T2025"});
    // SQLite lists here each row that points to a missing parent row, even where it did not
    // enforce the keys during the inserts.
    EXPECT_TRUE(testsupport::QueryRows(db, "PRAGMA foreign_key_check").empty());

    const std::string manifest = ReadFile(output.manifest);
    EXPECT_EQ(ManifestNumber(manifest, "lines"), imported.lines);
    EXPECT_EQ(ManifestNumber(manifest, "bytes"), fs::file_size(output.resultsFile));
    EXPECT_TRUE(ReadFile(output.resultsFile).ends_with(std::string(runs::kResultsEndLine) + (c.caseOrStem == "S" ? "\n" : "\r\n")))
        << "a complete run's results file ends with the closing line";
    EXPECT_EQ(ManifestNumber(manifest, "accepted"), imported.accepted);
    EXPECT_EQ(ManifestNumber(manifest, "unknown"), imported.unknown);
    EXPECT_EQ(ManifestNumber(manifest, "count"), imported.count);
    EXPECT_EQ(ManifestNumber(manifest, "duplicate"), imported.duplicate);
    // Makes sure the comparison above was not merely 0 with 0.
    EXPECT_GT(imported.duplicate, 0u);
    for (const auto& [parameter, rows] : imported.rows) EXPECT_EQ(ManifestNumber(manifest, parameter), rows) << parameter;
    // Entry 1 is the second year, 2015.
    EXPECT_EQ(ManifestNumber(manifest, "T2015"), imported.yearSums[1]);
    EXPECT_EQ(ManifestNumber(manifest, "Value"), imported.valueSum);
    // Each accepted line must have left a row of its own in one of the two tables, so none
    // replaced another.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblTRESULTS").ToLong() + db.Scalar("SELECT count(*) FROM tblTIDRESULTS").ToLong(),
              static_cast<long long>(imported.accepted));
    EXPECT_GT(db.Scalar("SELECT count(*) FROM tblTRESULTS WHERE Region = '_GLOBAL'").ToLong(), 0);
    for (const auto& caseName : testsupport::QueryColumn(db, "SELECT CaseName FROM tblCases WHERE Status = 1"))
      EXPECT_EQ(testsupport::QueryColumn(db, "SELECT MilestoneYear FROM tblCasesMilestoneYears WHERE CaseName = ? "
                                             "ORDER BY MilestoneYear",
                                         {caseName}),
                (std::vector<std::string>{"2010", "2015", "2020", "2025", "9901"}));
  }
}

TEST(Zotgen, TheSameOptionsGiveTheSameBytes) {
  // Mixed values, comments and rejected lines are all asked for, so that many of the generator's
  // choices have to repeat under the one seed.
  const std::vector<std::string> arguments = {"--case", "RUN1", "--lines", "2000", "--values", "mixed", "--numargs",
                                              "0:6", "--comment-lines", "30", "--reject-frac", "0.1", "--seed", "3"};
  // Two different folders, so a path that found its way into a file would show as a difference.
  testsupport::TempDir first, second;
  const zotgen::Output a = Generate(arguments, first.Path());
  const zotgen::Output b = Generate(arguments, second.Path());
  for (const auto& [x, y] : {std::pair{a.resultsFile, b.resultsFile}, {a.mappingSql, b.mappingSql},
                             {a.caseSql, b.caseSql}, {a.manifest, b.manifest}})
    EXPECT_EQ(ReadFile(x), ReadFile(y)) << x.filename();
}

// A small output kept as it must stay. After a deliberate change of the format, write it again with
//   zotgen <the arguments below> --out tests/runs/zotgen_golden
TEST(Zotgen, ASmallOutputIsTheGoldenOne) {
  testsupport::TempDir dir;
  const zotgen::Output output =
      Generate({"--case", "C1", "--years", "2010:10:3", "--ts-params", "2", "--tid-params", "2", "--numargs", "0:3",
                "--total-frac", "0.5", "--regions", "2", "--items", "3", "--global-frac", "0.2", "--lines", "16",
                "--comment-lines", "5", "--values", "mixed", "--reject-frac", "0.3", "--seed", "7"},
               dir.Path());
  const fs::path golden = fs::path(testsupport::SourceFolder()) / "tests" / "runs" / "zotgen_golden";
  // Each file is compared with the golden one of the same name, so a changed file name fails as
  // well as changed content.
  for (const fs::path& file : {output.resultsFile, output.mappingSql, output.caseSql, output.manifest})
    EXPECT_EQ(ReadFile(file), ReadFile(golden / file.filename())) << file.filename();
}

TEST(Zotgen, OptionsItCannotHonourAreRefused) {
  // Some limits worked out: years 9990:5:3 end at 9990 + 2 * 5 = 10000, past 9999. A stem may have
  // 8 characters where a case may have 12, which leaves room for the four of a suffix such as
  // -001.
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--lines", "5"}, "give either --case or --stem"},
      {{"--case", "A", "--stem", "B", "--sow", "2"}, "give either --case or --stem"},
      {{"--case", "A", "--sow", "2"}, "--sow goes with --stem"},
      {{"--stem", "S"}, "--sow goes with --stem"},
      {{"--case", "ABCDEFGHIJKLM"}, "--case: the name must have 1 to 12 characters"},
      {{"--stem", "ABCDEFGHI", "--sow", "2"}, "--stem: the name must have 1 to 8 characters"},
      {{"--case", "it's"}, "--case: letters, digits, _ and - only: it's"},
      {{"--case", "A", "--years", "2010:5:100"}, "--years: 100 is outside 1 to 99"},
      {{"--case", "A", "--years", "9990:5:3"}, "--years: the last year passes 9999"},
      {{"--case", "A", "--years", "2010:5"}, "--years: expected 3 numbers joined by ':'"},
      {{"--case", "A", "--numargs", "0:7"}, "--numargs: 7 is outside 0 to 6"},
      {{"--case", "A", "--numargs", "3:2"}, "--numargs: 2 is outside 3 to 6"},
      {{"--stem", "S", "--sow", "2", "--numargs", "0:2"},
       "--numargs: a stochastic run's lines begin with the state of the world, so MIN must be at least 1"},
      {{"--case", "A", "--values", "odd"}, "--values: plain or mixed, not odd"},
      {{"--case", "A", "--reject-kinds", "count,typo"}, "--reject-kinds: unknown kind typo"},
      {{"--case", "A", "--lines", "x"}, "--lines: not a number: x"},
      {{"--case", "A", "--ts-params", "0", "--tid-params", "0"}, "give at least one parameter"},
      {{"--case", "A", "--seed"}, "--seed: value missing"},
      {{"--case", "A", "--colour", "red"}, "unknown option --colour"},
  };
  for (const Case& c : cases) {
    try {
      zotgen::ParseOptions(c.arguments);
      // Reached only if nothing was thrown; without it, options wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << "accepted: " << c.error;
    } catch (const zotgen::UsageError& error) {
      EXPECT_EQ(error.what(), c.error);
    }
  }
}

TEST(Zotgen, MoreLinesThanDistinctResultKeysAreRefusedBeforeAnythingIsWritten) {
  // Three parameters of one index position, the region: 3 regional keys each, 1 global one each.
  const std::vector<std::string> base = {"--case", "A", "--regions", "3", "--numargs", "0:0",
                                         "--ts-params", "2", "--tid-params", "1"};
  // Regional keys: 3 parameters by 3 regions, 9. With 12 lines and a global share of 0.25, 3 are
  // global and 9 regional, which just fits; with 8 lines and 0.5, 4 global lines meet only 3 keys.
  // Of 14 lines with 0.4 rejected, the duplicates repeat a key instead of needing a new one, so
  // more than 9 lines fit.
  struct Case {
    std::vector<std::string> more;
    std::string error;  // empty: written
  } cases[] = {
      {{"--lines", "9"}, ""},
      {{"--lines", "10"}, "10 regional lines are more than the 9 distinct result keys the parameters have: give "
                          "more regions, items or parameters"},
      {{"--lines", "12", "--global-frac", "0.25"}, ""},
      {{"--lines", "8", "--global-frac", "0.5"}, "4 global lines are more than the 3 distinct result keys the "
                                                 "parameters have: give more regions, items or parameters"},
      {{"--lines", "14", "--reject-frac", "0.4", "--reject-kinds", "duplicate"}, ""},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    std::vector<std::string> arguments = base;
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    try {
      const zotgen::Output output = Generate(arguments, dir.Path());
      // Reached only if the output was written, so an expected refusal that did not come fails
      // here and shows its text.
      EXPECT_EQ(c.error, "");
      // The one case that asks for rejects allows duplicates alone, so no other kind needs to
      // enter this sum.
      EXPECT_EQ(output.tally.accepted + output.tally.rejected[2] + 1, output.tally.lines) << "and the closing line";
    } catch (const zotgen::UsageError& error) {
      EXPECT_EQ(error.what(), c.error);
      // A.ZOT is the results file of case A; its absence shows that the keys were counted before
      // it was opened.
      EXPECT_FALSE(fs::exists(dir.Path() / "A.ZOT"));
    }
  }
}

}  // namespace
