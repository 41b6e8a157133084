/*
 * Sets flags on predefined group rows with one UPDATE and adds missing default keys to
 * tblUniversal. AddNewRowsToTblUniversal opens one recordset and hands it to AddRowToTblUniversal
 * for each default, so its position is shared and moves with each seek. Exceptions end as a
 * message and False in the function where they arise, and no function here opens a transaction.
 */
#include "database/system_rows.h"

#include <array>
#include <string>

#include "core/error_text.h"
#include "database/error_words.h"

namespace modDatabase {

namespace {

// One tblUniversal row; both parts are stored as text, also a value such as "0".
struct UniversalDefault {
  const char* key;
  const char* value;
};

// Each but DefaultModelOptimizer is the default of the tblCases field named without "Default".
constexpr std::array<UniversalDefault, 9> kCaseDefaults = {{{"DefaultDiscountSetting", "0"},
                                                            {"DefaultFIXBOH", ""},
                                                            {"DefaultFIXBOHRestartFile", ""},
                                                            {"DefaultModelDesc", "Standard TIMES"},
                                                            {"DefaultModelName", "TIMES"},
                                                            {"DefaultModelOptimizer", "LP"},
                                                            {"DefaultObjSetting", "AUTO"},
                                                            {"DefaultOverLap", ""},
                                                            {"DefaultTimeStep", ""}}};

}  // namespace

bool UpdateTableSetsGroupFlagsPredefinedCommTypeGroups(ui::Prompt& prompt, dao::Database& db) {
  try {
    db.Execute("UPDATE tblSETS SET GroupFlags = 5 WHERE Item IN('DEM','ENV','FIN','MAT','NRG')");
    return true;
  } catch (const std::exception& e) {
    ShowInformation(prompt, "Unexpected error in UpdateTableSetsGroupFlagsPredefinedCommTypeGroups. Error Number " +
                                NumberAndDescription(e) + ".");
    return false;
  }
}

bool AddNewRowsToTblUniversal(ui::Prompt& prompt, dao::Database& db) {
  try {
    // The index named here is the one the seeks in AddRowToTblUniversal use.
    dao::Recordset universal = db.OpenTable("tblUniversal", "PrimaryKey");
    // The first failure ends the loop; its message was shown by the callee, and keys added before
    // it are not taken back here.
    for (const UniversalDefault& row : kCaseDefaults)
      if (!AddRowToTblUniversal(prompt, universal, row.key, row.value)) return false;
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, "Unexpected error in modDatabase::AddNewRowsToTblUniversal: " + NumberAndDescription(e) +
                                  ". Contact Veltrane!");
    return false;
  }
}

bool AddRowToTblUniversal(ui::Prompt& prompt, dao::Recordset& universal, std::string_view key, std::string_view value) {
  try {
    // NoMatch reports on the last seek, so the seek has to come first; a second run finds the keys
    // and adds nothing.
    universal.Seek("=", {dao::Value(key)});
    if (universal.NoMatch()) {
      universal.AddNew();
      universal.Set("Key", dao::Value(key));
      universal.Set("Value", dao::Value(value));
      // Update stores the new row; without it the values set since AddNew would be lost.
      universal.Update();
    }
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, "Unexpected error in modDatabase::AddRowToTblUniversal: " + NumberAndDescription(e) +
                                  ". Contact Veltrane!");
    return false;
  }
}

}  // namespace modDatabase
