// Every data dictionary file of the demonstration models that another front end wrote converts
// without an error, into declarations and records that the scenario import's checks accept, and
// with exactly the reviewed entries that no scenario file can carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/model_family.h"
#include "ddimport/definitions.h"
#include "ddimport/mapping.h"
#include "demo_models.h"
#include "newdb/dd_reader.h"
#include "platform/dao/database.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"

namespace fs = std::filesystem;

namespace {

using ddimport::Conversion;

using newdbtest::ModelsFolder;

std::string TemplatePath() { return testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"); }

const ddimport::Definitions& TemplateDefinitions() {
  static const ddimport::Definitions definitions = ddimport::Definitions::Load(TemplatePath());
  return definitions;
}

// What the scenario import tests of an item declaration and of a data record, from the template's
// set trees, sets, fixed items and parameter definitions.
class ImportChecks {
 public:
  ImportChecks() {
    const auto db = dao::Database::Open(TemplatePath(), dao::OpenMode::ReadOnly);
    for (const auto& r : testsupport::QueryRows(*db,
                                                "SELECT Component, FlagsSelected, FlagsNext, FlagsNext2, FlagsNext3 "
                                                "FROM tblCREATEITEM"))
      trees_[r[0]].push_back({std::stol(r[1]), std::stol(r[2]), std::stol(r[3]), std::stol(r[4])});
    for (const auto& r : testsupport::QueryRows(*db, "SELECT Component, \"Group\", Flag FROM tblGROUPS"))
      flags_[r[0] + ":" + r[1]] = std::stol(r[2]);
    for (const auto& r : testsupport::QueryRows(
             *db,
             "SELECT Item, Component FROM tblITEMS WHERE Region = '-' AND instr('ABFIJKLNQUVY1234', Component) = 0"))
      templateItems_[r[0]] = r[1];
    for (const auto& r : testsupport::QueryRows(
             *db,
             "SELECT Parameter, Component1, Component2, Component3, Component4, Component5, Component6, "
             "Component1RegionNum, Component2RegionNum, Component3RegionNum, Component4RegionNum, "
             "Component5RegionNum, Component6RegionNum FROM tblPARAMDATA"))
      parameters_[r[0]] = r;
  }

  // The problems the import would log for the file, when the model's files have declared `declared`
  // (region:item -> component).
  std::vector<std::string> Problems(const Conversion& file, const std::map<std::string, std::string>& declared) const {
    std::vector<std::string> problems;
    for (const auto& region : file.regions)
      for (const auto& item : region.items)
        if (const std::string problem = TreeProblem(item); !problem.empty())
          problems.push_back(region.name + " " + item.name + ": " + problem);
    const auto checkRecord = [&](const std::string& parameter, const std::string& region, const std::string& region2,
                                 const ddimport::ItemNames& items) {
      const auto& definition = parameters_.at(parameter);
      for (size_t p = 0; p < 6; ++p) {
        const std::string& component = definition[1 + p];
        if (std::string("TEDCWS").find(component) == std::string::npos) continue;
        const std::string where =
            modMARKAL_TIMES::GetRegionForComponent(component, std::stol(definition[7 + p]), region, region2);
        const auto found = declared.find(where + ":" + items[p]);
        const auto fixed = templateItems_.find(items[p]);
        const std::string actual = found != declared.end()         ? found->second
                                   : fixed != templateItems_.end() ? fixed->second
                                                                   : "";
        const bool fits = actual == component || (component == "D" && (actual == "E" || actual == "T")) ||
                          (component == "C" && actual == "T");
        if (!fits)
          problems.push_back(parameter + " " + region + " " + items[p] + ": no " + component + " item in " + where);
      }
    };
    for (const auto& r : file.timeSeries) checkRecord(r.parameter, r.region, r.region2, r.items);
    for (const auto& r : file.timeIndependent) checkRecord(r.parameter, r.region, r.region2, r.items);
    return problems;
  }

 private:
  struct Node {
    long selected, next, next2, next3;
  };

  // The set-membership tree's verdict on the item's sets, "" when they form a leaf.
  std::string TreeProblem(const ddimport::ItemDeclaration& item) const {
    if (std::string("CDESTW5").find(item.component) == std::string::npos) return "";
    long flags = 0;
    for (const std::string& set : item.sets) flags |= flags_.at(item.component + ":" + set);
    if (flags != item.flags) return "sets and flags differ";
    const auto& tree = trees_.at(item.component);
    long treeSets = 0;
    for (const Node& n : tree) treeSets |= n.selected;
    const long leaf = flags & treeSets;
    const long extra = flags - leaf;
    const auto node = std::find_if(tree.begin(), tree.end(), [&](const Node& n) { return n.selected == leaf; });
    if (node == tree.end() || node->next != 0) return "no leaf";
    if ((extra & ~(node->next2 + node->next3)) != 0) return "extra sets not allowed";
    const long chosen = node->next3 & extra;
    if (node->next3 != 0 && (chosen == 0 || (chosen & (chosen - 1)) != 0)) return "not exactly one choice";
    return "";
  }

  std::map<std::string, std::vector<Node>> trees_;
  std::map<std::string, long> flags_;
  std::map<std::string, std::string> templateItems_;
  std::map<std::string, std::vector<std::string>> parameters_;
};

newdb::dd::Data ReadModelFiles(const std::vector<fs::path>& files) {
  newdb::dd::Data data;
  for (const fs::path& file : files) newdb::dd::ReadFile(file.string(), data);
  return data;
}

// Converts every file of a model: base.dd into BASE with the RUN file's sets (ts.dd, milestonyr.dd)
// as context; syssettings.dd into BASE after it, its values merged with the base's; every other file
// into a scenario of its own, with the base and the RUN file's sets as context. Returns the NOT HELD
// lines, "<file> <symbol> <entries> <reason>", and reports any problem the import would meet once
// every file is imported (a scenario may name items that another scenario declares).
std::vector<std::string> ConvertModel(const std::string& model) {
  const fs::path folder = ModelsFolder() / model;
  const std::vector<fs::path> runSets = {folder / "ts.dd", folder / "milestonyr.dd"};
  const newdb::dd::Data runContext = ReadModelFiles(runSets);
  std::vector<fs::path> withBase = {folder / "base.dd"};
  withBase.insert(withBase.end(), runSets.begin(), runSets.end());
  const newdb::dd::Data baseContext = ReadModelFiles(withBase);
  static const ImportChecks checks;

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::map<std::string, Conversion> conversions;
  std::map<std::string, std::string> declared;
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const Conversion& c = conversions[name] =
        name == "base.dd"
            ? ddimport::Convert(ReadModelFiles({file}), runContext, TemplateDefinitions(), {})
            : ddimport::Convert(ReadModelFiles({file}), baseContext, TemplateDefinitions(), {.mergeValues = name == "syssettings.dd"});
    for (const auto& region : c.regions)
      for (const auto& item : region.items) declared[region.name + ":" + item.name] = item.component;
  }
  std::vector<std::string> notHeld;
  for (const auto& [name, c] : conversions) {
    for (const std::string& problem : checks.Problems(c, declared))
      ADD_FAILURE() << model << "/" << name << ": " << problem;
    for (const auto& account : c.accounts)
      EXPECT_EQ(account.read, account.written + account.notHeld) << model << "/" << name << " " << account.symbol;
    for (const auto& n : c.notHeld)
      notHeld.push_back(name + " " + n.symbol + " " + std::to_string(n.entries) + " " + n.reason);
  }
  return notHeld;
}

// Why the entries are not held, as the review found them.
const std::string kMilestones =
    "beginning and ending years of milestones: no scenario file carries them; the data dictionary import keeps them "
    "as the database's default milestone years";
// Declarations of items that only the model's scenario files use.
const std::string kUnused =
    "items that no record of the file names in a region: a scenario file declares an item where it is used";

class DdImportModels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(ModelsFolder())) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  }
};

TEST_F(DdImportModels, DemoS_001) {
  EXPECT_EQ(ConvertModel("DemoS_001"),
            (std::vector<std::string>{"base.dd B 2 " + kMilestones, "base.dd E 2 " + kMilestones}));
}

TEST_F(DdImportModels, DemoS_004) {
  EXPECT_EQ(ConvertModel("DemoS_004"),
            (std::vector<std::string>{"base.dd B 5 " + kMilestones, "base.dd E 5 " + kMilestones}));
}

TEST_F(DdImportModels, DemoS_007) {
  EXPECT_EQ(ConvertModel("DemoS_007-all"), (std::vector<std::string>{"base.dd B 5 " + kMilestones,
                                                                     "base.dd E 5 " + kMilestones,
                                                                     "base.dd UC_N 2 " + kUnused}));
}

TEST_F(DdImportModels, DemoS_012) {
  EXPECT_EQ(ConvertModel("DemoS_012-all"),
            (std::vector<std::string>{"base.dd B 11 " + kMilestones, "base.dd E 11 " + kMilestones,
                                      "base.dd COM 8 " + kUnused, "base.dd UC_N 9 " + kUnused}));
}

}  // namespace
