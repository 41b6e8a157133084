/*
 * Turns a file path into the session's open model, or leaves the session without one. OpenDatabase
 * ends the previous model, begins an empty one, opens the file exclusively and turns away
 * read-only files and folders. SetUpOpenedDatabase then checks the family, upgrades and repairs
 * the tables, loads lookups, flags and period columns into the model, and fills the window towards
 * the end. A false result or an exception from it leads to ReleaseDatabase. The order of the steps
 * matters, since later ones read tables, recordsets and flags that earlier ones made ready.
 */
#include "session/open_database.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "cases/batch_tables.h"
#include "core/error_text.h"
#include "database/database_status.h"
#include "database/global_variables.h"
#include "database/ie_option_codes.h"
#include "database/library_work_scenario.h"
#include "database/name_widths.h"
#include "database/open_recordsets.h"
#include "database/open_time_repairs.h"
#include "database/period_columns.h"
#include "database/relationships.h"
#include "database/schema_queries.h"
#include "database/schema_version.h"
#include "database/set_group_upgrade.h"
#include "database/sql_lookups.h"
#include "database/universal_settings.h"
#include "database/upgrade_gate.h"
#include "diagram/env_ent_tables.h"
#include "filters/items_filter_tables.h"
#include "library/attached_tables.h"
#include "library/region_facilities.h"
#include "platform/dao/file_access.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "runs/dd_indexes.h"
#include "runs/model_defaults.h"
#include "session/close_database.h"
#include "session/database_lookups.h"
#include "session/recent_files.h"
#include "session/set_global_variables.h"
#include "session/technology_library_relink.h"

