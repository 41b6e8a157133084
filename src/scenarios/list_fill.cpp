/*
 * Fills a scenario or case list from the model database and answers which scenarios a case runs
 * and which cases run a scenario. Both Populate functions choose a query and a set of column steps
 * by the list's name, then hand them to one shared loop that builds a row per record and adds it
 * to the list. Steps run under a guard that turns an exception into a warning, so one bad field
 * does not end the fill. The name queries share a reader helper and a joiner, and the full case
 * list uses them for its scenario column.
 */
#include "scenarios/list_fill.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "scenarios/case_status.h"

namespace ListUtils {

namespace {

using scenarios::ListRow;

constexpr const char* kDateFormat = "yyyy/mm/dd hh:nn";

// Runs one step of a fill; a failure is shown after `prefix` and the fill goes on.
bool Guarded(ui::Prompt& prompt, const char* prefix, const std::function<void()>& step) {
  // The return value lets a caller tell a failed step from a finished one. The prefix is followed
  // directly by the number, as in "Case Error:" + "13" + " " + description.
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, prefix + std::to_string(info.number) + " " + info.description);
    return false;
  }
}

// AddRow reports a duplicate key only by returning false. Raising it as a DbError lets the guard
// around the call show it like any other failure of the row.
void Add(scenarios::ListView& list, const ListRow& row) {
  if (!list.AddRow(row))
    throw dao::DbError(dao::err::kDuplicateCollectionKey, "A row of the list has the key " + row.key + ".");
}

// One column of a row from its record.
using RowStep = std::function<void(dao::Recordset&, ListRow&)>;

void Description(dao::Recordset& record, ListRow& row) { row.columns[1] = record.Get("Description").TextOr(); }

// The returned step keeps the pointer, not a copy of the text, so dateField must outlive it; the
// callers pass string literals.
RowStep DateColumn(size_t column, const char* dateField) {
  return [column, dateField](dao::Recordset& record, ListRow& row) {
    row.columns[column] = dao::FormatValue(record.Get(dateField), kDateFormat);
  };
}

// Reads the rows of `sql`, sets the columns, and adds a row for each record that `startRow` takes
// (giving it key, text and picture), with the columns that `columnSteps` write. Every step under
// its own guard, so that a row whose column failed is still added with the others.
void Fill(ui::Prompt& prompt, dao::Database& db, scenarios::ListView& list, const char* prefix, const std::string& sql,
          const std::function<bool(dao::Recordset&, ListRow&)>& startRow, const std::vector<RowStep>& columnSteps) {
  std::optional<dao::Recordset> records;
  // Opening the query and setting the columns are guarded separately. When the query fails,
  // SetColumns still clears the old rows, and the list ends up empty under its captions.
  Guarded(prompt, prefix, [&] { records = db.OpenSnapshot(sql); });
  Guarded(prompt, prefix, [&] { list.SetColumns(scenarios::ColumnsOf(list.Name())); });
  if (!records) return;
  const size_t columns = scenarios::ColumnsOf(list.Name()).size();
  for (; !records->Eof(); records->MoveNext()) {
    ListRow row;
    // Steps write by index and do not grow the vector, so it gets its full width first. The list's
    // name must therefore be one that ColumnsOf knows, and a step's column must lie below that
    // count: column 4 needs the five captions of lvCases.
    row.columns.resize(columns);
    bool take = false;
    // A record is passed over both when startRow declines it and when startRow throws, since a row
    // without a key cannot be added. The loop header still moves to the next record.
    if (!Guarded(prompt, prefix, [&] { take = startRow(*records, row); }) || !take) continue;
    for (const RowStep& step : columnSteps) Guarded(prompt, prefix, [&] { step(*records, row); });
    Guarded(prompt, prefix, [&] { Add(list, row); });
  }
}

std::vector<std::string> Names(dao::Database& db, const char* sql, std::string_view key) {
  std::vector<std::string> names;
  for (dao::Reader reader = db.OpenReader(sql, {dao::Value(key)}); reader.Next();)
    names.push_back(reader.Get(0).TextOr());
  return names;
}

