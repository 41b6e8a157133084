// Worked examples of the index templates: a data row stored by the position rules, read back
// through its parameter's template in the TIMES model's index order, gives the line that a
// demonstration model's data-dictionary file (DemoS) holds for the same data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "built_files.h"
#include "core/gams_value.h"
#include "database/open_model.h"
#include "platform/dao/recordset.h"
#include "runs/gams_index_tuple.h"
#include "support/query_rows.h"
#include "times_rows.h"

namespace {

using templatetests::OpenBuilt;
using templatetests::ParseGamsArgs;
using testsupport::QueryRows;
using testsupport::TextRow;

constexpr const char* kMoneyUnit = "MEuro05";

struct StoredRow {
  std::string region = "REG1", region2 = "-";
  std::vector<std::string> items;                      // Item1 .. Item6, "-" where unused
  std::vector<std::pair<std::string, double>> values;  // year and value; one pair without year when time-independent
  int ieOptCode = 0;
};

struct Example {
  std::string parameter;
  StoredRow row;
  std::vector<std::string> demoLines;  // the lines of the demonstration model, as written there
};

// The demonstration models' units of the items the examples use.
const std::map<std::pair<std::string, std::string>, std::string> kItemUnits = {{{"AOTETOT", "TACT"}, "PJ"}};

struct Definition {
  std::string gamsArgs;
  std::string component[7];
  bool tid = false;
  long long cluster6 = 0;
};

Definition ReadDefinition(dao::Database& db, const std::string& parameter) {
  const auto rows = QueryRows(db,
                              "SELECT GAMSArgs, TID, Cluster6, Component1, Component2, Component3, Component4, "
                              "Component5, Component6 FROM tblPARAMDATA WHERE Parameter = ?",
                              {parameter});
  if (rows.size() != 1) throw std::runtime_error("no definition of " + parameter);
  Definition d;
  d.gamsArgs = rows[0][0];
  d.tid = rows[0][1] == "1";
  d.cluster6 = std::stoll(rows[0][2]);
  for (int p = 1; p <= 6; ++p) d.component[p] = rows[0][2 + p];
  return d;
}

// The items a row holds where its definition puts them: "-" unused, "_" the global item.
std::string StorageProblem(const Definition& d, const StoredRow& row) {
  if ((row.region2 != "-") != (d.cluster6 == 41)) return "Region2";
  for (int p = 1; p <= 6; ++p) {
    const std::string& item = row.items[p - 1];
    const std::string& c = d.component[p];
    if ((c == "X") != (item == "-") || (c == "G") != (item == "_")) return "Item" + std::to_string(p);
  }
  if (d.tid != (row.values.size() == 1 && row.values[0].first.empty())) return "TID";
  return "";
}

// The labels of the row in TIMES order for one year ("" for a time-independent row).
std::vector<std::string> Labels(const Definition& d, const StoredRow& row, const std::string& year) {
  std::vector<std::string> labels;
  for (const std::string& token : ParseGamsArgs(d.gamsArgs).tokens) {
    if (token == "R") {
      labels.push_back(row.region);
    } else if (token == "R2") {
      labels.push_back(row.region2);
    } else if (token == "Y") {
      labels.push_back(year);
    } else if (token == "CUR") {
      labels.push_back(kMoneyUnit);
    } else if (token.size() == 1 && token[0] >= '1' && token[0] <= '6') {
      labels.push_back(row.items[token[0] - '1']);
    } else if (token.front() == '\'') {
      labels.push_back(token.substr(1, token.size() - 2));
    } else if (token.rfind("U:", 0) == 0) {
      const size_t at = token.find('@');
      const std::string& item = row.items[std::stoi(token.substr(at + 1)) - 1];
      labels.push_back(kItemUnits.at({item, token.substr(2, at - 2)}));
    } else {
      throw std::runtime_error("the examples use no token " + token);
    }
  }
  return labels;
}

// A value as the data-dictionary writers give it.
double WrittenValue(double value) {
  return std::stod(ListUtils::FormatGamsValue(dao::Value(value), dao::Value(" ")).TextOr());
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A demonstration line: its labels (quotes removed, upper case) and its value, if any.
std::pair<std::vector<std::string>, std::string> ParseDemoLine(const std::string& line) {
  const size_t blank = line.find(' ');
  const std::string tuple = line.substr(0, blank);
  std::vector<std::string> labels;
  std::string label;
  bool quoted = false;
  for (char c : tuple) {
    if (c == '\'') {
      quoted = !quoted;
    } else if (c == '.' && !quoted) {
      labels.push_back(Upper(label));
      label.clear();
    } else {
      label += c;
    }
  }
  labels.push_back(Upper(label));
  return {labels, blank == std::string::npos ? "" : line.substr(blank + 1)};
}

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {"ACT_BND",
       {.items = {"EXPCOA1", "-", "-", "ANNUAL", "-", "UP"}, .values = {{"2005", 745.59485}}},
       {"'REG1'.2005.'EXPCOA1'.ANNUAL.UP 745.59485"}},  // 012-all/base.dd:2866
      {"ACT_COST",
       {.items = {"ELCNENUC00", "-", "-", "-", "-", "-"}, .values = {{"2005", 0.27}}},
       {"'REG1'.2005.'ELCNENUC00'.'MEuro05' 0.27"}},  // 012-all/base.dd:2913
      {"NCAP_COST",
       {.items = {"ELCBNGAB01", "-", "-", "-", "-", "-"}, .values = {{"2005", 1100}}},
       {"'REG1'.2005.'ELCBNGAB01'.'MEuro05' 1100"}},  // 012-all/new-chp-dh.dd:229
      {"NCAP_TLIFE",
       {.items = {"AOTETOT", "-", "-", "-", "-", "-"}, .values = {{"2005", 20}}},
       {"'REG1'.2005.'AOTETOT' 20"}},  // 012-all/base.dd:3745
      {"FLO_SHAR",
       {.items = {"AOTETOT", "AGRBIO", "AOTETOT_NRGI", "ANNUAL", "-", "UP"},
        .values = {{"2005", 0.0158035897448885}},
        .ieOptCode = 5},
       {"'REG1'.0.'AOTETOT'.'AGRBIO'.'AOTETOT_NRGI'.ANNUAL.UP 5",                        // 012-all/syssettings.dd:79
        "'REG1'.2005.'AOTETOT'.'AGRBIO'.'AOTETOT_NRGI'.ANNUAL.UP 0.0158035897448885"}},  // 012-all/base.dd:3277
      {"FLO_EMIS",
       {.items = {"ELCTECOA00", "ELCCO2", "ACT", "-", "ANNUAL", "-"}, .values = {{"2005", 259.895833333333}}},
       {"'REG1'.2005.'ELCTECOA00'.'ACT'.'ELCCO2'.ANNUAL 259.895833333333"}},  // 007-all/base.dd:1638
      {"COM_PROJ",
       {.items = {"-", "DAOT", "-", "-", "-", "-"}, .values = {{"2005", 564.8409}}},
       {"'REG1'.2005.'DAOT' 564.8409"}},  // 012-all/base.dd:3236
      {"COM_IE",
       {.items = {"-", "ELC", "-", "ANNUAL", "-", "-"}, .values = {{"2005", 0.9}}},
       {"'REG1'.2005.'ELC'.ANNUAL 0.9"}},  // 012-all/syssettings.dd:72
      {"IRE_PRICE",
       {.region2 = "REG1", .items = {"EXPCOA1", "COA", "-", "ANNUAL", "-", "EXP"}, .values = {{"2005", 2.75}}},
       {"'REG1'.2005.'EXPCOA1'.'COA'.ANNUAL.'REG1'.EXP.'MEuro05' 2.75"}},  // 012-all/base.dd:3388
      {"G_DRATE",
       {.items = {"-", "_", "-", "-", "-", "-"}, .values = {{"2005", 0.05}}},
       {"'REG1'.2005.'MEuro05' 0.05"}},  // 012-all/syssettings.dd:172
      {"PRC_ACTUNT",
       {.items = {"AOTETOT", "-", "DAOT", "-", "-", "-"}, .values = {{"", 1}}},
       {"'REG1'.'AOTETOT'.'DAOT'.'PJ'"}},  // 012-all/base.dd:1514
      {"TOP-IN",
       {.items = {"AOTETOT", "AGRBIO", "-", "-", "-", "-"}, .values = {{"", 1}}},
       {"'REG1'.'AOTETOT'.'AGRBIO'.IN"}},  // 012-all/base.dd:1767
      {"COM_FR",
       {.items = {"-", "DCAP", "-", "SD", "-", "-"}, .values = {{"2005", 0.25}}},
       {"'REG1'.2005.'DCAP'.SD 0.25"}},  // 012-all/base.dd:3159
      {"G_YRFR",
       {.items = {"-", "_", "-", "-", "SD", "-"}, .values = {{"", 0.249714611872146}}},
       {"'REG1'.SD 0.249714611872146"}},  // 012-all/syssettings.dd:185
      {"UC__RHSRT",
       {.items = {"AU_COAL_MaxCAP", "-", "-", "-", "-", "UP"}, .values = {{"2015", 89.372771062763}}, .ieOptCode = 15},
       {"'REG1'.'AU_COAL_MaxCAP'.0.UP 15",                    // 012-all/uc_coal_maxcap.dd:27
        "'REG1'.'AU_COAL_MaxCAP'.2015.UP 89.372771062763"}},  // 012-all/uc_coal_maxcap.dd:28
      {"NCAP_PASTI",
       {.items = {"ELCREHYD00", "-", "-", "-", "-", "1960"}, .values = {{"", 15}}},
       {"'REG1'.1960.'ELCREHYD00' 15"}},  // 012-all/base.dd:3715
      {"TOP_IRE",
       {.region = "IMPEXP",
        .region2 = "REG1",
        .items = {"IMPNRGZ", "AGRBIO", "-", "-", "-", "AGRBIO"},
        .values = {{"", 1}}},
       {"'IMPEXP'.'AGRBIO'.'REG1'.'AGRBIO'.'IMPNRGZ'"}},  // 012-all/base.dd:2252
      {"COM_GMAP",
       {.items = {"-", "AGRBIO", "AOTETOT_NRGI", "-", "-", "-"}, .values = {{"", 1}}},
       {"'REG1'.'AOTETOT_NRGI'.'AGRBIO'"}},  // 012-all/base.dd:442
      {"PRC_CAPACT",
       {.items = {"CAPEELC", "-", "-", "-", "-", "-"}, .values = {{"", 1}}},
       {"'REG1'.'CAPEELC' 1"}},  // 012-all/base.dd:3941
  };
  return examples;
}

