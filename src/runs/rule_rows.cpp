/*
 * Turns queried constraint rows into rows of a work table in which each key occurs once. The table
 * is emptied and opened first, because its list of value fields decides which columns the row
 * reader looks up. Each row read is then either written under its own key or, for a rule row,
 * fanned out over the processes loaded from tblRulesTemp, which must be filled before that lookup
 * is built. Writers share one recordset and reposition it by key for every row, so no caller may
 * rely on its current position. Set memberships decide whether a newly expanded row is marked as
 * left out.
 */
#include "runs/rule_rows.h"

#include <algorithm>
#include <exception>

#include "core/text_helpers.h"
#include "core/value_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "runs/run_file_error.h"

namespace runs {

namespace {

// Stops on a missing column while the reader is being built, so that a negative index never
// reaches Get.
int FieldOf(const dao::Reader& reader, const std::string& name) {
  const int index = reader.FieldIndex(name);
  if (index < 0) throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.", name);
  return index;
}

}  // namespace

RuleWorkTable OpenEmptyRuleWorkTable(dao::Database& db, bool timeSeries, const std::vector<std::int32_t>& dataYears,
                                     bool ieColumn) {
  const char* table = timeSeries ? "tblTDataTemp" : "tblTIDDataTemp";
  db.Execute(std::string("DELETE FROM ") + table);
  // The I/E flag survives only for time series, so later code can test work.ieColumn alone.
  RuleWorkTable work{db.OpenTable(table), {}, timeSeries && ieColumn};
  if (timeSeries)
    for (std::int32_t year : dataYears) work.valueFields.push_back("T" + std::to_string(year));
  else
    work.valueFields.push_back("Value");
  return work;
}

// Looks up the column positions once for all rows. The query reader is kept by reference and must
// outlive this object; -1 stands for no I/E column.
ConstraintDataRowReader::ConstraintDataRowReader(const dao::Reader& reader, const RuleWorkTable& work)
    : reader_(reader),
      parameter_(FieldOf(reader, "Parameter")),
      region_(FieldOf(reader, "Region")),
      region2_(FieldOf(reader, "Region2")),
      scenario_(FieldOf(reader, "ScenarioName")),
      ieOptCode_(work.ieColumn ? FieldOf(reader, "IEOptCode") : -1) {
  for (size_t i = 0; i < items_.size(); ++i) items_[i] = FieldOf(reader, "Item" + std::to_string(i + 1));
  // Follows the order of work.valueFields, since CopyValues and the adding loop pair values with
  // fields by position.
  for (const std::string& field : work.valueFields) values_.push_back(FieldOf(reader, field));
}

void ConstraintDataRowReader::Read(ConstraintDataRow& row) const {
  row.parameter = reader_.Get(parameter_).ToText();
  row.region = reader_.Get(region_).ToText();
  row.region2 = reader_.Get(region2_).ToText();
  for (size_t i = 0; i < items_.size(); ++i) row.items[i] = reader_.Get(items_[i]).ToText();
  row.scenario = reader_.Get(scenario_).ToText();
  // Resets the code when there is no such column, so a reused row carries nothing over from its
  // previous use.
  row.ieOptCode = ieOptCode_ >= 0 ? reader_.Get(ieOptCode_) : dao::Value();
  row.values.resize(values_.size());
  for (size_t i = 0; i < values_.size(); ++i) row.values[i] = reader_.Get(values_[i]);
}

RuleFilterProcesses::RuleFilterProcesses(dao::Database& db, std::string_view region) {
  dao::Reader rows = db.OpenReader(
      "SELECT TechFilter, Technology FROM tblRulesTemp WHERE (Region = ?) ORDER BY TechFilter, Technology",
      {std::string(region)});
  while (rows.Next()) {
    const std::string filter = rows.Get(0).ToText();
    // The sort puts rows of one filter together, so comparing with the last entry is enough to
    // group them. Rows "ELE*"/P1 and "ele*"/P2 in succession become one entry holding P1 and P2.
    if (filters_.empty() || !dao::EqualsNoCase(filters_.back().first, filter)) filters_.push_back({filter, {}});
    filters_.back().second.push_back(rows.Get(1).ToText());
  }
}

const std::vector<std::string>& RuleFilterProcesses::Of(std::string_view filter) const {
  static const std::vector<std::string> kNone;
  // The binary search needs the query's filter order to agree with CompareNoCase. The reference
  // returned for a known filter is valid only as long as this object.
  const auto found = std::lower_bound(filters_.begin(), filters_.end(), filter, [](const auto& entry, std::string_view f) {
    return dao::CompareNoCase(entry.first, f) < 0;
  });
  return found != filters_.end() && dao::EqualsNoCase(found->first, filter) ? found->second : kNone;
}

}  // namespace runs

namespace modRunModelUtils {

namespace {

using runs::ConstraintDataRow;
using runs::RuleWorkTable;

// Must stay in the order of the key built in EditOrAdd, which is used both for the seek and for
// filling these fields by position.
constexpr const char* kKeyFields[] = {"Region", "Region2", "Item1", "Item2", "Item3",
                                      "Item4",  "Item5",   "Item6", "ScenarioName", "Parameter"};

// Runs a routine; a failure is shown with the routine's name and gives false.
template <class Work>
bool RunRoutine(ui::Prompt& prompt, const char* routine, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, routine, error);
    return false;
  }
}

