// The checks of OK in the time-slice dialog, in the order ValidateTimeSlice runs them. Each takes
// `ok`, which enters true; a check that refuses shows why, moves the focus to the box to correct
// and sets it false. The checks read the members CaptureDialogState took at OK.

#include <string>

#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/timeslice/time_slice_dialog.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace timeslices {

namespace {

// CheckReservedAnnualNames compares the group flags with this as a whole value, not as a mask, so
// flags with further bits set do not count as the annual level.
constexpr std::int32_t kAnnualFlags = 3;

// Takes the default button before the title, the other way round from Prompt::Say, so that most
// callers can leave the title out. A defaultButton of 2 makes the second button the default, which
// is No or Cancel in the questions here.
ui::Answer Ask(ui::Prompt& prompt, const std::string& text, ui::Buttons buttons, ui::Icon icon, int defaultButton = 1,
               const std::string& title = {}) {
  return prompt.Say(text, buttons, icon, title, defaultButton);
}

// Lets CheckOtherScenarios treat an edit that only changes letter case, such as Peak to PEAK, as
// no change and skip the lookup for it.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return modUtilities::LowerCase(a) == modUtilities::LowerCase(b);
}

}  // namespace

// Each check runs only while ok is still true, so the first refusal ends the run and later
// questions are not asked. The checks may also alter the captured state: an adopted description or
// a reset slice order is written to the msCur and mcolCur members, and SaveTimeSlice runs after
// them.
bool TimeSliceDialog::ValidateTimeSlice() {
  bool ok = true;
  CheckReservedAnnualNames(ok);
  if (ok) CheckNameUsedByOtherComponent(ok);
  if (ok) CheckDescriptionUsedByOtherComponent(ok);
  // The model's flag picks the scope. With the same slices in every region, name and description
  // are each compared with the time slices of all regions; otherwise one joint check looks at the
  // other regions only.
  if (ok && Opened().Flags.SameTimeSlicesInEveryRegion) {
    CheckNameUsedByOtherTimeSlice(ok);
    if (ok) CheckDescriptionUsedByOtherTimeSlice(ok);
  } else if (ok) {
    CheckNameAndDescriptionInOtherRegions(ok);
  }
  if (ok) CheckOtherScenarios(ok);
  if (ok) ConfirmSetMembershipChange(ok);
  // Runs last, so an OK that was refused or cancelled leaves the remembered region as it was.
  if (ok) RememberRegionForNextNew();
  return ok;
}

// The message is shown before the focus moves. Without a focus target the focus stays where it is,
// which suits the annual-level message, where the name, the description or the level may be the
// wrong one.
void TimeSliceDialog::Refuse(bool& ok, const std::string& text, ui::Icon icon, std::optional<DialogControl> focus) {
  prompt_.Say(text, ui::Buttons::OK, icon);
  ok = false;
  if (focus) View().Focus(*focus);
}

// New, copied and moved slices are always compared. An edit is compared only if the caller's text
// changed, since an unchanged text would meet the slice's own stored row. In other modes the
// answer is false.
bool TimeSliceDialog::UniquenessChecked(bool changed) const {
  return menmMode == core::kNewItem || menmMode == core::kCopyItem || menmMode == core::kMoveItem ||
         (menmMode == core::kEditItem && changed);
}

// Returns an SQL condition with one placeholder and appends the value for it to params.
// Placeholders are positional, so call it once params holds the values that stand before the
// condition in the query, and add later values afterwards. The text ends in a blank so that ORDER
// BY can follow directly.
std::string TimeSliceDialog::OwnRowsLeftOut(dao::Params& params) const {
  // An edit that reaches every region holding the time slice does not meet itself there.
  const bool itsRegionsFollow =
      menmMode == core::kEditItem &&
      !(mblnEditWhereTimeSliceInOtherRegions && mblnEditNameAndDescChangesOnlyInCurRegion);
  // Example: A with description D becomes B and keeps D. If the edit reaches all regions, the rows
  // of A elsewhere are left out and do not clash. If it is confined to this region, A keeps D
  // elsewhere, so those rows stay in the comparison and D is refused.
  if (!itsRegionsFollow) return {};
  params.push_back(dao::Value(msIniItem));
  return "AND (tblITEMS.Item <> ?) ";
}

