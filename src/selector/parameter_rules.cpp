/*
 * Loads parameter definitions and data rows into memory and answers whether a parameter, alone or
 * with a given time slice, has data. The item position ties the parts together:
 * ClusterItemPosition yields it, ReadParameterRules picks the numbered columns by it, and the
 * caller writes it into the condition for DataRows::Read. The tests on the loaded rows ignore
 * letter case.
 */
#include "selector/parameter_rules.h"

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "timeslices/time_slice_items.h"

namespace selector {

std::optional<int> ClusterItemPosition(dao::Database& db, int cluster, const std::string& component) {
  const dao::Value position = db.Scalar(
      "SELECT ClusterItemPosNum FROM tblCLUSTERS WHERE ClusterNo = ? AND TabComponent = ?", {cluster, component});
  if (position.IsEmpty()) return std::nullopt;
  return static_cast<int>(position.ToLong());
}

std::vector<ParameterRule> ReadParameterRules(dao::Database& db, const dao::BoundSql& query, int p) {
  const std::string n = std::to_string(p);
  std::vector<ParameterRule> rules;
  dao::Recordset rows = db.OpenSnapshot(query.text, query.params);
  // The definitions table need not have this field; without it each rule counts as not global.
  const bool hasGlobalField = rows.FieldIndex("IsGlobalParam") >= 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    ParameterRule rule;
    rule.parameter = rows.Get("Parameter").TextOr();
    rule.description = rows.Get("Description").TextOr();
    rule.tid = rows.Get("TID").ToBool();
    rule.compulsory = rows.Get("Compulsory").ToBool();
    rule.isGlobalParam = hasGlobalField && rows.Get("IsGlobalParam").ToBool();
    // The three masks belong to position p: for p = 2 they are GroupFlags2, GroupFlagsExcl2 and
    // GroupFlagsComp2.
    rule.setMask = SetWordOf(rows.Get("GroupFlags" + n));
    rule.exclusionMask = SetWordOf(rows.Get("GroupFlagsExcl" + n));
    rule.compulsoryMask = SetWordOf(rows.Get("GroupFlagsComp" + n));
    // The time slice stands at position 4 whatever p is, so these two columns have a fixed number.
    rule.timeSliceParameter = dao::EqualsNoCase(rows.Get("Component4").TextOr(), "W");
    rule.timeSliceLevel = SetWordOf(rows.Get("GroupFlags4"));
    rules.push_back(std::move(rule));
  }
  rows.Close();
  return rules;
}

std::string DefinitionsTable(const ApplicabilityInputs& in) { return in.Results() ? "tblPARAMRESULTS" : "tblPARAMDATA"; }

DataRows DataRows::Read(dao::Database& db, const ApplicabilityInputs& in, const dao::BoundSql& condition) {
  const std::string defs = DefinitionsTable(in);
  const std::string listColumn = in.Results() ? "CaseName" : "ScenarioName";
  dao::Params params;
  std::string sql;
  for (const char* data : {in.Results() ? "tblTRESULTS" : "tblTDATA", in.Results() ? "tblTIDRESULTS" : "tblTIDDATA"}) {
    if (!sql.empty()) sql += " UNION ";
    const std::string table(data);
    sql += "SELECT " + defs + ".Parameter AS Parameter, " + table + ".Item3 AS I3, " + table + ".Item4 AS I4 FROM " +
           defs + " INNER JOIN " + table + " ON " + defs + ".Parameter = " + table + ".Parameter WHERE " +
           condition.text + " AND (" + listColumn + " IN (";
    // Values must follow the order of the marks, so the condition's values go in before BindInList
    // adds the scenarios. With item, region and two scenarios each half takes four values, eight
    // in all.
    params.insert(params.end(), condition.params.begin(), condition.params.end());
    sql += dao::BindInList(in.scenarios, params) + ")) ";
  }
  DataRows result;
  // Column 0 is the parameter and column 2 the fourth item. UNION has already dropped equal rows,
  // which does not matter for tests of presence.
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();)
    result.rows_.push_back({rows.Get(0).TextOr(), rows.Get(2).TextOr()});
  return result;
}

bool DataRows::HasParameter(const std::string& parameter) const {
  for (const Row& row : rows_)
    if (dao::EqualsNoCase(row.parameter, parameter)) return true;
  return false;
}

bool DataRows::HasTimeSlice(const std::string& parameter, const std::string& timeSlice) const {
  for (const Row& row : rows_)
    if (dao::EqualsNoCase(row.parameter, parameter) && dao::EqualsNoCase(row.i4, timeSlice)) return true;
  return false;
}

bool TimeSliceMissing(dao::Database& db, const ParameterRule& rule, const std::string& region, const DataRows& rows,
                      bool flexTSLAware) {
  // The slices are queried for the rule's level and the region, but each is tested against the
  // rows already loaded, without a further data query.
  return AnyTimeSliceMissing(modNewTimeSlice::GetTimeSliceItemsInSet(db, region, rule.timeSliceLevel, flexTSLAware),
                             [&](const std::string& timeSlice) { return rows.HasTimeSlice(rule.parameter, timeSlice); });
}

}  // namespace selector
