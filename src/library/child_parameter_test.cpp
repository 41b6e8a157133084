#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/value_compare.h"
#include "database/component_lookups.h"
#include "library/child_components.h"
#include "library/child_items.h"
#include "library/child_rows.h"
#include "library/child_tests.h"
#include "library/library_check.h"
#include "library/region_facilities.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace library {

namespace {

constexpr int kItemColumns = 6;
// Columns of both scans: Item1 .. Item6, then Parameter.
constexpr int kParameterColumn = kItemColumns;

// How the children of one parent instance stand against it.
struct InstanceCounts {
  int missingL = 0;
  int missingU = 0;
  int lShouldBeU = 0;
  int uShouldBeL = 0;
  int lIsL = 0;
  int uIsU = 0;
};

std::string ItemColumn(int position) { return "TorTID.Item" + std::to_string(position); }

// One run of the test: the children's rows of one component and one kind of data against their
// parents' BASE rows in the library region. Parent and child rows have "-" as second region; an
// instance is its parameter and its six items, as the refresh writes it.
class ChildParameterRun {
 public:
  ChildParameterRun(LibraryCheck& check, const std::string& component, bool timeIndependent)
      : check_(check),
        db_(*check.m_dbTest),
        component_(component),
        description_(basGlob::GetComponentDescription(check.CheckedModel(), component)),
        plural_(basGlob::GetComponentTruePlural(check.CheckedModel(), component)),
        kind_(timeIndependent ? "TID" : "TS"),
        table_(timeIndependent ? "tblTIDData" : "tblTData"),
        valueColumns_(ValueColumnsOf(check.CheckedModel().Periods, timeIndependent)),
        columns_(ChildParameterColumnsOf(db_, component)) {
    if (columns_.empty())
      throw std::invalid_argument("The child parameter test has no item position for component '" + component + "'.");
  }

  void Run() {
    if (!ReadParents()) {
      check_.LogWarning("None of the Child " + plural_ +
                        " in local regions has a matching Parent in the Library Region so the parameters could not "
                        "be checked.");
      return;
    }
    rows_ = db_.OpenTable(table_, "PrimaryKey");
    check_.controls.progress = "Checking " + kind_ + " Data: " + plural_;
    check_.Repaint();
    // Each index column that holds the component's items in some of its clusters, in turn.
    for (const ChildParameterColumn& column : columns_) {
      position_ = column.itemPosition;
      clusters_ = ClusterCondition(column);
      if (!CheckOrphans() || !CompareChildren()) return;
    }
    WriteRunSummary();
    rows_->Close();
    check_.m_nParamErrorsFound += errors_;
    check_.m_nParamErrorsFixable += fixable_;
  }

 private:
  // The parents of the component that have a child; false when there is none.
  bool ReadParents() {
    dao::Reader parents =
        db_.OpenReader("SELECT DISTINCT I.Item AS Item FROM tblItems AS M INNER JOIN tblLibraryItemsTemp AS I ON " +
                           IsLibraryChildOf(db_, "M", "I") + " WHERE (M.Component = ?) ORDER BY I.Item",
                       {dao::Value(component_)});
    while (parents.Next()) parents_.push_back(parents.Get(0).ToText());
    return !parents_.empty();
  }

  // The item columns and the parameter, and the conditions on the parameter and its item at the
  // component's position that both scans share; appends their values to `params`.
  std::string SelectInstance() const {
    std::string select = "SELECT DISTINCT ";
    for (int position = 1; position <= kItemColumns; ++position)
      select += ItemColumn(position) + " AS Item" + std::to_string(position) + ", ";
    return select + "TorTID.Parameter AS Parameter";
  }
  std::string ParameterConditions(dao::Params& params) const {
    return "AND (TorTID.Region2 = '-') AND (" + ItemColumn(position_) + " IN (" + dao::BindInList(parents_, params) +
           ")) AND " + clusters_ + " AND " + modLibraryUtils::GetCluster6Condition(false);
  }
  // Joins the child item of a local row of the region `region`, the component's item at the item
  // position; appends the component to `params`.
  std::string JoinChild(const std::string& region, dao::Params& params) const {
    params.emplace_back(component_);
    return " INNER JOIN tblITEMS AS Child ON (" + region + " = Child.Region) AND (" + ItemColumn(position_) +
           " = Child.Item) AND (Child.Component = ?) AND " + IsLibraryChild(db_, "Child");
  }
  // Instances in order: the component's item, the parameter, the other items; then `then`.
  std::string OrderBy(const std::string& then) const {
    std::string order = " ORDER BY " + ItemColumn(position_) + ", TorTID.Parameter";
    for (int position = 1; position <= kItemColumns; ++position)
      if (position != position_) order += ", " + ItemColumn(position);
    return order + ", " + then;
  }

