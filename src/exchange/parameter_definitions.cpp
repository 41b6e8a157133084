/*
 * Copies tblPARAMDATA into a map in one pass, so later look-ups do not touch the database. Filling
 * and look-up both put the name through dao::FoldedKey; changing the folding in one place alone
 * would stop names from matching.
 */
#include "exchange/parameter_definitions.h"

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace exchange {

ParameterDefinitions ParameterDefinitions::Read(dao::Database& db) {
  ParameterDefinitions definitions;
  auto row = db.OpenReader("SELECT * FROM tblPARAMDATA");
  const int globalField = row.FieldIndex("IsGlobalParam");
  const int defaultField = row.FieldIndex("IEOptCodeDefault");
  const int inOutField = row.FieldIndex("INOUT");
  definitions.hasGlobalParamField_ = globalField >= 0;
  while (row.Next()) {
    ParameterDefinition d;
    d.Parameter = row.Get("Parameter").TextOr();
    d.TID = row.Get("TID").BoolOr();
    // A missing column has a negative index, and the field then keeps its default.
    if (globalField >= 0) d.IsGlobalParam = row.Get(globalField).BoolOr();
    if (defaultField >= 0) d.IEOptCodeDefault = row.Get(defaultField).TextOr();
    if (inOutField >= 0) d.InOut = row.Get(inOutField).TextOr();
    // Entry p reads the columns numbered p + 1: p = 0 takes Component1, Component1RegionNum,
    // GroupFlags1 and GroupFlagsExcl1.
    for (size_t p = 0; p < 6; ++p) {
      const std::string n = std::to_string(p + 1);
      d.Components[p] = row.Get("Component" + n).TextOr();
      d.RegionNumbers[p] = row.Get("Component" + n + "RegionNum").LongOr();
      d.GroupFlags[p] = static_cast<std::int32_t>(row.Get("GroupFlags" + n).LongOr());
      d.GroupFlagsExcl[p] = static_cast<std::int32_t>(row.Get("GroupFlagsExcl" + n).LongOr());
    }
    // If two names fold to the same key, the first row read stays.
    definitions.byFoldedName_.emplace(dao::FoldedKey(d.Parameter), std::move(d));
  }
  return definitions;
}

const ParameterDefinition* ParameterDefinitions::Find(std::string_view parameter) const {
  const auto found = byFoldedName_.find(dao::FoldedKey(parameter));
  // The pointer leads into the map, so it must not outlive this object.
  return found == byFoldedName_.end() ? nullptr : &found->second;
}

}  // namespace exchange
