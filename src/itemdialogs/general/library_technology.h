#pragma once
// A library technology in the general item dialog: its parent in the technology library, the
// input and output instances of its parameter map that the dialog's grid lists in pairs of rows
// (library, then local), the local commodities a parameter accepts, and the map and data rows OK
// writes. Values are always bound; a technology is Item1, a commodity Item2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace itemdialog {

// The LibraryTechnology of the technology's tblMapLibraryTechnologyToDatabase row in the scenario
// and region; "" when it has none.
std::string GetLibraryTechnology(dao::Database& db, const std::string& scenario, const std::string& technology,
                                 const std::string& region);

// One input or output instance of the technology's parameter map.
struct IOInstance {
  std::string parameter;
  std::string operation;
  std::string libraryCommodity;  // Item2Library
  std::string commodity;         // Item2, the local commodity
  std::string item3;
  std::string item4;
  bool timeIndependent = false;
  // One value per period column of the open database (a time-independent instance: its value
  // first); Null where there is none.
  std::vector<dao::Value> libraryValues;
  std::vector<dao::Value> localValues;
};

// The instances of the technology's map rows in the scenario and region whose parameter is an
// input or output parameter, by input flag, parameter and library commodity. The library values
// are read only when `linked`, from the parent's BASE rows of the library's region; the model's
// periods that the library lacks stay Null.
struct IOInstanceSource {
  std::string scenario;
  std::string technology;
  std::string region;
  std::string libraryTechnology;
  bool linked = false;
  std::string libraryRegion;
};
// The values are those of the model's periods.
std::vector<IOInstance> ReadIOInstances(const database::OpenModel& model, const IOInstanceSource& source);

// The items of the component in the region, declared in the scenario or in BASE, with their set
// flags, by name; its parameters: the component, the region, the scenario.
std::string BuildRegionItemsOfComponentSQL();
// The combo list of a local commodity cell: `first`, then each item of the region that belongs to
// a set the parameter's second index requires and to none it excludes, one entry per qualifying
// row; each entry followed by a TAB.
std::string GetCommodityComboList(dao::Database& db, const std::string& parameter, const std::string& first,
                                  const std::string& region, const std::string& scenario);

// True when the counts differ or any text differs from the one at the same place.
bool CollectionsDiffer(const std::vector<std::string>& a, const std::vector<std::string>& b);

// A local row of the grid as OK writes it.
struct LocalChoice {
  std::string parameter;
  std::string scenario;
  std::string region;
  std::string technology;
  std::string libraryCommodity;
  std::string commodity;
};

// The first parameter (in row order; rows of one parameter stand together) for which a commodity
// is chosen twice: its index among the local rows of the first repeat and the box's text.
struct DuplicateCommodities {
  size_t firstDuplicate = 0;
  std::string parameter;
  std::string text;
};
std::optional<DuplicateCommodities> FindDuplicateCommodities(const std::vector<LocalChoice>& rows);

// The map rows of a copied or moved library technology: its row of tblMapLibraryTechnologyToDatabase
// and copies of the origin's parameter map rows under the new technology, scenario and region.
// Each statement is a savepoint of its own; one that fails (a row there already) is passed over.
void AddMapLibraryTechnologyRow(dao::Database& db, const std::string& libraryTechnology, const std::string& scenario,
                                const std::string& technology, const std::string& region);
struct MapOrigin {
  std::string item;
  std::string region;
  std::string scenario;
};
void AddMapLibraryTechnologyParameterRows(const database::OpenModel& model, const std::string& libraryTechnology,
                                          const std::string& scenario, const std::string& technology,
                                          const std::string& region, const MapOrigin& origin);

// Every local row's commodity into the map rows of its parameter and library commodity (whatever
// their third and fourth index); an update that would duplicate a map row leaves it as it is.
void UpdateMapFromVasIOCommodities(dao::Database& db, const std::vector<LocalChoice>& rows);

// Edit (the other family): the technology's data rows in the scenario take the commodities chosen,
// through the work scenario; `initial` holds the commodities of the local rows as the grid was
// filled. An instance that cannot be rewritten is told and keeps its commodity; a rewrite that
// cannot end is undone whole and told. False when nothing was rewritten because of an error of the
// rewrite as a whole (a logic error, a work scenario that holds rows, a failed move back).
bool UpdateFromVasIOCommoditiesForLibraryTechnology(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                                    const std::string& technology, const std::string& region,
                                                    const std::vector<LocalChoice>& rows,
                                                    const std::vector<std::string>& initial);

// The other family: a commodity renamed in Edit follows in the map rows of every scenario of the
// region. Errors reach the caller.
void RenameInMapLibraryTechnologyParametersToDatabase(dao::Database& db, const std::string& oldName,
                                                      const std::string& newName, const std::string& region);

// The question OK asks before a library technology is written as a local one.
struct LocalTechnologyQuestion {
  std::string title;
  std::string text;
};
// `declaredElsewhere`: Edit, the item has set rows in another scenario; `sameName`: Copy under the
// origin's name.
LocalTechnologyQuestion ConfirmLocalTechnologyQuestion(std::int32_t mode, bool declaredElsewhere, bool sameName);

}  // namespace itemdialog
