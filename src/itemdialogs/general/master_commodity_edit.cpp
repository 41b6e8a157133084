/*
 * Tests a new name and description for a commodity against the items of all regions, and writes
 * the edit wherever the commodity occurs. The writer updates the item rows first, because the
 * later statements and the region list look for the new name, then calls the unit writer, renames
 * positions in data, results, case and trade process tables, and commits last. A failing step
 * shows its own warning and throws Shown, which the writer turns into false with the savepoint
 * uncommitted.
 */
#include "itemdialogs/general/master_commodity_edit.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "items/item_rename.h"
#include "platform/dao/recordset.h"

namespace itemdialog {

namespace {

// Component code of an energy commodity; the SQL texts below that spell out 'E' mean the same
// value and must change with it.
constexpr const char* kCommodity = "E";
constexpr const char* kDifferentName = "Please specify a different Name.";
constexpr const char* kDifferentDescription = "Please specify a different Description.";

// A step that has shown its failure.
struct Shown : std::runtime_error {
  Shown() : std::runtime_error("shown") {}
};

// The rows of item-regions that hold an energy commodity of that name.
std::string OfCommodityRegions(const std::string& table) {
  return " AND EXISTS (SELECT 1 FROM tblITEMS AS i WHERE i.Region = " + table + ".Region AND i.Item = " + table +
         ".Item AND i.Component = 'E')";
}

// The flag decides two things at once, the closing sentence and the box to be corrected, so they
// cannot disagree.
std::optional<MasterCommodityRefusal> Refusal(const std::string& text, bool nameBox) {
  return MasterCommodityRefusal{text + kLineBreak + kLineBreak + (nameBox ? kDifferentName : kDifferentDescription), nameBox};
}

struct FoundItem {
  std::string component, region, item;
};
// Returns the match with the lowest rowid, or nothing. The condition is spliced into the SQL, so
// values belong in `params`.
std::optional<FoundItem> FirstItem(dao::Database& db, const std::string& where, const dao::Params& params) {
  dao::Reader row = db.OpenReader("SELECT Component, Region, Item FROM tblITEMS WHERE " + where + " ORDER BY rowid", params);
  if (!row.Next()) return std::nullopt;
  return FoundItem{row.Get(0).TextOr(), row.Get(1).TextOr(), row.Get(2).TextOr()};
}

// Runs one piece of work and turns its exception into a warning naming the procedure, followed by
// Shown. A Shown coming from inside passes through unchanged, without a second warning.
template <typename Work>
void Step(ui::Prompt& prompt, const std::string& procedure, core::ContactNote note, Work&& work) {
  try {
    work();
  } catch (const Shown&) {
    throw;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText(procedure, error, note));
    throw Shown();
  }
}

void EditMasterCommodityInAllRegions(ui::Prompt& prompt, dao::Database& db, const MasterCommodityEdit& e) {
  try {
    // Name and description are written together even if only one differs; the other just receives
    // its present value. This has to come first, since the statements below look for the new name
    // and, through OfCommodityRegions, for a tblITEMS row that carries it.
    if (e.newName != e.oldName || e.newDescription != e.oldDescription)
      db.Execute("UPDATE tblITEMS SET Item = ?, Description = ? WHERE Item = ? AND Component = 'E'",
                 {dao::Value(e.newName), dao::Value(e.newDescription), dao::Value(e.oldName)});
    // No scenario is named, so the flags change in every scenario's set rows, within the regions
    // that hold the commodity.
    if (e.groupFlags != e.iniGroupFlags)
      db.Execute("UPDATE tblSETS SET GroupFlags = ? WHERE Item = ?" + OfCommodityRegions("tblSETS"),
                 {dao::Value(e.groupFlags), dao::Value(e.newName)});
    if (e.newComment != e.oldComment) {
      // Three cases follow: an emptied comment deletes the rows, a changed one overwrites the rows
      // that exist, and a first one inserts rows. Overwriting adds no row in a region that had no
      // comment.
      if (e.newComment.empty())
        db.Execute("DELETE FROM tblItemsComments WHERE Item = ?" + OfCommodityRegions("tblItemsComments"),
                   {dao::Value(e.newName)});
      else if (!e.oldComment.empty())
        db.Execute("UPDATE tblItemsComments SET Comment = ? WHERE Item = ?" + OfCommodityRegions("tblItemsComments"),
                   {dao::Value(e.newComment), dao::Value(e.newName)});
      else  // a first comment: in BASE, where BASE declares the commodity and it has none yet
        db.Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) "
                   "SELECT 'BASE', tblSETS.Region, tblSETS.Item, ? FROM tblSETS WHERE tblSETS.ScenarioName = 'BASE' "
                   "AND tblSETS.Item = ?" +
                       OfCommodityRegions("tblSETS") +
                       " AND NOT EXISTS (SELECT 1 FROM tblItemsComments AS c WHERE c.ScenarioName = 'BASE' "
                       "AND c.Region = tblSETS.Region AND c.Item = tblSETS.Item)",
                   {dao::Value(e.newComment), dao::Value(e.newName)});
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "frmAddItem::EditMasterCommodityInAllRegions - unexpected error " +
                                  std::to_string(info.number) + " " + info.description + "." + kLineBreak +
                                  "Please contact Veltrane!");
    // Thrown from the handler, so it leaves this function instead of being caught by the same try
    // block.
    throw Shown();
  }
}