TEST(TimesExamples, StoredRowsReadThroughTheirTemplateGiveTheDemonstrationLines) {
  auto db = OpenBuilt("TemplateTIMESMultiV6.mdb");
  for (const Example& example : Examples()) {
    SCOPED_TRACE(example.parameter);
    const Definition d = ReadDefinition(*db, example.parameter);
    ASSERT_EQ(StorageProblem(d, example.row), "");

    // The lines in the order the demonstration writes them: the option code (year 0) first.
    std::vector<std::pair<std::vector<std::string>, double>> read;
    if (example.row.ieOptCode != 0) read.push_back({Labels(d, example.row, "0"), example.row.ieOptCode});
    for (const auto& [year, value] : example.row.values) read.push_back({Labels(d, example.row, year), value});
    ASSERT_EQ(read.size(), example.demoLines.size());
    for (size_t i = 0; i < read.size(); ++i) {
      const auto [labels, value] = ParseDemoLine(example.demoLines[i]);
      std::vector<std::string> ours;
      for (const auto& label : read[i].first) ours.push_back(Upper(label));
      EXPECT_EQ(ours, labels) << example.demoLines[i];
      if (value.empty()) continue;  // a member of a set
      const double written = WrittenValue(read[i].second);
      EXPECT_NEAR(written, std::stod(value), 1e-10 * std::fabs(std::stod(value))) << example.demoLines[i];
    }
  }
}

