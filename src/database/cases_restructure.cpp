/*
 * Moves tblCases from the flag-based layout to the one with named models. The steps build on each
 * other: the first derives ModelName from the two flags, the second drops those flags and rebuilds
 * the table, and the third fills fields that the second has put in place. The row changes share
 * one walk over the cases, and each step turns an exception into a warning and a False result.
 */
#include "database/cases_restructure.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/error_text.h"
#include "database/error_words.h"
#include "database/schema_queries.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace modDatabase {

namespace {

constexpr const char* kCases = "tblCases";

// The fields of tblCases in their fixed order.
constexpr std::array<const char*, 15> kCaseFieldOrder = {
    "CaseName",        "Description", "CreateDate",        "Comment",  "ModelName", "ModelDesc",
    "StateOfWorld",    "FIXBOH",      "FIXBOHRestartFile", "TimeStep", "Overlap",   "ObjSetting",
    "DiscountSetting", "Status",      "Selected"};

constexpr std::array<const char*, 6> kOldCaseFields = {"EndYearOpt",   "Password",    "CollapseFlag",
                                                       "DiffDMDSFlag", "DiffDMDSVal", "LumpyInvestFlag"};

struct SettingField {
  const char* name;
  int size;
};
constexpr std::array<SettingField, 6> kSettingFields = {{{"FIXBOH", 4},
                                                         {"FIXBOHRestartFile", 32},
                                                         {"TimeStep", 4},
                                                         {"Overlap", 4},
                                                         {"ObjSetting", 6},
                                                         {"DiscountSetting", 6}}};

// A flag matches True or False only when it holds a value; Null matches neither.
std::optional<bool> FlagOf(const dao::Value& value) {
  if (value.IsNullOrEmpty()) return std::nullopt;
  return value.ToBool();
}

// Collapse alone gives "ETL", lumpy investment alone "DSC", both together "DSC+ETL". An empty
// optional equals neither true nor false, so a Null in either flag ends at "TIMES", even when the
// other flag is True.
std::string ModelNameFromFlags(const dao::Value& collapse, const dao::Value& lumpyInvest) {
  const std::optional<bool> c = FlagOf(collapse), l = FlagOf(lumpyInvest);
  if (c == true && l == true) return "DSC+ETL";
  if (c == true && l == false) return "ETL";
  if (c == false && l == true) return "DSC";
  return "TIMES";
}

// The description of a known model name (compared exactly).
std::optional<std::string> ModelDescOf(const dao::Value& modelName) {
  if (modelName.IsNullOrEmpty()) return std::nullopt;
  const std::string name = modelName.ToText();
  if (name == "DSC+ETL") return "DiscreteInvest + ETL";
  if (name == "ETL") return "ETL";
  if (name == "DSC") return "DiscreteInvest";
  if (name == "TIMES") return "Standard TIMES";
  return std::nullopt;
}

dao::FieldDef TextField(const std::string& name, int size, bool allowZeroLength) {
  dao::FieldDef field;
  field.name = name;
  field.type = dao::FieldType::Text;
  field.size = size;
  field.allowZeroLength = allowZeroLength;
  return field;
}

// Removes the field from `fields` as well as returning it, so that after all fixed names are taken
// the list holds just the fields outside the fixed order. A missing name raises an error.
dao::FieldDef TakeField(std::vector<dao::FieldDef>& fields, std::string_view name) {
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [&](const dao::FieldDef& f) { return dao::EqualsNoCase(f.name, name); });
  if (found == fields.end())
    throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.",
                       std::string(kCases) + "." + std::string(name));
  dao::FieldDef field = *found;
  fields.erase(found);
  return field;
}

// Walks every case in key order, letting `edit` change the row.
template <class Edit>
void EditEveryCase(dao::Database& db, Edit edit) {
  dao::Recordset cases = db.OpenTable(kCases, "PrimaryKey");
  for (; !cases.Eof(); cases.MoveNext()) {
    cases.Edit();
    edit(cases);
    cases.Update();
  }
}

// Appends ModelDesc and gives every case its model's description, so that the field can be made
// required as the current layout has it; an unknown model is left to QuickUpdateFieldsInTblCases,
// which tells the user.
void AddFilledModelDesc(dao::Database& db) {
  // Appended as not required, because the existing rows have no value for it yet;
  // RestructureTblCases2 makes it required once they are filled.
  db.AppendField(kCases, TextField("ModelDesc", 255, false));
  EditEveryCase(
      db, [](dao::Recordset& row) { row.Set("ModelDesc", ModelDescOf(row.Get("ModelName")).value_or("Standard TIMES")); });
}

}  // namespace

