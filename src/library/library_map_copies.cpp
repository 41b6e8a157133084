/*
 * Copies a region's library map rows from one database to another under the target's scenario and
 * region. Each copy reads its source rows into memory, then works through them one at a time.
 * Technology rows are only added where absent, while parameter rows are added where absent and
 * then updated. MapCopies hands both to the region data transfer as a pair of callbacks.
 */
#include "library/library_map_copies.h"

#include <string>
#include <vector>

#include "core/table_definitions.h"
#include "library/child_items.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "regions/region_transfer.h"

namespace modLibraryUtils {

namespace {

constexpr const char* kTechnologyMap = "tblMapLibraryTechnologyToDatabase";
constexpr const char* kParameterMap = "tblMapLibraryTechnologyParametersToDatabase";

// The rows of the source's map table in the scenario and region, each as its named values.
std::vector<std::vector<dao::Value>> SourceRows(dao::Database& source, const std::string& table,
                                                const std::vector<std::string>& fields,
                                                std::string_view scenario, std::string_view region) {
  // The position of a value in a row is the position of its name in `fields`; both callers rely on
  // that when they bind.
  std::string list;
  for (const std::string& field : fields) list += (list.empty() ? "" : ", ") + dao::QuoteIdent(field);
  dao::Reader reader = source.OpenReader("SELECT " + list + " FROM " + table + " WHERE ScenarioName = ? AND Region = ?",
                                         {std::string(scenario), std::string(region)});
  std::vector<std::vector<dao::Value>> rows;
  while (reader.Next()) {
    std::vector<dao::Value> row;
    for (size_t i = 0; i < fields.size(); ++i) row.push_back(reader.Get(static_cast<int>(i)));
    // Rows are held in memory so that the reader is closed before the caller writes to the target.
    rows.push_back(std::move(row));
  }
  return rows;
}

// The year columns of the target's table that the source's has too, in the target's order.
std::vector<std::string> SharedPeriodColumns(dao::Database& source, dao::Database& target, const std::string& table) {
  // A period found in only one of the two tables is left out, since the copy could either not read
  // it or not write it.
  std::vector<std::string> columns;
  for (const dao::FieldDef& field : target.GetTableDef(table).fields)
    if (core::IsYearColumn(field.name) && source.FieldExists(table, field.name)) columns.push_back(field.name);
  return columns;
}

}  // namespace

// The NOT EXISTS tests the same four values that would be inserted, so running the copy twice adds
// nothing the second time.
void CopyMapLibraryTechnologyRows(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                  std::string_view sourceRegion, std::string_view targetScenario,
                                  std::string_view targetRegion) {
  for (const std::vector<dao::Value>& row :
       SourceRows(source, kTechnologyMap, {"LibraryTechnology", "Technology"}, sourceScenario, sourceRegion))
    target.Execute(std::string("INSERT INTO ") + kTechnologyMap +
                       " (LibraryTechnology, ScenarioName, Region, Technology) SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS "
                       "(SELECT 1 FROM " + kTechnologyMap +
                       " WHERE LibraryTechnology = ?1 AND ScenarioName = ?2 AND Region = ?3 AND Technology = ?4)",
                   {row[0], std::string(targetScenario), std::string(targetRegion), row[1]});
}

void CopyMapLibraryTechnologyParameterRows(dao::Database& source, dao::Database& target,
                                           std::string_view sourceScenario, std::string_view sourceRegion,
                                           std::string_view targetScenario, std::string_view targetRegion) {
  const std::vector<std::string> periods = SharedPeriodColumns(source, target, kParameterMap);
  // The order fixes the parameter numbers: the first nine fields become ?1 to ?9, Library and
  // Operation ?12 and ?13, and the periods start at ?14. The third shared period is therefore ?16.
  std::vector<std::string> fields = {"Parameter", "Item1Library", "Item2Library", "Item3Library", "Item4Library",
                                     "Item1",     "Item2",        "Item3",        "Item4",        "Library",
                                     "Operation"};
  fields.insert(fields.end(), periods.begin(), periods.end());
  const std::string scenario(targetScenario), region(targetRegion);
  // The key: Parameter, Item1Library, Item2Library, Item4Library, ScenarioName, Region, Item1, Item2, Item4.
  const std::string key =
      " WHERE Parameter = ?1 AND Item1Library = ?2 AND Item2Library = ?3 AND Item4Library = ?5 AND ScenarioName = ?10 "
      "AND Region = ?11 AND Item1 = ?6 AND Item2 = ?7 AND Item4 = ?9";
  // Item3Library and Item3 are in neither the key nor this list, so a row already present keeps
  // its own.
  std::string set = "Library = ?12, Operation = ?13";
  for (size_t i = 0; i < periods.size(); ++i)
    set += ", " + dao::QuoteIdent(periods[i]) + " = ?" + std::to_string(14 + i);
  for (const std::vector<dao::Value>& row : SourceRows(source, kParameterMap, fields, sourceScenario, sourceRegion)) {
    // Bound in the order: the nine items and the parameter, the target's scenario and region, the rest.
    dao::Params params(row.begin(), row.begin() + 9);
    params.push_back(scenario);
    params.push_back(region);
    params.insert(params.end(), row.begin() + 9, row.end());
    // The insert names nothing above ?11, so it is given the first eleven values alone. Library,
    // Operation and the periods of a new row are filled by the update that follows, which must
    // therefore come second.
    target.Execute(std::string("INSERT INTO ") + kParameterMap +
                       " (Parameter, Item1Library, Item2Library, Item3Library, Item4Library, Item1, Item2, Item3, "
                       "Item4, ScenarioName, Region) SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11 WHERE NOT "
                       "EXISTS (SELECT 1 FROM " + kParameterMap + key + ")",
                   dao::Params(params.begin(), params.begin() + 11));
    target.Execute(std::string("UPDATE ") + kParameterMap + " SET " + set + key, params);
  }
}

// The first callback copies the notes before the technology rows, so an error in the notes leaves
// the technology rows uncopied.
regions::LibraryMapCopies MapCopies() {
  return {
      [](dao::Database& source, dao::Database& target, std::string_view sourceScenario, std::string_view sourceRegion,
         std::string_view targetScenario, std::string_view targetRegion) {
        library::CopyLibraryChildNotes(source, target, sourceScenario, sourceRegion, targetScenario, targetRegion);
        CopyMapLibraryTechnologyRows(source, target, sourceScenario, sourceRegion, targetScenario, targetRegion);
      },
      CopyMapLibraryTechnologyParameterRows};
}

}  // namespace modLibraryUtils