// Ties name, description and level together in both directions: the annual level demands both
// reserved texts, and other levels may use neither. The comparison is case-sensitive, so at the
// annual level the description ANNUAL is refused.
void TimeSliceDialog::CheckReservedAnnualNames(bool& ok) {
  if (mlCurGroupFlags == kAnnualFlags) {
    if (msCurItem != "ANNUAL" || msCurDescription != "Annual")
      Refuse(ok,
             "For the Annual Level TimeSlice, the Name must be ANNUAL and the Description must be Annual.\r\n"
             "But perhaps you mis-specified the TimeSlice Level?",
             ui::Icon::Information, std::nullopt);
  } else if (msCurItem == "ANNUAL") {
    // Reached only for a level other than annual. The name is tested before the description, so if
    // both are reserved the user is told about the name first.
    Refuse(ok, "The Name ANNUAL is reserved for the Annual Level TimeSlice.\r\nPlease specify a different Name.",
           ui::Icon::Information, DialogControl::Name);
  } else if (msCurDescription == "Annual") {
    Refuse(ok,
           "The Description Annual is reserved for the Annual Level TimeSlice.\r\n"
           "Please specify a different Description.",
           ui::Icon::Information, DialogControl::Description);
  }
}

// Looks for the name among the items of other components in every region, not just the slice's
// own. The sort makes the message name the first region when several hold it.
void TimeSliceDialog::CheckNameUsedByOtherComponent(bool& ok) {
  if (!UniquenessChecked(msCurItem != msIniItem)) return;
  dao::Reader row = Db().OpenReader(
      "SELECT Region, Component FROM tblITEMS WHERE (Item = ?) AND (Component <> 'W') ORDER BY Region",
      {dao::Value(msCurItem)});
  if (row.Next())
    Refuse(ok,
           "The Name " + msCurItem + " is already being used in region " + row.Get(0).TextOr() + " as a " +
               basGlob::GetComponentDescription(Opened(), row.Get(1).TextOr()) +
               " Name.\r\n\r\nPlease specify a different Name.",
           ui::Icon::Information, DialogControl::Name);
}

// The counterpart for the description. It also reads the item, so that the message can say which
// one owns the text.
void TimeSliceDialog::CheckDescriptionUsedByOtherComponent(bool& ok) {
  if (!UniquenessChecked(msCurDescription != msIniDescription)) return;
  dao::Reader row = Db().OpenReader(
      "SELECT Region, Component, Item FROM tblITEMS WHERE (Description = ?) AND (Component <> 'W') "
      "ORDER BY Region, Item",
      {dao::Value(msCurDescription)});
  if (row.Next())
    Refuse(ok,
           "The Description '" + msCurDescription + "' is already being used in region " + row.Get(0).TextOr() +
               " as a Description for " + basGlob::GetComponentDescription(Opened(), row.Get(1).TextOr()) + " " +
               row.Get(2).TextOr() + ".\r\n\r\nPlease specify a different Description.",
           ui::Icon::Information, DialogControl::Description);
}

// Used when all regions share their slices, so the query has no region condition: one slice of
// that name anywhere is enough to refuse.
void TimeSliceDialog::CheckNameUsedByOtherTimeSlice(bool& ok) {
  if (!UniquenessChecked(msCurItem != msIniItem)) return;
  dao::Params params = {dao::Value(msCurItem)};
  // Appends the second parameter, if there is one, to match the condition's place behind the name
  // in the query.
  const std::string ownRows = OwnRowsLeftOut(params);
  dao::Reader row =
      Db().OpenReader("SELECT Item FROM tblITEMS WHERE (Item = ?) AND (Component = 'W') " + ownRows, params);
  if (row.Next())
    Refuse(ok,
           "The Name " + msCurItem + " is already being used as a " + basGlob::GetComponentDescription(Opened(), "W") +
               " Name.\r\n\r\nPlease specify a different Name.",
           ui::Icon::Information, DialogControl::Name);
}

// Does for the description what the name check does. The sort by region and item settles which
// slice the message names when several share the text.
void TimeSliceDialog::CheckDescriptionUsedByOtherTimeSlice(bool& ok) {
  if (!UniquenessChecked(msCurDescription != msIniDescription)) return;
  dao::Params params = {dao::Value(msCurDescription)};
  const std::string ownRows = OwnRowsLeftOut(params);
  dao::Reader row = Db().OpenReader(
      "SELECT Item FROM tblITEMS WHERE (Description = ?) AND (Component = 'W') " + ownRows + "ORDER BY Region, Item",
      params);
  if (row.Next())
    Refuse(ok,
           "The Description '" + msCurDescription + "' is already being used as a Description for " +
               basGlob::GetComponentDescription(Opened(), "W") + " " + row.Get(0).TextOr() +
               ".\r\n\r\nPlease specify a different Description.",
           ui::Icon::Information, DialogControl::Description);
}

