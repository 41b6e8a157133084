#include "scenarios/deleted_items.h"

#include <exception>

#include "core/error_text.h"
#include "core/program_state.h"
#include "database/current_model.h"
#include "scenarios/item_deletion.h"

namespace ListUtils {

bool EmptyDeletedScenario() {
  dao::Database& db = database::ModelDatabase();
  try {
    dao::TransactionGuard savepoint(db);
    // The item-regions that no case lists.
    db.Execute(
        "DELETE FROM tblSETS WHERE (ScenarioName = ?) AND (Item <> '-none-') AND (Region <> '-') "
        "AND EXISTS (SELECT 1 FROM tblITEMS WHERE tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region) "
        "AND NOT EXISTS (SELECT 1 FROM tblCasesItems WHERE tblCasesItems.Item = tblSETS.Item "
        "AND tblCasesItems.Region = tblSETS.Region)",
        {dao::Value(kDeletedScenario)});
    // The item-regions that another scenario declares again.
    db.Execute(
        "DELETE FROM tblSETS WHERE (ScenarioName = ?) AND (Region <> '-') "
        "AND EXISTS (SELECT 1 FROM tblSETS AS S2 WHERE S2.Item = tblSETS.Item AND S2.Region = tblSETS.Region "
        "AND S2.ScenarioName <> ?)",
        {dao::Value(kDeletedScenario), dao::Value(kDeletedScenario)});
    if (!DeleteOrphanedItems()) return false;
    savepoint.Commit();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(core::UnexpectedErrorText("ListUtils::EmptyDeletedScenario", error));
    return false;
  }
}

bool DeleteOrphanedItems(long long* deleted) {
  dao::Database& db = database::ModelDatabase();
  if (deleted) *deleted = 0;
  try {
    dao::TransactionGuard savepoint(db);
    const long long count = db.Execute(
        "DELETE FROM tblITEMS WHERE (Item <> '-none-') AND (Item <> '<ProcPCG>') AND (Region <> '-') "
        "AND NOT EXISTS (SELECT 1 FROM tblSETS WHERE tblSETS.Item = tblITEMS.Item AND tblSETS.Region = tblITEMS.Region) "
        "AND NOT EXISTS (SELECT 1 FROM tblCasesItems WHERE tblCasesItems.Item = tblITEMS.Item "
        "AND tblCasesItems.Region = tblITEMS.Region)");
    savepoint.Commit();
    if (deleted) *deleted = count;
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(core::UnexpectedErrorText("ListUtils::DeleteOrphanedItems", error) + " Please contact Veltrane!");
    return false;
  }
}

}  // namespace ListUtils