namespace session {

namespace {

// Said both when the version setting is missing and when the setup throws for a reason other than
// a disk failure.
std::string UnrecognisedDatabaseText(const core::Settings& settings) {
  return "I can't recognise this as an ZORVEL version " + settings.MinDatabaseVersion + " (or greater) database!";
}

// A TIMES database holds the settings key IsTIMESDatabase; the other family's databases do not.
bool IsOfThisFamily(ui::Prompt& prompt, database::OpenModel& model, const std::string& path, bool timesFamily) {
  // Looks the key up and asks for the key itself, so the presence of the row decides, whatever
  // value it holds. A mismatch in either direction refuses the file, and the warning names the
  // family the file belongs to.
  const bool timesDatabase = !basGlob::LookupValue(database::DatabaseOf(model), "tblUniversal", "Key",
                                                   dao::Value("IsTIMESDatabase"), "Key")
                                   .TextOr("")
                                   .empty();
  if (timesDatabase == timesFamily) return true;
  core::ShowWarning(prompt, timesFamily
                                ? path + " is an ZORVEL-MARKAL database. You cannot open it with an ZORVEL-TIMES exe!"
                                : path + " is an ZORVEL-TIMES database. You cannot open it with an ZORVEL-MARKAL exe!");
  return false;
}

// Tables that databases made by earlier versions of the program may lack.
void AddMissingFacilities(ui::Prompt& prompt, database::OpenModel& model) {
  modItemsFilterManagement::AddTblItemsFilterApplyTempToDatabase(prompt, model);
  modBatchManagement::AddBatchManagementTablesToDatabase(prompt, model);
  modItemsFilterManagement::Replace_ALLTECHby_ALLPROC(prompt, database::DatabaseOf(model));
  // The result is kept because SetGlobalVariables passes NewGroup on when it adds the default
  // technology filters, so this has to run before it.
  model.Flags.NewGroup = modNewGroupInTblGroups::UpdateTblGroupsIfNeeded(prompt, database::DatabaseOf(model));
  modItemsFilterManagement::UpdateDatabaseForEnhancedProcessItemsFilters(prompt, model);
  modRunModelUtils::AddDataDictionaryIndexes(prompt, database::DatabaseOf(model));
}

// The database's version must be known and at least the program's minimum database version.
bool HasSupportedVersion(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings) {
  const dao::Value version = basGlob::GetTblUniversalValue(model, "DbValue");
  if (version.IsNullOrEmpty()) {
    core::ShowWarning(prompt, UnrecognisedDatabaseText(settings));
    return false;
  }
  const std::string& minimum = settings.MinDatabaseVersion;
  // Both texts go through GetVersionNumber, so numbers are compared and not strings. A version
  // equal to the minimum passes.
  if (modDatabase::GetVersionNumber(version.ToText()) >= modDatabase::GetVersionNumber(minimum)) return true;
  core::ShowWarning(prompt, "This version of ZORVEL requires version " + minimum + " databases (or higher).\n" +
                                "However, this database is version " + version.ToText());
  return false;
}

// A database with no stored password, or an empty one, passes without a question. Otherwise the
// window asks, and its answer decides whether the open goes on.
bool LogonPasswordGiven(MainWindowPort& home, database::OpenModel& model) {
  const dao::Value password = basGlob::GetTblUniversalValue(model, "Password");
  if (password.IsNullOrEmpty() || password.ToText().empty()) return true;
  return home.AskLogonPassword(database::DatabaseOf(model));
}

// A whole number within the 16-bit range, else the default.
std::int16_t SettingNumber(database::OpenModel& model, const char* key, std::int16_t defaultValue) {
  const dao::Value value = basGlob::GetTblUniversalValue(model, key);
  if (value.IsEmpty() || !value.IsNumeric()) return defaultValue;
  const double number = value.ToDouble();
  // The bounds lie half a unit outside the 16-bit range, which leaves room for a fraction next to
  // the limit: 32767.4 is converted, while 32767.5 gives the default. At the low end -32768.5 is
  // still converted and anything below it gives the default.
  return number < -32768.5 || number >= 32767.5 ? defaultValue : value.ToInt16();
}

// Each number falls back on its own default: a stored size of 40000 is beyond 16 bits and becomes
// 512, and a frequency that is not numeric becomes 7.
void ReadAutoCompactSettings(database::OpenModel& model) {
  database::AutoCompactSettings& settings = model.AutoCompact;
  settings.AutoDBCompactFrequency = SettingNumber(model, "AutoDBCompactFrequency", 7);
  settings.AutoDBCompactSize = SettingNumber(model, "AutoDBCompactSize", 512);
  settings.CreateRunModelTimingLog = basGlob::IsTrueText(basGlob::GetTblUniversalValue(model, "CreateRunModelTimingLog"));
}

// The Excel import dialog starts in the work folder until the user chooses another.
void SetDefaultExcelImportFolder(ui::Prompt& prompt, database::OpenModel& model, const std::string& workFolder) {
  // Any stored folder is left alone, so the user's own choice survives the next open. The default
  // is written into the database, not just held in the model.
  if (!basGlob::GetTblUniversalValue(model, "ImportDataFromExcelPath").IsNullOrEmpty()) return;
  basGlob::SetTblUniversalValue(prompt, model, "ImportDataFromExcelPath",
                                dao::Value(folders::JoinPath(folders::ProgramRoot(), workFolder)));
}

// The mark is stored in the database itself and written after the status was shown, so a failure
// while showing it leaves the message due at the next open. Any stored value counts as shown,
// since the test is for presence and not for true.
void ShowStatusTheFirstTime(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  if (!basGlob::GetTblUniversalValue(model, "DatabaseStatusMessageDisplayed").IsNullOrEmpty()) return;
  database::ShowDatabaseStatus(prompt, model, timesFamily, true);
  basGlob::SetTblUniversalValue(prompt, model, "DatabaseStatusMessageDisplayed", dao::Value(true));
}

}  // namespace

// The last return of false comes before the window's lists, tabs and commands are filled, so a
// refused or cancelled database does not appear in them. An exception can still come later; the
// caller must release the model then too.
bool SetUpOpenedDatabase(ui::Prompt& prompt, MainWindowPort& home, database::OpenModel& openModel,
                         const std::string& path) {
  core::Settings& settings = home.ProgramSettings();
  const bool times = core::IsTimesFamily(settings.Family);
  // Goes before the first repair, so that a file of the other family is refused before any of the
  // steps below has written to it.
  if (!IsOfThisFamily(prompt, openModel, path, times)) return false;
  modDatabase::DeleteRelationshipsFrom(prompt, database::DatabaseOf(openModel), "tblGroups");
  openModel.LibraryRegionDatabase = basGlob::IsLibraryRegionDatabaseAndSetGlobalBooleans(prompt, openModel);
  if (!modDatabase::UpdateDatabaseSystemTablesToLatestVersion(prompt, openModel, modDatabase::kSchemaVersion))
    return false;
  dao::Database& database = database::DatabaseOf(openModel);  // the upgrade may have opened it anew

  modDatabase::UpdateIndexOrderForCOM_CUMNETandPRD_Instances(prompt, database);
  modRunModelUtils::GetTIMESModelDefaults(prompt, openModel);
  database::LoadNameAndDescriptionWidths(prompt, openModel);
  AddMissingFacilities(prompt, openModel);
  openModel.Flags.IsGlobalParam = basGlob::FieldExists(database, "tblParamData", "IsGlobalParam");
  openModel.Flags.GlobalRegion =
      basGlob::LookupValue(database, "tblRegions", "Region", dao::Value("_GLOBAL"), "Region").TextOr("") == "_GLOBAL";

  basGlob::DeleteObsoleteBAndEParameters(database);
  // SetGlobalVariables further down relies on both: the long-lived recordsets are open and the
  // lookups loaded.
  basGlob::OpenRecordsets(prompt, openModel, times);
  basGlob::LoadDatabaseLookups(prompt, openModel, times);
  // All regions start out selected in a newly opened database.
  openModel.gcolSelectedRegions = openModel.gcolRegions;
  modDatabase::EnsureProcPCGInEachInternalRegion(prompt, openModel);
  // Both tables have to be there; one without the other leaves the flag false.
  openModel.Flags.ExcelImportSettings = basGlob::TableExists(database, "tblImportFromExcelSettings") &&
                                    basGlob::TableExists(database, "tblImportFromExcelFiles");

  // Judged after the upgrade and repairs above, so a database turned away here keeps the changes
  // they made. The password is not asked for when the version was already refused.
  if (!HasSupportedVersion(prompt, openModel, settings) || !LogonPasswordGiven(home, openModel)) return false;
  // Any answer other than OK gives up the open, and the caller releases the model.
  if (home.StopUpload("Opening this database") != static_cast<int>(ui::Answer::OK)) return false;

  // An optional, so that reset() can end the busy cursor ahead of the menu update and of the
  // question the library relink may ask. If a step in between throws, leaving the function ends it
  // as well.
  std::optional<ui::BusyCursor> busy(std::in_place, prompt);
  home.SetCaption("");
  basGlob::UpdateDatabaseDMDandPRC_CommUnits(prompt, database);
  basGlob::AddTmpScenIfMissing(database);
  openModel.Flags.HideForSingleRegion =
      basGlob::IsTrueText(basGlob::GetTblUniversalValue(openModel, "HideForSingleRegion"));
  // Needs the options table and the IEOptCode column together. It must be set before
  // LoadPeriodColumns, which takes it as an argument, and the option codes are loaded only when it
  // is true.
  openModel.Flags.IEColumn =
      basGlob::TableExists(database, "tblInterExtrapolateOptions") &&
      basGlob::FieldExists(database, "tblTData", "IEOptCode");
  if (openModel.Flags.IEColumn) modInterExtrapolateOptions::LoadIEOptCodes(openModel);
  modDatabase::EnsureProcPCGInEachInternalRegion(prompt, openModel);
  openModel.Periods = database::LoadPeriodColumns(database, openModel.Flags.IEColumn, times);
  // Sets RATRULEAware among other flags, which EnableDatabaseCommands takes below. A step that
  // fails inside is reported there and does not stop the open.
  basGlob::SetGlobalVariables(prompt, openModel, settings);
  modEnv_EntUtils::CreateAllTblTDataENV_ENTTemp(prompt, openModel);
  // Read a second time, now that the upgrade and the repairs have run; the window's commands are
  // enabled by this later value.
  openModel.LibraryRegionDatabase = basGlob::IsLibraryRegionDatabaseAndSetGlobalBooleans(prompt, openModel);
  modLibraryUtils::UpdateTblLibraryItemsTempForDescription(prompt, openModel);
  bool rulesTableReady = false;  // the open goes on without it, as it always has
  std::string rulesTableMessage;
  modItemsFilterManagement::CreateTblRulesTempXXXIfNotExist(openModel, "tblRulesTemp", rulesTableReady,
                                                            rulesTableMessage);
  SetDefaultExcelImportFolder(prompt, openModel, settings.WorkFolder);

  home.ResetDataPage();
  home.FillScenarioAndCaseLists();
  home.EnableDatabaseCommands({openModel.LibraryRegionDatabase, openModel.Flags.RATRULEAware});
  home.SetupTabsAndCsels();
  busy.reset();
  home.UpdateMenus();
  // The path joins the recent files only here, past every refusal, so a database that was turned
  // away does not push another out of the list.
  home.ShowRecentFiles(UpdateRecentFiles(path));

  library::AttachLinkedTablesQuietly(database);
  RelinkTechnologyLibrary(prompt, home.LibraryDialogs(), home.Launcher(), openModel, settings);
  ReadAutoCompactSettings(openModel);
  home.SetCaption("");
  ShowStatusTheFirstTime(prompt, openModel, times);
  return true;
}

void OpenDatabase(MainWindowSession& session, const std::string& sName) {
  // The model open before ends here, with its handles; the new one starts empty.
  CloseModelHandles(session);
  // Begun before the file is tried, so that each refusal below can end the same way, through
  // ReleaseDatabase. The database open before is gone by now, even if the new one cannot be
  // opened.
  database::OpenModel& state = session.Begin(std::make_unique<database::OpenModel>());
  MainWindowPort& home = session.Home();
  ui::Prompt& prompt = session.Prompt();

  try {
    state.ModelDatabase = dao::Database::Open(sName, dao::OpenMode::Exclusive);
  } catch (const std::exception&) {
    core::ShowWarning(prompt,
                      "Unable to open " + sName + ". Perhaps it is not an Access database, or it is already in use?");
    ReleaseDatabase(session);
    return;
  }
  // Opening repairs and upgrades the file: refused before the first of them writes.
  if (dao::OpenedReadOnly(*state.ModelDatabase)) {
    core::ShowWarning(prompt, sName + " is read-only: ZORVEL cannot write to it. Copy it to a folder where you may "
                                      "write, or change its permissions, and open it again.");
    ReleaseDatabase(session);
    return;
  }
  if (dao::FolderReadOnly(*state.ModelDatabase)) {
    // The path is made absolute first because a bare file name has no parent: "model.mdb" alone
    // would leave the folder in the message blank.
    core::ShowWarning(prompt, "The folder " + std::filesystem::absolute(sName).parent_path().string() + " of " + sName +
                                  " cannot be written to: ZORVEL writes each change beside the database first. Copy "
                                  "it to a folder where you may write, or change the folder's permissions, and open "
                                  "it again.");
    ReleaseDatabase(session);
    return;
  }
  // Set once the file is known to be writable. ReopenDatabase and RunWithModelDatabaseClosed read
  // the path from here to find the file again.
  state.ModelDatabasePath = sName;

  // Stays false when one of the handlers below runs, so refusals and failures share the release at
  // the end.
  bool opened = false;
  try {
    opened = SetUpOpenedDatabase(prompt, home, state, sName);
  } catch (const dao::DbError& error) {
    // A disk that fails the open's writes says nothing of what the file is.
    core::ShowWarning(prompt, dao::IsDiskFailure(error)
                                  ? "Unable to open " + sName + ": it could not be written (" + error.Description() +
                                        "). Free space on its disk and open it again."
                                  : UnrecognisedDatabaseText(home.ProgramSettings()));
  } catch (const std::exception&) {
    core::ShowWarning(prompt, UnrecognisedDatabaseText(home.ProgramSettings()));
  }
  if (!opened) ReleaseDatabase(session);
}

}  // namespace session
