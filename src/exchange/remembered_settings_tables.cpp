/*
 * Adds the two tables for remembered import settings to an open model in one transaction, so that
 * both are added or neither. CreateFromTemplate catches its own exceptions and reports through ok
 * and errorText, which is why the caller has to look at ok after each table and roll back itself.
 * The model's ExcelImportSettings flag becomes true only after the commit.
 */
#include "exchange/remembered_settings_tables.h"

#include "core/error_text.h"
#include "database/template_upgrade.h"
#include "platform/prompt/prompt.h"

namespace modNewImportExcel {

namespace {

constexpr const char* kUpgrade = "modNewImportExcel::UpdateDatabaseForRememberSettingsByScenario";

// Makes the table as the template defines it, its scenario names as wide as the model's.
void CreateFromTemplate(const database::OpenModel& model, const char* table, const char* creator, bool& ok,
                        std::string& errorText) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    // A table that is already there is left as it is and counts as success, so a repeated run does
    // no harm to its rows.
    if (!db.TableExists(table)) {
      const auto source = dao::Database::Open(modDatabase::UpgradeTemplatePath(model.LibraryRegionDatabase),
                                             dao::OpenMode::ReadOnly);
      dao::TableDef definition = source->GetTableDef(table);
      for (dao::FieldDef& field : definition.fields)
        if (field.name == "ScenarioName") field.size = model.ScenarioNameWidth;
      // The copy takes the fields but not the template's relations to other tables.
      definition.relations.clear();
      db.CreateTable(definition);
    }
    ok = true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    ok = false;
    errorText = "modNewImportExcel::" + std::string(creator) + " - unexpected error " + std::to_string(info.number) +
                " " + info.description + ".";
  }
}

}  // namespace

void CreateTblImportFromExcelFiles(const database::OpenModel& model, bool& ok, std::string& errorText) {
  CreateFromTemplate(model, "tblImportFromExcelFiles", "CreateTblImportFromExcelFiles", ok, errorText);
}

void CreateTblImportFromExcelSettings(const database::OpenModel& model, bool& ok, std::string& errorText) {
  CreateFromTemplate(model, "tblImportFromExcelSettings", "CreateTblImportFromExcelSettings", ok, errorText);
}

bool UpdateDatabaseForRememberSettingsByScenario(ui::Prompt& prompt, database::OpenModel& model) {
  bool& aware = model.Flags.ExcelImportSettings;
  // Cleared first, so that each early return leaves the model marked as not having the tables.
  aware = false;
  bool ok = false;
  std::string errorText;
  try {
    dao::TransactionGuard transaction(database::DatabaseOf(model));
    CreateTblImportFromExcelFiles(model, ok, errorText);
    // Tried only after the first table succeeded, so errorText still tells of the first failure.
    if (ok) CreateTblImportFromExcelSettings(model, ok, errorText);
    if (!ok) {
      // Rolled back before the warning, so the transaction is not held open while the message
      // waits for the user.
      transaction.Rollback();
      core::ShowWarning(
          prompt, "Abnormal exit from " + std::string(kUpgrade) + " - " + errorText + " Please contact Veltrane!");
      return false;
    }
    // Inside the try, so a failing commit is reported like the other errors and the flag stays
    // false.
    transaction.Commit();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, std::string(kUpgrade) + " - unexpected error " + std::to_string(info.number) + " " +
                                  info.description + ". Please contact Veltrane!");
    return false;
  }
  prompt.Say(
      "This ZORVEL database is now aware of the 'Remember Settings by Scenario' enhancement for 'Import Model Data "
      "from Excel'.",
      ui::Buttons::OK, ui::Icon::Information, "Database updated to have Remember Settings by Scenario enhancement");
  aware = true;
  return true;
}

}  // namespace modNewImportExcel
