// The TIMES parameter definitions of the templates: every TIMES input parameter is held or left out
// for a stated reason, every index template agrees with the positions of its row, and every table
// that names parameters names defined ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "built_files.h"
#include "support/query_rows.h"
#include "times_rows.h"

namespace {

using templatetests::CellOf;
using templatetests::OpenBuilt;
using templatetests::ParseGamsArgs;
using templatetests::ReadTimesSource;
using testsupport::QueryColumn;
using testsupport::QueryRows;
using testsupport::TextRow;

using templatetests::kPlain;

// One definition row of tblPARAMDATA or tblPARAMRESULTS with the fields the checks read.
struct ParameterDefinition {
  // QueryRows gives a database null as the text "<null>", so the reader turns a null template or
  // LIMorBD into empty text; the checks can then ask empty() for "no template".
  std::string parameter, gamsArgs, limOrBd;
  // Index 0 stays unused so that index p means ComponentN and ItemN of the same number. "X" marks
  // a position the parameter does not use, "G" one that holds the global item "_".
  std::string component[7];
  // All four arrays share the index of component. cluster[6] has a second use: 41 says that the
  // parameter has a second region and 81 that Item6 is stochastic, and neither is then looked up
  // as a cluster.
  long long regionNum[7] = {}, cluster[7] = {}, groupFlags[7] = {}, compulsoryFlags[7] = {};
  bool tid = false, bound = false, regionInDd = false, isGlobal = false, ioInName = false;
  // The GroupFlags of the parameter itself, not to be mixed up with groupFlags[p], which tells the
  // sets allowed at position p.
  long long ownFlags = 0;
  std::string unitNum, unitDen;
  long long unitPosNum = 0, unitPosDen = 0;
};

// Reads a whole definition table in one query and picks the fields by column number, so the select
// list and the indexes below must change together. The table name goes into the SQL text as it is,
// so callers pass fixed names. A numeric field that holds no number makes std::stoll throw, which
// fails the calling test instead of passing as 0.
std::vector<ParameterDefinition> ReadDefinitions(dao::Database& db, const std::string& table) {
  std::string fields =
      "Parameter, IFNULL(GAMSArgs, ''), IFNULL(LIMorBD, ''), TID, Bound, RegionInDD, "
      "IsGlobalParam, IOinName, GroupFlags, UnitCompNum, UnitCompDen, UnitItemPosNum, "
      "UnitItemPosDen";
  for (int p = 1; p <= 6; ++p) {
    const std::string n = std::to_string(p);
    // Five columns for each position, in the order in which the loop over the rows takes them
    // apart again.
    fields +=
        ", Component" + n + ", Component" + n + "RegionNum, Cluster" + n + ", GroupFlags" + n + ", GroupFlagsComp" + n;
  }
  std::vector<ParameterDefinition> definitions;
  for (const TextRow& row : QueryRows(db, "SELECT " + fields + " FROM " + table + " ORDER BY Parameter")) {
    ParameterDefinition d;
    d.parameter = row[0];
    d.gamsArgs = row[1];
    d.limOrBd = row[2];
    d.tid = row[3] == "1";
    d.bound = row[4] == "1";
    d.regionInDd = row[5] == "1";
    d.isGlobal = row[6] == "1";
    d.ioInName = row[7] == "1";
    d.ownFlags = std::stoll(row[8]);
    d.unitNum = row[9];
    d.unitDen = row[10];
    d.unitPosNum = std::stoll(row[11]);
    d.unitPosDen = std::stoll(row[12]);
    for (int p = 1; p <= 6; ++p) {
      // The 13 general fields fill columns 0 to 12 and each position adds five: position 1 starts
      // at column 13, position 3 at 23 and position 6 at 38, which makes 42 the last column. A new
      // general field has to raise the 13, a new field per position the 5.
      const size_t at = 13 + 5 * (p - 1);
      d.component[p] = row[at];
      d.regionNum[p] = std::stoll(row[at + 1]);
      d.cluster[p] = std::stoll(row[at + 2]);
      d.groupFlags[p] = std::stoll(row[at + 3]);
      d.compulsoryFlags[p] = std::stoll(row[at + 4]);
    }
    definitions.push_back(d);
  }
  return definitions;
}

// The test for empty text is needed because all_of is true for an empty range, and std::stoll
// would then throw on the empty token.
bool IsDigits(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit); }

