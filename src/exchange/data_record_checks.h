#pragma once
// The checks a data or trade record passes before a data writer stores it: the regions of a trade
// record must be selected, the parameter must be a data parameter of the writer's kind, a global
// parameter belongs to _GLOBAL alone, and each item position must hold an item of the right
// region and component (with strong checking, also of the right sets). Every check gives a
// message, empty when the record passed; none writes to the database. Items and set rows are found
// by Seek on the run's table recordsets, so rows written earlier in the run are seen.

#include <array>
#include <string>
#include <string_view>

#include "exchange/import_record.h"
#include "exchange/import_run.h"
#include "exchange/parameter_definitions.h"

namespace exchange {

// The regions of the row a record makes: Region2 is "-" for a data record. A trade record names
// its regions itself and must stay within the run's selected regions.
struct DataRecordRegions {
  std::string Region;
  std::string Region2 = "-";
  bool Trade = false;
};

// Where the fields of a data record stand in its layout (the parameter, the library operator when
// the records carry one, and item n at FieldBase + n + 1).
struct DataRecordLayout {
  int ParameterField = 1;
  int LibraryOperatorField = 0;  // 0: the record has none
  int FieldBase = 0;

  int ItemField(int position) const { return FieldBase + position + 1; }
};

DataRecordLayout DataRecordLayoutFor(int format, bool libraryOperatorInfo, bool trade);

// True when the record may go on: a data record, or a trade record whose Region is selected and
// whose Region2 is "-" or selected. A record that may not is logged as skipped (not counted).
bool TradeRegionsSelected(ImportRun& run, const ImportRecord& record, const DataRecordRegions& regions);

}  // namespace exchange

namespace ListUtils {

// The stand-alone lookup of the workbook import: True, with the stored name and kind, when the
// parameter is defined; else the message "'<parameter>' is not a valid TS or TID Data Parameter.".
bool LookupDataParameter(const exchange::ImportRun& run, std::string_view parameter, std::string& storedName,
                         bool& isTID, std::string& message);

// The definition of a data parameter of the writer's kind (isTID), or the message that refuses it.
std::string CheckDataParameter(const exchange::ImportRun& run, std::string_view parameter, bool isTID,
                               const exchange::ParameterDefinition*& definition);

// A global parameter goes only into _GLOBAL, a local one never; no check in a database whose
// tblPARAMDATA lacks IsGlobalParam.
std::string CheckGlobalParameterRegion(const exchange::ImportRun& run, std::string_view region,
                                       const exchange::ParameterDefinition& definition);

// Checks the six item positions and collects the message of every failing one, in position order,
// each ending with a blank. `items` receives the value of each position that passed: "-" for an
// unused position, "_" for a placeholder one, else the record's field, to which a process in a
// commodity-group or constraint position gets its suffix ("-G", "-U") in the record too; the
// suffixed item must be one the region holds, of the position's component.
std::string CheckItemPositions(exchange::ImportRun& run, const exchange::DataRecordRegions& regions,
                               exchange::ImportRecord& record, const exchange::ParameterDefinition& definition,
                               int fieldBase, std::array<std::string, 6>& items);

// The set memberships of the item in position 1 to 6, from its memberships row in BASE; for another
// target, else in the target scenario, else in the first other scenario (in name order) that has one.
std::string CheckItemSetMemberships(exchange::ImportRun& run, const exchange::ImportRecord& record, int fieldBase,
                                    std::string_view itemRegion, const exchange::ParameterDefinition& definition,
                                    int position);

// A commodity group position takes commodities too; any other component must be equal.
bool ComponentMatches(std::string_view itemComponent, std::string_view requiredComponent);
// A process in a commodity-group position takes "-G", in a constraint position "-U".
bool GetProcessItemSuffix(std::string_view itemComponent, std::string_view requiredComponent, std::string& suffix);

}  // namespace ListUtils
