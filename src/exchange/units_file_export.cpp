/*
 * Writes the unit tables of the open model as a sectioned text file. ExportUnits opens the file,
 * lets WriteSections run one ordered query per section, and commits only after the last line. Set
 * memberships are turned from flags into names on the way out, using one groups recordset for both
 * default sections. Failures to open or commit are thrown as database errors, so they reach the
 * same warning as a failed query.
 */
#include <stdexcept>

#include "core/error_text.h"
#include "core/number_text.h"
#include "database/overwrite_refusal.h"
#include "exchange/import_run.h"
#include "exchange/set_lists.h"
#include "exchange/units_file.h"
#include "platform/dao/recordset.h"
#include "platform/folders/file_writer.h"
#include "platform/prompt/prompt.h"

namespace ListUtils {

namespace {

// VB's "Path/File access error", for a file that cannot be written.
constexpr long kFileAccessError = 75;

// Null and empty text both become an empty field, so the file does not tell them apart.
std::string FieldText(const dao::Value& value) { return value.IsNullOrEmpty() ? "" : value.ToText(); }

void WriteSections(dao::Database& db, int format, bool newGroup, folders::FileWriter& file) {
  const std::vector<std::string>& headers = UnitsFileSections();
  const auto line = [&file](const std::string& text) { file.Write(text + "\n"); };
  line(headers[0]);
  for (auto row = db.OpenReader("SELECT UnitComponent, Description, Display FROM tblUNITCOMPONENTS "
                                "ORDER BY UnitComponent");
       row.Next();)
    line(FieldText(row.Get(0)) + "\t" + FieldText(row.Get(1)) + "\t" + (row.Get(2).BoolOr() ? "True" : "False"));
  line(headers[1]);
  for (auto row = db.OpenReader("SELECT UnitID, UnitDesc FROM tblUNITS ORDER BY UnitID"); row.Next();)
    line(FieldText(row.Get(0)) + "\t" + FieldText(row.Get(1)));
  line(headers[2]);
  for (auto row = db.OpenReader("SELECT UnitComponent, UnitID FROM tblUNITGROUPS ORDER BY UnitComponent, UnitID");
       row.Next();)
    line(FieldText(row.Get(0)) + "\t" + FieldText(row.Get(1)));

  dao::Recordset groups = db.OpenDynaset("SELECT * FROM tblGROUPS ORDER BY Component, Flag");
  // Layouts before kNewLayout force the names from Group, even when the database has NewGroup.
  const bool groupNames = format < exchange::kNewLayout;
  // The names are joined by "+", the same character at which the units import splits them.
  const auto sets = [&](const dao::Value& component, const dao::Value& flags) {
    return GroupFlagsToSetList(groups, FieldText(component), flags.ToInt32(), "+", groupNames, newGroup);
  };
  line(headers[3]);
  // Defaults for the two money components are left out; the import likewise passes over such
  // records without counting them.
  for (auto row = db.OpenReader("SELECT Component, GroupFlags, UnitComponent, UnitDefault FROM tblUNITDEFAULTS "
                                "WHERE UnitComponent NOT IN ('MONY', 'M-MONY') ORDER BY Component, GroupFlags, "
                                "UnitComponent");
       row.Next();)
    line(FieldText(row.Get(0)) + "\t" + sets(row.Get(0), row.Get(1)) + "\t" + FieldText(row.Get(2)) + "\t" +
         FieldText(row.Get(3)));
  line(headers[4]);
  for (auto row = db.OpenReader("SELECT Component, GroupFlags, CapUnitDefault FROM tblCAPUNITDEFAULTS "
                                "ORDER BY Component, GroupFlags");
       row.Next();) {
    // A Null default leaves the line ending in a TAB. The import's FieldCount relies on that TAB
    // to count the empty last field.
    const dao::Value value = row.Get(2);
    line(FieldText(row.Get(0)) + "\t" + sets(row.Get(0), row.Get(1)) + "\t" +
         (value.IsNullOrEmpty() ? "" : core::GeneralNumberText(value.ToDouble())));
  }
}

}  // namespace

// The position of a header is its section number: the import's Section enum and kFieldCounts
// follow the same order, so a change here must be made there too. The list is static, which keeps
// the returned reference valid after the call.
const std::vector<std::string>& UnitsFileSections() {
  static const std::vector<std::string> headers = {"*** UNIT COMPONENTS ***", "*** UNITS ***",
                                                   "*** UNIT GROUPS ***", "*** UNIT DEFAULTS ***",
                                                   "*** CAPUNIT DEFAULTS ***"};
  return headers;
}

bool ExportUnits(ui::Prompt& prompt, const database::OpenModel& model, int format, const std::string& path,
                 const std::string& note) {
  try {
    folders::FileWriter file;
    std::string error;
    if (!file.Open(path, error, database::FilesInUse(&model))) throw dao::DbError(kFileAccessError, error);
    WriteSections(database::DatabaseOf(model), format, model.Flags.NewGroup, file);
    // Commit must follow WriteSections: an exception thrown while writing skips it, so an
    // incomplete file does not take the place of the earlier one.
    if (!file.Commit(error)) throw dao::DbError(kFileAccessError, error);
  } catch (const std::exception& failure) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("ListUtils::ExportUnits", failure));
    return false;
  }
  std::string message = "Units Settings information exported to disk as text file " + path + ".";
  if (!note.empty()) message += "\r\n\r\n" + note;
  prompt.Say(message, ui::Buttons::OK, ui::Icon::Information);
  return true;
}

}  // namespace ListUtils
