#pragma once
// The mapping of a data dictionary onto the workbench's storage.
//
// A parameter entry takes the tblPARAMDATA row whose GAMSArgs names its symbol and whose constants
// match (among several, the row named like the symbol); its tokens place the indices: R and R2 the
// regions, Y the year (year 0 is the interpolation code), 1 .. 6 the items, CUR the currency
// (checked against the money unit, not stored), IO the direction (checked against the process
// topology, not stored), U:<comp>@<p> the unit of the item at position p. A row with a second
// region goes to a trade section; a symbol without a region belongs to the region _GLOBAL. Sets
// named by a GAMSArgs of tblPARAMDATA (TOP, PRC_ACTUNT, ...) become rows of value 1; sets named by
// a GAMSArgs of tblGROUPS give their member that set (in its region when the template has R), and
// COM_TMAP the commodity type whose set is COM_<type>.
//
// Only the converted file's own entries are written and accounted for. Context files (the RUN
// file's sets, or the model's base file when a scenario file is converted) add what they define:
// regions, items, sets, descriptions, units, time slices, years and the topology.

#include "ddimport/conversion.h"
#include "ddimport/definitions.h"
#include "newdb/dd_reader.h"

namespace ddimport {

struct MappingOptions {
  // Sparse: the time-series years are the data years (DATAYEAR); dense: the milestone years.
  bool sparse = true;
  // The context's parameter values fill the years (and the interpolation code) that the file's own
  // time-series entries leave empty, for a file imported into the same scenario as its context.
  bool mergeValues = false;
  // A file merged into its context's scenario declares the context's items it names too, for a
  // context that holds files not imported into that scenario (the scenario files of a model folder).
  bool declareContextItems = false;
  // The file and its context are the whole model: an entry naming a process or commodity that no
  // file declares is not held (GAMS drops it); otherwise the database may hold the item already.
  bool wholeModel = false;
  // The part of the context whose values fill the years (the files of the same scenario); the
  // whole context when not given.
  const newdb::dd::Data* valuesFrom = nullptr;
};

Conversion Convert(const newdb::dd::Data& own, const newdb::dd::Data& context, const Definitions& definitions,
                   const MappingOptions& options);

}  // namespace ddimport
