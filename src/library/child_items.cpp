#include "library/child_items.h"

#include "core/table_definitions.h"
#include "library/facility_tables.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"

namespace library {

namespace {

constexpr const char* kLibraryRegion = "_LIBRARY";

}  // namespace

void NoteCopiesFromLibraryRegion(dao::Database& db, const std::string& originRegion,
                                 const std::vector<std::string>& items, const std::string& destinationRegion) {
  if (!dao::EqualsNoCase(originRegion, kLibraryRegion) || dao::EqualsNoCase(destinationRegion, kLibraryRegion) ||
      items.empty())
    return;
  core::CreateTableIfMissing(db, LibraryChildItemsDef(static_cast<int>(db.FieldSize("tblITEMS", "Item"))));
  dao::Params params{dao::Value(destinationRegion), dao::Value(kLibraryRegion)};
  const std::string list = dao::BindInList(items, params);
  db.Execute(std::string("INSERT OR IGNORE INTO ") + kLibraryChildItems +
                 " (Region, Item) SELECT Copy.Region, Copy.Item FROM tblITEMS AS Copy INNER JOIN tblITEMS AS Origin "
                 "ON (Copy.Item = Origin.Item) WHERE (Copy.Region = ?) AND (Origin.Region = ?) AND (Copy.Item IN (" +
                 list + "))",
             params);
}

std::string IsLibraryChild(dao::Database& db, const std::string& child) {
  std::string copied;
  if (db.TableExists(kLibraryChildItems))
    copied = std::string(" OR EXISTS (SELECT 1 FROM ") + kLibraryChildItems + " AS Copied WHERE (Copied.Region = " +
             child + ".Region) AND (Copied.Item = " + child + ".Item))";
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
  std::string condition = "(1 = 1)";
  for (int other = 1; other <= 6; ++other) {
    if (other == position) continue;
    const std::string item = row + ".Item" + std::to_string(other);
    condition += " AND NOT EXISTS (SELECT 1 FROM tblITEMS AS Named WHERE (Named.Region = '_LIBRARY') AND (Named.Item = " +
                 item + ") AND (Named.Component = tblPARAMDATA.Component" + std::to_string(other) +
                 ") AND NOT EXISTS (SELECT 1 FROM tblITEMS AS Template WHERE (Template.Region = '-') AND "
                 "(Template.Item = Named.Item)) AND EXISTS (SELECT 1 FROM tblITEMS AS Other WHERE (Other.Region = " +
                 region + ") AND (Other.Item = Named.Item) AND NOT " + IsLibraryChild(db, "Other") + "))";
  }
  return "(" + condition + ")";
}

}  // namespace library
