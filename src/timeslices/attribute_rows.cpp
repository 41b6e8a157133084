/*
 * Writes single rows of tblTIDDATA through the caller's recordset, in the pattern seek, then
 * AddNew or Edit, then set the fields, then Update. The recordset's current row moves with each
 * call, so a caller must not count on its position afterwards. The public writers run their work
 * inside RunOrWarn, whose result tells the caller whether to go on; they open no transaction
 * themselves.
 */
#include "timeslices/attribute_rows.h"

#include "timeslices/warned_failure.h"

namespace modNewTimeSliceTIMES {

namespace {

constexpr const char* kAnnual = "ANNUAL";

// The comparison is exact: "Annual" in mixed case counts as an ordinary time slice here.
bool IsAnnual(const std::string& timeSlice) { return timeSlice == kAnnual; }

// The order must be that of kKeyFields: the child lands in Item5 and the parent in Item6, with "-"
// in the unused fields.
std::vector<dao::Value> ParentKey(const std::string& region, const std::string& child, const std::string& parent,
                                  const std::string& scenario) {
  return {dao::Value(region),   "-",        "-", "-", "-", "-", dao::Value(child), dao::Value(parent),
          dao::Value(scenario), "TS_PARENT"};
}

void WriteParentRow(dao::Recordset& tidData, const std::vector<dao::Value>& key) {
  // Seeking first lets a repeated call update the one row instead of adding a second with the same
  // key.
  tidData.Seek("=", key);
  if (tidData.NoMatch()) {
    AddNewAttributeRow(tidData, key);
  } else {
    tidData.Edit();
  }
  tidData.Set("Value", 1);
  tidData.Update();
}

}  // namespace

void AddNewAttributeRow(dao::Recordset& tidData, const std::vector<dao::Value>& key) {
  static const char* const kKeyFields[] = {"Region", "Region2", "Item1", "Item2",        "Item3",
                                           "Item4",  "Item5",   "Item6", "ScenarioName", "Parameter"};
  tidData.AddNew();
  // The key may hold at most ten values, as the index runs into kKeyFields unchecked.
  for (size_t i = 0; i < key.size(); ++i) tidData.Set(kKeyFields[i], key[i]);
  tidData.Set("LibraryOperator", "N");
  tidData.Set("HasComment", false);
}

bool CreateGYRFRInstance(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region,
                         const std::string& timeSlice, const std::string& scenario, bool keepExisting) {
  return RunOrWarn(prompt, "modNewTimeSliceTIMES::CreateGYRFRInstance", kContactSuffix, [&] {
    const std::vector<dao::Value> key = {dao::Value(region),   "-",     "-", "_", "-", "-", dao::Value(timeSlice), "-",
                                         dao::Value(scenario), "G_YRFR"};
    tidData.Seek("=", key);
    if (tidData.NoMatch()) {
      AddNewAttributeRow(tidData, key);
    } else if (keepExisting) {
      // Leaves before Edit, so the row and the fraction in it stay untouched.
      return true;
    } else {
      tidData.Edit();
    }
    // Without keepExisting a fraction already entered for another time slice is overwritten with
    // null.
    tidData.Set("Value", IsAnnual(timeSlice) ? dao::Value(1) : dao::Value::Null());
    tidData.Update();
    return true;
  });
}

bool CreateTSPARENTInstance(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region,
                            const std::string& childTimeSlice, const std::string& parentTimeSlice,
                            const std::string& scenario) {
  if (IsAnnual(childTimeSlice)) return true;
  return RunOrWarn(prompt, "modNewTimeSliceTIMES::CreateTSPARENTInstance", kContactSuffix, [&] {
    WriteParentRow(tidData, ParentKey(region, childTimeSlice, parentTimeSlice, scenario));
    return true;
  });
}

bool EditOrCreateTSPARENTInstance(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region,
                                  const std::string& childTimeSlice, const std::string& oldParentTimeSlice,
                                  const std::string& newParentTimeSlice, const std::string& scenario) {
  if (IsAnnual(childTimeSlice)) return true;
  return RunOrWarn(prompt, "modNewTimeSliceTIMES::EditOrCreateTSPARENTInstance", kContactSuffix, [&] {
    // The row is looked up under the old parent, since that name is still part of its key.
    tidData.Seek("=", ParentKey(region, childTimeSlice, oldParentTimeSlice, scenario));
    if (tidData.NoMatch()) {
      WriteParentRow(tidData, ParentKey(region, childTimeSlice, newParentTimeSlice, scenario));
      return true;
    }
    const dao::Value value = tidData.Get("Value");
    // Null or empty does not count as other than one. With the parent unchanged, a value of 0.5 is
    // reset to 1, while 1 or an empty value returns without a write.
    const bool valueOtherThanOne = !value.IsNullOrEmpty() && value.ToDouble() != 1;
    if (oldParentTimeSlice == newParentTimeSlice && !valueOtherThanOne) return true;
    tidData.Edit();
    // Item6 is a key field, so this edit moves the row to the new parent instead of leaving the
    // old row behind.
    tidData.Set("Item6", newParentTimeSlice);
    tidData.Set("Value", 1);
    tidData.Update();
    return true;
  });
}

}  // namespace modNewTimeSliceTIMES
