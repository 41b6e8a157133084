/*
 * Moves scenarios and cases between the home page's full lists and its lists of selected ones. A
 * command changes the rows of the selected list first; ScenariosMoved or SelectedCasesChanged then
 * rebuilds the selection's SQL lists from those rows and sets the move buttons. Synchronising
 * joins the two sides, as it refills the selected scenarios from the scenario names of the
 * selected cases. Row indexes come from snapshots and hold only until the list changes, so the
 * code takes a new snapshot after adding or removing rows.
 */
#include "scenarios/home_commands.h"

#include "core/error_text.h"
#include "platform/dao/nocase.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/list_fill.h"
#include "scenarios/list_upkeep.h"
#include "scenarios/row_copies.h"
#include "scenarios/selection_state.h"

namespace scenarios {

namespace {

// Every row of the source into the target by the copy rule, where `take` agrees; a duplicate is
// skipped without a message.
template <class Take>
void CopyAllRows(ListView& source, ListView& target, Take take) {
  for (const ListRow& row : source.Snapshot().rows)
    if (take(row)) ListUtils::AddCopyOfRow(target, SelectedCopyOf(row));
  // Done once after the last row, and also when no row was taken.
  ListUtils::TidyUpTarget(target);
}

// After a move of scenarios: the selection, the move buttons and, when `caption`, the caption
// (a removed row may have been the editable scenario).
void ScenariosMoved(HomePage& home, Selection& selection, bool caption) {
  ListUtils::BuildSelectedScenariosSqlLists(home, selection, home.lvSelectedScenarios());
  SelectScenControlEnable(home, true);
  if (caption) home.SetCaption("");
}

// Removes the current row of the list and leaves it without one; false when it has none.
bool RemoveCurrentRow(ListView& list) {
  const std::optional<int> current = list.Snapshot().current;
  if (!current) return false;
  list.RemoveRow(*current);
  // With no current row left, a repeated click on Remove takes nothing away until the user picks
  // another row.
  list.SetCurrentRow(std::nullopt);
  return true;
}

}  // namespace

void cmdAddScen_Click(ui::Prompt& prompt, HomePage& home, Selection& selection) {
  ListUtils::CopySelectedRowToList(home.lvScenarios(), home.lvSelectedScenarios(),
                                   ListUtils::DuplicateWarning{prompt, "This scenario has already been selected!"});
  // The caption is left alone, because adding a row cannot take the editable scenario out of the
  // list.
  ScenariosMoved(home, selection, false);
}

void cmdAddAllScen_Click(HomePage& home, Selection& selection) {
  CopyAllRows(home.lvScenarios(), home.lvSelectedScenarios(), [](const ListRow&) { return true; });
  ScenariosMoved(home, selection, false);
}

void cmdRemoveScen_Click(ui::Prompt& prompt, HomePage& home, Selection& selection) {
  ListView& selected = home.lvSelectedScenarios();
  const ListSnapshot rows = selected.Snapshot();
  // The test for a current row must come first, as the index is read from it. BASE has to stay
  // selected, so the command ends here without touching the list or the selection.
  if (rows.current && rows.rows[*rows.current].key == "BASE") {
    prompt.Beep();
    core::ShowWarning(prompt, "You cannot remove the BASE scenario!");
    return;
  }
  // The result is not needed: without a current row nothing is removed, and the refresh below does
  // no more than repeat itself.
  RemoveCurrentRow(selected);
  ScenariosMoved(home, selection, true);
}

void cmdRemoveAllScen_Click(HomePage& home, Selection& selection) {
  ListView& selected = home.lvSelectedScenarios();
  const ListSnapshot rows = selected.Snapshot();
  const std::optional<int> base = rows.Find("BASE");
  // Remembered before the rows go, because the icon shows whether a scenario is the editable one
  // and the copy from the full list would not bring that back. If BASE was not selected, the plain
  // base icon is used.
  const int baseIcon = base ? rows.rows[*base].icon : icon::kBase;
  selected.RemoveAllRows();
  selected.SetCurrentRow(std::nullopt);
  ListUtils::CopyBaseRowToList(home.lvScenarios(), selected);
  // Looked up again in a new snapshot, since the index found earlier belongs to a row that has
  // been removed.
  if (const std::optional<int> copied = selected.Snapshot().Find("BASE")) selected.SetIcon(*copied, baseIcon);
  ScenariosMoved(home, selection, true);
}

void AddSelectedCaseToSelectedCases(ListView& cases, ListView& selectedCases,
                                    const ListUtils::OptionalWarning& duplicate) {
  const ListSnapshot rows = cases.Snapshot();
  if (!rows.current) return;
  // The row copied is the first highlighted one, which need not be the current one. With a current
  // row but no highlight nothing is copied, yet the target is still tidied.
  if (const std::optional<int> first = rows.FirstHighlighted())
    ListUtils::AddCopyOfRow(selectedCases, SelectedCopyOf(rows.rows[*first]), duplicate);
  ListUtils::TidyUpTarget(selectedCases);
}

void cmdAddCase_Click(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection) {
  AddSelectedCaseToSelectedCases(home.lvCases(), home.lvSelectedCases(),
                                 ListUtils::DuplicateWarning{prompt, "This case has already been selected!"});
  SelectedCasesChanged(home, db, selection);
}

void cmdAddAllCase_Click(HomePage& home, dao::Database& db, Selection& selection) {
  // A case is taken only if its status column reads exactly "Imported...". The test is made on the
  // displayed text, so whatever writes that column has to keep to this wording.
  CopyAllRows(home.lvCases(), home.lvSelectedCases(),
              [](const ListRow& row) { return row.Column(kCaseStatusColumn) == "Imported..."; });
  SelectedCasesChanged(home, db, selection);
}

void cmdRemoveCase_Click(HomePage& home, dao::Database& db, Selection& selection) {
  RemoveCurrentRow(home.lvSelectedCases());
  SelectedCasesChanged(home, db, selection);
}

void cmdRemoveAllCase_Click(HomePage& home, dao::Database& db, Selection& selection) {
  home.lvSelectedCases().SetCurrentRow(std::nullopt);
  home.lvSelectedCases().RemoveAllRows();
  SelectedCasesChanged(home, db, selection);
}

// The case commands above all end here. If a new command changed the rows without this call, the
// selection would go on describing the previous ones.
void SelectedCasesChanged(HomePage& home, dao::Database& db, Selection& selection) {
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  EnableCaseMoveButtons(home, true);
}

void cmdHomeSyncScen_Click(ui::Prompt& prompt, HomePage& home, Selection& selection) {
  ListView& selected = home.lvSelectedScenarios();
  // A copy of the first row with an editable icon is kept, because the list is emptied before the
  // icon can be put back.
  std::optional<ListRow> editable;
  for (const ListRow& row : selected.Snapshot().rows)
    if (IsEditableIcon(row.icon)) {
      editable = row;
      break;
    }

  // This leaves at most BASE in the list, with its icon kept, and already refreshes the selection
  // and the caption once for that short list.
  cmdRemoveAllScen_Click(home, selection);
  const ListSnapshot all = home.lvScenarios().Snapshot();
  for (const std::string& name : selection.SelectedCasesScenarioNames()) {
    // The new snapshot for each name includes the rows just added. With the names BASE, North and
    // North, BASE is passed over if it was copied back above, the first North is added and the
    // second is found to be there already. _DELETED is left out in any letter case.
    if (dao::EqualsNoCase(name, "_DELETED") || selected.Snapshot().HasKey(name)) continue;
    // A name that the full list does not have is skipped without a message.
    if (const std::optional<int> row = all.Find(name))
      ListUtils::AddCopyOfRow(selected, SelectedCopyOf(all.rows[*row]));
  }
  // The copied row has lost its editable icon, so the former one is put back. If no selected case
  // uses that scenario, it is no longer in the list and the mark is dropped.
  if (editable)
    if (const std::optional<int> row = selected.Snapshot().Find(editable->key)) selected.SetIcon(*row, editable->icon);

  ListUtils::TidyUpTarget(selected);
  ScenariosMoved(home, selection, true);  // the editable scenario, out of the list meanwhile, is back in the caption
  prompt.Say("Selected Scenarios are synchronised with Selected Cases.", ui::Buttons::OK, ui::Icon::Information,
             "Scenarios Synchronised");
}

void FillScenarioAndCaseLists(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection) {
  ListUtils::PopulateScenariosListView(prompt, db, home.lvScenarios());
  ListUtils::PopulateScenariosListView(prompt, db, home.lvSelectedScenarios());
  // Needs the selected scenarios filled by the line before, as the SQL lists are built from its
  // rows.
  ListUtils::BuildSelectedScenariosSqlLists(home, selection, home.lvSelectedScenarios());
  // BASE becomes the highlighted and current row, and the click handler is then called directly
  // with its index, as if the user had clicked it. Without a BASE row this whole step is skipped.
  if (const std::optional<int> base = home.lvScenarios().Snapshot().Find("BASE")) {
    home.lvScenarios().SetHighlighted(*base, true);
    home.lvScenarios().SetCurrentRow(base);
    lvScenarios_ItemClick(home, selection, *base);
  }
  ListUtils::PopulateCasesListView(prompt, db, home.lvCases());
  ListUtils::PopulateCasesListView(prompt, db, home.lvSelectedCases());
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  // No case starts out as the current one, so Add copies nothing until the user picks a case.
  home.lvCases().SetCurrentRow(std::nullopt);
}

void SaveSelectedScenariosAndCases(ui::Prompt& prompt, HomePage& home, dao::Database& db) {
  ListUtils::SaveSelectedScenariosAndCases(prompt, db, home.lvSelectedScenarios());
  ListUtils::SaveSelectedScenariosAndCases(prompt, db, home.lvSelectedCases());
}

}  // namespace scenarios
