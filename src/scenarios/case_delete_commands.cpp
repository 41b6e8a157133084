// The home page's Delete and Delete All Cases commands (home_commands.h).

#include <optional>

#include "core/error_text.h"
#include "core/quoted_sql_list.h"
#include "core/text_helpers.h"
#include "database/session_port.h"
#include "platform/prompt/prompt.h"
#include "scenarios/case_deletion.h"
#include "scenarios/case_status.h"
#include "scenarios/delete_case_dialog.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/scenario_dialogs.h"
#include "scenarios/selection_state.h"

namespace scenarios {

namespace {

constexpr const char* kCompactedLine = "\n\nThe database has been Repaired and Compacted.";
constexpr const char* kRememberedWords = " and Case Definitions have been remembered";

// Repairs and compacts the database, reopening it (which fills the home lists again): the closing
// line of the message, empty when the compaction failed (it has been reported).
std::string RepairAndCompact(database::SessionPort& session) {
  // Callers append the result directly to their message, so a failed compaction simply leaves the
  // sentence about it out.
  return session.CompactAndReopen().compacted ? kCompactedLine : "";
}

// Needs at least one highlighted case and fresh selection flags, as both the row lookup and the
// choice of wording rely on them; DeleteCases sees to both before it calls this.
std::string ConfirmationOf(HomePage& home, const std::vector<std::string>& names) {
  if (home.CaseFlags().mbMultipleCasesSelected)
    return "Confirm deletion of the " + std::to_string(names.size()) + " Cases:\n" +
           ListUtils::BuildQuotedSqlList(names, false, true) + "\n";
  const ListSnapshot cases = home.lvCases().Snapshot();
  const ListRow& first = cases.rows.at(*GetFirstSelectedCase(home));
  return "Confirm deletion of Case " + modUtilities::TrimBlanks(first.key) + ":\n    " + first.Column(1) + "\n";
}

}  // namespace

void DeleteCases(const services::Services& services, dao::Database& db, Selection& selection,
                 const core::FamilyConstants& family) {
  HomePage& home = services.HomePage();
  // The flags are brought up to date first because the confirmation text and the options of the
  // dialog below depend on mbMultipleCasesSelected.
  RefreshCaseSelectionFlags(home);
  // The names are a copy, so they can still be listed in the closing message after the rows have
  // left the list and the database has been reopened.
  const std::vector<std::string> names = GetSelectedCaseNames(home);
  if (names.empty()) {
    core::ShowWarning(services.Prompt(), "You have not selected a Case to delete!");
    return;
  }
  // With every listed case highlighted, say 5 of 5, the work goes to DeleteAllCases. It asks its
  // own question, so this must return before the dialog below is shown.
  if (static_cast<int>(names.size()) == home.lvCases().Snapshot().Size()) {
    DeleteAllCases(services, db, selection, family);
    return;
  }
  DeleteCaseRequest request{"Confirm Deletion of Case(s)", ConfirmationOf(home, names), true, true};
  // Several cases keep both options on. For a single case, remembering its definition starts on
  // unless its icon shows that it is already a remembered definition, and compaction starts off.
  if (!home.CaseFlags().mbMultipleCasesSelected) {
    const int first = *GetFirstSelectedCase(home);
    request.RememberCaseDefn =
        home.lvCases().Snapshot().rows.at(first).icon != LookOf(CaseStatus::RememberedCaseDefn).icon;
    request.AutoRepairAndCompact = false;
  }
  const DeleteCaseChoice choice = services.ScenarioDialogs().DeleteCase().Show(request);
  if (choice.Cancel) return;

  ui::BusyCursor busy(services.Prompt());
  // On failure the user has already been warned and the transaction undone, and the lists have not
  // been touched, so there is nothing to bring up to date.
  if (!ListUtils::DeleteCasesInList(services.Prompt(), home, db, core::IsTimesFamily(family), names,
                                    choice.RememberCaseDefn))
    return;
  // The deletion may have taken rows out of the selected cases, so the SQL lists built from them
  // must be made again.
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  EnableCaseMoveButtons(home, true);
  // Without compaction the command ends silently, the changed case list being the sign that it
  // worked.
  if (!choice.AutoRepairAndCompact) return;
  const std::string compacted = RepairAndCompact(services.Session());
  ui::Inform(services.Prompt(), "The selected Case(s) " + ListUtils::BuildQuotedSqlList(names, false, true) +
                                    " have been Deleted" + (choice.RememberCaseDefn ? kRememberedWords : "") + "." +
                                    compacted);
}

void DeleteAllCases(const services::Services& services, dao::Database& db, Selection& selection,
                    const core::FamilyConstants& family) {
  // Counts the rows of the table and not those of the list, so the test does not depend on what
  // the home page shows.
  if (db.Scalar("SELECT COUNT(*) FROM tblCases").ToLong() < 1) {
    core::ShowWarning(services.Prompt(), "There are no Cases to delete!", "No Cases to delete");
    return;
  }
  HomePage& home = services.HomePage();
  const DeleteCaseChoice choice = services.ScenarioDialogs().DeleteCase().Show(
      {"Confirm Deletion of All Cases",
       "Please confirm that you wish to delete ALL Cases.\nNOTE: This deletion cannot be undone!", true, true});
  if (choice.Cancel) return;

  // Declared outside the block so that the message is put together under the busy cursor but shown
  // after the cursor object is gone.
  std::string text;
  {
    ui::BusyCursor busy(services.Prompt());
    if (!ListUtils::DeleteAllCases(services.Prompt(), db, core::IsTimesFamily(family), choice.RememberCaseDefn)) return;
    // The lists are changed once the deletion has been committed and before the compaction, which
    // reopens the database and fills them again.
    UpdateAllCasesInLvCases(home, db, selection, choice.RememberCaseDefn);
    text = std::string("All Cases have been Deleted") + (choice.RememberCaseDefn ? kRememberedWords : "") + ".";
    if (choice.AutoRepairAndCompact) text += RepairAndCompact(services.Session());
  }
  ui::Inform(services.Prompt(), text);
}

}  // namespace scenarios