  std::string ItemOf(const dao::Reader& row) const { return row.Get(position_ - 1).ToText(); }
  // Parameter!Item1!Item2!Item3!Item4, and !Item5!Item6 for an instance that uses them.
  static std::string KeyOf(const dao::Reader& row) {
    std::string key = row.Get(kParameterColumn).ToText();
    for (int column = 0; column < 4; ++column) key += "!" + row.Get(column).ToText();
    const std::string item5 = row.Get(4).ToText(), item6 = row.Get(5).ToText();
    if (item5 != "-" || item6 != "-") key += "!" + item5 + "!" + item6;
    return key;
  }
  // Seeks the instance's row of the region and scenario; true when there is one.
  bool SeekRow(const dao::Reader& instance, const dao::Value& region, const dao::Value& scenario) {
    std::vector<dao::Value> key{region, dao::Value("-")};
    for (int column = 0; column < kItemColumns; ++column) key.push_back(instance.Get(column));
    key.push_back(scenario);
    key.push_back(instance.Get(kParameterColumn));
    rows_->Seek("=", key);
    return !rows_->NoMatch();
  }

  // Lets the window's events run once; true when the user asked to stop.
  bool Cancelled() {
    check_.LetEventsRun();
    return check_.m_bCancelRequested;
  }

  // Child rows that follow a parent instance that is gone. False when cancelled.
  bool CheckOrphans() {
    dao::Params params;
    std::string sql = SelectInstance() + ", TorTID.Region AS Region, TorTID.ScenarioName AS ScenarioName FROM (" +
                      table_ + " AS TorTID INNER JOIN tblPARAMDATA ON (TorTID.Parameter = tblPARAMDATA.Parameter))" +
                      JoinChild("TorTID.Region", params) +
                      " WHERE (TorTID.Region <> '_LIBRARY') AND (TorTID.LibraryOperator <> 'N') ";
    sql += ParameterConditions(params) + OrderBy("TorTID.Region, TorTID.ScenarioName");
    std::string previousItem, previousKey;
    bool headerWritten = false, listed = false, parentFound = false;
    for (dao::Reader orphans = db_.OpenReader(sql, params); orphans.Next();) {
      if (Cancelled()) return false;
      const std::string item = ItemOf(orphans), key = KeyOf(orphans);
      if (item != previousItem) headerWritten = false;
      if (key != previousKey) {
        listed = false;
        parentFound = SeekRow(orphans, dao::Value("_LIBRARY"), dao::Value("BASE"));
      }
      previousItem = item;
      previousKey = key;
      if (parentFound) continue;
      ++errors_;
      if (!headerWritten) {
        check_.LogError("For Parent Library " + description_ + " '" + item +
                        "', the local regions reference the following parameter instance(s)");
        check_.PrintToLog(std::string(9, ' ') + " that no longer exist in the Library Region:");
        headerWritten = true;
      }
      if (!listed) {
        check_.PrintToLog(std::string(10, ' ') + key);
        listed = true;
      }
    }
    return true;
  }

  // Each parent instance against its child in every local region and scenario that declares an
  // item of its name. False when cancelled.
  bool CompareChildren() {
    LoadOperatorParameterTypes();
    dao::Params params;
    std::string sql = SelectInstance();
    for (const std::string& column : valueColumns_)
      sql += ", TorTID." + dao::QuoteIdent(column) + " AS " + dao::QuoteIdent(column);
    const int scenarioColumn = kParameterColumn + 1 + static_cast<int>(valueColumns_.size());
    sql += ", S.ScenarioName AS ScenarioName, S.Region AS Region FROM ((" + table_ +
           " AS TorTID INNER JOIN tblPARAMDATA ON (TorTID.Parameter = tblPARAMDATA.Parameter)) "
           "INNER JOIN tblSETS AS S ON (" +
           ItemColumn(position_) + " = S.Item))" + JoinChild("S.Region", params) +
           " WHERE (TorTID.ScenarioName = 'BASE') AND (TorTID.Region = '_LIBRARY') ";
    sql += ParameterConditions(params) + "AND " + OtherItemsFollowTheLibrary(db_, position_, "TorTID", "S.Region") +
           OrderBy("S.Region, S.ScenarioName");

    const int count = static_cast<int>(valueColumns_.size());
    std::vector<dao::Value> childValues(count + 1), parentValues(count + 1);
    std::string previousItem, previousKey;
    flagged_ = false;
    counts_ = {};
    for (dao::Reader pairs = db_.OpenReader(sql, params); pairs.Next();) {
      if (Cancelled()) return false;
      const std::string item = ItemOf(pairs), key = KeyOf(pairs);
      if (item != previousItem) headerWritten_ = false;
      if (key != previousKey) {
        if (!previousKey.empty() && flagged_) SummariseChildParameterInstance();
        flagged_ = false;
        counts_ = {};
      }
      previousItem = item;
      previousKey = key;

      if (!SeekRow(pairs, pairs.Get(scenarioColumn + 1), pairs.Get(scenarioColumn))) {
        ++errors_;
        LogChildParameterError(item, key);
        continue;
      }
      for (int column = 1; column <= count; ++column) {
        childValues[column] = rows_->Get(valueColumns_[column - 1]);
        parentValues[column] = pairs.Get(kParameterColumn + column);
      }
      const bool differ = ListUtils::ArraysDiffer(count, childValues, parentValues);
      const dao::Value tag = rows_->Get("LibraryOperator");
      if (tag.IsNull()) continue;
      Classify(tag.ToText(), differ, item, key, pairs.Get(kParameterColumn).ToText());
    }
    if (flagged_) SummariseChildParameterInstance();
    return true;
  }