// What is wrong with the template of one definition, or empty text.
std::string TemplateProblem(const ParameterDefinition& d, const std::set<std::string>& unitComponents) {
  // Not every definition has a template. Without one there is nothing to compare here, and
  // PositionProblem still checks the rest of the row.
  if (d.gamsArgs.empty()) return "";
  const auto args = ParseGamsArgs(d.gamsArgs);
  // The positions whose items the template has to name. "X" holds no item, and the global item at
  // a "G" position is never written as a label, so neither belongs here.
  std::set<long long> stored;
  for (int p = 1; p <= 6; ++p)
    if (d.component[p] != "X" && d.component[p] != "G") stored.insert(p);
  // Collected from the tokens and compared with the stored positions after the loop. The counters
  // beside it let a token that is missing and one that stands twice be found by the same
  // comparison.
  std::set<long long> positions;
  int regions = 0, regions2 = 0, years = 0;
  for (const std::string& token : args.tokens) {
    if (IsDigits(token)) {
      const long long p = std::stoll(token);
      // A set alone would swallow the repetition and the later comparison would pass, so the
      // failed insert is reported at once. A number outside 1 to 6 needs no test here, because it
      // makes the two sets differ.
      if (!positions.insert(p).second) return "position " + token + " twice";
    } else if (token == "R") {
      ++regions;
    } else if (token == "R2") {
      ++regions2;
    } else if (token == "Y") {
      ++years;
    } else if (token == "IO") {
      // The direction comes either from a token or from the parameter's name. With IOinName the
      // template has to carry it as the constant 'IN' or 'OUT' instead, if it carries it at all.
      if (d.ioInName) return "IO token though the name says the direction";
    } else if (token.size() > 2 && token.front() == '\'' && token.back() == '\'') {
      // The length test makes sure that something stands between the quotes. Constants other than
      // the two directions are accepted as they are.
      if ((token == "'IN'" || token == "'OUT'") && !d.ioInName) return "constant direction without IOinName";
    } else if (token.rfind("U:", 0) == 0) {
      // A unit token names a unit component and the position of the item whose unit is meant. In
      // "U:TACT@1" the @ is at index 6, so substr(2, 4) gives TACT and the rest after the @ gives
      // position 1. The range test has to come before d.component[p] is read, and an unused
      // position has no item to take a unit from.
      const size_t at = token.find('@');
      const std::string component = token.substr(2, at - 2);
      const long long p = std::stoll(token.substr(at + 1));
      if (!unitComponents.count(component) || p < 1 || p > 6 || d.component[p] == "X") return "unit token " + token;
    } else if (token != "CUR") {
      // CUR is the one remaining token and has no position or flag to agree with. Whatever else
      // turns up is an error, so a new kind of token needs a branch of its own above.
      return "unknown token " + token;
    }
  }
  // Equality works in both directions: with items stored at 1, 2 and 4, a template with tokens 1
  // and 2 loses an item, and one with 1, 2, 3 and 4 reads a position that holds none.
  if (positions != stored) return "the item tokens differ from the positions Component1..6 use";
  // The count must be exact, so a region written twice fails just like a missing one.
  if (regions != (d.regionInDd ? 1 : 0)) return "region token and RegionInDD differ";
  if (regions2 != (d.cluster[6] == 41 ? 1 : 0)) return "second-region token and Cluster6 = 41 differ";
  // A time-independent parameter has no year to write, every other one needs exactly one year
  // token.
  if (years != (d.tid ? 0 : 1)) return "year token and TID differ";
  return "";
}

