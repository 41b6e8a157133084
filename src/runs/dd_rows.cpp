/*
 * Copies the current record of a query into the plain records that the layouts write, and builds
 * the key of a stored data row. A set member is read field by field, by name. Data rows go through
 * a reader object that finds the field positions at construction and then fills a record the
 * caller passes again and again. That record carries the parameter's own fields from one row to
 * the next, so they are read again just when the parameter changes.
 */
#include "runs/dd_rows.h"

#include "core/value_helpers.h"
#include "platform/dao/db_error.h"
#include "runs/dd_context.h"

namespace runs {

RowKey KeyOf(const ParamDataRow& row) {
  return {row.timeSeries, row.parameter, row.region, row.region2, row.items};
}

SetMemberRow ReadSetMemberRow(const dao::Reader& reader) {
  SetMemberRow row;
  row.component = reader.Get("Component").ToText();
  row.flag = reader.Get("Flag").ToInt32();
  row.group = reader.Get("Group").ToText();
  row.gamsArgs = modUtilities::NullToEmpty(reader.Get("GAMSArgs"));
  if (reader.FieldIndex("RegionInDD") >= 0) row.regionInDD = reader.Get("RegionInDD").BoolOr(false);
  row.item = reader.Get("Item").ToText();
  row.description = reader.Get("Description");
  row.groupFlags = reader.Get("GroupFlags").ToInt32();
  return row;
}

// Field uses reader_, which the class declares before the positions, so it is already set when
// they are initialised. A position of -1 marks a column that this query does not have or that is
// not wanted.
ParamDataRowReader::ParamDataRowReader(const dao::Reader& reader, const DdContext& context, bool timeSeries)
    : reader_(reader),
      parameter_(Field("Parameter")),
      gamsArgs_(Field("GAMSArgs")),
      bound_(Field("Bound")),
      regionInDD_(reader.FieldIndex("RegionInDD")),
      gamsIsSet_(reader.FieldIndex("GamsIsSet")),
      cluster5_(Field("Cluster5")),
      cluster6_(Field("Cluster6")),
      region_(Field("Region")),
      region2_(Field("Region2")),
      value_(timeSeries ? -1 : Field("Value")),
      ieOptCode_(timeSeries && context.ieColumn ? Field("IEOptCode") : -1) {
  for (size_t i = 0; i < items_.size(); ++i) {
    components_[i] = Field(("Component" + std::to_string(i + 1)).c_str());
    items_[i] = Field(("Item" + std::to_string(i + 1)).c_str());
  }
  // One position per data year, in the context's order, so yearValues[i] belongs to dataYears[i];
  // the year 2010 is read from column T2010.
  if (timeSeries)
    for (std::int32_t year : context.dataYears) years_.push_back(Field(("T" + std::to_string(year)).c_str()));
}

// Throws on a missing column, so a query that lacks a required one fails at construction and not
// at some later row.
int ParamDataRowReader::Field(const char* name) const {
  const int index = reader_.FieldIndex(name);
  if (index < 0) throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.", name);
  return index;
}

void ParamDataRowReader::Read(ParamDataRow& row) const {
  // The parameter, the regions and the items are required fields: never Null.
  const std::string_view parameter = reader_.GetText(parameter_);
  // The parameter's own fields are the same on every row of the parameter: a row read before, of
  // the same parameter, has them already.
  if (row.parameter.empty() || parameter != row.parameter) {
    row.parameter.assign(parameter);
    row.gamsArgs.assign(reader_.IsNull(gamsArgs_) ? std::string_view() : reader_.GetText(gamsArgs_));
    row.bound = reader_.Get(bound_).BoolOr(false);
    // Without the column the record keeps the flag it had, which is false in a fresh one.
    if (regionInDD_ >= 0) row.regionInDD = reader_.Get(regionInDD_).BoolOr(false);
    row.gamsIsSet = gamsIsSet_ >= 0 && reader_.Get(gamsIsSet_).BoolOr(false);
    row.cluster5 = reader_.Get(cluster5_);
    row.cluster6 = reader_.Get(cluster6_);
    for (size_t i = 0; i < components_.size(); ++i)
      row.components[i].assign(reader_.IsNull(components_[i]) ? std::string_view() : reader_.GetText(components_[i]));
  }
  row.region.assign(reader_.GetText(region_));
  row.region2.assign(reader_.GetText(region2_));
  for (size_t i = 0; i < items_.size(); ++i) row.items[i].assign(reader_.GetText(items_[i]));
  // A time-series reader is built with value_ at -1, and Field never returns a negative position,
  // so the sign tells the two kinds apart.
  row.timeSeries = value_ < 0;
  if (value_ >= 0) row.value = reader_.Get(value_);
  row.yearValues.resize(years_.size());
  for (size_t i = 0; i < years_.size(); ++i) row.yearValues[i] = reader_.Get(years_[i]);
  if (ieOptCode_ >= 0) row.ieOptCode = reader_.Get(ieOptCode_).LongOr(0);
}

}  // namespace runs
