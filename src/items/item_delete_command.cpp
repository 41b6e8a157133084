/*
 * Carries out a tab's Delete in two passes over the same selection. DeleteItemMain sends time
 * slices to their own functions and other items to CheckAndDeleteItems, which runs one
 * DeleteCommand and catches its exceptions. Run first counts the refusals, AskConfirmation puts
 * the question built from that count, and DeletingPass tests each item again and removes it or
 * shows the reason. Both passes read the tab's current recordset row, so PositionItemsRecordset
 * must come before each CanDeleteItem. Reposition picks the next list entry before ChangeGroup
 * rebuilds the list.
 */
#include "items/item_delete_command.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "database/scenario_lookups.h"
#include "items/deletion_checks.h"
#include "items/deletion_entry_points.h"
#include "items/deletion_reposition.h"
#include "items/item_command_rules.h"
#include "items/item_deletion_texts.h"
#include "library/operator_parameter_definitions.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"
#include "trade/trade_services.h"

namespace items {

namespace {

// One selected item-region; the region is empty for a trade process.
struct Selected {
  std::string item;
  std::string region;
};

// Each element of mcolRegionItemsSelected holds the region at index 0 and its items from index 1.
// {"R1", "A", "B"} becomes (A, R1) and (B, R1); an element that is empty or has a region alone
// adds nothing.
std::vector<Selected> SelectionOf(const selector::SelectorState& state) {
  std::vector<Selected> selection;
  for (const auto& regionItems : state.mcolRegionItemsSelected)
    for (std::size_t i = 1; i < regionItems.item.size(); ++i)
      selection.push_back({regionItems.item[i], regionItems.item[0]});
  return selection;
}

// The reasons shown in the deleting pass, counted in their titles.
class CannotDeleteMessages {
 public:
  // Shows the reason as the next of `total` unless the user has silenced them; a reply No
  // silences the rest. A total of 0 starts the count again.
  void Show(ui::Prompt& prompt, const std::string& reason, bool& showMessages, int total) {
    if (total == 0) shown_ = 0;
    if (!showMessages) return;
    prompt.SetBusy(false);
    ++shown_;
    if (prompt.Show(CannotDeleteMessage(reason, shown_, total)) == ui::Answer::No) showMessages = false;
    prompt.SetBusy(true);
  }

 private:
  int shown_ = 0;
};

// Serves a single Run: the counters and flags are set up with the object and not reset afterwards.
// The prompt, tab, state, selection and database are held by reference and must outlive it.
class DeleteCommand {
 public:
  DeleteCommand(const CommandSubject& subject, DeletionTab& tab)
      : prompt_(subject.services.Prompt()),
        tab_(tab),
        state_(tab.State()),
        dataMode_(subject.dataMode),
        userSelection_(subject.selection),
        db_(database::DatabaseOf(subject.model)) {}

  void Run();

 private:
  bool CanDeleteItem(const Selected& selected, bool& showMessages, int total);
  void DeleteOperatorParameters();
  bool AskConfirmation();
  void DeletingPass();
  void RemoveOne(const Selected& selected);
  void RemoveTradeLinksOfRegion(const Selected& selected);
  void Reposition();
  void ApplyEntry(int index);
  bool DeclaredByAnotherSelectedScenario(const Selected& selected);