// What is wrong with the positions of one definition (independent of its template), or empty text.
std::string PositionProblem(const ParameterDefinition& d) {
  // Found from the components and later compared with the Bound field. The function returns at the
  // first mismatch, so a corrected row can show a further problem on the next run.
  bool bound = false;
  for (int p = 1; p <= 6; ++p) {
    // A used position must allow at least one set and an unused one none. This holds for "G"
    // positions too, which count as used here.
    if ((d.component[p] == "X") != (d.groupFlags[p] == 0)) return "GroupFlags" + std::to_string(p);
    // Region number 2 takes the item from Region2, which exists only where Cluster6 is 41.
    if (d.regionNum[p] == 2 && d.cluster[6] != 41) return "an item of Region2 in a parameter without one";
    if (d.component[p] == "B") {
      // Only Item5 and Item6 may hold a bound type.
      if (p < 5) return "a bound type before Item5";
      bound = true;
    }
  }
  if (d.bound != bound) return "Bound";
  // The conditional binds more loosely than && and !=, so this reads: a bound parameter must say
  // LIM or BD, any other must say "-". A null, read as empty text, fails in both cases.
  if (bound ? d.limOrBd != "LIM" && d.limOrBd != "BD" : d.limOrBd != "-") return "LIMorBD";
  // Both directions count: 81 without component S at Item6 is as wrong as S without 81.
  if ((d.cluster[6] == 81) != (d.component[6] == "S")) return "a stochastic Item6 without Cluster6 = 81";
  // Equal values mean that the parameter is both global and regional, or neither. Definitions
  // without a template are exempt.
  if (d.isGlobal == d.regionInDd && !d.gamsArgs.empty()) return "IsGlobalParam and RegionInDD";
  if (d.ownFlags == 0) return "GroupFlags 0 hides the parameter";
  return "";
}

