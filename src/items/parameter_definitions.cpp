#include "items/parameter_definitions.h"

namespace items {

namespace {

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

bool WriteOperatorParameterDefinition(dao::Database& db, const std::string& table, const std::string& oldName,
                                      const OperatorParamProperties& properties) {
  return db.Execute("UPDATE " + table +
                        " SET Parameter = ?, Description = ?, Decimals = ?, [Default] = ?, IEOptCodeDefault = ?, "
                        "TID = ?, Compulsory = ? WHERE Parameter = ?",
                    {dao::Value(properties.ShortName), dao::Value(properties.Description),
                     dao::Value(properties.DecimalPlaces), DefaultOf(properties.DefaultValue),
                     dao::Value(properties.IEOptcodeDefault), dao::Value(properties.TID),
                     dao::Value(properties.Compulsory), dao::Value(oldName)}) > 0;
}

bool WriteOperatorParameterMapping(dao::Database& db, const std::string& oldName,
                                   const OperatorParamProperties& properties) {
  for (const std::string& name : {oldName, properties.ShortName}) {
    const long long changed = db.Execute(
        "UPDATE tblMapOperatorParamsToTIMESParams SET OperatorParameter = ?, Parameter = ?, OperatorType = ?, TID = ?, "
        "Component = 'T', TechFilter = ? WHERE OperatorParameter = ?",
        {dao::Value(properties.ShortName), dao::Value(properties.MarkalParameter), dao::Value(properties.OperatorType),
         dao::Value(properties.TID), dao::Value(properties.TechFilter), dao::Value(name)});
    if (changed > 0) return true;
  }
  return false;
}

void RenameParameterDataRows(dao::Database& db, const std::string& oldName, const std::string& newName) {
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    db.Execute(std::string("UPDATE ") + table + " SET Parameter = ? WHERE Parameter = ?",
               {dao::Value(newName), dao::Value(oldName)});
}

}  // namespace items