  ui::Prompt& prompt_;
  DeletionTab& tab_;
  selector::SelectorState& state_;
  int dataMode_;
  const scenarios::Selection& userSelection_;  // the scenarios selected on the home page
  dao::Database& db_;
  CannotDeleteMessages messages_;
  std::vector<Selected> selection_;
  int startIndex_ = 0;
  int cannot_ = 0;
  bool several_ = false;
  bool libraryDelete_ = false;
  bool deleteChildren_ = false;
  bool makeChildrenLocal_ = false;
};

bool DeleteCommand::CanDeleteItem(const Selected& selected, bool& showMessages, int total) {
  const DeletionCandidate candidate{selected.item, selected.region, tab_.CurrentRowField("ScenarioName").TextOr(),
                                    tab_.CurrentRowField("Description").TextOr()};
  const std::optional<std::string> reason =
      CannotDeleteReason(prompt_, db_, state_, candidate, userSelection_.EditScenarioName());
  if (!reason) return true;
  messages_.Show(prompt_, *reason, showMessages, total);
  return false;
}

void DeleteCommand::Run() {
  if (dataMode_ != selector::kEditData) {
    prompt_.Show(EditModeRefusal());
    return;
  }
  // Taken before the list changes: the entry to select after the deletion is searched from this
  // place.
  startIndex_ = tab_.CurrentEntryIndex();
  selection_ = SelectionOf(state_);
  if (selection_.empty()) return;
  several_ = state_.mbMultipleItemsSelected;
  // Parameters do not reach the item checks: the operator parameter set has its own deletion, and
  // with another set chosen the command ends here without a message.
  if (state_.IsOnParameterTab()) {
    if (tab_.GroupFilterFlags() == kOperatorParameterSet) DeleteOperatorParameters();
    return;
  }
  // libraryDelete_ becomes true when BASE is edited and the selected regions are library regions
  // alone. In another scenario it stays false, and the question about child items is not asked.
  if (userSelection_.EditScenarioName() == "BASE") {
    const selector::SelectorState::SelectedRegionKinds kinds = state_.ClassifySelectedRegions();
    if (kinds.library && kinds.other) {
      prompt_.Show(LibraryMixRefusal());
      return;
    }
    libraryDelete_ = kinds.library;
  }

  {
    ui::BusyCursor busy(prompt_);
    // Passed as showMessages, so false keeps the refusals silent while cannot_ is counted.
    bool quiet = false;
    for (const Selected& selected : selection_) {
      tab_.PositionItemsRecordset(selected.item, selected.region);
      if (!CanDeleteItem(selected, quiet, 0)) ++cannot_;
    }
  }
  if (!AskConfirmation()) return;
  DeletingPass();
  Reposition();
  // With everything refused, the recordset goes back to the current list entry and the list is not
  // rebuilt. Three selected and one refused gives 1 < 3 and goes on to ChangeGroup.
  if (cannot_ >= static_cast<int>(selection_.size())) {
    tab_.PositionItemsRecordset("", "");
    return;
  }
  tab_.ChangeGroup();
  if (state_.TimesFamily() && state_.Component() == "E") MarkCommodityGroupTabDirty(tab_);
}

bool DeleteCommand::AskConfirmation() {
  ConfirmationFacts facts;
  facts.component = {state_.ComponentDescription(), state_.ComponentTruePlural()};
  facts.editScenario = userSelection_.EditScenarioName();
  facts.selected = state_.miNumItemsSelected;
  facts.cannot = cannot_;
  facts.libraryDelete = libraryDelete_;
  // The current row can name the item because the counting pass positioned the recordset on this
  // sole selection. A trade process carries no region, so its regions are looked up, and a failed
  // lookup ends the command.
  if (!several_ && cannot_ == 0) {
    facts.item = selection_.front().item;
    facts.region = selection_.front().region;
    facts.description = tab_.CurrentRowField("Description").TextOr();
    if (facts.region.empty() && !modTradeProcessTIMES::GetRegionsForTradeProcessItem(
                                    prompt_, db_, userSelection_.EditScenarioName(), facts.item, facts.tradeRegions))
      return false;
  }
  const std::optional<ui::Message> question = DeletionConfirmation(facts);
  if (!question) return true;
  const ui::Answer answer = prompt_.Show(*question);
  // No has two meanings. In the library question it deletes the parents and turns their children
  // into local items, so the command goes on; in a plain Yes/No question it stops. Cancel leaves
  // both flags false and returns false.
  if (question->buttons == ui::Buttons::YesNoCancel) {
    deleteChildren_ = answer == ui::Answer::Yes;
    makeChildrenLocal_ = answer == ui::Answer::No;
    return deleteChildren_ || makeChildrenLocal_;
  }
  return answer == ui::Answer::Yes;
}

void DeleteCommand::DeletingPass() {
  ui::BusyCursor busy(prompt_);
  dao::TransactionGuard transaction(db_);
  bool showMessages = true;
  for (const Selected& selected : selection_) {
    tab_.PositionItemsRecordset(selected.item, selected.region);
    if (!CanDeleteItem(selected, showMessages, cannot_)) continue;
    RemoveOne(selected);
  }
  // The stamp belongs to the same transaction: if it cannot be written, the throw skips Commit and
  // the removals are not kept. It is left out when every item was refused, as nothing was removed.
  if (cannot_ < static_cast<int>(selection_.size()) &&
      !basGlob::StampScenarioModified(db_, userSelection_.EditScenarioName()))
    throw std::runtime_error("The modification date of scenario " + userSelection_.EditScenarioName() +
                             " could not be written.");
  transaction.Commit();
}

// Removes one deletable item-region; a failure is shown in the name of the routine that failed
// and raised as reported, so that the pass stops and the transaction is undone.
void DeleteCommand::RemoveOne(const Selected& selected) {
  const char* routine = "CSelector::DeleteItem";
  try {
    if (deleteChildren_) {
      routine = "CSelector::DeleteParentAndChildItems";
      DeleteParentAndChildItems(db_, state_, tab_, selected.item);
    } else if (!selected.region.empty()) {
      // Read ahead of DeleteItem, because the trade process test further down needs the flags
      // after the row's item has been deleted.
      const std::int64_t groupFlags = tab_.CurrentRowField("GroupFlags").LongOr();
      const bool libraryTechnology =
          state_.IsOnTechnologyTab() && tab_.CurrentRowField("IsLibraryTechnology").BoolOr();
      DeleteItem(db_, state_, tab_, userSelection_.EditScenarioName(), selected.item, selected.region,
                 libraryTechnology);
      if (makeChildrenLocal_) {
        routine = "CSelector::ChangeChildItemsToLocalItems";
        ChangeChildItemsToLocalItems(db_, state_, selected.item);
      }
      if (state_.IsOnTechnologyTab() &&
          modTradeProcessTIMES::IsTradeProcessFlags(static_cast<std::int32_t>(groupFlags)))
        RemoveTradeLinksOfRegion(selected);
    } else {
      routine = "CSelector::DeleteTradeProcessItem";
      DeleteTradeProcessItem(prompt_, db_, userSelection_.EditScenarioName(), selected.item);
    }
  } catch (const core::ReportedFailure&) {
    // The user has been told already; handling it below would raise a second box.
    throw;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt_, core::UnexpectedErrorText(routine, error));
    throw core::ReportedFailure();
  }
}

// A trade process deleted in one region: no other region may go on importing into it, and once
// the scenario declares it in no region its trade attributes go too.
void DeleteCommand::RemoveTradeLinksOfRegion(const Selected& selected) {
  const std::string& scenario = userSelection_.EditScenarioName();
  if (!modTradeProcessTIMES::DeleteImportTOP_IREs(prompt_, db_, scenario, selected.item, selected.region))
    throw core::ReportedFailure();
  // Asked after DeleteItem, so the region just removed no longer counts. A process in R1 and R2
  // keeps its attributes when R1 goes; deleting it in R2 as well leaves regions empty and removes
  // them.
  std::vector<std::string> regions;
  if (!modTradeProcessTIMES::GetRegionsForTradeProcessItem(prompt_, db_, scenario, selected.item, regions))
    throw core::ReportedFailure();
  if (regions.empty() &&
      !modTradeProcessTIMES::DeleteItemFromTblTradeProcessAttributes(prompt_, db_, scenario, selected.item))
    throw core::ReportedFailure();
}

// One question covers the whole selection, with no refusal test and no scenario stamp. The inner
// block ends the transaction and the busy cursor before the list is moved and rebuilt.
void DeleteCommand::DeleteOperatorParameters() {
  const ui::Message question =
      OperatorParameterConfirmation(state_.miNumItemsSelected, tab_.CurrentRowField("Item").TextOr(),
                                    tab_.CurrentRowField("Description").TextOr());
  if (prompt_.Show(question) != ui::Answer::Yes) return;
  {
    ui::BusyCursor busy(prompt_);
    dao::TransactionGuard transaction(db_);
    for (const Selected& selected : selection_) modOperatorParameter::DeleteOperatorParameter(db_, selected.item);
    transaction.Commit();
  }
  ApplyEntry(several_ ? NearestUnselectedEntry(tab_.EntrySelection(), startIndex_)
                      : NextEntry(static_cast<int>(tab_.EntrySelection().size()), startIndex_));
  tab_.ChangeGroup();
}

// Must run while the list still has the entries that startIndex_ and EntrySelection refer to. A
// single item that another selected scenario also declares leaves the current entry as it is.
void DeleteCommand::Reposition() {
  if (several_ || cannot_ != 0) {
    ApplyEntry(NearestUnselectedEntry(tab_.EntrySelection(), startIndex_));
    return;
  }
  if (DeclaredByAnotherSelectedScenario(selection_.front())) return;
  ApplyEntry(NextEntry(static_cast<int>(tab_.EntrySelection().size()), startIndex_));
}

void DeleteCommand::ApplyEntry(int index) {
  // Entries count from 1, so 0 stands for no entry to select, and the remembered item-region is
  // cleared instead.
  if (index == 0)
    state_.msItemRegion.clear();
  else
    tab_.SelectSingleEntry(index);
}

bool DeleteCommand::DeclaredByAnotherSelectedScenario(const Selected& selected) {
  // The placeholders are positional: params must be filled in the order edited scenario, IN list,
  // item, region. Without a region, as for a trade process, a row in any region counts.
  dao::Params params{dao::Value(userSelection_.EditScenarioName())};
  std::string sql = "SELECT 1 FROM tblSETS WHERE (ScenarioName <> ?) AND (ScenarioName IN (" +
                    dao::BindInList(userSelection_.SelectedScenarioNames(), params) + ")) AND (Item = ?)";
  params.emplace_back(selected.item);
  if (!selected.region.empty()) {
    sql += " AND (Region = ?)";
    params.emplace_back(selected.region);
  }
  return !db_.Scalar(sql, params).IsNullOrEmpty();
}

}  // namespace

