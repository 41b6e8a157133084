/*
 * Links an open model database to its technology library and keeps the model's linked rows in step
 * with it. The relink points the attached tables at the library file and compares the stored
 * change stamp with the library's current one. When they differ it asks the user, runs the check
 * dialog and, except on a first link, rewrites the child rows. Then the library itself is opened
 * and its region taken. The steps share the OpenModel, whose link flag stays false until the last
 * one succeeds.
 */
#include "library/library_link.h"

#include <exception>
#include <memory>
#include <vector>

#include "core/error_text.h"
#include "core/value_helpers.h"
#include "database/sql_lookups.h"
#include "database/universal_settings.h"
#include "library/attached_tables.h"
#include "library/library_check.h"
#include "library/library_dialogs.h"
#include "library/library_operations.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace modLibraryUtils {

namespace {

void ShowExclamation(ui::Prompt& prompt, const std::string& text, const std::string& title = {}) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Exclamation, title);
}

bool AskYes(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  return prompt.Say(text, ui::Buttons::YesNo, ui::Icon::Question, title, 1) == ui::Answer::Yes;
}

// The library's regions besides "-", read forward only up to the second.
std::vector<std::string> LibraryRegions(dao::Database& library) {
  std::vector<std::string> regions;
  dao::Reader rows = library.OpenReader("SELECT Region FROM tblRegions WHERE Region <> '-'");
  while (regions.size() < 2 && rows.Next()) regions.push_back(rows.Get(0).TextOr());
  return regions;
}

// Opens the library as TechnologyLibraryDatabase and takes its one region; false after a warning.
bool OpenLibraryAndTakeItsRegion(ui::Prompt& prompt, database::OpenModel& state) {
  if (state.TechnologyLibraryDatabase) state.TechnologyLibraryDatabase->Close();
  state.TechnologyLibraryDatabase.reset();
  state.TechnologyLibraryDatabase =
      dao::Database::Open(folders::FromStoredPath(state.TechnologyLibraryFile), dao::OpenMode::ReadOnly);
  const std::vector<std::string> regions = LibraryRegions(*state.TechnologyLibraryDatabase);
  if (regions.size() == 1) {
    state.TechnologyLibraryRegion = regions.front();
    return true;
  }
  // With no region or several, the database just opened is closed and cleared again, so a false
  // result leaves TechnologyLibraryDatabase empty.
  state.TechnologyLibraryDatabase->Close();
  state.TechnologyLibraryDatabase.reset();
  if (regions.empty())
    ShowExclamation(prompt, "The Library Technology database does not contain a valid region!",
                    "No Valid Region In Library Database");
  else
    ShowExclamation(prompt, "The Library Technology database contains more than one valid region!",
                    "Too Many Regions in Library Database");
  return false;
}

// The model remembers the stamp of the library its children were last updated from.
void StoreLibraryChangeStamp(ui::Prompt& prompt, database::OpenModel& model) {
  // The stamp is read through the model's own database, so the attached tables must already point
  // at the current library, or another library's date would be stored.
  basGlob::SetTblUniversalValue(prompt, model, "TechnologyLibraryLastUpdated",
                                dao::Value(LibraryChangeStamp(database::DatabaseOf(model))));
}

}  // namespace

// Tests the name, the file, the open, the tblUNIVERSAL table and the flag in turn; the first
// failure decides the answer, and the later tests need the open database.
bool IsZorvelTechnologyDataLibraryDatabase(ui::Prompt& prompt, const std::string& file) {
  if (file.empty()) return false;
  if (!modUtilities::FileExists(file)) {
    ShowExclamation(
        prompt,
        "Unable to find Technology Data Library '" + file +
            "'!\r\nYou will still be able to use this ZORVEL database, but only with existing local Library "
            "Technologies.\r\nPlease check with your administrator regarding the location of the library!",
        "Unable to find Technology Data Library");
    return false;
  }
  std::unique_ptr<dao::Database> library;
  try {
    library = dao::Database::Open(folders::FromStoredPath(file), dao::OpenMode::ReadOnly);
  } catch (const dao::DbError& error) {
    if (error.Number() == dao::err::kNotADatabase)
      ShowExclamation(prompt, "The file '" + file + "' does not appear to be an Access database!");
    else if (error.Number() == dao::err::kFileInUse || error.Number() == dao::err::kFileLocked)
      ShowExclamation(
          prompt,
          "The file '" + file +
              "' is an Access database, but is currently opened for exclusive access by another user!\r\nPlease check "
              "with your administrator regarding the status of the library!");
    else
      ShowExclamation(prompt, "Unable to open the file '" + file + "' as an Access database - unexpected error " +
                                  std::to_string(error.Number()) + " ('" + error.Description() + "')!");
    return false;
  }
  bool isLibrary = false;
  try {
    if (!library->TableExists("tblUNIVERSAL")) {
      ShowExclamation(prompt,
                      "The file '" + file + "' is an Access database, but does not appear to be an ZORVEL database!");
    } else {
      isLibrary = basGlob::IsTrueText(basGlob::GetTblUniversalValueFromDatabase(*library, "IsLibraryDatabase"));
      if (!isLibrary)
        ShowExclamation(
            prompt,
            "The file '" + file + "' is an ZORVEL database, but does not appear to be a Technology Library Database!",
            "Not a Technology Library Database");
    }
  } catch (const std::exception& error) {
    // An error while reading is reported and turned into False instead of leaving the function, so
    // control still reaches the Close below.
    const core::ErrorInfo info = core::ErrorOf(error);
    ShowExclamation(prompt, "Unexpected error in basGlob_IsZorvelTechnologyDataLibraryDatabase: " +
                                std::to_string(info.number) + " " + info.description + ". Contact Veltrane!");
    isLibrary = false;
  }
  library->Close();
  return isLibrary;
}

