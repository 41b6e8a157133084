/*
 * Checks command-line values and reports a refusal as text, with an empty optional meaning
 * accepted; only a wrong layout word throws. TargetScenarioRefusal passes its single name through
 * ChoiceRefusal as a list of one, then uses TableHolds to tell a scenario that exists but is not
 * offered from one that does not exist.
 */
#include "xchg/command_checks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "database/open_model.h"
#include "exchange/scenario_file_format.h"
#include "platform/dao/nocase.h"
#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"
#include "scenarios/scenario_combo_entries.h"
#include "scenarios/scenario_dialog.h"

namespace xchg {

int LayoutCode(const std::string& command, const std::string& value) {
  if (value == "old") return exchange::kOldLayout;
  if (value == "new") return exchange::kNewLayout;
  throw std::invalid_argument(command + ": --layout takes old or new, not " + value);
}

// The table and field names become part of the SQL text, so they must be fixed names from the
// code; the value is bound as a parameter and may hold quotes.
bool TableHolds(dao::Database& db, const char* table, const char* field, const std::string& value) {
  return db.Scalar(std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + field + " = ?", {value}).ToLong() > 0;
}

std::optional<std::string> ChoiceRefusal(const std::string& option, const std::string& list,
                                         std::vector<std::string>& names, const std::vector<std::string>& offered,
                                         const std::function<std::string(const std::string& name)>& notOffered) {
  if (names.empty()) return "the list of " + option + " is empty";
  const auto same = [](const std::string& name) {
    return [&name](const std::string& other) { return dao::EqualsNoCase(name, other); };
  };
  for (auto name = names.begin(); name != names.end(); ++name) {
    if (name->empty()) return "the list " + list + " holds an empty name";
    // Searches only the names before this one, so the second of a pair is reported: "Base", "base"
    // gives "base is named twice".
    if (std::find_if(names.begin(), name, same(*name)) != name) return *name + " is named twice";
    const auto found = std::find_if(offered.begin(), offered.end(), same(*name));
    if (found == offered.end()) return notOffered(*name);
    *name = *found;
  }
  return std::nullopt;
}

std::optional<std::string> TargetScenarioRefusal(database::OpenModel& model, std::string& scenario, bool creates) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string> offered =  // the names alone: no padding
      scenarios::ScenarioComboEntriesOf(db, database::kDefaultItemNameWidth, "", {}, false, false).names;
  // A copy, so that scenario keeps its spelling when the name is refused.
  std::vector<std::string> names{scenario};
  bool reserved = false;
  const auto refused = ChoiceRefusal("--scenario", scenario, names, offered, [&](const std::string& name) {
    // Runs only for a name that is not offered. A row in the table then means the drop-down leaves
    // the scenario out, and that refusal must stand whatever `creates` says.
    reserved = TableHolds(db, "tblScenarios", "ScenarioName", name);
    return "the scenario " + name + " is never imported into";
  });
  if (!refused) scenario = names.front();
  // Past this line the name is empty or belongs to no scenario, and the text in `refused` is
  // dropped: a new name is judged by the naming rules instead.
  if (!refused || reserved) return refused;
  if (creates) return scenarios::ScenarioNameRefusal(scenario, model.ScenarioNameWidth);
  return std::nullopt;
}

std::optional<std::string> InputFileRefusal(const std::string& path) {
  // Tested before opening, because on some systems fopen succeeds in opening a folder for reading.
  if (folders::FolderExists(path)) return folders::FolderNotFileText(path);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
    return std::nullopt;
  }
  return "Could not open the file " + path + ": " + std::strerror(errno);
}

}  // namespace xchg