// In the TIMES family, time slices can be deleted with BASE as the edited scenario, and a lone
// _GLOBAL slice is refused here. On the other family's trade tab the call ends without a message.
void DeleteItemMain(const CommandSubject& subject, DeletionTab& tab) {
  const selector::SelectorState& state = tab.State();
  if (state.IsOnTimeSliceTab()) {
    if (!state.TimesFamily()) {
      DeleteTimeSliceItems(subject, tab);
    } else if (subject.selection.EditScenarioName() != "BASE") {
      subject.services.Prompt().Show(TimeSliceBaseRefusal());
    } else if (state.miNumItemsSelected == 1 && tab.CurrentRowField("Region").TextOr() == "_GLOBAL") {
      subject.services.Prompt().Show(GlobalTimeSliceEditMessage());
    } else {
      DeleteTimeSliceItemsTIMES(subject, tab);
    }
    return;
  }
  if (state.IsOnTradeTab() && !state.TimesFamily()) return;
  CheckAndDeleteItems(subject, tab);
}

// A ReportedFailure has had its message, so it shows no box here; another exception is shown
// first. Both handlers put the recordset back on the current list entry, since the passes moved
// it.
void CheckAndDeleteItems(const CommandSubject& subject, DeletionTab& tab) {
  try {
    DeleteCommand(subject, tab).Run();
  } catch (const core::ReportedFailure&) {
    tab.PositionItemsRecordset("", "");
  } catch (const std::exception& error) {
    core::ShowWarning(subject.services.Prompt(), core::UnexpectedErrorText("CSelector::CheckAndDeleteItems", error));
    tab.PositionItemsRecordset("", "");
  }
}

}  // namespace items