std::string LibraryChangeStamp(dao::Database& db) {
  return modUtilities::NullToEmpty(
      basGlob::LookupValue(db, "tblScenariosLibrary", "ScenarioName", "BASE", "ModifyDate"));
}

// The stamps decide between three cases. An empty stored stamp is a first link, a stamp that
// differs from the library's is a relink with update, and equal stamps go straight to opening the
// library. In the first two, a No or a check dialog left without its link button ends the method
// unlinked.
void OpenAndRelinkTechnologyLibrary(ui::Prompt& prompt, library::LibraryDialogs& dialogs, launcher::Launcher* launcher,
                                    database::OpenModel& state, const std::string& workFolder,
                                    const std::string& textEditor) {
  state.TechnologyLibraryLinked = false;
  try {
    // This must come before the stamps are compared: LibraryChangeStamp reads tblScenariosLibrary
    // through the model database, and with the old attachment it would give the previous library's
    // date.
    library::RepointAttachedTables(database::DatabaseOf(state), state.TechnologyLibraryFile);
    const std::string last =
        modUtilities::NullToEmpty(basGlob::GetTblUniversalValue(state, "TechnologyLibraryLastUpdated"));
    const std::string current = LibraryChangeStamp(database::DatabaseOf(state));
    if (last.empty()) {
      if (!AskYes(prompt,
                  "You have not linked to the Technology Library Database before.\r\nAn integrity check must be "
                  "performed before the link is activated.\r\n\r\nDo you wish to continue?",
                  "Link to Technology Library Database?") ||
          !RelinkTechnologyLibraryAndUpdate(prompt, dialogs, launcher, state, workFolder, textEditor, true))
        return;
    } else if (!dao::EqualsNoCase(last, current)) {
      // The texts need only differ, apart from letter case, so a library replaced by an older copy
      // is asked about too. The || runs the relink only after a Yes.
      if (!AskYes(prompt,
                  "It appears that the Library Database has been modified since you last linked to it: \r\n\r\n"
                  "    Current Date Modified for Technology Library Database is: " +
                      current + "\r\n    Local Database based on Date Modified for Library Database of:  " + last +
                      "\r\n\r\nIf you link to the Library Database, data for Library Technologies in your Local "
                      "Database will be updated.\r\nBefore the link and update process occurs, various "
                      "compatibility/integrity checks will be carried out.\r\n\r\nDo you wish to link to the Library "
                      "Database and update the Library Technologies in your Local Database?",
                  "Library Database Modified") ||
          !RelinkTechnologyLibraryAndUpdate(prompt, dialogs, launcher, state, workFolder, textEditor, false))
        return;
    }
    state.TechnologyLibraryLinked = OpenLibraryAndTakeItsRegion(prompt, state);
  } catch (const std::exception& error) {
    // Errors from the repointing, the check, the update or the opening end here, so the caller
    // learns of them from the flag and not from an exception.
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say(
        "Error in OpenAndRelinkTechnologyLibrary: Error #" + std::to_string(info.number) + " - " + info.description,
        ui::Buttons::OK, ui::Icon::Critical, "Error " + std::to_string(info.number));
    state.TechnologyLibraryLinked = false;
  }
}

// One LibraryCheck serves the whole run: it does the check before, tells whether the link button
// was pressed, and does the check after the update.
bool RelinkTechnologyLibraryAndUpdate(ui::Prompt& prompt, library::LibraryDialogs& dialogs,
                                      launcher::Launcher* launcher, database::OpenModel& model,
                                      const std::string& workFolder, const std::string& textEditor, bool initialLink) {
  library::LibraryCheck& check = dialogs.Check();
  const library::CheckSubject subject{.model = [&model] { return &model; },
                                      .workFolder = workFolder,
                                      .textEditor = textEditor,
                                      .launcher = launcher,
                                      .dialogs = &dialogs,
                                      .prompt = &prompt};
  check.CheckBeforeUpdate(subject, initialLink);
  if (!check.UpdatePressed()) return false;
  if (initialLink) {
    StoreLibraryChangeStamp(prompt, model);
  } else {
    // The rows are rewritten before the second check looks at them. If the update throws, that
    // check is not run and the error goes to the caller.
    UpdateLocalDataFromLibraryRegion(prompt, model);
    check.CheckAfterUpdate(subject);
  }
  return true;
}

