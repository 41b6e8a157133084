#pragma once
// The rows of rule-based constraints put into their work table (tblTDataTemp or tblTIDDataTemp):
// taken over unchanged, added up with a row of the same key, or, for a rule row, expanded into one
// row per process of its items filter. A process that does not suit the parameter's third index
// position keeps its row in the work table with the left-out mark (HasComment True), so that the
// rules file leaves it out and the resolve dialog shows it as such.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace runs {

// A data row of a constraint as the gathering queries read it.
struct ConstraintDataRow {
  std::string parameter;
  std::string region;
  std::string region2;
  std::array<std::string, 6> items;  // Item1 .. Item6
  std::string scenario;
  dao::Value ieOptCode;              // time series, where the database has the I/E column
  std::vector<dao::Value> values;    // the year values in year order, or the one Value
};

// The work table of a section, emptied, on its "PrimaryKey", with the fields of its values.
struct RuleWorkTable {
  dao::Recordset rows;
  std::vector<std::string> valueFields;  // "T<year>" per data year, or "Value"
  bool ieColumn = false;
};

// Empties tblTDataTemp (timeSeries) or tblTIDDataTemp and opens it.
RuleWorkTable OpenEmptyRuleWorkTable(dao::Database& db, bool timeSeries, const std::vector<std::int32_t>& dataYears,
                                     bool ieColumn);

// Reads ConstraintDataRows from a query that has the data table's key fields and the work table's
// value fields (and IEOptCode where the work table has it).
class ConstraintDataRowReader {
 public:
  ConstraintDataRowReader(const dao::Reader& reader, const RuleWorkTable& work);
  void Read(ConstraintDataRow& row) const;

 private:
  const dao::Reader& reader_;
  int parameter_, region_, region2_, scenario_, ieOptCode_;
  std::array<int, 6> items_{};
  std::vector<int> values_;
};

// The processes of the items filters in one region (tblRulesTemp), by filter.
class RuleFilterProcesses {
 public:
  RuleFilterProcesses(dao::Database& db, std::string_view region);
  // The filter's processes in name order; none for a filter without rows (letter case ignored).
  const std::vector<std::string>& Of(std::string_view filter) const;

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> filters_;  // in filter order
};

}  // namespace runs

namespace modRunModelUtils {

// Each of the routines below reports its own failure ("Unexpected error in
// modRunModelUtils::<routine> ...") and then returns false; the failing row is given up.

// Writes the row under its own key into the work table (a new row, or over the row of that key),
// the left-out mark untouched.
bool AddNewOrReplace(ui::Prompt& prompt, const runs::ConstraintDataRow& row, runs::RuleWorkTable& work);

// Adds the row with `technology` in Item3 and its parameter made a constraint parameter: a new row
// gets the left-out mark when the technology's sets do not suit the parameter; a row of that key
// already there gets the values added (modUtilities::AddNullable) and the row's I/E code.
// `sets` is tblSETS on "PrimaryKey".
bool AddNewOrEditAdding(ui::Prompt& prompt, database::OpenModel& model, const runs::ConstraintDataRow& row,
                        dao::Recordset& sets, const std::string& technology, runs::RuleWorkTable& work);

// Adds the rule row once per process of the items filter in its Item3 (AddNewOrEditAdding); a
// filter without processes adds nothing.
bool ResolveRatRuleRecordNew(ui::Prompt& prompt, database::OpenModel& model, const runs::ConstraintDataRow& row,
                             dao::Recordset& sets, runs::RuleWorkTable& work,
                             const runs::RuleFilterProcesses& processes);

// The parameter name with every "UCRULE_" replaced by "UC_".
std::string RuleParamToConstraintParam(std::string_view parameter);

// The item's set memberships: its BASE row of tblSETS, else its row in the first other scenario
// of `scenarioNames` (the model's, in name order, which the caller has loaded) but _TMPSCEN; 0 when
// none.
std::int32_t FindGroupFlagsAnyScenario(ui::Prompt& prompt, const std::vector<std::string>& scenarioNames,
                                       dao::Recordset& sets, const std::string& region, const std::string& item);

// Whether the item may stand in index position 3 of the parameter: its memberships share a bit
// with the parameter's GroupFlags3 and none with its GroupFlagsExcl3 (signed 32-bit words). False
// for an unknown parameter. The parameters are read through the model's tblParamData recordset.
bool ItemSetMembershipsOKForParam(ui::Prompt& prompt, database::OpenModel& model, dao::Recordset& sets,
                                  const std::string& region, const std::string& item, const std::string& parameter);

}  // namespace modRunModelUtils