// Compares the rows of tblPARAMDATA with two source tables, the declared parameters and the list
// of those left out. Each input must be found on exactly one side, and each entry of the list must
// still be an input and give a reason.
TEST(TimesParameters, EveryInputParameterHasARowOrAReasonToBeLeftOut) {
  auto db = OpenBuilt(kPlain);
  std::set<std::string> held;
  for (const TextRow& row : QueryRows(*db, "SELECT Parameter, IFNULL(GAMSArgs, '') FROM tblPARAMDATA")) {
    held.insert(row[0]);
    // A row may bear another name than the symbol its template writes. Both count as held, so an
    // input is found under either.
    if (!row[1].empty()) held.insert(ParseGamsArgs(row[1]).symbol);
  }
  std::set<std::string> inputs;
  const auto declarations = ReadTimesSource("declarations/parameters.tsv");
  for (const auto& row : declarations.rows)
    if (CellOf(declarations, row, "kind") == "input") inputs.insert(CellOf(declarations, row, "name"));

  // Problems are gathered and compared with an empty list at the end, so that one run names every
  // offending row and not just the first.
  std::vector<std::string> problems;
  std::set<std::string> excluded;
  const auto exclusions = ReadTimesSource("excluded-parameters.tsv");
  for (const auto& row : exclusions.rows) {
    const std::string name = CellOf(exclusions, row, "parameter");
    // Entered before the entry is judged, so that an entry without a reason gives one message and
    // is not reported again as neither held nor left out.
    excluded.insert(name);
    if (!inputs.count(name)) problems.push_back(name + ": left out but not an input parameter");
    if (held.count(name)) problems.push_back(name + ": left out but held");
    if (CellOf(exclusions, row, "reason").empty()) problems.push_back(name + ": left out without a reason");
  }
  for (const auto& name : inputs)
    if (!held.count(name) && !excluded.count(name)) problems.push_back(name + ": neither held nor left out");
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST(TimesParameters, IndexTemplatesAgreeWithThePositionsOfTheirRow) {
  auto db = OpenBuilt(kPlain);
  const auto unitComponents = QueryColumn(*db, "SELECT UnitComponent FROM tblUNITCOMPONENTS");
  const std::set<std::string> units(unitComponents.begin(), unitComponents.end());
  std::vector<std::string> problems;
  for (const auto& d : ReadDefinitions(*db, "tblPARAMDATA")) {
    // The two checks do not depend on each other, so a definition can add one message from each.
    for (const std::string& problem : {TemplateProblem(d, units), PositionProblem(d)})
      if (!problem.empty()) problems.push_back(d.parameter + " " + d.gamsArgs + ": " + problem);
  }
  // Sets written to the data dictionary: the member stands at its component's item position.
  const std::map<std::string, std::string> memberPosition = {
      {"E", "2"}, {"D", "3"}, {"T", "1"}, {"C", "1"}, {"W", "5"}};
  // Only sets whose GAMSArgs has an argument list are taken. A null GAMSArgs makes the condition
  // null, which leaves the row out.
  for (const TextRow& set : QueryRows(*db,
                                      "SELECT Component, \"Group\", GAMSArgs, RegionInDD FROM tblGROUPS "
                                      "WHERE instr(GAMSArgs, '(') > 0")) {
    const auto args = ParseGamsArgs(set[2]);
    const bool region = std::count(args.tokens.begin(), args.tokens.end(), "R") == 1;
    // The count guards at(), which would throw for a component without an entry in memberPosition.
    // Such a set is reported as a problem instead.
    const bool member = memberPosition.count(set[0]) &&
                        std::count(args.tokens.begin(), args.tokens.end(), memberPosition.at(set[0])) == 1;
    if (region != (set[3] == "1") || !member) problems.push_back("set " + set[1] + " " + set[2]);
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST(TimesParameters, ClustersOfDefinitionsAreClustersOfTheirPositionAndComponent) {
  auto db = OpenBuilt(kPlain);
  std::map<long long, TextRow> clusters;
  // The query runs from the highest cluster number down and each row overwrites the one before, so
  // the lowest number of a tab remains: clusters 7 and 3 of one tab leave 3. Another sort order
  // would break the check of the compulsory flags.
  std::map<std::string, long long> firstClusterOfTab;
  for (const TextRow& row : QueryRows(*db,
                                      "SELECT ClusterNo, TabComponent, ClusterItemPosNum FROM tblCLUSTERS "
                                      "ORDER BY ClusterNo DESC")) {
    clusters[std::stoll(row[0])] = row;
    firstClusterOfTab[row[1]] = std::stoll(row[0]);
  }
  std::vector<std::string> problems;
  for (const char* table : {"tblPARAMDATA", "tblPARAMRESULTS"}) {
    for (const auto& d : ReadDefinitions(*db, table)) {
      for (int p = 1; p <= 6; ++p) {
        const long long c = d.cluster[p];
        const std::string where = d.parameter + " Cluster" + std::to_string(p) + " " + std::to_string(c);
        // 0 means no cluster. The numbers 41 and 81 are flags at position 6 only; at any other
        // position they must be real clusters.
        if (c == 0 || (p == 6 && (c == 41 || c == 81))) continue;  // the two flags of Cluster6
        if (!clusters.count(c)) {
          problems.push_back(where + ": no such cluster");
          continue;
        }
        const TextRow& cluster = clusters[c];
        // A cluster of tab H is accepted where the definition holds component T.
        const std::string tab = cluster[1] == "H" ? "T" : cluster[1];
        if (cluster[2] != std::to_string(p) || tab != d.component[p]) problems.push_back(where + ": other position");
      }
      // A new item gets its compulsory rows through the first cluster of its tab.
      for (int p = 1; p <= 6; ++p)
        if (d.compulsoryFlags[p] != 0 && d.cluster[p] != firstClusterOfTab[d.component[p]])
          problems.push_back(d.parameter + ": compulsory outside the first cluster of its tab");
    }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

// A grid captions a key column by the plural of what its parameters hold there: every position a
// definition of any template uses names a component with a plural, so no grid shows "ItemN".
TEST(TimesParameters, EveryUsedPositionOfEveryTemplateHasACaption) {
  std::vector<std::string> problems;
  for (const std::string& file : templatetests::TemplateFiles()) {
    auto db = OpenBuilt(file);
    // Read anew for each template, since every file brings its own tblCOMPONENTS.
    std::map<std::string, std::string> plurals;
    for (const TextRow& row : QueryRows(*db, "SELECT Component, Plural FROM tblCOMPONENTS")) plurals[row[0]] = row[1];
    for (const char* table : {"tblPARAMDATA", "tblPARAMRESULTS"})
      for (const auto& d : ReadDefinitions(*db, table))
        for (int p = 1; p <= 6; ++p) {
          const std::string& component = d.component[p];
          if (component == "X" || component == "G") continue;
          // The lookup gives empty text for a component that the table does not hold, so an
          // undefined component is reported in the same way as one with an empty plural.
          if (plurals[component].empty())
            problems.push_back(file + " " + table + " " + d.parameter + " Component" + std::to_string(p) + " " +
                               component + ": no caption");
        }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

// Looks for names without a counterpart, template by template. The unit query stacks numerator and
// denominator units into one list and skips "-". A unit is reported if tblUNITCOMPONENTS lacks it,
// or if its position is 0 and at least one region has no such unit for the item "_": two regions
// with the unit and a third without it are enough.
TEST(TimesParameters, TablesThatNameParametersNameDefinedOnesAndTheirUnitsExist) {
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    std::vector<std::string> problems;
    // Each pair gives the table that uses parameter names and the table that must define them.
    const std::pair<const char*, const char*> namers[] = {
        {"tblINPUT_OUTPUT_PARAMS", "tblPARAMDATA"},
        {"tblUNITCONFLICTCHECK", "tblPARAMDATA"},
        {"tblGAMSTOZORVEL", "tblPARAMRESULTS"},
    };
    for (const auto& [table, definitions] : namers)
      for (const auto& name : QueryColumn(*db, std::string("SELECT Parameter FROM ") + table +
                                                   " WHERE Parameter "
                                                   "NOT IN (SELECT Parameter FROM " +
                                                   definitions + ")"))
        problems.push_back(std::string(table) + " names " + name);
    if (kind.library)
      for (const auto& name : QueryColumn(*db,
                                          "SELECT Parameter FROM tblMapOperatorParamsToTIMESParams WHERE "
                                          "Parameter NOT IN (SELECT Parameter FROM tblPARAMDATA)"))
        problems.push_back("operator map names " + name);
    // Captions: unit components exist, and a unit of the pseudo-item "_" is there in every region.
    for (const char* table : {"tblPARAMDATA", "tblPARAMRESULTS"})
      for (const auto& missing :
           QueryColumn(*db, std::string("SELECT Parameter || ' ' || u.c FROM (SELECT Parameter, UnitCompNum AS c, "
                                        "UnitItemPosNum AS p FROM ") +
                                table +
                                " UNION ALL SELECT Parameter, UnitCompDen, "
                                "UnitItemPosDen FROM " +
                                table +
                                ") u WHERE u.c <> '-' AND (u.c NOT IN (SELECT "
                                "UnitComponent FROM tblUNITCOMPONENTS) OR (u.p = 0 AND EXISTS (SELECT 1 FROM "
                                "tblRegions r WHERE NOT EXISTS (SELECT 1 FROM tblITEMSUNITS i WHERE i.Region = "
                                "r.Region AND i.Item = '_' AND i.UnitComponent = u.c))))"))
        problems.push_back("unit of " + missing);
    EXPECT_EQ(problems, std::vector<std::string>{}) << kind.fileName;
  }
}

// Compares the column positions of each result line with the definition of its parameter: a column
// for Item1 to Item6 must be filled exactly where the component is not "X".
TEST(TimesParameters, ResultLinesFillTheColumnsTheirDefinitionUses) {
  auto db = OpenBuilt(kPlain);
  std::map<std::string, ParameterDefinition> definitions;
  for (const auto& d : ReadDefinitions(*db, "tblPARAMRESULTS")) definitions[d.parameter] = d;
  std::vector<std::string> problems;
  // The square brackets make ItemPos-1 one column name; without them SQL would read a subtraction.
  for (const TextRow& row : QueryRows(*db,
                                      "SELECT Parameter, NumArgs, TID, [ItemPos-1], ItemPos0, ItemPos1, "
                                      "ItemPos2, ItemPos3, ItemPos4, ItemPos5, ItemPos6 FROM tblGAMSTOZORVEL")) {
    // A name without a definition yields an empty one here, whose components are not "X", so its
    // null item columns show up as problems.
    const ParameterDefinition& d = definitions[row[0]];
    const long long numArgs = std::stoll(row[1]);
    if ((row[2] == "1") != d.tid) problems.push_back(row[0] + ": TID");
    for (int column = -1; column <= 6; ++column) {
      // Column -1 is field 3 of the row, column 0 field 4 and column 6 field 10. The first three
      // fields are the name, NumArgs and TID.
      const std::string& pos = row[4 + column];
      // The null test must come first, because std::stoll throws on "<null>". Columns -1 and 0 get
      // this range check only, as no component of the definition belongs to them.
      if (pos != "<null>" && std::stoll(pos) > numArgs) problems.push_back(row[0] + ": position beyond NumArgs");
      if (column >= 1 && (pos != "<null>") != (d.component[column] != "X"))
        problems.push_back(row[0] + ": Item" + std::to_string(column));
    }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