// Positions the work table on the row of the key, in Edit, or on a new row; true when it is new.
bool EditOrAdd(RuleWorkTable& work, const ConstraintDataRow& row, const std::string& item3,
               const std::string& parameter) {
  // Item3 and the parameter come from the arguments, not from the row, because expanding a rule
  // row replaces both.
  const std::vector<dao::Value> key = {row.region,   row.region2,  row.items[0], row.items[1], item3,
                                       row.items[3], row.items[4], row.items[5], row.scenario, parameter};
  work.rows.Seek("=", key);
  const bool added = work.rows.NoMatch();
  if (added)
    work.rows.AddNew();
  else
    work.rows.Edit();
  for (size_t i = 0; i < key.size(); ++i) work.rows.Set(kKeyFields[i], key[i]);
  work.rows.Set("LibraryOperator", "N");
  return added;
}

void CopyValues(RuleWorkTable& work, const ConstraintDataRow& row) {
  if (work.ieColumn) work.rows.Set("IEOptCode", row.ieOptCode);
  for (size_t i = 0; i < work.valueFields.size(); ++i) work.rows.Set(work.valueFields[i], row.values[i]);
}

std::int32_t SetWord(const dao::Value& value) { return static_cast<std::int32_t>(value.LongOr(0)); }

}  // namespace

// Values overwrite those already under the key, so the last row written wins, unlike in
// AddNewOrEditAdding.
bool AddNewOrReplace(ui::Prompt& prompt, const ConstraintDataRow& row, RuleWorkTable& work) {
  return RunRoutine(prompt, "AddNewOrReplace", [&] {
    EditOrAdd(work, row, row.items[2], row.parameter);
    CopyValues(work, row);
    work.rows.Update();
  });
}

bool AddNewOrEditAdding(ui::Prompt& prompt, database::OpenModel& model, const ConstraintDataRow& row,
                        dao::Recordset& sets, const std::string& technology, RuleWorkTable& work) {
  return RunRoutine(prompt, "AddNewOrEditAdding", [&] {
    const std::string parameter = RuleParamToConstraintParam(row.parameter);
    if (EditOrAdd(work, row, technology, parameter)) {
      // Checked only for a new row: region, process and parameter are all part of the key, so
      // later rows of that key would ask the same question. A check that fails with an error also
      // gives false, and the row is then marked and still written.
      work.rows.Set("HasComment",
                    !ItemSetMembershipsOKForParam(prompt, model, sets, row.region, technology, parameter));
      CopyValues(work, row);
    } else {
      if (work.ieColumn) work.rows.Set("IEOptCode", row.ieOptCode);
      // Two rule rows whose filters both contain P1, with otherwise equal keys and values 2 and 3,
      // end as one row with 5.
      for (size_t i = 0; i < work.valueFields.size(); ++i)
        work.rows.Set(work.valueFields[i], modUtilities::AddNullable(work.rows.Get(work.valueFields[i]), row.values[i]));
    }
    work.rows.Update();
  });
}

bool ResolveRatRuleRecordNew(ui::Prompt& prompt, database::OpenModel& model, const ConstraintDataRow& row,
                             dao::Recordset& sets, RuleWorkTable& work, const runs::RuleFilterProcesses& processes) {
  // The return below leaves only the lambda, which RunRoutine counts as success, so this flag
  // carries the failure out without showing it a second time. Rows already written for earlier
  // processes stay.
  bool complete = true;
  const bool started = RunRoutine(prompt, "ResolveRatRuleRecordNew", [&] {
    for (const std::string& technology : processes.Of(row.items[2]))
      if (!AddNewOrEditAdding(prompt, model, row, sets, technology, work)) {
        complete = false;
        return;
      }
  });
  return started && complete;
}

std::string RuleParamToConstraintParam(std::string_view parameter) {
  return modUtilities::ReplaceAll(std::string(parameter), "UCRULE_", "UC_");
}

std::int32_t FindGroupFlagsAnyScenario(ui::Prompt& prompt, const std::vector<std::string>& scenarioNames,
                                       dao::Recordset& sets, const std::string& region, const std::string& item) {
  try {
    sets.Seek("=", {"BASE", region, item});
    // A BASE row ends the search even when its flags are 0; other scenarios are not merged in.
    if (!sets.NoMatch()) return SetWord(sets.Get("GroupFlags"));
    for (const std::string& scenario : scenarioNames) {
      // BASE has been tried above, and the temporary scenario must not supply memberships.
      if (dao::EqualsNoCase(scenario, "_TMPSCEN") || dao::EqualsNoCase(scenario, "BASE")) continue;
      sets.Seek("=", {scenario, region, item});
      if (!sets.NoMatch()) return SetWord(sets.Get("GroupFlags"));
    }
    return 0;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "FindGroupFlagsAnyScenario", error);
    return 0;
  }
}

bool ItemSetMembershipsOKForParam(ui::Prompt& prompt, database::OpenModel& model, dao::Recordset& sets,
                                  const std::string& region, const std::string& item, const std::string& parameter) {
  try {
    dao::Recordset& parameters = database::ParamDataOf(model);
    // Moves the position of the model's own parameter recordset, which is not restored afterwards.
    parameters.Seek("=", {parameter});
    if (parameters.NoMatch()) return false;
    const std::int32_t required = SetWord(parameters.Get("GroupFlags3"));
    const std::int32_t excluded = SetWord(parameters.Get("GroupFlagsExcl3"));
    const std::int32_t flags = FindGroupFlagsAnyScenario(prompt, model.ScenarioNameList, sets, region, item);
    // With required 6 and excluded 8, flags 2 pass (6 & 2 = 2, 8 & 2 = 0), while flags 10 fail
    // because 8 & 10 = 8. Flags 0, the result for an item without a row, never pass.
    return (required & flags) > 0 && !((excluded & flags) > 0);
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "ItemSetMembershipsOKForParam", error);
    return false;
  }
}

}  // namespace modRunModelUtils
