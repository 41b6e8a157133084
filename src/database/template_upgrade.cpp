/*
 * Drives the version upgrade of the open model database. It picks the template file, opens it into
 * the model, checks its DbValue against the wanted version, then widens description fields, runs
 * the steps and writes the new version in one transaction. The steps reach the template through
 * the model's TemplateDatabase, so it has to be open before RunUpgradeSteps is called. Refusals
 * come before the transaction starts, and the outcome message after it has ended.
 */
#include "database/template_upgrade.h"

#include <filesystem>

#include "core/error_text.h"
#include "core/value_helpers.h"
#include "database/error_words.h"
#include "database/schema_queries.h"
#include "database/universal_settings.h"
#include "database/upgrade_steps.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace modDatabase {

namespace {

// The template stays open for the steps while the upgrade runs and is closed on every way out.
class OpenTemplate {
 public:
  OpenTemplate(database::OpenModel& model, const std::string& path) : model_(model) {
    // If Open throws, the assignment does not happen and the destructor does not run, so the model
    // keeps what it had.
    model_.TemplateDatabase = dao::Database::Open(path, dao::OpenMode::ReadOnly);
  }
  ~OpenTemplate() { model_.TemplateDatabase.reset(); }
  OpenTemplate(const OpenTemplate&) = delete;
  OpenTemplate& operator=(const OpenTemplate&) = delete;

 private:
  // A reference, so the model must outlive this object.
  database::OpenModel& model_;
};

constexpr int kSetDescriptionWidth = 80;

void WidenSetDescriptions(ui::Prompt& prompt, dao::Database& db) {
  // Fields are only widened: a size of 50 becomes 80, while 255 stays as it is.
  for (const char* field : {"Description", "ShortDesc"})
    if (basGlob::CurrentFieldSize(prompt, db, "tblGROUPS", field) < kSetDescriptionWidth)
      db.ResizeTextField("tblGROUPS", field, kSetDescriptionWidth);
}

// The steps, the set descriptions and the new version, all or nothing.
bool UpgradeInOneTransaction(ui::Prompt& prompt, database::OpenModel& model, const std::string& targetVersion) {
  dao::Database& db = database::DatabaseOf(model);
  // Declared before the first change, so that the widening is undone too when a step fails.
  dao::TransactionGuard transaction(db);
  WidenSetDescriptions(prompt, db);
  // The || stops at a failed step, so the version is written last and only after the steps
  // succeeded; a rolled-back database keeps its old DbValue.
  if (!RunUpgradeSteps(prompt, model) ||
      !basGlob::PutToTblUniversal(prompt, db, "DbValue", dao::Value(targetVersion))) {
    transaction.Rollback();
    return false;
  }
  transaction.Commit();
  return true;
}

}  // namespace

std::string UpgradeTemplatePath(bool libraryRegionDatabase) {
  return folders::JoinPath(folders::InstallFolder(),
                           libraryRegionDatabase ? "TemplateTIMESMultiV6-Library.mdb" : "TemplateTIMESMultiV6.mdb");
}

std::string GetDbValueForTemplateDatabase(ui::Prompt& prompt, dao::Database& database) {
  try {
    if (!basGlob::TableExists(database, "tblUniversal")) {
      core::ShowWarning(prompt,
                        "Template Database is not a valid ZORVEL-TIMES database: table tblUniversal is missing!");
      return {};
    }
    return modUtilities::NullToEmpty(database.Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'DbValue'"));
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modDatabase::GetDbValueForTemplateDatabase", e,
                                                        core::ContactNote::AfterDescription));
    return {};
  }
}

bool UpdateDatabaseSystemTablesFromTemplateDatabase(ui::Prompt& prompt, database::OpenModel& model,
                                                    const std::string& targetVersion) {
  const auto refuseTemplate = [&](const std::string& problem) {
    core::ShowWarning(
        prompt, problem + "\nUnable to update System Tables in Current Database to version " + targetVersion + "!",
        "Unable to update System Tables");
    return false;
  };
  try {
    const std::string databaseName = database::DatabaseOf(model).Path();
    const std::string templatePath = UpgradeTemplatePath(model.LibraryRegionDatabase);
    // Tested before opening so that a missing file gets its own message rather than a general
    // database error.
    if (!std::filesystem::is_regular_file(templatePath))
      return refuseTemplate("Template Database " + templatePath + " does not exist.");
    // Lives to the end of the try block, so the template is closed before the handler below shows
    // its message.
    OpenTemplate open(model, templatePath);
    const std::string templateVersion = GetDbValueForTemplateDatabase(prompt, *model.TemplateDatabase);
    // A version that could not be read comes back empty, which differs from a non-empty target and
    // is refused here too, after the warning already shown.
    if (templateVersion != targetVersion)
      return refuseTemplate("Template Database " + templatePath + " exists, but is version " + templateVersion + ".");
    // The transaction has ended when this returns, so the messages below do not hold it open.
    if (!UpgradeInOneTransaction(prompt, model, targetVersion)) {
      core::ShowWarning(prompt,
                        "Errors were detected while trying to update System Tables in Current Database (" +
                            databaseName + ") to version " + targetVersion + ", and no updating was carried out.",
                        "Errors - Current Database not updated to version " + targetVersion);
      return false;
    }
    ShowInformation(
        prompt,
        "System Tables in Current Database (" + databaseName + ") have been updated to version " + targetVersion + ".",
        "Current Database successfully updated to version " + targetVersion);
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, "Unexpected error in modDatabase::UpdateDatabaseSystemTablesFromTemplateDatabase - " +
                                  NumberAndDescription(e) + "\nPlease contact Veltrane!");
    return false;
  }
}

}  // namespace modDatabase
