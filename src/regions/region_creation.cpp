/*
 * Inserts the tblRegions row and then copies the template's rows table by table with INSERT ...
 * SELECT, the new name bound in place of "-". WriteNewRegion does this inside a transaction that
 * its caller holds: WriteNewRegionWhole opens one for the creation alone, AddNewRegionToDatabase
 * one that also covers its lookup and a later delete. The model's collections change only in
 * AfterCreation, which runs after the commit, so a cancelled or failed creation leaves them alone.
 */
#include "regions/region_creation.h"

#include <exception>
#include <vector>

#include "core/collections.h"
#include "database/open_model.h"
#include "database/item_presence.h"
#include "database/model_family.h"
#include "database/open_time_repairs.h"
#include "platform/dao/sql_text.h"
#include "regions/region_collections.h"
#include "regions/region_failures.h"

namespace modMultiRegion {

namespace {

// Each character of the constant is one component code, quoted on its own for the list. The text
// starts with AND, so it can only follow an existing condition.
std::string InternalRegionItemFilter() {
  return " AND (Component NOT IN (" + ListUtils::QuoteEachCharacter(database::kRegionFreeComponents, '\'') + ")) ";
}

// The order of the tests matters: "_GLOBAL" gets 1 even when `internal` is true, and "_LIBRARY"
// gets 3 even when it is false.
long RegionKind(bool timesFamily, const std::string& region, bool internal) {
  if (!timesFamily || region == kGlobalRegion) return 1;
  if (region == kLibraryRegion || internal) return 3;
  return 5;
}

// The steps of a creation as the progress shows them; each asks whether to go on.
class CreationSteps {
 public:
  CreationSteps(const std::string& region, core::Progress* progress) : region_(region), progress_(progress) {}

  // Reports the step about to run; false when the user asked to stop.
  bool Next(const std::string& what) { return Report(what, static_cast<double>(done_++) / kSteps); }
  // The last chance to stop before the creation is committed.
  bool Done() { return Report("done", 1); }

 private:
  // Asks for a cancel both before and after the display, so that a request arriving during Show
  // stops the step as well. Without a progress object nothing can cancel.
  bool Report(const std::string& what, double fraction) {
    if (!progress_) return true;
    if (progress_->CancelRequested()) return false;
    progress_->Show("Region " + region_ + ": " + what, fraction);
    return !progress_->CancelRequested();
  }

  // The longest creation, an internal region in the TIMES family, has seven steps, shown as 0/7 to
  // 6/7. Shorter ones jump at the end: the other family has four steps, so it goes from 3/7
  // straight to 1. A new step in WriteNewRegion must be counted here.
  static constexpr int kSteps = 7;
  // Held by reference, so the name must outlive this object.
  const std::string& region_;
  core::Progress* progress_;
  int done_ = 0;
};

// The time-series columns that follow the key, HasComment included: the option code when the
// database has it, then the year columns, each quoted.
std::string TimeSeriesValueColumns(const database::OpenModel& model) {
  std::string columns = "LibraryOperator, HasComment";
  if (model.Flags.IEColumn) columns += ", IEOptCode";
  for (const std::string& year : model.Periods.PeriodColumnNames) columns += ", " + dao::QuoteIdent(year);
  return columns;
}

// Writes the region and its template copy in the caller's transaction; false when cancelled.
bool WriteNewRegion(const database::OpenModel& model, bool times, dao::Database& db, const std::string& region,
                    const std::string& description, const std::string& comment, bool internal,
                    core::Progress* progress) {
  CreationSteps steps(region, progress);
  // "_LIBRARY" is copied as internal whatever the caller passed; AddNewRegionToDatabase relies on
  // this, as it passes false for every region.
  const bool internalCopy = internal || region == kLibraryRegion;
  // Outside the TIMES family both filters stay empty and every template item is copied.
  const std::string itemFilter = !times ? "" : internalCopy ? InternalRegionItemFilter() : BuildExternalRegionItemFilter();
  const std::string parameterFilter = !times || internalCopy ? "" : BuildExternalRegionParameterFilter();

  if (!steps.Next("adding the region")) return false;
  // Comes first, so a name already taken fails here before any template row is copied.
  db.Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags, Comment) VALUES ('@', ?, ?, ?, ?)",
             {region, description, RegionKind(times, region, internal),
              comment.empty() ? dao::Value::Null() : dao::Value(comment)});

