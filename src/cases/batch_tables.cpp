/*
 * Brings a model's database up to stored batches by adding the two batch tables. The helpers at
 * the top build plain field, index and table definitions without touching the database; the public
 * function then creates both tables inside one transaction, so a failure at the second also undoes
 * the first. A failed creation is told where it happens and travels up as an exception that
 * carries nothing, while other errors are told at the outer level.
 */
#include "cases/batch_tables.h"

#include <exception>
#include <string>

#include "cases/batch_failure.h"
#include "core/table_definitions.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modBatchManagement {

namespace {

// Being required keeps Null out; turning zero length off refuses an empty string as well.
dao::FieldDef NonEmptyText(std::string name, int size) {
  dao::FieldDef field = core::TextField(std::move(name), size, true);
  field.allowZeroLength = false;
  return field;
}

// Thrown by CreateTable after its warning, so that the outer function rolls back and returns False
// without a second message.
struct TableNotMade {};

// The index takes its field's name, so the name must be copied before `field` is moved into the
// list.
dao::IndexDef PlainIndexOn(std::string field) {
  dao::IndexDef index;
  index.name = field;
  index.fields = {std::move(field)};
  return index;
}

dao::FieldDef NowDate(std::string name) {
  dao::FieldDef field;
  field.name = std::move(name);
  field.type = dao::FieldType::Date;
  field.defaultNow = true;
  return field;
}

dao::TableDef BatchesTable() {
  dao::FieldDef comment;
  comment.name = "Comment";
  comment.type = dao::FieldType::Memo;
  dao::TableDef table;
  table.name = "tblBatches";
  table.fields = {NonEmptyText("BatchName", 20), NonEmptyText("BatchDesc", 100), NowDate("CreateDate"),
                  NowDate("ModifyDate"), comment};
  table.indexes = {core::PrimaryKeyOn({"BatchName"})};
  return table;
}

// The width comes from the model's ScenarioNameWidth, so that CaseName is as wide as that model's
// names. The primary key allows a case once per batch.
dao::TableDef BatchesCasesTable(int caseNameWidth) {
  dao::FieldDef order;
  order.name = "CaseOrder";
  order.type = dao::FieldType::Integer;
  order.required = true;
  order.defaultValue = dao::Value(0);
  dao::TableDef table;
  table.name = "tblBatchesCases";
  table.fields = {core::TextField("BatchName", 20, true),
                  core::TextField("CaseName", caseNameWidth, true), order};
  table.indexes = {core::PrimaryKeyOn({"BatchName", "CaseName"}), PlainIndexOn("BatchName"), PlainIndexOn("CaseName")};
  return table;
}

// Creates the table when it is missing; a failure is told with the procedure's own text.
void CreateTable(ui::Prompt& prompt, dao::Database& database, const dao::TableDef& table,
                 const std::string& failureText) {
  try {
    core::CreateTableIfMissing(database, table);
  } catch (const std::exception& error) {
    ShowBatchFailure(prompt, failureText, error);
    throw TableNotMade{};
  }
}

}  // namespace

bool AddBatchManagementTablesToDatabase(ui::Prompt& prompt, const database::OpenModel& model) {
  try {
    dao::Database& database = database::DatabaseOf(model);
    // With just one of the two present the work goes on, and CreateTableIfMissing adds the other.
    if (database.TableExists("tblBatches") && database.TableExists("tblBatchesCases")) return true;
    dao::TransactionGuard transaction(database);
    CreateTable(prompt, database, BatchesTable(), "Unexpected error in modBatchManagement::CreateTblBatches - ");
    CreateTable(prompt, database, BatchesCasesTable(model.ScenarioNameWidth),
                "Unexpected error in modBatchManagement::CreateTblBatchesCases - ");
    // Committed before the user is told, so the message appears only once the tables are kept.
    transaction.Commit();
  } catch (const TableNotMade&) {
    return false;
  } catch (const std::exception& error) {
    ShowBatchFailure(
        prompt,
        "Unexpected error in modBatchManagement::AddBatchManagementTablesToDatabase trying to make database Batch "
        "Management aware - ",
        error);
    return false;
  }
  prompt.Say("This ZORVEL database has been updated to have Batch Management facilities.", ui::Buttons::OK,
             ui::Icon::Information, "Database now has Batch Management facilities");
  return true;
}

}  // namespace modBatchManagement