// The regions where the commodity is declared under its new name: another component's item of the
// old name lives in other regions and keeps its rows.
std::vector<std::string> CommodityRegions(dao::Database& db, const std::string& name) {
  std::vector<std::string> regions;
  for (dao::Reader row = db.OpenReader("SELECT Region FROM tblITEMS WHERE Item = ? AND Component = ?",
                                       {dao::Value(name), dao::Value(kCommodity)});
       row.Next();)
    regions.push_back(row.Get(0).TextOr());
  return regions;
}

// Every position of the table that names the commodity in a region where it is declared, whatever
// the parameter's component there (a commodity may stand for its own group), as a region's rename
// does.
void RenameTandTIDDataAndResultsMasterCommodityItemsTIMESRegIndependent(
    ui::Prompt& prompt, dao::Database& db, const std::string& table, const std::string& definitions, bool dataTable,
    const std::vector<std::string>& regions, const std::string& oldName, const std::string& newName) {
  // All regions of one table form a single step, so the first failing region ends it, and the
  // warning names the table concerned.
  Step(prompt,
       "frmAddItem::RenameTandTIDDataAndResultsMasterCommodityItemsTIMESRegIndependent when attempting rename for "
       "table " +
           table,
       core::ContactNote::None, [&] {
         for (const std::string& region : regions)
           modDatabase::RenameRegionItemPositions(db, "", dataTable, table, definitions, kCommodity, region, oldName,
                                                  newName);
       });
}

}  // namespace

std::string MasterCommodityQuestion(const std::string& commodity, const std::string& tradeProcesses) {
  return "The Commodity " + commodity + " that you are Editing is a Master Commodity for the following Trade Processes:" +
         kLineBreak + kLineBreak + tradeProcesses + kLineBreak + kLineBreak + "If you proceed, then all editing changes to " + commodity +
         " will be applied in every Scenario and Region in which " + commodity + " occurs." + kLineBreak + kLineBreak +
         "Are you sure that you wish to proceed with this Edit?";
}