// Used when regions may have their own slices. One query finds rows in other regions with the same
// name or the same description, and its first row settles the outcome: the same name at the same
// level may be adopted, the same name at another level is refused, and a description held by a
// differently named slice is refused.
void TimeSliceDialog::CheckNameAndDescriptionInOtherRegions(bool& ok) {
  if (!UniquenessChecked(msCurItem != msIniItem)) return;
  const std::string& region = msCurRegion;
  dao::Params params = {dao::Value(msCurItem), dao::Value(msCurDescription), dao::Value(region)};
  const std::string ownRows = OwnRowsLeftOut(params);
  // Fills the placeholder in ORDER BY, the last one in the query, so it has to be pushed after
  // OwnRowsLeftOut has added its value.
  params.push_back(dao::Value(msCurItem));
  // The first row decides: the name before the description, then by region, BASE's memberships
  // before those of other scenarios.
  dao::Reader row = Db().OpenReader(
      "SELECT tblITEMS.Region AS Region, tblITEMS.Item AS Item, Description, GroupFlags FROM tblITEMS "
      "INNER JOIN tblSETS ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
      "WHERE ((tblITEMS.Item = ?) OR (Description = ?)) AND (Component = 'W') "
      "AND (tblITEMS.Region NOT IN (?, '_GLOBAL', '-')) " +
          ownRows +
          "ORDER BY (tblITEMS.Item = ?) DESC, tblITEMS.Region, (tblSETS.ScenarioName = 'BASE') DESC, "
          "tblSETS.ScenarioName",
      params);
  if (!row.Next()) return;
  const std::string otherRegion = row.Get(0).TextOr();
  const std::string otherItem = row.Get(1).TextOr();
  const std::string otherDescription = row.Get(2).TextOr();
  const std::int32_t otherFlags = row.Get(3).ToInt32();
  // Only equal flags allow the name to be shared, because a slice of one name keeps one level
  // across the regions.
  if (otherItem == msCurItem && otherFlags == mlCurGroupFlags) {
    // No is the default button, because Yes discards the description and any order changes the
    // user entered.
    const ui::Answer answer =
        Ask(prompt_,
            "The Name " + msCurItem + " is already being used for TimeSlice " + otherItem + " in region " +
                otherRegion + ", at the same TimeSlice Level.\r\nYou may use this Name for a TimeSlice in region " +
                region + ". If you do the Description will be set to " + otherDescription +
                " and any changes you may have made to the Global TimeSlice Order will be disregarded.\r\n\r\n"
                "Do you wish to use this Name?",
            ui::Buttons::YesNo, ui::Icon::Question, 2, "Use TimeSlice Name already used in other Region(s)?");
    if (answer == ui::Answer::Yes) {
      // Only the captured state takes the other region's description; the text box is not touched.
      // ok stays true, so the remaining checks run with the adopted text.
      msCurDescription = otherDescription;
      // Puts back the order captured as the initial one, which drops the moves made in the dialog,
      // as the question announced.
      mcolCurGlobalTSOrder = mcolIniGlobalTSOrder;
      return;
    }
    Refuse(ok, "Please specify a different Name.", ui::Icon::Information, DialogControl::Name);
  } else if (otherItem == msCurItem) {
    Refuse(ok,
           "The Name " + msCurItem + " is already being used for TimeSlice " + otherItem + " in region " +
               otherRegion +
               ", at a different TimeSlice Level.\r\nPlease specify a different Name, or specify a different "
               "TimeSlice Level.",
           ui::Icon::Information, DialogControl::Name);
  } else if (otherDescription == msCurDescription) {
    // The names differ here, so the row was found through its description.
    Refuse(ok,
           "The Description " + msCurDescription + " is already being used for TimeSlice " + otherItem +
               " in region " + otherRegion + ".\r\nPlease specify a different Description.",
           ui::Icon::Information, DialogControl::Description);
  }
}

// Calls the change handlers after setting each box so that the marked order row and the OK button
// follow the restored text. msCurItem and msCurDescription keep what was entered; that does no
// harm because both callers clear ok, and the next OK captures the boxes again.
void TimeSliceDialog::RestoreInitialNameAndDescription() {
  View().SetNameText(msIniItem);
  txtName_Change();
  View().SetDescriptionText(msIniDescription);
  txtDescription_Change();
  View().Focus(DialogControl::Name);
}

