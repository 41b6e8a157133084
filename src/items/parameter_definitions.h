#pragma once
// The properties of a parameter definition as the parameter dialogs show them, and the rows the
// Edit command writes back: the definition row of an ordinary parameter, and for an operator
// parameter its definition, its mapping row and, on a rename, its data rows.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace items {

struct ParamProperties {
  std::string ShortName;
  std::string Description;
  std::int16_t DecimalPlaces = 0;
  std::optional<double> DefaultValue;  // nullopt: no default
  std::string IEOptcodeDefault;         // empty: none
  bool Compulsory = false;
  bool TID = false;
};

struct OperatorParamProperties : ParamProperties {
  std::string FormCaption;
  std::string LabelTitle;
  std::string OperatorType;  // "+", "×" or "O"
  std::string MarkalParameter;
  std::string TechFilter;
};

// The properties of the recordset's current definition row (Parameter read as Item); the default
// option code only on a data tab.
ParamProperties ReadParamProperties(const dao::Recordset& definition, bool dataTab);

// Writes description, decimals, default, (on a data tab) default option code and compulsory flag
// into the recordset's row whose Item is `parameter`; the name and TID stay. False without such a row.
bool WriteParamProperties(dao::Recordset& definitions, const std::string& parameter, const ParamProperties& properties,
                          bool dataTab);

// The operator parameter's definition in `table` (tblParamOperatorParams or tblParamData) takes the
// dialog's name and properties. False when the table has no row of the old name.
bool WriteOperatorParameterDefinition(dao::Database& db, const std::string& table, const std::string& oldName,
                                      const OperatorParamProperties& properties);

// The mapping row of the operator parameter takes the dialog's name, TIMES parameter, operator, TID
// and technology filter. The row is looked up under the old name, else under the new one (a rename
// of the definition carries the mapping row with it). False when there is none.
bool WriteOperatorParameterMapping(dao::Database& db, const std::string& oldName,
                                   const OperatorParamProperties& properties);

// The time-series and time-independent data rows of the parameter take the new name; their
// comments follow.
void RenameParameterDataRows(dao::Database& db, const std::string& oldName, const std::string& newName);

}  // namespace items