// Conflicts with other components are looked for before conflicts among commodities. If the new
// name belongs to a commodity and the new description to another component's item, the description
// is refused first, because its test is second and the name's is third.
std::optional<MasterCommodityRefusal> MasterCommodityRefusalOf(const database::OpenModel& model,
                                                               const std::string& oldName, const std::string& newName,
                                                               const std::string& oldDescription,
                                                               const std::string& newDescription) {
  dao::Database& db = database::DatabaseOf(model);
  const bool nameChanged = newName != oldName;
  const bool descriptionChanged = newDescription != oldDescription;
  const dao::Value name(newName), description(newDescription), commodity(kCommodity);
  // An unchanged name is not tested, since it would find the commodity's own row; the same holds
  // for an unchanged description.
  if (nameChanged)
    if (const auto other = FirstItem(db, "Item = ? AND Component <> ?", {name, commodity}))
      return Refusal("The Name " + newName + " is already being used in region " + other->region + " as a " +
                         basGlob::GetComponentDescription(model, other->component) + " Name.",
                     true);
  if (descriptionChanged)
    if (const auto other = FirstItem(db, "upper(Description) = ? AND Component <> ?",
                                     {dao::Value(modUtilities::UpperCase(newDescription)), commodity}))
      return Refusal("The Description '" + newDescription + "' is already being used in region " + other->region +
                         " as a Description for " + basGlob::GetComponentDescription(model, other->component) + " " +
                         other->item + ".",
                     false);
  const std::string commodities = basGlob::GetComponentDescription(model, kCommodity);
  if (nameChanged)
    if (FirstItem(db, "Item = ? AND Component = ?", {name, commodity}))
      return Refusal("The Name " + newName + " is already being used as a " + commodities + " Name.", true);
  if (descriptionChanged)
    if (const auto other = FirstItem(db, "Description = ? AND Component = ?", {description, commodity}))
      return Refusal("The Description '" + newDescription + "' is already being used as a Description for " +
                         commodities + " " + other->item + ".",
                     false);
  return std::nullopt;
}

bool WriteMasterCommodityEdit(ui::Prompt& prompt, dao::Database& db, const MasterCommodityEdit& edit,
                              const std::function<bool()>& writeUnits) {
  // Pairs each table with the table that defines its parameters and with the flag telling data
  // from results, as the position rename takes them.
  struct Renamed {
    const char* table;
    const char* definitions;
    bool dataTable;
  };
  static constexpr Renamed kRenamed[] = {{"tblTData", "tblParamData", true},
                                         {"tblTIDData", "tblParamData", true},
                                         {"tblTResults", "tblParamResults", false},
                                         {"tblTIDResults", "tblParamResults", false}};
  try {
    // Declared inside the try block, so the guard is already destroyed when the handler returns
    // false, and a failure at any step undoes the whole edit.
    dao::TransactionGuard savepoint(db);
    EditMasterCommodityInAllRegions(prompt, db, edit);
    // The unit changes run when tblITEMS already has the new name. A false result means the
    // warning has been given, so Shown is thrown without another.
    if (!writeUnits()) throw Shown();
    // The remaining tables are touched only by a change of name; a new description, flags or
    // comment is complete by now.
    if (edit.newName != edit.oldName) {
      // Read once and used for both the table and the case renames, so they cover the same
      // regions.
      const std::vector<std::string> regions = CommodityRegions(db, edit.newName);
      for (const Renamed& t : kRenamed)
        RenameTandTIDDataAndResultsMasterCommodityItemsTIMESRegIndependent(
            prompt, db, t.table, t.definitions, t.dataTable, regions, edit.oldName, edit.newName);
      Step(prompt, "frmAddItem::RenameMasterCommodityInCasesItems", core::ContactNote::None, [&] {
        for (const std::string& region : regions)
          modDatabase::RenameCaseItemRows(db, region, edit.oldName, edit.newName);
      });
      Step(prompt, "frmAddItem::RenameMasterCommodityInTradeProcessAttributes", core::ContactNote::None, [&] {
        // Matched by the old name alone, so the attributes follow in every region at once.
        db.Execute("UPDATE tblTradeProcessAttributes SET MasterCommodity = ? WHERE MasterCommodity = ?",
                   {dao::Value(edit.newName), dao::Value(edit.oldName)});
      });
    }
    // The commit is a step too: if it fails, the user is warned and the result is false, as for
    // any earlier step.
    Step(prompt, "frmAddItem::FinishMasterCommodityEdit", core::ContactNote::None, [&] { savepoint.Commit(); });
    return true;
  } catch (const Shown&) {
    return false;
  }
}

}  // namespace itemdialog