// The names BASE and High give BASE+High with separator "+" and no quote, and 'BASE','High' with
// separator "," and quote "'". The separator depends on text already being there, so no names give
// an empty string.
std::string Joined(const std::vector<std::string>& names, std::string_view separator, std::string_view quote) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += separator;
    joined += std::string(quote) + name + std::string(quote);
  }
  return joined;
}

}  // namespace

void PopulateScenariosListView(ui::Prompt& prompt, dao::Database& db, scenarios::ListView& list) {
  constexpr const char* kPrefix = "Scenario Error:";
  // Any other name is treated as the full list. The choice must agree with ColumnsOf, because the
  // steps below fill three columns for the selected list and four for the full one.
  const bool selectedKind = list.Name() == scenarios::kSelectedScenarioList;
  const char* sql = selectedKind
                        ? "SELECT * FROM tblScenarios WHERE Selected = True OR ScenarioName = 'BASE' ORDER BY ScenarioName"
                        : "SELECT * FROM tblScenarios ORDER BY ScenarioName";
  Fill(
      prompt, db, list, kPrefix, sql,
      [](dao::Recordset& record, ListRow& row) {
        const std::string name = record.Get("ScenarioName").TextOr();
        // The comparison is exact, letter case included, and uses the name as stored. Blanks are
        // trimmed only for the key and the text.
        if (name == "_TMPSCEN") return false;
        row.icon = scenarios::ScenarioIcon(name);
        row.key = row.columns[0] = modUtilities::TrimBlanks(name);
        return true;
      },
      selectedKind ? std::vector<RowStep>{Description, DateColumn(2, "ModifyDate")}
                   : std::vector<RowStep>{Description, DateColumn(2, "CreateDate"), DateColumn(3, "ModifyDate")});
}

void PopulateCasesListView(ui::Prompt& prompt, dao::Database& db, scenarios::ListView& list) {
  constexpr const char* kPrefix = "Case Error:";
  const bool selectedKind = list.Name() == scenarios::kSelectedCaseList;
  const char* sql = selectedKind ? "SELECT * FROM tblCases WHERE Selected = True ORDER BY CaseName"
                                 : "SELECT * FROM tblCases ORDER BY CaseName";
  Fill(
      prompt, db, list, kPrefix, sql,
      [](dao::Recordset& record, ListRow& row) {
        row.key = row.columns[0] = record.Get("CaseName").TextOr();
        // The picture is set while the row is started, so a failure here loses the whole row,
        // whereas a failure in the status text step below leaves only that column empty.
        row.icon = scenarios::LookOfStoredStatus(record.Get("Status")).icon;
        return true;
      },
      selectedKind ? std::vector<RowStep>{Description, DateColumn(2, "CreateDate")}
                   : std::vector<RowStep>{Description,
                                          [&db](dao::Recordset&, ListRow& row) {
                                            // Relies on row.key, which startRow has set before any
                                            // column step runs. This makes one more query for each
                                            // case in the list.
                                            row.columns[2] = GetCaseScenarioList(db, row.key, "+");
                                          },
                                          DateColumn(3, "CreateDate"),
                                          [](dao::Recordset& record, ListRow& row) {
                                            row.columns[4] = scenarios::LookOfStoredStatus(record.Get("Status")).text;
                                          }});
}

// Run order matters beyond display: RunsScenarioAfterFirst passes over the first name of the
// joined list.
std::vector<std::string> GetCaseScenarioNames(dao::Database& db, std::string_view caseName) {
  return Names(db, "SELECT ScenarioName FROM tblCasesScenarios WHERE CaseName = ? ORDER BY ScenarioOrder", caseName);
}

std::string GetCaseScenarioList(dao::Database& db, std::string_view caseName, std::string_view separator,
                                std::string_view quote) {
  return Joined(GetCaseScenarioNames(db, caseName), separator, quote);
}

// DISTINCT names a case once even if several of its rows hold the scenario.
std::string GetCasesOfScenario(dao::Database& db, std::string_view scenarioName, std::string_view separator,
                               std::string_view quote) {
  return Joined(
      Names(db, "SELECT DISTINCT CaseName FROM tblCasesScenarios WHERE ScenarioName = ? ORDER BY CaseName", scenarioName),
      separator, quote);
}

}  // namespace ListUtils
