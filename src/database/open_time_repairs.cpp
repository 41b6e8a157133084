/*
 * Repairs rows of an opened model database, each repair inside a transaction that is committed
 * only after its last change. The two modDatabase repairs run at open catch their own failures and
 * show a warning, so opening can go on. AddProcPCGWhereMissing and DeleteObsoleteBAndEParameters
 * let failures through; the first also relies on its caller for the transaction.
 */
#include "database/open_time_repairs.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

void UpdateIndexOrderForCOM_CUMNETandPRD_Instances(ui::Prompt& prompt, dao::Database& database) {
  try {
    // SQL evaluates both assignments on the old row, so Item4 gets the year before Item1 is
    // blanked: Item1 2010, Item4 "-" and Item5 2020 become "-", 2010 and 2020. A second run no
    // longer matches that row.
    dao::TransactionGuard transaction(database);
    // A row whose Item1 is "-" as well is in order already: moving it would change nothing.
    const long long moved = database.Execute(
        "UPDATE tblTIDDATA SET Item4 = Item1, Item1 = '-' "
        "WHERE (Parameter = 'COM_CUMNET' OR Parameter = 'COM_CUMPRD') AND Item4 = '-' AND Item1 <> '-'");
    // Committed before the message, so no transaction stays open while the user reads it.
    transaction.Commit();
    if (moved == 0) return;
    prompt.Say(
        "The index order has been updated for " + std::to_string(moved) +
            " COM_CUMNET/COM_CUMPRD parameter instances.\n"
            "The first Year index now occurs in the Item4 position, immediately preceding the second Year index in "
            "the Item5 position.",
        ui::Buttons::OK, ui::Icon::Information, "COM_CUMNET/COM_CUMPRD index order updated");
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modDatabase::UpdateIndexOrderForCOM_CUMNETandPRD_Instances",
                                                        error, core::ContactNote::OwnLine));
  }
}

void AddProcPCGWhereMissing(dao::Database& database, const std::vector<std::string>& regions) {
  dao::Recordset items = database.OpenTable("tblITEMS", "PrimaryKey");
  for (const std::string& region : regions) {
    // The key values follow the index order, region first and then item.
    items.Seek("=", {dao::Value(region), dao::Value("<ProcPCG>")});
    // An item already there is left untouched, whatever its description, which makes repeated runs
    // harmless.
    if (!items.NoMatch()) continue;
    items.AddNew();
    items.Set("Component", dao::Value("D"));
    items.Set("Region", dao::Value(region));
    items.Set("Item", dao::Value("<ProcPCG>"));
    items.Set("Description", dao::Value("PCG placeholder for PRC_ACTUNT"));
    items.Update();
  }
  items.Close();
}

void EnsureProcPCGInEachInternalRegion(ui::Prompt& prompt, database::OpenModel& model) {
  try {
    dao::Database& database = database::DatabaseOf(model);
    dao::TransactionGuard transaction(database);
    // Works from the region lookup held by the model, so the internal regions must be loaded by
    // then; an empty lookup adds nothing.
    AddProcPCGWhereMissing(database, model.gcolInternalRegions.Items());
    transaction.Commit();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modDatabase::EnsureProcPCGInEachInternalRegion", error,
                                                        core::ContactNote::OwnLine));
  }
}

}  // namespace modDatabase

namespace basGlob {

void DeleteObsoleteBAndEParameters(dao::Database& database) {
  dao::TransactionGuard transaction(database);
  // The data rows go before the definitions, so no row is left naming a deleted parameter in
  // between.
  database.Execute("DELETE FROM tblTData WHERE (Parameter = 'B') OR (Parameter = 'E')");
  database.Execute("DELETE FROM tblParamData WHERE (Parameter = 'B') OR (Parameter = 'E')");
  transaction.Commit();
}

}  // namespace basGlob
