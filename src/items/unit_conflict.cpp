/*
 * Supplies the technology unit dialogs with their lists, proposals and texts, and writes the units
 * chosen. The entry searches return indexes into a list such as GroupUnitDescriptions gives, and
 * the database lookups return empty text when they find nothing. The dialogs work with
 * descriptions, but the database stores UnitIDs, so a choice carries both.
 */
#include "items/unit_conflict.h"

#include "core/text_helpers.h"
#include "core/item_units.h"
#include "platform/dao/recordset.h"

namespace items {

std::vector<std::string> GroupUnitDescriptions(dao::Database& db, const std::string& group) {
  std::vector<std::string> descriptions;
  // The inner join leaves out group entries whose UnitID has no row in tblUNITS.
  auto units = db.OpenReader(
      "SELECT tblUNITS.UnitDesc FROM tblUNITGROUPS INNER JOIN tblUNITS ON tblUNITGROUPS.UnitID = tblUNITS.UnitID "
      "WHERE tblUNITGROUPS.UnitComponent = ? ORDER BY tblUNITS.UnitDesc",
      {dao::Value(group)});
  while (units.Next()) descriptions.push_back(modUtilities::TrimBlanks(units.Get(0).TextOr()));
  return descriptions;
}

// Without a match the answer is 0, not -1, so a filled list yields a valid index. In {"PJ", "GW",
// "PJa"}, "PJ" gives 2 and "MW" gives 0.
int LastEntryContaining(const std::vector<std::string>& entries, const std::string& text) {
  if (entries.empty()) return -1;
  // The index is signed because the loop ends by going below 0, which an unsigned one would never
  // do.
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
    if (entries[static_cast<size_t>(i)].find(text) != std::string::npos) return i;
  return 0;
}

// Unlike LastEntryContaining it has no fallback, so the caller must handle -1. An empty list
// starts at -1 and skips the loop.
int LastEntryEqual(const std::vector<std::string>& entries, const std::string& text) {
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
    if (entries[static_cast<size_t>(i)] == text) return i;
  return -1;
}

// Searches forward, so in {"PJ", "GW", "PJa"} "PJ" gives 0 here, where LastEntryContaining gives
// 2. An empty text matches entry 0 of a filled list.
int FirstEntryContaining(const std::vector<std::string>& entries, const std::string& text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

std::string UnitIDOfDescription(dao::Database& db, const std::string& description) {
  // Several units may share a description; the sort makes the choice among them repeatable.
  return db.Scalar("SELECT UnitID FROM tblUNITS WHERE UnitDesc = ? ORDER BY UnitID", {dao::Value(description)})
      .TextOr();
}

std::string UnitDescriptionOf(dao::Database& db, const std::string& unitId) {
  return db.Scalar("SELECT UnitDesc FROM tblUNITS WHERE UnitID = ?", {dao::Value(unitId)}).TextOr();
}

std::string CapacityUnitDescription(dao::Database& db, const std::string& technology, const std::string& region) {
  return modUtilities::TrimBlanks(db.Scalar("SELECT tblUNITS.UnitDesc FROM tblITEMSUNITS INNER JOIN tblUNITS "
                              "ON tblITEMSUNITS.UnitID = tblUNITS.UnitID WHERE tblITEMSUNITS.UnitComponent = 'TCAP' "
                              "AND tblITEMSUNITS.Item = ? AND tblITEMSUNITS.Region = ?",
                              {dao::Value(technology), dao::Value(region)})
                        .TextOr());
}

std::string CapacityFactorText(dao::Database& db, const std::string& technology,
                               const std::optional<std::string>& region, const std::string& capacityParameter,
                               const std::string& editScenario) {
  // The values must keep the order of the placeholders: technology, parameter, the region if
  // given, and last the scenario, which is used in the ORDER BY.
  dao::Params params = {dao::Value(technology), dao::Value(capacityParameter)};
  if (region) params.push_back(dao::Value(*region));
  params.push_back(dao::Value(editScenario));
  // A comparison that holds sorts first under DESC, and Scalar takes the first row. With rows in
  // A, BASE and S1 and S1 being edited, S1 wins; without it BASE, and without both A. Region comes
  // last, so it decides only between rows of the same scenario.
  return modUtilities::TrimBlanks(
      db.Scalar(std::string("SELECT Value FROM tblTIDDATA WHERE Item1 = ? AND Parameter = ? ") +
                    (region ? "AND Region = ? " : "") +
                    "ORDER BY ScenarioName = ? DESC, ScenarioName = 'BASE' DESC, ScenarioName, Region",
                params)
          .TextOr());
}

// The blank test comes first, so a blank box is refused whatever IsNumeric makes of empty text.
bool IsFactorNumber(const std::string& text) { return !modUtilities::TrimBlanks(text).empty() && dao::Value(text).IsNumeric(); }

std::string InvalidFactorMessage(const std::string& capacityCaption) {
  return capacityCaption + " is not a valid number!";
}

std::string CommToTechMessage(const std::string& item, const std::string& unitDescription,
                              const std::string& capacityCaption) {
  // An "s" is added to the caption for the plural, so it must be passed in the singular: "Capacity
  // Factor" becomes "Capacity Factors".
  return "ZORVEL will change the Technology Activity Units for all relevant technologies to match the units of " +
         item + " (" + unitDescription + "), and will change the Technology Capacity Units and " + capacityCaption +
         "s to the values that you specify below. ";
}

UnitConflictTexts UnitConflictDialogTexts(const std::string& technology, const std::string& region,
                                          const std::string& technologyUnitDescription,
                                          const std::string& matchedItem, const std::string& matchedUnitDescription,
                                          const std::string& capacityCaption) {
  // The values fill UnitConflictTexts by position, message first and frame caption second.
  return {"The current Technology Activity Units for Technology " + technology + " in region " + region + " (" +
              technologyUnitDescription + ") should be changed to match the units for " + matchedItem + " (" +
              matchedUnitDescription + "), and the Technology Capacity Units and " + capacityCaption +
              " adjusted appropriately. ",
          "Technology Units for " + technology + " in region " + region};
}

void WriteUnitConflictChoice(dao::Database& db, const UnitConflictChoice& choice) {
  // Activity and capacity are decided separately. The test compares descriptions while the write
  // takes the ID, so the selected ID must belong to the selected description.
  if (choice.selectedActivity != choice.currentActivity)
    basGlob::UpdateTblItemsUnits(db, false, choice.technology, choice.region, "TACT", choice.selectedActivityId);
  if (choice.selectedCapacity != choice.currentCapacity)
    basGlob::UpdateTblItemsUnits(db, false, choice.technology, choice.region, "TCAP", choice.selectedCapacityId);
}

}  // namespace items
