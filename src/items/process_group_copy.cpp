/*
 * Gives a copied or moved process its own "-G" commodity group. CopyProcessGroup reads the origin
 * group's flags, adds the rows the destination lacks, and last points the destination process's
 * parameter rows at the new group. It opens no transaction itself, so undoing a half-made copy
 * after an exception is up to the caller.
 */
#include "items/process_group_copy.h"

#include <stdexcept>

#include "core/text_helpers.h"
#include "items/item_rows.h"
#include "items/param_instances.h"

namespace processes {

namespace {

constexpr size_t kGroupDescriptionWidth = 100;

// The sql text follows FROM directly, so it holds the table name and its WHERE clause; key fills
// the placeholders in order.
bool HasRow(dao::Database& db, const std::string& sql, const dao::Params& key) {
  return db.Scalar("SELECT count(*) FROM " + sql, key).LongOr(0) > 0;
}

}  // namespace

std::string MakeGroupPCGName(const std::string& name) { return modUtilities::TrimBlanks(name) + "-G"; }

std::string PCGGroupDescription(const std::string& group, const std::string& processDescription) {
  // Drops the two characters of "-G": "P1-G" with the description "Coal plant" gives "PCG for P1
  // (Coal plant)". A long description can lose its closing bracket to the cut.
  const std::string process = group.size() >= 2 ? group.substr(0, group.size() - 2) : group;
  return ("PCG for " + process + " (" + processDescription + ")").substr(0, kGroupDescriptionWidth);
}

void Require(bool written, const std::string& what) {
  if (!written) throw std::runtime_error(what + " could not be written");
}

void CopyProcessGroup(dao::Database& db, const ProcessGroupCopy& c) {
  const std::string origin = MakeGroupPCGName(c.originItem);
  const std::string group = MakeGroupPCGName(c.item);
  // One query answers two questions: an empty result means that the origin has no such group in
  // its scenario, and a value is the flags for the new set row.
  const dao::Value flags = db.Scalar(
      "SELECT GroupFlags FROM tblSETS INNER JOIN tblITEMS ON tblITEMS.Region = tblSETS.Region AND tblITEMS.Item = "
      "tblSETS.Item WHERE tblSETS.ScenarioName = ? AND tblSETS.Region = ? AND tblSETS.Item = ? AND Component = ?",
      {dao::Value(c.originScenario), dao::Value(c.originRegion), dao::Value(origin), dao::Value(kGroup)});
  if (flags.IsNullOrEmpty()) return;
  const dao::Value region(c.region), name(group);
  // Units are copied only along with a new item row; a group already in the region keeps its
  // description and units.
  if (!HasRow(db, "tblITEMS WHERE Region = ? AND Item = ?", {region, name})) {
    const dao::Value description = db.Scalar("SELECT Description FROM tblITEMS WHERE Region = ? AND Item = ?",
                                             {region, dao::Value(c.item)});
    Require(modDatabase::AddTblItemsRow(db, kGroup, group, c.region, PCGGroupDescription(group, description.TextOr()),
                                        false),
            "The tblITEMS row of " + group + " in region " + c.region);
    db.Execute("INSERT OR IGNORE INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) SELECT ?, ?, UnitComponent, "
               "UnitID FROM tblITEMSUNITS WHERE Region = ? AND Item = ?",
               {region, name, dao::Value(c.originRegion), dao::Value(origin)});
  }
  if (!HasRow(db, "tblSETS WHERE ScenarioName = ? AND Region = ? AND Item = ?", {dao::Value(c.scenario), region, name}))
    Require(modDatabase::AddTblSetsRow(db, c.scenario, group, c.region, flags.ToInt32()),
            "The tblSETS row of " + group + " in region " + c.region);
  // The first three values replace the region, the group in Item3 and the scenario; the last three
  // pick the origin's rows. The other item columns are taken over unchanged, and HasComment is set
  // to 0.
  db.Execute("INSERT OR IGNORE INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
             "ScenarioName, Parameter, LibraryOperator, HasComment, Value) SELECT ?, Region2, Item1, Item2, ?, Item4, "
             "Item5, Item6, ?, Parameter, LibraryOperator, 0, Value FROM tblTIDDATA WHERE ScenarioName = ? AND "
             "Region = ? AND Parameter = 'COM_GMAP' AND Item3 = ?",
             {region, name, dao::Value(c.scenario), dao::Value(c.originScenario), dao::Value(c.originRegion),
              dao::Value(origin)});
  // Runs even when the group existed already. The destination process's rows have to be in place
  // by now, since this changes the group they name.
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    ReplacePCGInParamInstances(db, {table, c.region, c.item, c.scenario}, origin, group);
}

}  // namespace processes
