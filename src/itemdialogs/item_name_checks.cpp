/*
 * Finds out whether a name or description is already taken, and words the questions and warnings a
 * dialog shows about it. The look-ups return nullopt when they find no conflict or holder, and
 * otherwise a message or the holder. Most functions leave the asking to their caller;
 * ConfirmEditReachingOtherScenarios is the one that prompts, and it may call back to restore the
 * initial values. The queries here only read.
 */
#include "itemdialogs/item_name_checks.h"

#include "core/error_text.h"
#include "core/line_break.h"
#include "database/component_lookups.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace processes {

// Two tests run in order. The first looks for the name under another component in the region,
// whatever the scenario; the second looks for it in the edited scenario. A name that the same
// component uses only in other scenarios passes both, so an item can be declared in a further
// scenario.
std::optional<std::string> NameUseInRegion(const database::OpenModel& model, const std::string& name,
                                           const std::string& region, const std::string& component,
                                           const std::string& componentDescription, const std::string& editScenario) {
  dao::Database& db = database::DatabaseOf(model);
  {
    // The inner block ends this reader before the next one opens. When several rows match, the one
    // with the lowest rowid supplies the component named in the message.
    dao::Reader used = db.OpenReader(
        "SELECT Component FROM tblITEMS WHERE Item = ? AND Region = ? AND Component <> ? ORDER BY rowid",
        {dao::Value(name), dao::Value(region), dao::Value(component)});
    if (used.Next())
      return name + " is already being used in region " + region + " as a " +
             basGlob::GetComponentDescription(model, used.Get(0).ToText()) + " Name.";
  }
  // This query does not ask for the component. The test above has already ruled out a different
  // one in tblITEMS, which is why the message can use the caller's componentDescription.
  dao::Reader declared = db.OpenReader("SELECT Item FROM tblSETS WHERE Item = ? AND Region = ? AND ScenarioName = ?",
                                       {dao::Value(name), dao::Value(region), dao::Value(editScenario)});
  if (declared.Next())
    return name + " is already being used in region " + region + " and scenario " + editScenario + " as a " +
           componentDescription + " Name.";
  return std::nullopt;
}

std::optional<NameHolder> NameHolderInRegion(dao::Database& db, const std::string& name, const std::string& region) {
  NameHolder holder;
  {
    dao::Reader item = db.OpenReader("SELECT Component FROM tblITEMS WHERE Item = ? AND Region = ? ORDER BY rowid",
                                     {dao::Value(name), dao::Value(region)});
    // The item row alone decides whether the name is held; set rows without an item row are not
    // looked at.
    if (!item.Next()) return std::nullopt;
    holder.component = item.Get(0).ToText();
  }
  // An item without set rows still gives a holder, with an empty scenario text. Rows for BASE and
  // HIGH give "BASE, HIGH".
  dao::Reader rows = db.OpenReader("SELECT ScenarioName FROM tblSETS WHERE Item = ? AND Region = ? ORDER BY ScenarioName",
                                   {dao::Value(name), dao::Value(region)});
  while (rows.Next()) holder.scenarios += (holder.scenarios.empty() ? "" : ", ") + rows.Get(0).ToText();
  return holder;
}

std::optional<std::string> DescriptionHolderInRegion(dao::Database& db, const std::string& component,
                                                     const std::string& description, const std::string& region,
                                                     const std::string& ownItem) {
  dao::Reader item = db.OpenReader(
      "SELECT Item FROM tblITEMS WHERE Component = ? AND Description = ? AND Region = ? ORDER BY rowid",
      {dao::Value(component), dao::Value(description), dao::Value(region)});
  if (!item.Next()) return std::nullopt;
  std::string other = item.Get(0).ToText();
  // An item does not conflict with its own description. Case is ignored, so "Abc" and "ABC" count
  // as the same item.
  if (dao::EqualsNoCase(other, ownItem)) return std::nullopt;
  return other;
}

std::string DescriptionInUseQuestion(const std::string& componentDescription, const std::string& holder,
                                     const std::string& region) {
  return "This Description is already being used for " + componentDescription + " " + holder + " in Region " + region +
         ". Do you want to change the Description?";
}