// The labels of a writer's tuple: quotes and padding removed, in the order written.
std::vector<std::string> TupleLabels(const std::string& tuple) {
  std::vector<std::string> labels;
  std::string label;
  bool quoted = false;
  for (char c : tuple) {
    if (c == '\'') {
      quoted = !quoted;
    } else if (quoted) {
      label += c;
    } else if (c == '.') {
      labels.push_back(label);
      label.clear();
    }
  }
  if (!label.empty()) labels.push_back(label);
  return labels;
}

// The regions and items a template reads from the stored row, in TIMES order.
std::vector<std::string> StoredLabelsOfTemplate(const Definition& d, const StoredRow& row) {
  std::vector<std::string> labels;
  for (const std::string& token : ParseGamsArgs(d.gamsArgs).tokens) {
    if (token == "R") labels.push_back(row.region);
    if (token == "R2") labels.push_back(row.region2);
    if (token.size() == 1 && token[0] >= '1' && token[0] <= '6') labels.push_back(row.items[token[0] - '1']);
  }
  return labels;
}

// The data-dictionary writer's tuple of each stored row holds exactly the regions and items that
// the parameter's template puts into TIMES order: what the writer leaves out, no template reads.
TEST(TimesExamples, TheWritersTupleHoldsWhatTheTemplateReorders) {
  auto db = OpenBuilt("TemplateTIMESMultiV6.mdb");
  for (const Example& example : Examples()) {
    SCOPED_TRACE(example.parameter);
    const Definition d = ReadDefinition(*db, example.parameter);
    const StoredRow& row = example.row;
    auto rs = db->OpenSnapshot(
        "SELECT ? AS Region, ? AS Region2, ? AS Item1, ? AS Item2, ? AS Item3, ? AS Item4, ? AS Item5, ? AS Item6, "
        "Cluster6, RegionInDD FROM tblPARAMDATA WHERE Parameter = ?",
        {row.region, row.region2, row.items[0], row.items[1], row.items[2], row.items[3], row.items[4], row.items[5],
         example.parameter});
    ASSERT_FALSE(rs.Eof());
    const bool withBothRegions = rs.Get("Cluster6").LongOr() == 41;
    const bool withRegion = rs.Get("RegionInDD").BoolOr();
    auto written =
        TupleLabels(basGlob::BuildGamsIndexTuple(rs, withBothRegions, withRegion, database::kDefaultItemNameWidth));
    auto read = StoredLabelsOfTemplate(d, row);
    std::sort(written.begin(), written.end());
    std::sort(read.begin(), read.end());
    EXPECT_EQ(written, read);
  }
}

}  // namespace
