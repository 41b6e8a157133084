#pragma once
// Builds the database files installed beside the program from the template source folder:
//   schema.sql, schema-library.sql  the tables ({ITEM} and {SCEN} stand for the name widths)
//   seed/, seed-library/            rows of every template, and rows only the "-Library" ones hold
//   derived-rows.sql                rows that follow from the seeded ones (region copies, money units)
//   demo/                           the demonstration model: periods.tsv (its years) and its rows

#include <filesystem>
#include <string>
#include <vector>

namespace maketemplates {

struct TemplateKind {
  std::string fileName;
  int itemWidth = 16;
  bool library = false;
};

// The four templates of new TIMES databases; the first is the plain one.
const std::vector<TemplateKind>& TemplateKinds();

inline constexpr int kScenarioNameWidth = 12;
inline constexpr const char* kGroupsUpdateFile = "NewTblGroups.mdb";
inline constexpr const char* kDemoFile = "DemoModel.mdb";

// Each build writes a new file beside the target and renames it over the target only when it is
// complete, so a failed build never leaves a half-made file. `now` stands for "{NOW}" cells.
void BuildTemplate(const std::filesystem::path& source, const TemplateKind& kind, const std::filesystem::path& target,
                   const std::string& now);
// The set-group update database: tblGROUPS and tblRESTechnologyConstants of a built template.
void BuildGroupsUpdate(const std::filesystem::path& templateFile, const std::filesystem::path& target);
// The demonstration model: a copy of a built template with the demo's years and rows.
void BuildDemo(const std::filesystem::path& source, const std::filesystem::path& templateFile,
               const std::filesystem::path& target, const std::string& now);

// Builds every file into `outputFolder`.
void BuildAll(const std::filesystem::path& source, const std::filesystem::path& outputFolder);

}  // namespace maketemplates