// Guards the rows that scenarios share. Item rows are looked up by name and region without a
// scenario, so a change made in one scenario shows in the others. The switch first deals with the
// questions of each mode and then decides which of the two closing lookups are needed.
void TimeSliceDialog::CheckOtherScenarios(bool& ok) {
  const std::string& edited = EditScenario();
  const bool nameChanged = msCurItem != msIniItem;
  const bool descriptionChanged = msCurDescription != msIniDescription;
  bool nameLookup = false;
  bool descriptionLookup = false;
  switch (menmMode) {
    case core::kNewItem:
      nameLookup = descriptionLookup = true;
      break;
    case core::kEditItem: {
      // Asks with the initial name, since the database still holds the slice under that name until
      // the save.
      const processes::OtherScenarios others =
          processes::GetOtherScenariosOfItem(Db(), edited, msIniItem, msCurRegion);
      const std::string list = others.Text();
      if (!list.empty() && (nameChanged || descriptionChanged)) {
        const std::string item = msComponentDesc + " " + msIniItem;
        // A slice that BASE also holds cannot be renamed or redescribed from another scenario.
        // There is no choice here: the initial texts are restored and OK fails.
        if (edited != "BASE" && others.inBase) {
          prompt_.Say(item +
                          " is also fully defined in the BASE scenario.  Changes to its Name and "
                          "Description in non-BASE scenario " +
                          edited + " are not allowed!  Initial Name and Description will be restored.",
                      ui::Buttons::OK, ui::Icon::Exclamation);
          RestoreInitialNameAndDescription();
          ok = false;
          return;
        }
        const std::string question =
            edited != "BASE"
                ? item + " is fully defined in other non-BASE scenario(s) " + list + ".  Changes to its "
                         "Name/Description in scenario " + edited +
                      " will flow through to these non-BASE scenario(s)!  Are you sure that you want to make "
                      "these changes?"
                : item + " is fully defined in both the BASE and in non-BASE scenario(s) " + list +
                      ".  Changes to its Name/Description in the BASE scenario will flow through to these "
                      "non-BASE scenario(s), and to any results involving " + item +
                      " ! Are you sure that you want to make these changes?";
        // Cancel is the default. After Cancel OK fails in any case; the second question only
        // settles whether the boxes go back to their initial texts or keep the entered ones for
        // correction.
        if (Ask(prompt_, question, ui::Buttons::OKCancel, ui::Icon::Exclamation, 2) == ui::Answer::Cancel) {
          if (Ask(prompt_, "Restore initial Name and Description?", ui::Buttons::YesNo, ui::Icon::Question) ==
              ui::Answer::Yes)
            RestoreInitialNameAndDescription();
          ok = false;
          return;
        }
      }
      // Name and description are decided apart, so an edit of the description alone does not look
      // up the unchanged name, which would find the slice itself.
      nameLookup = !SameIgnoringCase(msCurItem, msIniItem);
      descriptionLookup = !SameIgnoringCase(msCurDescription, msIniDescription);
      break;
    }
    case core::kMoveItem:
    case core::kCopyItem:
      // A copy or move within the edited scenario, or under a new name, has to find its name free
      // just like a new slice, so it takes both lookups.
      if (msIniScenario == edited || nameChanged) {
        nameLookup = descriptionLookup = true;
        break;
      }
      // Copied into the edited scenario from another one under its own name.
      if (msIniScenario == "BASE" && menmMode == core::kCopyItem &&
          Ask(prompt_,
              "Copying an entire " + msComponentDesc +
                  " from BASE to non-BASE scenario with the same Name is unusual and will create redundant data!  "
                  "Are you sure that you want to perform this copy operation?",
              ui::Buttons::OKCancel, ui::Icon::Exclamation, 2) == ui::Answer::Cancel) {
        ok = false;
        return;
      }
      // Under an unchanged name the slice's item row already exists for the region, and it has
      // only one description. The user either accepts that description or goes back to the box.
      if (descriptionChanged) {
        if (Ask(prompt_,
                "When copying/moving to a different scenario, if Name is unchanged, Description must correspond to "
                "existing Description.  Change Description so that it corresponds to existing Description and "
                "proceed with copy/move?",
                ui::Buttons::OKCancel, ui::Icon::Question) == ui::Answer::Cancel) {
          ok = false;
          View().Focus(DialogControl::Description);
          return;
        }
        // Replaces the captured text only; the box still shows what the user typed.
        msCurDescription = msIniDescription;
      }
      // Leaves before the lookups, because here the name is expected to be in use already and
      // NameLookup would refuse it.
      return;
    default:
      return;
  }
  // The description is looked up only if the name passed, so that one OK does not raise both
  // complaints.
  if (nameLookup) NameLookup(ok);
  if (ok && descriptionLookup) DescriptionLookup(ok);
}

