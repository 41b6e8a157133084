#pragma once
// The checks an item record passes before the item writer stores it: the one-line item
// declaration of the new layout, and the "Sets:" and "Units:" records of the old layout's item
// groups (a "Sets:" record also carries the sets of a region). Each check logs every problem it
// finds against the record, adds one bad record per problem and raises its error flag; the writer
// then skips the whole group. None writes to the database; lookups are the run's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_record.h"
#include "exchange/import_run.h"

namespace exchange {

// One unit of an item: its unit component ("COMM", "TACT", "TCAP", "USRCON") and unit ID.
struct ItemUnit {
  std::string UnitComponent;
  std::string UnitId;

  bool operator==(const ItemUnit&) const = default;
};

// The units a record gives an item, at most three, made fresh for every record.
struct ItemUnits {
  static constexpr int kMaxUnits = 3;
  std::vector<ItemUnit> List;

  int Count() const { return static_cast<int>(List.size()); }
  bool Has(std::string_view unitComponent) const;
};

// The checked values of one item group (a one-line declaration, or an old-layout group), as the
// item writer takes them.
struct ItemDeclaration {
  bool ItemError = false;
  bool SetsError = false;
  bool UnitsError = false;
  std::string Component;  // "U" read as "5"
  std::string Region;
  std::string Item;
  std::string Description;
  std::int32_t GroupFlags = 0;
  ItemUnits Units;
  std::string Comment;  // "{/n}" read as a line break, "{/t}" as a TAB
  long CommentLineCount = 0;  // lines the comment was read from; 0 for a one-line declaration
  bool LibraryTechnology = false;
};

// The unit components a declaration's units field fills, in order, for the item's component.
std::vector<std::string> DeclarationUnitComponents(std::string_view component);

}  // namespace exchange

namespace ListUtils {

// The declaration (fields: "", component, item, description, unit IDs, set names, comment) of an
// item of `region`. An empty unit ID leaves its unit component without a unit; more unit IDs than
// the component has unit components are refused. An unexpected failure (a set list of more than 30
// names, a database error) reaches the caller, which logs it against the record and writes nothing.
exchange::ItemDeclaration CheckItemDeclarationRecord(exchange::ImportRun& run, std::string_view region,
                                                     const exchange::ImportRecord& record);

// A "Sets:" record (set names from field 2 on) of an item, or of a region in region mode (component
// "@"): "ZOR_TS" is read as "ALL_TS". `groupFlags` is left as it was when the record has no set
// field. Unexpected failures are logged here.
void CheckSetsRecord(exchange::ImportRun& run, bool& setsError, std::int32_t& groupFlags, std::string_view component,
                     std::string_view region, std::string_view item, const exchange::ImportRecord& record,
                     bool regionMode);

// A "Units:" record: "Units:" and up to three pairs of a unit component with its "=" and a unit ID.
// A record of the wrong shape is refused, silently for component G. Unexpected failures are logged
// here.
void CheckUnitsRecord(exchange::ImportRun& run, bool& unitsError, exchange::ItemUnits& units,
                      std::string_view component, const exchange::ImportRecord& record);

// True when the item of this component gets the tree conversion of its set list.
bool UsesSetTree(std::string_view component, std::string_view item);

}  // namespace ListUtils
