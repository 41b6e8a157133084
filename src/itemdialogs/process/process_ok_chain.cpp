/*
 * Decides whether OK may write the process and close the dialog. cmdOK_Click runs the checks as
 * one short-circuited condition inside RunChain, so the first step to return false ends it and
 * nothing later runs. The checks compare the view's fields with the dialog's units, sets, grids
 * and topology; a step that refuses shows its tab and a message. Some steps prepare state for
 * later ones: the topology snapshot comes before the group name check, and the set flags before
 * the PCG rules. Only after the last check is the request assembled and handed to the writer,
 * whose result becomes close_.
 */
#include "itemdialogs/process/process_ok_chain.h"

#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_name_checks.h"
#include "itemdialogs/process/process_topology_load.h"
#include "itemdialogs/process/process_writer.h"
#include "platform/dao/nocase.h"
#include "platform/prompt/prompt.h"

namespace processes {

namespace {

void ShowInformation(ui::Prompt& prompt, const std::string& text, const std::string& title = {}) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

}  // namespace

bool ProcessOkChain::cmdOK_Click() {
  return RunChain([this] {
    const std::string name = modUtilities::TrimBlanks(view_.NameText());
    const std::string region = modUtilities::TrimBlanks(view_.RegionText());
    // The comma pairs run a preparing step for its effect and take the value of the check after
    // it. Their places matter: CheckGroupNameFreeInRegion reads the snapshot that
    // TakeTopologySnapshot makes, and CheckPCGRules reads the flags that CalculateGroupFlags sets.
    // Moved earlier, either check would judge stale state.
    const bool passed = CheckBrowseMode() && (TrimNameAndDescription(), CheckRequiredFields()) &&
                        CheckCapUnitValue() && (TakeTopologySnapshot(), CheckTIMESProcessNameLength(name)) &&
                        CheckNameFreeInRegion(name, region, "T") && CheckGroupNameFreeInRegion(name, region) &&
                        CheckNameAndDescriptionChanges() && (dialog_.sets.CalculateGroupFlags(), CheckPCGRules()) &&
                        ConfirmSetMembershipChange(dialog_.OldItem());
    if (passed) {
      StoreGridCommodities();
      RememberRegion();
      // A failed write gives false here, so the dialog stays open with the user's entries.
      close_ = WriteProcess();
    }
  });
}

// Browse returns false although the dialog is to close: false only stops the chain, so no check
// runs and nothing is written, while close_ carries the answer.
bool ProcessOkChain::CheckBrowseMode() {
  if (dialog_.m_nMode != items::kBrowseItem) return true;
  close_ = true;
  return false;
}

bool ProcessOkChain::CheckRequiredFields() {
  struct Required {
    bool missing;
    const char* title;
    const char* message;
    OkControl focus;
  };
  ProcessUnits& units = dialog_.units;
  // A unit is asked for where OK writes it: always for a new, copied or moved process, in an edit
  // only once changed (an edit keeps the units as stored, none included).
  const auto unitMissing = [this](const UnitComboModel& combo) {
    return modUtilities::TrimBlanks(combo.CurrentDescription()).empty() &&
           (dialog_.m_nMode != items::kEditItem || combo.IsChanged());
  };
  // The table's order is the order of the questions. All five conditions are worked out first, but
  // only the first missing field is reported for each click of OK.
  const Required fields[] = {
      {modUtilities::TrimBlanks(view_.NameText()).empty(), "Name missing", "Please specify a Name for the Process.",
       OkControl::txtName},
      {modUtilities::TrimBlanks(view_.DescriptionText()).empty(), "Description missing",
       "Please specify a Description for the Process.", OkControl::txtDescription},
      {!dialog_.sets.MembershipsGiven(), "Set Memberships missing", "Please specify Set Memberships for the Process.",
       OkControl::tvSets},
      {unitMissing(units.Activity()), "Process Activity Units missing",
       "Please specify Activity Units for the Process.", OkControl::cboTechActUnits},
      {unitMissing(units.Capacity()), "Process Capacity Units missing",
       "Please specify Capacity Units for the Process.", OkControl::cboTechCapUnits},
  };
  for (const Required& field : fields) {
    if (!field.missing) continue;
    ShowSetsAndUnitsTab();
    // Never a question about a greyed box: the units open for a change, as Change Units opens them.
    const bool unit = field.focus == OkControl::cboTechActUnits || field.focus == OkControl::cboTechCapUnits;
    // One click on Change Units is made when either group of controls is still closed, and none
    // when both are open already.
    if (unit && !(units.ActivityControlsEnabled() && units.CapacityControlsEnabled())) units.cmdChangeUnits_Click();
    ShowInformation(prompt_, field.message, field.title);
    return StopAt(field.focus);
  }
  return true;
}

bool ProcessOkChain::CheckCapUnitValue() {
  // A blank value passes in Copy only. In New or Move it goes on to the number test, and in Edit
  // it also passes if it was blank when loaded.
  if (dialog_.m_nMode == items::kCopyItem && modUtilities::TrimBlanks(dialog_.units.m_sCapUnitValue()).empty())
    return true;
  if (dialog_.units.IsCapUnitValueNumber()) return true;
  // An edit keeps the value as stored until it is changed, as it keeps the units.
  if (dialog_.m_nMode == items::kEditItem && dialog_.units.m_sCapUnitValue() == dialog_.units.m_sIniCapUnitValue())
    return true;
  ShowSetsAndUnitsTab();
  if (!dialog_.units.ValueControlsEnabled()) dialog_.units.cmdChangeUnits_Click();
  core::ShowWarning(prompt_, capacityParameter_ + " value is not a valid number!");
  return StopAt(OkControl::txtCapUnitValue);
}

// Initial(), Current() and the PCG names read by later steps come from this snapshot. The name has
// been trimmed by now, so the snapshot sees it without outer blanks.
void ProcessOkChain::TakeTopologySnapshot() {
  dialog_.topology.TakeTopologySnapshot(false, dialog_.grids, view_.NameText(), dialog_.OldItem());
}

bool ProcessOkChain::CheckTIMESProcessNameLength(const std::string& name) {
  const int width = itemNameWidth_;
  // Two characters are kept back for the "-G" that makes the group name. With a width of 32, a
  // name of 30 passes and its group fills all 32, while a name of 31 is refused. The test holds in
  // Edit too, since an edit can turn a single commodity PCG into a group.
  if (static_cast<int>(name.size()) <= width - 2) return true;
  ShowSetsAndUnitsTab();
  ShowInformation(prompt_, ProcessNameTooLongText(width), "TIMES Process Name too long");
  return StopAt(OkControl::txtName);
}

bool ProcessOkChain::CheckNameFreeInRegion(const std::string& name, const std::string& region,
                                           const std::string& component) {
  // An edit passes untested, because a process that keeps its name would be found as the user of
  // that name.
  return !InMode({items::kNewItem, items::kCopyItem, items::kMoveItem}) || TestNameFreeInRegion(name, region, component);
}

bool ProcessOkChain::TestNameFreeInRegion(const std::string& name, const std::string& region,
                                          const std::string& component) {
  std::optional<std::string> reason = NameUseInRegion(
      model_, name, region, component, basGlob::GetComponentDescription(model_, component), editScenario_);
  if (!reason) return true;
  // For "D" the name in use is the derived group name, which the user never typed, so the message
  // first explains where it comes from. The focus goes to the process name in both cases, as
  // changing it is what changes the group name.
  if (component == "D")
    *reason = std::string("The Process Name must be such that '-G' can be appended to form a Commodity Group Name that "
                         "is not already being used.") +
             kLineBreak + kLineBreak + *reason;
  ShowSetsAndUnitsTab();
  ShowInformation(prompt_, *reason + kLineBreak + kLineBreak + "Please specify a different Process Name.");
  return StopAt(OkControl::txtName);
}

bool ProcessOkChain::CheckGroupNameFreeInRegion(const std::string& name, const std::string& region) {
  const std::string group = MakeGroupPCGName(name);
  // Outside Edit the group name is tested however many members the PCG has. InMode in
  // CheckNameFreeInRegion narrows this to New, Copy and Move.
  if (dialog_.m_nMode != items::kEditItem) return CheckNameFreeInRegion(group, region, "D");
  const ProcessTopology& topology = dialog_.topology;
  // Going from one PCG member to two makes a new group and is tested. Going from two to three
  // under the same group name is not, since the name found would be the process's own group. Names
  // differing only in case count as the same group.
  const bool newGroup = topology.CurTruePCG() &&
                        (!topology.IniTruePCG() || !dao::EqualsNoCase(topology.GetCurPCGName(), topology.GetIniPCGName()));
  return !newGroup || TestNameFreeInRegion(group, region, "D");
}

std::string ProcessOkChain::BaseEditQuestion(const OtherScenarios& others) const {
  // The question names the process by its old name, so that during a rename it still speaks of the
  // item as stored.
  const std::string& item = dialog_.OldItem();
  const std::string& desc = dialog_.ComponentDescription();
  const std::string region = view_.RegionText();
  return desc + " " + item + " in region " + region +
         " is fully defined in both the BASE scenario and in non-BASE scenario(s) " + others.Text() +
         ".  Changes to its Name/Description/Units in the BASE scenario will flow through to these non-BASE "
         "scenario(s), and to any results involving " +
         desc + " " + item + " in region " + region + " ! " + kLineBreak +
         "But any changes to the I/O Commodities and Commodities comprising the PCG will not flow through to these "
         "non-BASE scenario(s)." +
         kLineBreak + kLineBreak + "Are you sure that you want to make these changes?";
}

bool ProcessOkChain::CheckPCGRules() {
  // The flags are a bit set, so the exchange bit is tested by itself and other memberships may be
  // set beside it. Such a process may reach the writer with no PCG at all.
  if ((dialog_.sets.GroupFlags() & kInterRegionalExchangeFlag) != 0) return true;
  // An edit that leaves a process without commodities as it was stored (the placeholder for all
  // processes that every database holds) has no group to check.
  const auto bare = [](const TopologySnapshot& topology) {
    return topology.inputs.empty() && topology.outputs.empty();
  };
  // Both snapshots must be empty. An edit that removes the last commodity has a filled initial
  // topology, so it goes on to the rules and is refused.
  if (dialog_.m_nMode == items::kEditItem && bare(dialog_.topology.Initial()) && bare(dialog_.topology.Current()))
    return true;
  const std::optional<std::string> broken = BrokenPCGRule(dialog_.grids);
  if (!broken) return true;
  ShowPCGRuleMessage(*broken);
  return false;
}

void ProcessOkChain::ShowPCGRuleMessage(const std::string& text) {
  view_.ShowTab(1);
  ShowInformation(prompt_, text);
}

void ProcessOkChain::StoreGridCommodities() { dialog_.topology.StoreGridCommodities(dialog_.grids); }

void ProcessOkChain::RememberRegion() {
  // An edit leaves the remembered region as it was.
  if (InMode({items::kNewItem, items::kCopyItem, items::kMoveItem})) KeepRememberedRegion(view_.RegionText());
}

bool ProcessOkChain::WriteProcess() {
  ProcessWriteRequest request;
  request.mode = dialog_.m_nMode;
  request.oldItem = dialog_.OldItem();
  request.oldRegion = dialog_.OldRegion();
  request.oldScenario = dialog_.OldScenario();
  request.oldDescription = dialog_.m_sDescription;
  // The fields are read again instead of reusing cmdOK_Click's copies, because the steps in
  // between may have put earlier values back into them.
  request.name = modUtilities::TrimBlanks(view_.NameText());
  request.region = view_.RegionText();
  request.description = modUtilities::TrimBlanks(view_.DescriptionText());
  request.comment = view_.CommentText();
  request.initialComment = dialog_.InitialComment();
  request.scenario = editScenario_;
  request.iniGroupFlags = dialog_.m_lIniGroupFlags;
  request.groupFlags = dialog_.sets.GroupFlags();
  request.copyDeclarationOnly = dialog_.m_bCopyDeclarationOnly;
  request.retainParamInstances = dialog_.retainParamInstances;
  request.initial = dialog_.topology.Initial();
  request.current = dialog_.topology.Current();
  // The qualifier is needed: inside the class, the plain name would find this member function and
  // not the free one. No result means the writer has already shown its message, so the dialog's
  // results stay untouched and no second message is given here.
  const std::optional<ProcessWritten> written = processes::WriteProcess(prompt_, model_, request, dialog_.units);
  if (!written) return false;
  dialog_.commodityGroupsChanged = written->commodityGroupsChanged;
  dialog_.m_sOldScenario = request.oldScenario;
  // The writer takes the request by value. In Copy it overwrites its own oldItem with the new
  // name, but this request still holds the origin.
  dialog_.m_sOldItem = request.oldItem;
  dialog_.m_sAddedItem = request.name;
  dialog_.m_sAddedItemDesc = request.description;
  dialog_.m_sAddedRegion = request.region;
  dialog_.m_bAdded = true;
  dialog_.CancelPressed = false;
  return true;
}

}  // namespace processes