// Refuses a name that an item of any component already has in the region. The item table tells the
// component; the set table tells the scenarios, which are joined into a text such as "BASE, HIGH"
// so that the user knows where to copy or move from.
void TimeSliceDialog::NameLookup(bool& ok) {
  const std::string& region = msCurRegion;
  dao::Reader found = Db().OpenReader("SELECT Component FROM tblITEMS WHERE Item = ? AND Region = ?",
                                      {dao::Value(msCurItem), dao::Value(region)});
  if (!found.Next()) return;
  const std::string component = basGlob::GetComponentDescription(Opened(), found.Get(0).TextOr());
  std::string scenarios;
  dao::Reader sets = Db().OpenReader(
      "SELECT ScenarioName FROM tblSETS WHERE Item = ? AND Region = ? ORDER BY ScenarioName",
      {dao::Value(msCurItem), dao::Value(region)});
  while (sets.Next()) scenarios += (scenarios.empty() ? "" : ", ") + sets.Get(0).TextOr();
  Refuse(ok,
         "This Name is already being used as " + component + " name in Region " + region + " in Scenario(s) " +
             scenarios + "!  Either enter another Name, or Copy/Move this " + component +
             " from one of these Scenarios.",
         ui::Icon::Exclamation, DialogControl::Name);
}

// Unlike a name, a description may be shared within a region if the user insists, so this asks
// instead of refusing. Only the first match by item name is looked at.
void TimeSliceDialog::DescriptionLookup(bool& ok) {
  dao::Reader found = Db().OpenReader(
      "SELECT Item FROM tblITEMS WHERE Component = 'W' AND Description = ? AND Region = ? ORDER BY Item",
      {dao::Value(msCurDescription), dao::Value(msCurRegion)});
  if (!found.Next()) return;
  const std::string item = found.Get(0).TextOr();
  // A match that is the slice the dialog was opened on is no conflict.
  if (item == msIniItem) return;
  // Yes means "let me change it", so Yes is the answer that stops OK, and No goes on with the
  // shared description.
  if (Ask(prompt_,
          "This Description is already being used for " + msComponentDesc + " " + item + " in Region " + msCurRegion +
              ". Do you want to change the Description?",
          ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
    ok = false;
    View().Focus(DialogControl::Description);
  }
}

// Asks before a changed level is saved. A new slice has no earlier memberships to change, and
// equal flags need no question.
void TimeSliceDialog::ConfirmSetMembershipChange(bool& ok) {
  if (menmMode != core::kEditItem && menmMode != core::kCopyItem && menmMode != core::kMoveItem) return;
  if (mlCurGroupFlags == mlIniGroupFlags) return;
  const std::string& edited = EditScenario();
  const processes::OtherScenarios others = processes::GetOtherScenariosOfItem(Db(), edited, msCurItem, msCurRegion);
  const std::string list = others.Text();
  std::string question = "Confirm change of SET memberships?";
  // Without other scenarios OK is the default button. Once the change would reach others, the
  // default becomes Cancel.
  int defaultButton = 1;
  if (!list.empty()) {
    // The extra sentence about BASE is left out when BASE is the only scenario listed, as it would
    // just repeat the list.
    question = msComponentDesc + " " + msCurItem + " in region " + msCurRegion +
               " is also fully defined in other scenario(s) " + list + ". " +
               (edited != "BASE" && others.inBase && list != "'BASE'"
                    ? "Note that one of these other scenario(s) is the BASE scenario. "
                    : "") +
               "Changes to its Set Memberships will flow through to the other scenario(s).\r\n\r\n"
               "Are you sure that you want to make these changes?";
    defaultButton = 2;
  }
  if (Ask(prompt_, question, ui::Buttons::OKCancel, ui::Icon::Question, defaultButton) == ui::Answer::OK) return;
  // Asked only after Cancel. OK fails whatever the answer; it decides just whether the tree
  // returns to the initial level.
  if (Ask(prompt_, "Restore initial SET memberships?", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
    mlCurGroupFlags = mlSelectedGroupFlags = mlIniGroupFlags;
    // While this is set, AcceptLevelNode accepts the selection made by the program. Without it an
    // edit or copy would answer with the message that level changes are not allowed, and the tree
    // would not return to the initial level.
    mblnLoading = true;
    sets.SelectSetNodeOfFlags(MaskToCreatableFlags(mlIniGroupFlags));
    mblnLoading = false;
  }
  ok = false;
}

// An edit leaves the remembered region alone. For the other modes the text of the region box is
// kept, and the next new slice starts from it through LastRegion.
void TimeSliceDialog::RememberRegionForNextNew() {
  if (menmMode == core::kNewItem || menmMode == core::kMoveItem || menmMode == core::kCopyItem)
    RememberLastRegion(View().RegionText());
}

}  // namespace timeslices
