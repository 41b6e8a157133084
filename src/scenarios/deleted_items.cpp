#include "scenarios/deleted_items.h"

#include <exception>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "scenarios/item_deletion.h"

namespace ListUtils {

bool EmptyDeletedScenario(ui::Prompt& prompt, dao::Database& db) {
  try {
    dao::TransactionGuard savepoint(db);
    // The item-regions that no case lists (but "-none-"), and those that another scenario declares
    // again. Each goes with its data, comment and map rows in _DELETED, so that no row there names
    // an item that the orphan purge below may delete. An item declared again stays in the model:
    // the rows of the items kept in _DELETED that name it stay with them.
    struct Purged {
      std::string item, region;
      bool libraryTechnology, declaredElsewhere;
    };
    std::vector<Purged> purged;
    for (dao::Reader rows = db.OpenReader(
             "SELECT DISTINCT tblSETS.Item, tblSETS.Region, tblITEMS.IsLibraryTechnology, EXISTS (SELECT 1 FROM "
             "tblSETS AS S2 WHERE S2.Item = tblSETS.Item AND S2.Region = tblSETS.Region AND S2.ScenarioName <> ?1) "
             "AS DeclaredElsewhere FROM tblSETS INNER JOIN tblITEMS ON tblITEMS.Item = tblSETS.Item AND "
             "tblITEMS.Region = tblSETS.Region WHERE (tblSETS.ScenarioName = ?1) AND (tblSETS.Region <> '-') AND "
             "(((tblSETS.Item <> '-none-') AND NOT EXISTS (SELECT 1 FROM tblCasesItems WHERE tblCasesItems.Item = "
             "tblSETS.Item AND tblCasesItems.Region = tblSETS.Region)) OR DeclaredElsewhere)",
             {dao::Value(kDeletedScenario)});
         rows.Next();)
      purged.push_back({rows.Get(0).ToText(), rows.Get(1).ToText(), rows.Get(2).BoolOr(), rows.Get(3).BoolOr()});
    for (const Purged& each : purged)
      if (each.declaredElsewhere)
        DeleteItemKeepingRowsOfDeclaredItems(db, kDeletedScenario, each.item, each.region, each.libraryTechnology);
      else
        DeleteItemFromScenario(db, kDeletedScenario, each.item, each.region, each.libraryTechnology, false);
    if (!DeleteOrphanedItems(prompt, db)) return false;
    savepoint.Commit();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("ListUtils::EmptyDeletedScenario", error));
    return false;
  }
}

bool DeleteOrphanedItems(ui::Prompt& prompt, dao::Database& db, long long* deleted) {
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
    core::ShowWarning(prompt,
                      core::UnexpectedErrorText("ListUtils::DeleteOrphanedItems", error) + " Please contact Veltrane!");
    return false;
  }
}

}  // namespace ListUtils
