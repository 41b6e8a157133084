// The home page's scenario commands New, Copy, Edit and Delete, the entry by which importers create
// their target scenario, and the refresh of the modify dates (home_commands.h).

#include <algorithm>
#include <functional>
#include <optional>

#include "core/collections.h"
#include "core/error_text.h"
#include "database/scenario_lookups.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "scenarios/case_deletion.h"
#include "scenarios/deleted_items.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/item_deletion.h"
#include "scenarios/list_fill.h"
#include "scenarios/list_upkeep.h"
#include "scenarios/scenario_dialog.h"
#include "scenarios/scenario_dialogs.h"
#include "scenarios/selection_state.h"

namespace scenarios {

namespace {

constexpr const char* kDateFormat = "yyyy/mm/dd hh:nn";
// The modify date sits one column further left in the list of selected scenarios, so
// RefreshModifyDates needs a column number for each list.
constexpr int kScenarioModifiedColumn = 3;
constexpr int kSelectedScenarioModifiedColumn = 2;

// Opens the scenario dialog inside one transaction that `afterOK` still belongs to: false, with
// nothing kept, when the dialog was cancelled. The dialog's own transaction is a savepoint in it.
bool RunScenarioDialog(ScenarioDialog& dialog, database::OpenModel& model, ScenarioDialogMode mode,
                       const std::string& scenario, const std::string& description,
                       const std::function<void(const std::string& written)>& afterOK, std::string& written) {
  // The transaction stays open while the dialog is shown, so what OK wrote can still be undone
  // here. Leaving before Commit, by the cancelled return or by an exception from afterOK, drops
  // the dialog's writes too, although the dialog has already committed its own savepoint. An empty
  // afterOK is skipped.
  dao::TransactionGuard transaction(database::DatabaseOf(model));
  dialog.BeforeShow(model, mode, scenario, description);
  dialog.Show();
  if (dialog.m_bCancelled()) return false;
  written = dialog.m_sNewScenario();
  if (afterOK) afterOK(written);
  transaction.Commit();
  return true;
}

// The written scenario becomes the current, highlighted row of the refilled scenario list, as if
// clicked; the scenario selection is rebuilt and the move buttons set.
void ShowWrittenScenario(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection,
                         const std::string& written) {
  // The refill comes first because the later steps work on the lists as they then stand. The case
  // lists are left alone: New and Copy, which call this, write a scenario that no case uses yet.
  ListUtils::RefreshScenarioListsAndSelect(prompt, home, db, selection, written);
  ListUtils::BuildSelectedScenariosSqlLists(home, selection, home.lvSelectedScenarios());
  SelectScenControlEnable(home, true);
}

// The scenario's description as stored, for the confirmation of its deletion.
std::string DescriptionOf(dao::Database& db, const std::string& scenario) {
  return db.Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = ?", {scenario}).TextOr();
}

// `cases` is the comma-separated text of GetCasesOfScenario and is shown as it comes, for example
// "CASE1,CASE2". When it is empty the note about cases is left out.
std::string DeleteConfirmation(dao::Database& db, const std::string& scenario, const std::string& cases) {
  std::string text = "Confirm deletion of Scenario\n\n    " + scenario + ": " + DescriptionOf(db, scenario) + "\n";
  if (!cases.empty())
    text += "\nNOTE: The following Cases involving this Scenario will also be deleted:\n\n        " + cases;
  return text;
}

// Step 4 of the deletion, in one transaction: false when it failed (reported) and nothing changed.
bool DeleteScenarioRows(ui::Prompt& prompt, HomePage& home, database::OpenModel& model, bool timesFamily,
                        const std::string& scenario, const std::vector<std::string>& cases) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // Each way out before Commit, the early return as well as an exception, rolls back the deleted
    // cases together with the rest. The caller can therefore leave its lists untouched on false.
    dao::TransactionGuard transaction(db);
    for (const std::string& caseName : cases) DeleteCaseRows(db, timesFamily, caseName, false, nullptr);
    // This must run while the scenario's row is still there: deleting that row below takes its
    // data rows along by the cascades, and nothing would be left to move to _DELETED.
    ListUtils::MoveCaseItemsOfScenarioToDeleted(db, scenario, home.DataTabItemPositions());
    // The scenario's set memberships, comments and data rows go by the cascades of its row.
    std::vector<const char*> tables = {"tblScenarios", "tblTradeProcessAttributes"};
    // Neither the trade process attributes nor the import settings are reached by the cascades, so
    // their rows are deleted by scenario name. The import tables are touched only in a model whose
    // flags say it has such settings. RenameOutsideCascades in the scenario dialog handles the
    // same three tables, so a further table of this kind belongs in both places.
    if (model.Flags.ExcelImportSettings) {
      tables.push_back("tblImportFromExcelSettings");
      tables.push_back("tblImportFromExcelFiles");
    }
    for (const char* table : tables)
      db.Execute(std::string("DELETE FROM ") + table + " WHERE ScenarioName = ?", {scenario});
    // Runs after the move and the deletes, inside the same transaction, so a failure to empty
    // _DELETED also brings the scenario and its cases back.
    if (!ListUtils::EmptyDeletedScenario(prompt, db)) return false;
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error deleting the scenario: " + std::to_string(info.number) + " " + info.description);
    return false;
  }
}

