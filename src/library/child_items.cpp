/*
 * Keeps notes of which local items were copied from the library region and builds the SQL
 * conditions that decide which items count as library children. The note functions write Region
 * and Item pairs to one table, made only when a note may be needed; the condition builders include
 * that table when it exists. A note is taken from the item's row in tblITEMS, so the items must be
 * written there before they are noted.
 */
#include "library/child_items.h"

#include "core/table_definitions.h"
#include "library/facility_tables.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace library {

namespace {

constexpr const char* kLibraryRegion = "_LIBRARY";

void CreateNotesTableIfMissing(dao::Database& db) {
  // The note's Item column takes the width of tblITEMS.Item, so that it holds the item names of
  // this database.
  core::CreateTableIfMissing(db, LibraryChildItemsDef(static_cast<int>(db.FieldSize("tblITEMS", "Item"))));
}

// Notes the item of the region, when the region holds it.
void NoteItem(dao::Database& db, std::string_view region, const dao::Value& item) {
  // Selecting from tblITEMS writes nothing when the region lacks the item, and OR IGNORE lets an
  // item that is already noted pass without an error.
  db.Execute(std::string("INSERT OR IGNORE INTO ") + kLibraryChildItems +
                 " (Region, Item) SELECT Region, Item FROM tblITEMS WHERE (Region = ?) AND (Item = ?)",
             {dao::Value(region), item});
}

}  // namespace

void NoteCopiesFromLibraryRegion(dao::Database& db, const std::string& originRegion,
                                 const std::vector<std::string>& items, const std::string& destinationRegion) {
  // Returning before the table is made leaves a database without library copies as it was.
  if (!dao::EqualsNoCase(originRegion, kLibraryRegion) || dao::EqualsNoCase(destinationRegion, kLibraryRegion) ||
      items.empty())
    return;
  CreateNotesTableIfMissing(db);
  // The order of the values must follow the question marks: destination region, library region,
  // then the names that BindInList adds.
  dao::Params params{dao::Value(destinationRegion), dao::Value(kLibraryRegion)};
  const std::string list = dao::BindInList(items, params);
  db.Execute(std::string("INSERT OR IGNORE INTO ") + kLibraryChildItems +
                 " (Region, Item) SELECT Copy.Region, Copy.Item FROM tblITEMS AS Copy INNER JOIN tblITEMS AS Origin "
                 "ON (Copy.Item = Origin.Item) WHERE (Copy.Region = ?) AND (Origin.Region = ?) AND (Copy.Item IN (" +
                 list + "))",
             params);
}

// The target scenario is unnamed because notes are held by region and item only. Source and target
// may be different databases, so the notes are read from one and written to the other item by
// item.
void CopyLibraryChildNotes(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                           std::string_view sourceRegion, std::string_view, std::string_view targetRegion) {
  if (!source.TableExists(kLibraryChildItems) || dao::EqualsNoCase(targetRegion, kLibraryRegion)) return;
  dao::Reader notes = source.OpenReader(std::string("SELECT Notes.Item FROM ") + kLibraryChildItems +
                                            " AS Notes INNER JOIN tblSETS ON (Notes.Region = tblSETS.Region) AND "
                                            "(Notes.Item = tblSETS.Item) WHERE (tblSETS.ScenarioName = ?) AND "
                                            "(Notes.Region = ?)",
                                        {dao::Value(sourceScenario), dao::Value(sourceRegion)});
  bool tableMade = false;
  while (notes.Next()) {
    // Made at the first note, so a source region without notes leaves the target without the
    // table.
    if (!tableMade) CreateNotesTableIfMissing(target);
    tableMade = true;
    NoteItem(target, targetRegion, notes.Get(0));
  }
}

void CarryLibraryChildNote(dao::Database& db, const std::string& originRegion, const std::string& originItem,
                           const std::string& region, const std::string& item) {
  if (!db.TableExists(kLibraryChildItems) || dao::EqualsNoCase(region, kLibraryRegion)) return;
  const dao::Value noted =
      db.Scalar(std::string("SELECT COUNT(*) FROM ") + kLibraryChildItems + " WHERE (Region = ?) AND (Item = ?)",
                {dao::Value(originRegion), dao::Value(originItem)});
  // The new item must already stand in tblITEMS, or NoteItem finds nothing to note. The origin's
  // note is left in place.
  if (noted.ToLong() > 0) NoteItem(db, region, dao::Value(item));
}

std::string IsLibraryChild(dao::Database& db, const std::string& child) {
  std::string copied;
  // Naming a missing table would make the whole statement fail, so without the notes only the
  // IsLibraryTechnology flag can mark a child.
  if (db.TableExists(kLibraryChildItems))
    copied = std::string(" OR EXISTS (SELECT 1 FROM ") + kLibraryChildItems + " AS Copied WHERE (Copied.Region = " +
             child + ".Region) AND (Copied.Item = " + child + ".Item))";
  // The alias must not be "Copied" or "Template": inside the subqueries these names would hide the
  // caller's row.
  return "((" + child + ".Region NOT IN ('_LIBRARY', '_GLOBAL', '-')) AND ((" + child +
         ".IsLibraryTechnology <> 0)" + copied +
         ") AND NOT EXISTS (SELECT 1 FROM tblITEMS AS Template WHERE (Template.Region = '-') AND (Template.Item = " +
         child + ".Item)))";
}

std::string IsLibraryChildOf(dao::Database& db, const std::string& child, const std::string& parent) {
  return "((" + child + ".Item = " + parent + ".Item) AND (" + child + ".Component = " + parent + ".Component) AND " +
         IsLibraryChild(db, child) + ")";
}

std::string OtherItemsFollowTheLibrary(dao::Database& db, int position, const std::string& row,
                                       const std::string& region) {
  // A condition that is always true, so that each position can be added with a leading " AND".
  std::string condition = "(1 = 1)";
  for (int other = 1; other <= 6; ++other) {
    if (other == position) continue;
    const std::string item = row + ".Item" + std::to_string(other);
    // Suppose Item2 names ELC, an item of _LIBRARY with the component the parameter has there. The
    // row is refused when the region holds ELC as an item that is no child; it passes when the
    // region lacks ELC, holds it as a child, or when ELC is also an item of region "-". The alias
    // `row` must differ from Named, Template and Other.
    condition += " AND NOT EXISTS (SELECT 1 FROM tblITEMS AS Named WHERE (Named.Region = '_LIBRARY') AND (Named.Item = " +
                 item + ") AND (Named.Component = tblPARAMDATA.Component" + std::to_string(other) +
                 ") AND NOT EXISTS (SELECT 1 FROM tblITEMS AS Template WHERE (Template.Region = '-') AND "
                 "(Template.Item = Named.Item)) AND EXISTS (SELECT 1 FROM tblITEMS AS Other WHERE (Other.Region = " +
                 region + ") AND (Other.Item = Named.Item) AND NOT " + IsLibraryChild(db, "Other") + "))";
  }
  return "(" + condition + ")";
}

}  // namespace library