// The guard covers both tables and the stamp. Leaving before Commit rolls all three back, so at
// the next open the old stamp still differs and the user is asked again.
void UpdateLocalDataFromLibraryRegion(ui::Prompt& prompt, database::OpenModel& model) {
  dao::TransactionGuard transaction(database::DatabaseOf(model));
  UpdateLocalTableFromLibraryRegion(model, false);
  UpdateLocalTableFromLibraryRegion(model, true);
  StoreLibraryChangeStamp(prompt, model);
  transaction.Commit();
}

// One query pairs each map row with its library parent, the result is read into memory, and then
// each child is found by its key and updated by rowid. No transaction is started here, so a caller
// that wants all or nothing must hold one.
void UpdateLocalTableFromLibraryRegion(const database::OpenModel& model, bool timeIndependent) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string>& periods = model.Periods.PeriodColumnNames;
  const std::vector<std::string> values = timeIndependent ? std::vector<std::string>{"Value"} : periods;
  const std::string table = timeIndependent ? "tblTIDDATA" : "tblTDATA";

  // The child's key, the operation, then per value the parent's value and the map row's number
  // (for a time-independent instance the map row's first period column).
  std::string select = "SELECT M.Region AS M_Region, M.ScenarioName AS M_ScenarioName, M.Parameter AS M_Parameter";
  for (int i = 1; i <= 4; ++i) select += ", M.Item" + std::to_string(i) + " AS M_Item" + std::to_string(i);
  select += ", M.Operation AS M_Operation";
  for (size_t i = 0; i < values.size(); ++i) {
    // With no period columns there is no map number to select, so a literal NULL keeps the column
    // layout the same and LinkedInstanceValue gets a Null number.
    const std::string number = timeIndependent ? (periods.empty() ? "" : periods.front()) : values[i];
    select += ", L." + dao::QuoteIdent(values[i]) + " AS L_" + std::to_string(i) + ", " +
              (number.empty() ? std::string("NULL") : "M." + dao::QuoteIdent(number)) + " AS M_" + std::to_string(i);
  }
  // The parent is taken from BASE whatever scenario the map row names, because that scenario is
  // the child's. The inner join drops map rows without a parent, so their children keep their
  // values.
  select += " FROM " + table +
            " AS L INNER JOIN tblMapLibraryItemsParametersToDatabase AS M ON L.Parameter = M.Parameter "
            "AND L.Item1 = M.Item1Library AND L.Item2 = M.Item2Library AND L.Item3 = M.Item3Library "
            "AND L.Item4 = M.Item4Library WHERE L.ScenarioName = 'BASE' AND L.Region = '_LIBRARY' "
            "AND L.Region2 = '-' AND L.Item5 = '-' AND L.Item6 = '-' AND M.LibraryRegion = '_LIBRARY'";
  // All rows are copied out so that the reader is closed before the loop below writes to the table
  // it was reading.
  std::vector<std::vector<dao::Value>> sources;
  {
    dao::Reader rows = db.OpenReader(select);
    // Columns 0 to 2 are the child's region, scenario and parameter, 3 to 6 its items and 7 the
    // operation; then come pairs of parent value and number. With three periods that makes 8 + 6 =
    // 14 columns, and the second period's pair is in 10 and 11.
    const int columns = 8 + 2 * static_cast<int>(values.size());
    while (rows.Next()) {
      std::vector<dao::Value> row;
      for (int column = 0; column < columns; ++column) row.push_back(rows.Get(column));
      sources.push_back(std::move(row));
    }
  }

  std::string current = "SELECT rowid";
  std::string update = "UPDATE " + table + " SET LibraryOperator = ?";
  for (const std::string& value : values) {
    current += ", " + dao::QuoteIdent(value);
    update += ", " + dao::QuoteIdent(value) + " = ?";
  }
  current += " FROM " + table +
             " WHERE Region = ? AND Region2 = '-' AND Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? "
             "AND Item5 = '-' AND Item6 = '-' AND ScenarioName = ? AND Parameter = ?";
  update += " WHERE rowid = ?";
  for (const std::vector<dao::Value>& source : sources) {
    std::vector<dao::Value> child;  // rowid, then the values as they are
    {
      // Bound in the order of the WHERE clause, not of the select: region, the four items,
      // scenario, parameter. The block closes this reader before the row is updated.
      dao::Reader found = db.OpenReader(current, {source[0], source[3], source[4], source[5], source[6], source[1],
                                                  source[2]});
      // A map row whose child does not exist is passed over; no row is added here.
      if (!found.Next()) continue;
      for (size_t column = 0; column <= values.size(); ++column) child.push_back(found.Get(static_cast<int>(column)));
    }
    const dao::Value& operation = source[7];
    dao::Params params = {dao::Value(operation.ToText())};
    // For i = 1 this takes the parent value from source[10], the number from source[11] and the
    // present value from child[2], because child[0] is the rowid. A parent value of 40 with "×"
    // and 1.5 gives 60.
    for (size_t i = 0; i < values.size(); ++i)
      params.push_back(LinkedInstanceValue(operation, source[8 + 2 * i], source[9 + 2 * i], child[i + 1]));
    params.push_back(child[0]);
    db.Execute(update, params);
  }
}

}  // namespace modLibraryUtils