// Returns true only when the user agrees to the edit. The restore function may run before a false
// result but does not run before a true one, so the values being edited are still in place when
// the caller goes on.
bool ConfirmEditReachingOtherScenarios(ui::Prompt& prompt, const OtherScenarios& others,
                                       const std::string& baseQuestion, const std::string& componentDescription,
                                       const std::string& item, const std::string& editScenario,
                                       const std::function<void()>& restore) {
  std::string question = baseQuestion;
  // When the edited scenario is BASE itself, the caller's baseQuestion is asked and the other
  // scenarios are not considered.
  if (editScenario != "BASE") {
    // An item that BASE also holds can't be changed from another scenario, so the user gets a
    // warning instead of a question and the initial values come back without asking.
    if (others.inBase) {
      core::ShowWarning(prompt, componentDescription + " " + item +
                        " is also fully defined in the BASE scenario.  Changes to its Name/Description/Units in "
                        "non-BASE scenario " +
                        editScenario + " are not allowed!  Initial Name, Description and Units will be restored.");
      restore();
      return false;
    }
    // BASE has been dealt with above, so the scenarios listed here are non-BASE ones. This text
    // replaces baseQuestion, which is then not shown.
    question = componentDescription + " " + item + " is fully defined in other non-BASE scenario(s) " + others.Text() +
               ".  Changes to its Name/Description/Units in scenario " + editScenario +
               " will flow through to these non-BASE scenario(s)!  Are you sure that you want to make these changes?";
  }
  // Any answer other than OK counts as a refusal and leads to the second question.
  if (prompt.Say(question, ui::Buttons::OKCancel, ui::Icon::Exclamation, {}, 2) == ui::Answer::OK) return true;
  if (prompt.Say("Restore initial Name, Description and Units?", ui::Buttons::YesNo, ui::Icon::Question) ==
      ui::Answer::Yes)
    restore();
  // False is returned whether or not the values were restored. After a No the user's entries stay
  // in the window, but the caller must still not go on with the edit.
  return false;
}

std::string RedundantCopyQuestion(const std::string& componentDescription) {
  return "Copying an entire " + componentDescription +
         " from BASE to non-BASE scenario with the same Name is unusual and will create redundant data!  Are you sure "
         "that you want to perform this copy operation?";
}

std::string KeepOriginDescriptionQuestion() {
  return "When copying/moving to a different scenario, if Name is unchanged, Description must correspond to existing "
         "Description.  Change Description so that it corresponds to existing Description and proceed with "
         "copy/move?";
}

std::string MembershipChangeQuestion(const std::string& componentDescription, const std::string& item,
                                     const std::string& region, const OtherScenarios& others,
                                     const std::string& editScenario) {
  // Text puts quotes around each name, so the comparison below needs them too: a list holding BASE
  // alone is exactly "'BASE'".
  const std::string list = others.Text();
  std::string text = componentDescription + " " + item + " in region " + region +
                     " is also fully defined in other scenario(s) " + list + ". ";
  // The note is left out when BASE is the sole other scenario, since the list has just shown that.
  // Editing LOW with the others 'BASE', 'HIGH' adds it; with 'BASE' alone it does not.
  if (editScenario != "BASE" && others.inBase && list != "'BASE'")
    text += "Note that one of these other scenario(s) is the BASE scenario. ";
  return text + "Changes to its Description/Set Memberships/Units will flow through to the other scenario(s)." +
         kLineBreak + kLineBreak + "Are you sure that you want to make these changes?";
}

std::string ProcessNameTooLongText(int itemNameWidth) {
  // Two characters are held back for "-G": a width of 32, for example, gives a limit of 30. The
  // width must be above 2 for the sentence to make sense, and the length test itself is left to
  // the caller.
  return "The Name for a TIMES Process is restricted to " + std::to_string(itemNameWidth - 2) +
         " characters (so that if the PCG for the Process is a 'true' Commodity Group, the PCG Name formed by "
         "appending '-G' will meet ZORVEL's restriction of " +
         std::to_string(itemNameWidth) + " characters).\r\n\r\nPlease shorten the Name.";
}

}  // namespace processes