  if (!steps.Next("copying the items")) return false;
  db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
             "SELECT Component, ?, Item, Description, IsLibraryTechnology FROM tblITEMS WHERE (Region = '-')" +
                 itemFilter,
             {region});

  // A unit row needs its item in the region: the units of the items copied, which with the
  // template's rows is every unit row of "-".
  if (!steps.Next("copying the units")) return false;
  // ?1 stands twice but is bound once. The join finds the items inserted by the step before, so
  // this step cannot be moved ahead of it.
  db.Execute("INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) "
             "SELECT ?1, u.Item, u.UnitComponent, u.UnitID FROM tblItemsUnits u "
             "JOIN tblITEMS i ON i.Region = ?1 AND i.Item = u.Item WHERE (u.Region = '-')",
             {region});

  if (!steps.Next("copying the set memberships")) return false;
  // The join again limits the copy to items the region received, so whatever the item filter left
  // out brings no memberships along.
  db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) "
             "SELECT ScenarioName, ?1, tblSETS.Item, GroupFlags FROM tblSETS "
             "JOIN tblITEMS ON tblITEMS.Region = ?1 AND tblITEMS.Item = tblSETS.Item "
             "WHERE (tblSETS.Region = '-') AND (ScenarioName = 'BASE')",
             {region});

  if (times) {
    if (!steps.Next("copying the time-series data")) return false;
    // The same text goes into the INSERT list and the SELECT list, which keeps each value in its
    // own column whatever year columns the model has.
    const std::string columns = TimeSeriesValueColumns(model);
    // There is no join to the copied items here: apart from the region and scenario, the parameter
    // name alone decides which rows an external region goes without.
    db.Execute("INSERT INTO tblTData (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, " + columns + ") SELECT ?, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, " + columns + " FROM tblTData WHERE (tblTData.Region = '-') AND (ScenarioName = 'BASE') " +
                   parameterFilter,
               {region});

    if (!steps.Next("copying the time-independent data")) return false;
    db.Execute("INSERT INTO tblTIDData (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator, HasComment, [Value]) SELECT ?, Region2, Item1, Item2, Item3, Item4, Item5, "
               "Item6, ScenarioName, Parameter, LibraryOperator, HasComment, [Value] FROM tblTIDData "
               "WHERE (tblTIDData.Region = '-') AND (ScenarioName = 'BASE') " + parameterFilter,
               {region});
  }

  // Tests the kind actually stored and not `internalCopy`: "_GLOBAL" has kind 1 and gets no
  // placeholder, even when created with `internal` true.
  if (times && RegionKind(times, region, internal) == 3) {
    if (!steps.Next("adding the primary commodity group placeholder")) return false;
    modDatabase::AddProcPCGWhereMissing(db, {region});
  }
  // A cancel at this point still undoes everything, because the caller then returns without
  // committing.
  return steps.Done();
}

void ReportCreationFailure(ui::Prompt& prompt, const std::exception& error) {
  if (regions::IsNameTaken(error))
    regions::ShowRegionAlreadyExists(prompt);
  else
    regions::ShowRegionFailure(prompt, "The following error occurred attempting to create this new region:", error,
                               "Could Not Create New Region");
}

// A new region is shown at once and takes its place in the region collections.
void AfterCreation(database::OpenModel& model, bool timesFamily, const std::string& region) {
  // The name may already be among the selected regions, and is then not added a second time.
  if (!model.gcolSelectedRegions.Contains(region)) model.gcolSelectedRegions.Add(region, region);
  LoadRegionCollections(model, timesFamily);
}

}  // namespace

