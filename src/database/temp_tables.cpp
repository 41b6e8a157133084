/*
 * Runs a DELETE over a fixed list of work tables, either in a database the caller holds open or in
 * a file opened for the purpose. The second way opens the file, calls the first and closes the
 * file again, passing on its result. The deletes are separate statements with no transaction
 * around them here.
 */
#include "database/temp_tables.h"

#include <array>
#include <exception>
#include <memory>

#include "core/error_text.h"
#include "database/schema_queries.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

namespace {

// Names are tested against the database before use, so one that a database lacks is skipped; a new
// work table must be added here to be emptied.
constexpr std::array<const char*, 18> kWorkTables = {
    "tblInputCommoditiesTemp",
    "tblItemsFilterApplyTemp",
    "tblLibraryItemsTemp",
    "tblLibraryProcessesTemp",
    "tblOutputCommoditiesTemp",
    "tblProcessesTemp",
    "tblProcessIOCommOrPCGTemp",
    "tblProcessTrueCGTemp",
    "tblRulesTemp",
    "tblRulesTempOperatorParams",
    "tblRulesTempParamTabData",
    "tblRulesTempParamTabResults",
    "tblTDataTemp",
    "tblTIDDataTemp",
    "tblTIDResultsTemp",
    "tblTIMESToOperatorParameterTDataTemp",
    "tblTIMESToOperatorParameterTIDDataTemp",
    "tblTResultsTemp",
};

}  // namespace

bool DeleteAllRecordsFromAllTempTables(ui::Prompt& prompt, dao::Database& database, const std::string& path) {
  try {
    for (const char* table : kWorkTables)
      if (basGlob::TableExists(database, table)) database.Execute("DELETE FROM " + dao::QuoteIdent(table));
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Unexpected error in modDatabase::DeleteAllRecordsFromAllTempTables - for database " +
                                  path + " - " + std::to_string(info.number) + " " + info.description +
                                  "\nPlease contact Veltrane!");
    return false;
  }
}

bool OpenDatabaseDeleteRecordsFromTempTablesCloseDatabase(ui::Prompt& prompt, const std::string& path) {
  try {
    std::unique_ptr<dao::Database> database = dao::Database::Open(path, dao::OpenMode::Exclusive);
    // A failed delete has shown its own message and comes back as false, so the handler below
    // deals with failures of opening or closing.
    const bool emptied = DeleteAllRecordsFromAllTempTables(prompt, *database, path);
    // Closing inside the try lets an error from it be reported; the result was saved before.
    database->Close();
    return emptied;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say("Unexpected error in OpenDatabaseDeleteRecordsFromTempTablesCloseDatabase. Error Number " +
                   std::to_string(info.number) + " " + info.description + ".",
               ui::Buttons::OK, ui::Icon::Information);
    return false;
  }
}

}  // namespace modDatabase
