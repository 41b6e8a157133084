#pragma once
// The way back from a database to its run files and into a database again: the BASE run files of
// a database (`xchg run-files`), laid out as a model folder (the data dictionaries and rules files
// as base.dd, the time slices as ts.dd, the milestone years of the run control file as
// milestonyr.dd), made into a new database with `zor_ddimport newdb`; then the BASE data rows of
// both databases compared. The rows of rule-based constraints are left out: the rules file writes
// each rule row as the rows of the items its filter selects, which the import keeps as they are.

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "support/command_output.h"
#include "support/files.h"

namespace newdbtest {

// The BASE data rows of a database, by key (parameter, regions and items in upper case) with their
// values: a time-independent value, or each year's value and the I/E option code, as text.
inline std::map<std::string, std::string> BaseDataRows(const std::string& path,
                                                       const std::set<std::string>& leftOutConstraints) {
  const auto db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
  std::map<std::string, std::string> rows;
  const auto leftOut = [&](const std::string& key) {
    std::istringstream words(key);
    std::string word;
    for (int i = 0; i < 4; ++i) words >> word;  // parameter, regions, Item1
    return leftOutConstraints.contains(word);
  };
  const auto keyOf = [](const dao::Reader& row) {
    std::string key;
    for (int i = 0; i < 9; ++i) key += (i ? " " : "") + row.Get(i).ToText();
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
  };
  const char* fields = "Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
  for (auto row = db->OpenReader(std::string("SELECT ") + fields + ", Value FROM tblTIDDATA WHERE ScenarioName = 'BASE'");
       row.Next();)
    if (const std::string key = keyOf(row); !leftOut(key)) rows[key] = row.IsNull(9) ? "Null" : row.Get(9).ToText();
  for (auto row = db->OpenReader(std::string("SELECT * FROM tblTDATA WHERE ScenarioName = 'BASE'")); row.Next();) {
    std::string key;
    for (const char* field : {"Parameter", "Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6"})
      key += (key.empty() ? "" : " ") + row.Get(field).ToText();
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string values;
    for (int i = 0; i < row.FieldCount(); ++i) {
      const std::string name = row.FieldName(i);
      const bool year = name.size() == 5 && name[0] == 'T' && std::isdigit(static_cast<unsigned char>(name[1]));
      if ((year || name == "IEOptCode") && !row.Get(i).IsNull() && !(name == "IEOptCode" && row.Get(i).ToDouble() == 0))
        values += " " + name + "=" + row.Get(i).ToText();
    }
    if (!leftOut(key)) rows[key] = values;
  }
  return rows;
}

// The rule-based constraints of a database, in upper case.
inline std::set<std::string> RuleBasedConstraints(const std::string& path) {
  const auto db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
  std::set<std::string> constraints;
  for (auto row = db->OpenReader(
           "SELECT DISTINCT tblSETS.Item FROM tblSETS INNER JOIN tblITEMS ON (tblSETS.Region = tblITEMS.Region) AND "
           "(tblSETS.Item = tblITEMS.Item) WHERE tblITEMS.Component = 'C' AND MOD(IDIV(tblSETS.GroupFlags, "
           "(SELECT Flag FROM tblGROUPS WHERE Component = 'C' AND [Group] = 'RULE_BASED')), 2) = 1");
       row.Next();) {
    std::string name = row.Get(0).ToText();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    constraints.insert(name);
  }
  return constraints;
}

// Writes the BASE run files of the database at `source` (all its internal regions) under `work`,
// makes a new database of them and returns the rows that differ, "" when both hold the same; a
// failing command gives its output.
inline std::string WayBackDifferences(const std::filesystem::path& source, const std::filesystem::path& work) {
  namespace fs = std::filesystem;
  const auto run = [&](const std::string& command) {
    return testsupport::RunCommand("ZORVEL_HOME='" + (work / "root").string() + "' " + command + " 2>&1");
  };
  const std::string build = std::getenv("ZORVEL_BUILD_DIR");
  const auto files = run(build + "/tools/xchg/xchg '" + source.string() + "' run-files BACK --scenarios BASE --in-place");
  if (files.code != 0) return files.out;
  std::smatch folderLine;
  if (!std::regex_search(files.out, folderLine, std::regex("folder: (.*)\n"))) return files.out;
  const fs::path gamsWork = folderLine[1].str();
  const fs::path folder = work / "back";
  fs::create_directories(folder);
  std::string base;
  for (const fs::directory_entry& file : fs::directory_iterator(gamsWork))
    if (file.path().extension() == ".DD" || file.path().filename().string().find("_RULES+") != std::string::npos)
      base += testsupport::ReadFile(file.path());
  testsupport::WriteFile(folder / "base.dd", base);
  testsupport::WriteFile(folder / "ts.dd", testsupport::ReadFile(gamsWork / "BACK_TS.DDS"));
  std::istringstream gen(testsupport::ReadFile(gamsWork / "BACK.GEN"));
  std::string milestones;
  for (std::string line; std::getline(gen, line);)
    if (line.starts_with("SET MILESTONYR")) milestones += line + "\n";
  testsupport::WriteFile(folder / "milestonyr.dd", milestones);
  const fs::path target = work / "back.mdb";
  const auto made = run(build + "/bin/zor_ddimport newdb '" + target.string() + "' '" + folder.string() + "'");
  if (made.code != 0) return made.out;

  const std::set<std::string> rules = RuleBasedConstraints(source.string());
  const std::map<std::string, std::string> before = BaseDataRows(source.string(), rules);
  const std::map<std::string, std::string> after = BaseDataRows(target.string(), rules);
  std::vector<std::string> differences;
  for (const auto& [key, values] : before) {
    const auto found = after.find(key);
    if (found == after.end())
      differences.push_back("lost: " + key + " " + values);
    else if (found->second != values)
      differences.push_back("changed: " + key + " " + values + " read back as " + found->second);
  }
  // A process imported without a PRC_CAPACT gets the capacity-unit default, 1, as TIMES assumes.
  for (const auto& [key, values] : after)
    if (!before.contains(key) && !(key.starts_with("PRC_CAPACT ") && values == "1"))
      differences.push_back("added: " + key + " " + values);
  std::string text;
  for (size_t i = 0; i < differences.size() && i < 40; ++i) text += differences[i] + "\n";
  return text;
}

}  // namespace newdbtest