// The region and its template copy in one transaction of their own; false when cancelled. A failure
// reaches the caller with nothing written.
bool WriteNewRegionWhole(const database::OpenModel& model, bool timesFamily, const std::string& region,
                         const std::string& description, const std::string& comment, bool internal,
                         core::Progress* progress) {
  dao::Database& db = database::DatabaseOf(model);
  dao::TransactionGuard transaction(db);
  // Leaving without Commit makes the guard undo the steps already written.
  if (!WriteNewRegion(model, timesFamily, db, region, description, comment, internal, progress)) return false;
  transaction.Commit();
  return true;
}

bool CreateRegion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region,
                  const std::string& description, const std::string& comment, bool internal, core::Progress* progress) {
  try {
    // False without an exception means the user cancelled, so no message is shown.
    if (!WriteNewRegionWhole(model, timesFamily, region, description, comment, internal, progress)) return false;
  } catch (const std::exception& error) {
    ReportCreationFailure(prompt, error);
    return false;
  }
  AfterCreation(model, timesFamily, region);
  return true;
}

bool CreateRegionQuietly(database::OpenModel& model, bool timesFamily, const std::string& region,
                         const std::string& description, const std::string& comment, bool internal,
                         std::string& failure) {
  failure.clear();
  try {
    // The result can be ignored: with no progress object there is no cancel, so the call either
    // returns true or throws.
    WriteNewRegionWhole(model, timesFamily, region, description, comment, internal, nullptr);
  } catch (const std::exception& error) {
    failure = regions::RegionFailureText(error);
    return false;
  }
  AfterCreation(model, timesFamily, region);
  return true;
}

// "W" joins the excluded components, and the second branch lets one of its items back in: a "W"
// item named ANNUAL passes, while any other "W" item fails both branches. The outer parentheses
// keep the OR from escaping the conditions in front of it.
std::string BuildExternalRegionItemFilter() {
  return " AND ( (Component NOT IN (" + ListUtils::QuoteEachCharacter(std::string(database::kRegionFreeComponents) + "W", '\'') +
         "))  OR  ((Component = 'W') AND (tblITEMS.Item = 'ANNUAL'))  ) ";
}

// Refers to the Parameter column only, so the same text serves both data tables.
std::string BuildExternalRegionParameterFilter() {
  return " AND (Parameter NOT IN ('G_DRATE', 'G_YRFR', 'TS_PARENT')) ";
}

}  // namespace modMultiRegion

namespace modGlobalRegionUtils {

// A region that already exists counts as success: the creation is skipped, but the delete for
// "_GLOBAL" and the commit still run.
bool AddNewRegionToDatabase(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, std::string& errorText,
                            const std::string& region, const std::string& description, const std::string& comment) {
  errorText.clear();
  dao::Database& db = database::DatabaseOf(model);
  // Opened before the lookup, so that the creation and the TRADE delete stand or fall together.
  dao::TransactionGuard transaction(db);
  bool created = false;
  if (db.Scalar("SELECT Region FROM tblRegions WHERE Region = ?", {region}).IsEmpty()) {
    try {
      // Calls the inner writer and not WriteNewRegionWhole, because the transaction is already
      // open here.
      created = modMultiRegion::WriteNewRegion(model, timesFamily, db, region, description, comment, false, nullptr);
    } catch (const std::exception& error) {
      modMultiRegion::ReportCreationFailure(prompt, error);
    }
    // No progress object was passed, so reaching this with `created` false means that an exception
    // was caught and shown above.
    if (!created) {
      errorText = "modGlobalRegionUtils::AddNewRegionToDatabase - unexpected error encountered in "
                  "modMultiRegion::CreateRegion when attempting to create new region " + region + ".";
      return false;
    }
  }
  // Also runs for a "_GLOBAL" that was there before the call.
  if (region == modMultiRegion::kGlobalRegion)
    db.Execute("DELETE FROM tblITEMS WHERE (Region = '_GLOBAL') AND (Item = 'TRADE')", {}, dao::ExecOption::NoFail);
  transaction.Commit();
  // For a region found in the table, the selection and the collections stay as they are.
  if (created) modMultiRegion::AfterCreation(model, timesFamily, region);
  return true;
}

}  // namespace modGlobalRegionUtils
