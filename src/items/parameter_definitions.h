#pragma once
// The properties of a parameter definition as the parameter-properties dialog shows them, read from
// and written back to the tab's list of definition rows.

#include <cstdint>
#include <optional>
#include <string>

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

  bool operator==(const ParamProperties&) const = default;
};

// The properties of the recordset's current definition row (Parameter read as Item); the default
// option code only on a data tab.
ParamProperties ReadParamProperties(const dao::Recordset& definition, bool dataTab);

// Writes description, decimals, default, (on a data tab) default option code and compulsory flag
// into the recordset's row whose Item is `parameter`; the name and TID stay. False without such a row.
bool WriteParamProperties(dao::Recordset& definitions, const std::string& parameter, const ParamProperties& properties,
                          bool dataTab);

}  // namespace items
