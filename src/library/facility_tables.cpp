/*
 * Builds table definitions for the library facilities as plain values, without touching a
 * database. The builders put together name, fields and indexes from two small helpers and the core
 * field makers, and the caller passes in the widths so that the text columns fit the names of the
 * model.
 */
#include "library/facility_tables.h"

#include "core/table_definitions.h"

namespace library {

namespace {

// The index takes the name of its field, so a table can hold one such index per field.
dao::IndexDef IndexOn(const std::string& field, bool unique = false) {
  dao::IndexDef index;
  index.name = field;
  index.fields = {field};
  index.unique = unique;
  return index;
}

dao::FieldDef DoubleField(std::string name) {
  dao::FieldDef field;
  field.name = std::move(name);
  field.type = dao::FieldType::Double;
  return field;
}

}  // namespace

dao::TableDef LibraryItemsTempDef(int itemNameWidth) {
  dao::TableDef table;
  table.name = kLibraryItemsTemp;
  table.fields = {core::TextField("Component", 1, true), core::TextField("Item", itemNameWidth, true),
                  core::LongField("GroupFlags", true), core::TextField("Description", 100, true)};
  table.indexes = {core::PrimaryKeyOn({"Item"}), IndexOn("Component"), IndexOn("GroupFlags")};
  return table;
}

dao::TableDef LibraryChildItemsDef(int itemNameWidth) {
  dao::TableDef table;
  table.name = kLibraryChildItems;
  table.fields = {core::TextField("Region", 10, true), core::TextField("Item", itemNameWidth, true)};
  // Region is part of the key, so the same item can be listed once for each region. The relation
  // below joins on the same pair.
  table.indexes = {core::PrimaryKeyOn({"Region", "Item"})};
  dao::RelationDef items;
  items.name = std::string("tblITEMS") + kLibraryChildItems;
  items.primaryTable = "tblITEMS";
  items.foreignTable = kLibraryChildItems;
  items.primaryFields = {"Region", "Item"};
  items.foreignFields = {"Region", "Item"};
  table.relations = {items};
  return table;
}

dao::TableDef MapOperatorParamsDef(int itemNameWidth) {
  dao::TableDef table;
  table.name = kMapOperatorParams;
  table.fields = {core::TextField("OperatorParameter", 20, true), core::TextField("Parameter", 20, true),
                  core::TextField("OperatorType", 1, true),       core::YesNoField("TID", true),
                  core::TextField("Component", 1, true),          core::TextField("TechFilter", itemNameWidth, true)};
  // The unique index on OperatorParameter is stricter than the two-field key: an operator
  // parameter can stand in one row only, while a Parameter may be shared by several of them.
  table.indexes = {core::PrimaryKeyOn({"OperatorParameter", "Parameter"}),
                   IndexOn("OperatorParameter", true),
                   IndexOn("Parameter"),
                   IndexOn("OperatorType"),
                   IndexOn("Component"),
                   IndexOn("TechFilter")};
  return table;
}

dao::TableDef OperatorParameterDataTempDef(bool timeIndependent, int itemNameWidth, int scenarioNameWidth,
                                           const std::vector<std::string>& periodColumns) {
  dao::TableDef table;
  table.name = timeIndependent ? kOperatorTIDDataTemp : kOperatorTDataTemp;
  table.fields = {core::TextField("Region", 10, true),          core::TextField("ScenarioName", scenarioNameWidth, true),
                  core::TextField("Parameter", 20, true),       core::TextField("OperatorParameter", 20, true),
                  core::TextField("LibraryOperator", 1, true), core::TextField("TechFilter", itemNameWidth, true)};
  // periodColumns counts only for the time-series table: with T2010 and T2020 it gets the six
  // fixed fields and two Double fields, while the time-independent table gets the six and Value.
  if (timeIndependent)
    table.fields.push_back(DoubleField("Value"));
  else
    for (const std::string& column : periodColumns) table.fields.push_back(DoubleField(column));
  // LibraryOperator and TechFilter stay outside the key, so a combination of these four can't be
  // stored twice with different operators.
  table.indexes = {core::PrimaryKeyOn({"Region", "ScenarioName", "Parameter", "OperatorParameter"})};
  for (const char* field : {"Region", "ScenarioName", "Parameter", "OperatorParameter", "TechFilter"})
    table.indexes.push_back(IndexOn(field));
  return table;
}

}  // namespace library