  void Classify(const std::string& tag, bool differ, const std::string& item, const std::string& key,
                const std::string& parameter) {
    if (tag == "N") {
      LogChildParameterError(item, key);
      ++(differ ? counts_.missingU : counts_.missingL);
    } else if (tag == "L") {
      if (differ) LogChildParameterError(item, key);
      ++(differ ? counts_.lShouldBeU : counts_.lIsL);
    } else if (tag == "U") {
      if (!differ) LogChildParameterError(item, key);
      ++(differ ? counts_.uIsU : counts_.uShouldBeL);
    } else if (tag == "×" || tag == "+" || tag == "O") {
      if (!IsOperatorParameterOfType(parameter, tag)) LogChildParameterError(item, key);
    }
  }

  // The parameters that operator parameters act on, each with the kind of its operator.
  void LoadOperatorParameterTypes() {
    operatorParamTypes_.clear();
    for (dao::Reader map = db_.OpenReader("SELECT DISTINCT Parameter, OperatorType FROM "
                                          "tblMapOperatorParamsToTIMESParams ORDER BY Parameter, OperatorType");
         map.Next();)
      operatorParamTypes_.push_back(map.Get(0).ToText() + "!" + map.Get(1).ToText());
  }
  // Operators act on processes only.
  bool IsOperatorParameterOfType(const std::string& parameter, const std::string& type) const {
    return component_ == "T" && std::find(operatorParamTypes_.begin(), operatorParamTypes_.end(),
                                          parameter + "!" + type) != operatorParamTypes_.end();
  }

  // The parent item's header (once per item) and the instance's key line (once per instance).
  void LogChildParameterError(const std::string& item, const std::string& key) {
    if (!headerWritten_) {
      check_.LogError("For Parent Library " + description_ + " '" + item +
                      "', there are errors involving Child parameter instances as follows:");
      headerWritten_ = true;
    }
    if (!flagged_) {
      check_.PrintToLog(std::string(10, ' ') + key);
      flagged_ = true;
    }
  }

  void SummariseChildParameterInstance() {
    ++errors_;
    const std::string indent(12, ' ');
    check_.PrintToLog(indent + "Missing L: " + std::to_string(counts_.missingL) +
                      "  Missing U: " + std::to_string(counts_.missingU) +
                      "  L should be U: " + std::to_string(counts_.lShouldBeU) +
                      "  U should be L: " + std::to_string(counts_.uShouldBeL) +
                      "  L is L: " + std::to_string(counts_.lIsL) + "  U is U: " + std::to_string(counts_.uIsU));
    if (counts_.missingU + counts_.lShouldBeU + counts_.uShouldBeL == 0 && counts_.missingL >= 1) {
      ++fixable_;
      check_.PrintToLog(indent + "Errors for Child parameters can be fixed by replacing all missing tags with L.");
    }
  }

  void WriteRunSummary() {
    if (errors_ == 0) {
      check_.LogOK(" All Child " + kind_ + " Parameters for " + plural_ +
                   " in local regions have integrity with those in Library Region.");
      return;
    }
    check_.PrintToLog(" There are " + std::to_string(errors_) + " Library Region " + plural_ + " " + kind_ +
                      " Parameters whose Child Parameters do not have integrity.");
    check_.PrintToLog(fixable_ == errors_ ? " All of these Parameter integrity problems are fixable."
                                          : " Integrity problems are fixable for " + std::to_string(fixable_) +
                                                " of these Parameters.");
  }

  LibraryCheck& check_;
  dao::Database& db_;
  const std::string component_, description_, plural_, kind_, table_;
  const std::vector<std::string> valueColumns_;
  const std::vector<ChildParameterColumn> columns_;
  // The index column in work and the condition on its clusters.
  int position_ = 0;
  std::string clusters_;
  std::vector<std::string> parents_;
  std::optional<dao::Recordset> rows_;  // the data table on its key
  std::vector<std::string> operatorParamTypes_;
  int errors_ = 0;
  int fixable_ = 0;
  // The comparison's state: the item header written, the instance flagged, its counts.
  bool headerWritten_ = false;
  bool flagged_ = false;
  InstanceCounts counts_;
};

}  // namespace

void TestChildParameters(LibraryCheck& check, const std::string& component, bool timeIndependent) {
  ChildParameterRun(check, component, timeIndependent).Run();
}

}  // namespace library