// Step 5 of the deletion: the neighbour of the deleted row (or the new last row) as if clicked, the
// scenario and its cases out of every list, the selections rebuilt.
void ShowScenarioDeleted(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection,
                         const std::string& scenario, const std::vector<std::string>& cases) {
  ListView& all = home.lvScenarios();
  // The position has to be read before the list is refilled, since it refers to the old rows. With
  // no current row the first one is taken.
  const int position = all.Snapshot().current.value_or(0);
  ListUtils::PopulateScenariosListView(prompt, db, all);
  if (const int size = all.Snapshot().Size(); size > 0) {
    // If row 4 of the rows 0 to 4 was deleted, four rows remain and min(4, 3) picks row 3, the new
    // last one. If row 2 was deleted, row 2 is kept and now holds the scenario that followed. The
    // click handler is called explicitly so that the selection follows the new row. An empty list
    // skips all of this.
    const int row = std::min(position, size - 1);
    all.SetHighlighted(row, true);
    all.SetCurrentRow(row);
    lvScenarios_ItemClick(home, selection, row);
  }
  // The deleted cases leave the lists first; the scenario's change is then applied to the case
  // lists that remain. The SQL lists are rebuilt after that from the selected lists, so rebuilding
  // them earlier would keep the deleted names in them.
  for (const std::string& caseName : cases) UpdateListsAfterCaseDeleted(prompt, home, caseName, false);
  ListUtils::UpdateSelectedScenarioRow(all, home.lvSelectedScenarios(), scenario, ListUtils::ScenarioChange::Deleted);
  ListUtils::UpdateCaseListsForScenario(db, home.lvCases(), home.lvSelectedCases(), scenario,
                                        ListUtils::ScenarioChange::Deleted);
  ListUtils::BuildSelectedScenariosSqlLists(home, selection, home.lvSelectedScenarios());
  SelectScenControlEnable(home, true);
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  EnableCaseMoveButtons(home, true);
  // The deleted scenario may have been the editable one: the status bar no longer names it.
  home.SetCaption("");
}

}  // namespace

// False means only that the dialog was cancelled, and then neither the lists nor the selection
// have changed. Errors are not caught here but pass on to the caller. The name and description are
// proposals for the boxes; the user may write others, which is why the lists are refreshed with
// `written`.
bool NewScenario(const services::Services& services, database::OpenModel& model, Selection& selection,
                 const std::string& sScenario, const std::string& sDescription) {
  HomePage& home = services.HomePage();
  std::string written;
  if (!RunScenarioDialog(services.ScenarioDialogs().Scenario(), model, ScenarioDialogMode::New, sScenario, sDescription,
                         {}, written))
    return false;
  ShowWrittenScenario(services.Prompt(), home, database::DatabaseOf(model), selection, written);
  home.FocusCommand("cmdAddScen");
  return true;
}

// Updates the page alone and deletes nothing in the database. The case list is empty, so no case
// is taken out of the lists by name; the case lists are only told that the scenario is deleted.
void ShowScenarioGone(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection,
                      const std::string& scenario) {
  ShowScenarioDeleted(prompt, home, db, selection, scenario, {});
}

void cmdHomeCreateScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection) {
  NewScenario(services, model, selection, "", "");
}

void cmdHomeCopyScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection) {
  const std::string source = selection.CurrentScenarioName();
  if (source == "BASE") {
    core::ShowWarning(services.Prompt(), "You cannot copy the BASE scenario!");
    return;
  }
  HomePage& home = services.HomePage();
  std::string written;
  // The description is left empty because in Copy mode the dialog reads the source's description
  // from the database and ignores this argument.
  if (!RunScenarioDialog(services.ScenarioDialogs().Scenario(), model, ScenarioDialogMode::Copy, source, "", {},
                         written))
    return;
  ShowWrittenScenario(services.Prompt(), home, database::DatabaseOf(model), selection, written);
  home.FocusCommand("cmdAddScen");
}

void cmdHomeEditScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection) {
  HomePage& home = services.HomePage();
  // The old name is kept before the dialog opens: after a rename the refresh makes the written
  // scenario the current one, and the selected lists still have to be told which name was
  // replaced.
  const std::string former = selection.CurrentScenarioName();
  std::string written;
  // Runs as afterOK within the outer transaction. Throwing when the stamp fails therefore undoes
  // the edit itself, so an edited scenario is not kept with its former modify date. It gets the
  // written name, since after a rename the former one no longer exists.
  const auto stamp = [&model](const std::string& name) {
    if (!basGlob::StampScenarioModified(database::DatabaseOf(model), name))
      throw dao::DbError(dao::err::kNotInCollection, "The modify date of " + name + " could not be stamped.");
  };
  if (!RunScenarioDialog(services.ScenarioDialogs().Scenario(), model, ScenarioDialogMode::Edit, former, "", stamp,
                         written))
    return;
  dao::Database& db = database::DatabaseOf(model);
  // The full scenario list is refilled first and then handed on, with the former name, to update
  // the selected scenarios. Unlike New and Copy, an edit may concern a scenario that cases already
  // use, so the case lists and their SQL lists are brought up to date as well.
  ListUtils::RefreshScenarioListsAndSelect(services.Prompt(), home, db, selection, written);
  ListUtils::UpdateSelectedScenarioRow(home.lvScenarios(), home.lvSelectedScenarios(), former,
                                       ListUtils::ScenarioChange::Renamed);
  ListUtils::UpdateCaseListsForScenario(db, home.lvCases(), home.lvSelectedCases(), former,
                                        ListUtils::ScenarioChange::Renamed);
  ListUtils::BuildSelectedScenariosSqlLists(home, selection, home.lvSelectedScenarios());
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  SelectScenControlEnable(home, true);
  home.SetCaption("");
}

void cmdHomeDeleteScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection,
                             const core::FamilyConstants& family) {
  const std::string scenario = selection.CurrentScenarioName();
  // With no current scenario the command does nothing, without a message.
  if (scenario.empty()) return;
  HomePage& home = services.HomePage();
  if (dao::EqualsNoCase(scenario, "BASE") || dao::EqualsNoCase(scenario, "_DELETED")) {
    core::ShowWarning(services.Prompt(), "You cannot delete the " + scenario + " scenario!");
    return;
  }
  dao::Database& db = database::DatabaseOf(model);
  // Read before the deletion, which removes the cases. The same text serves the confirmation and,
  // split at its commas, the deletion, so the cases the user agreed to are the ones deleted.
  const std::string caseList = ListUtils::GetCasesOfScenario(db, scenario, ",");
  ui::Prompt& prompt = services.Prompt();
  if (prompt.Say(DeleteConfirmation(db, scenario, caseList), ui::Buttons::OKCancel, ui::Icon::Exclamation) !=
      ui::Answer::OK)
    return;
  const std::vector<std::string> cases = ListUtils::SplitCommaList(caseList);
  {
    // The block ends the busy cursor before the lists are refreshed. When the deletion fails, the
    // return leaves the page as it was, which still matches the database after the rollback.
    ui::BusyCursor busy(prompt);
    if (!DeleteScenarioRows(prompt, home, model, core::IsTimesFamily(family), scenario, cases)) return;
  }
  ShowScenarioDeleted(prompt, home, db, selection, scenario, cases);
}

// Only the date texts change: rows, order and selection stay as they are. That is why one snapshot
// of each list, taken before the loop, gives valid row numbers throughout. A scenario missing from
// a list is skipped there, as happens with those not selected. An error ends the refresh with a
// message and is not raised, and dates already set stay.
void RefreshModifyDates(ui::Prompt& prompt, HomePage& home, dao::Database& db) {
  try {
    dao::Reader rows = db.OpenReader("SELECT ScenarioName, ModifyDate FROM tblScenarios");
    const ListSnapshot all = home.lvScenarios().Snapshot();
    const ListSnapshot selected = home.lvSelectedScenarios().Snapshot();
    while (rows.Next()) {
      const std::string name = rows.Get(0).TextOr();
      const std::string modified = dao::FormatValue(rows.Get(1), kDateFormat);
      if (const std::optional<int> row = all.Find(name))
        home.lvScenarios().SetColumnText(*row, kScenarioModifiedColumn, modified);
      if (const std::optional<int> row = selected.Find(name))
        home.lvSelectedScenarios().SetColumnText(*row, kSelectedScenarioModifiedColumn, modified);
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say("Refresh date error: " + std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace scenarios
