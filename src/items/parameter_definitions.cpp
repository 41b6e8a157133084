/*
 * Moves a parameter's properties between its definition row and a ParamProperties value. Reading
 * takes the row the recordset already stands on, while writing finds the row by its Item and edits
 * it in place. Both touch the default option code only when dataTab is set.
 */
#include "items/parameter_definitions.h"

namespace items {

namespace {

// An unset default is stored as Null rather than 0, so ReadParamProperties gets nullopt back from
// it and a real default of 0 stays distinct.
dao::Value DefaultOf(const std::optional<double>& value) { return value ? dao::Value(*value) : dao::Value::Null(); }

}  // namespace

ParamProperties ReadParamProperties(const dao::Recordset& definition, bool dataTab) {
  ParamProperties properties;
  properties.ShortName = definition.Get("Item").TextOr();
  properties.Description = definition.Get("Description").TextOr();
  properties.DecimalPlaces = static_cast<std::int16_t>(definition.Get("Decimals").ToLong());
  const dao::Value defaultValue = definition.Get("Default");
  if (!defaultValue.IsNullOrEmpty()) properties.DefaultValue = defaultValue.ToDouble();
  if (dataTab) properties.IEOptcodeDefault = definition.Get("IEOptCodeDefault").TextOr();
  properties.Compulsory = definition.Get("Compulsory").ToBool();
  properties.TID = definition.Get("TID").ToBool();
  return properties;
}

bool WriteParamProperties(dao::Recordset& definitions, const std::string& parameter, const ParamProperties& properties,
                          bool dataTab) {
  definitions.FindFirst("Item = ?", {dao::Value(parameter)});
  // The match is tested before Edit, so an unknown parameter leaves the rows as they were.
  if (definitions.NoMatch()) return false;
  definitions.Edit();
  definitions.Set("Description", dao::Value(properties.Description));
  definitions.Set("Decimals", dao::Value(properties.DecimalPlaces));
  definitions.Set("Default", DefaultOf(properties.DefaultValue));
  if (dataTab) definitions.Set("IEOptCodeDefault", dao::Value(properties.IEOptcodeDefault));
  definitions.Set("Compulsory", dao::Value(properties.Compulsory));
  definitions.Update();
  return true;
}

}  // namespace items