bool RestructureTblCases1(ui::Prompt& prompt, dao::Database& db, bool& restructured) {
  try {
    // Set before any row is edited, so it can be true although the function returns False; look at
    // the return value first.
    restructured =
        basGlob::FieldExists(db, kCases, "LumpyInvestFlag") && basGlob::FieldExists(db, kCases, "CollapseFlag");
    if (restructured)
      EditEveryCase(db, [](dao::Recordset& row) {
        row.Set("ModelName", ModelNameFromFlags(row.Get("CollapseFlag"), row.Get("LumpyInvestFlag")));
      });
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt,
                      "Error in modDatabase::RestructureTblCases1: " + NumberAndDescription(e) + ". Contact Veltrane!");
    return false;
  }
}

bool RestructureTblCases2(ui::Prompt& prompt, dao::Database& db) {
  try {
    // Remembered before the field is appended, since afterwards the definition no longer shows
    // whether it was there.
    const bool addModelDesc = !db.GetTableDef(kCases).Field("ModelDesc");
    if (addModelDesc) AddFilledModelDesc(db);
    // Read only after the append, so that the definition includes ModelDesc; TakeField would
    // otherwise not find it.
    dao::TableDef def = db.GetTableDef(kCases);
    std::vector<dao::FieldDef> fields = def.fields;
    // The two model flags go here, so ModelName must have been derived from them before this
    // point.
    for (const char* old : kOldCaseFields)
      std::erase_if(fields, [&](const dao::FieldDef& f) { return dao::EqualsNoCase(f.name, old); });
    // A setting field that is already there keeps its own size and properties.
    for (const SettingField& setting : kSettingFields)
      if (!def.Field(setting.name)) fields.push_back(TextField(setting.name, setting.size, true));

    std::vector<dao::FieldDef> ordered;
    // Every name of the fixed order must be present by now. One that is missing, such as Status,
    // raises an error before the table is rebuilt.
    for (const char* name : kCaseFieldOrder) ordered.push_back(TakeField(fields, name));
    // Fields that the fixed order does not know are kept, after the others and in their former
    // sequence.
    ordered.insert(ordered.end(), fields.begin(), fields.end());
    for (dao::FieldDef& field : ordered) {
      if (dao::EqualsNoCase(field.name, "ModelName")) {
        field.type = dao::FieldType::Text;
        field.size = 255;
      }
      // Only a ModelDesc filled above is made required; one that was there before may hold Null
      // and keeps its setting.
      if (addModelDesc && field.name == "ModelDesc") field.required = true;
    }
    def.fields = std::move(ordered);
    if (addModelDesc) def.indexes.push_back(dao::IndexDef{"ModelDesc", {"ModelDesc"}});
    // Up to this call the table itself has changed only by the added and filled ModelDesc; the
    // other changes exist just in `def`.
    db.RebuildTable(kCases, def);
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, "Error in RestructureTblCases2: " + NumberAndDescription(e) + ". Contact Veltrane!");
    return false;
  }
}

bool QuickUpdateFieldsInTblCases(ui::Prompt& prompt, dao::Database& db) {
  try {
    EditEveryCase(db, [&prompt](dao::Recordset& row) {
      // Names are matched exactly, so "times" counts as unknown and is reset to "TIMES" after a
      // message for that case.
      if (const std::optional<std::string> desc = ModelDescOf(row.Get("ModelName"))) {
        row.Set("ModelDesc", *desc);
      } else {
        ShowInformation(prompt, "Unknown ModelName for Case " + row.Get("CaseName").ToText() +
                                    " - resetting ModelName to 'TIMES'.");
        row.Set("ModelName", "TIMES");
        row.Set("ModelDesc", "Standard TIMES");
      }
      // Both settings are overwritten in every case, whatever they held before.
      row.Set("ObjSetting", "AUTO");
      row.Set("DiscountSetting", "0");
    });
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, "Error in modDatabase::QuickUpdateFieldsInTblCases: " + NumberAndDescription(e) +
                                  ". Contact Veltrane!");
    return false;
  }
}

}  // namespace modDatabase
