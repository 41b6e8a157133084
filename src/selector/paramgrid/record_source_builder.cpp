// The description of the grid's rows, the count of the row-limit prompt, the report of a reload
// that failed and the header styles.
#include "selector/paramgrid/record_source_builder.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "database/open_model.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace {

using core::kResults;
constexpr int kNonBase = 0;
constexpr int kBaseOnly = 2;
constexpr const char* kStochasticItems = "(Item6 IN";

// Appends a condition with its values to the list of conditions joined by AND.
void AddCondition(std::vector<dao::BoundSql>& conditions, std::string text, const dao::Params& params = {}) {
  conditions.push_back({std::move(text), params});
}

// "?" marks in a text that holds no literals.
size_t MarksIn(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '?')); }

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop for ever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::vector<std::string> NonBase(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& name : names)
    if (name != "BASE") out.push_back(name);
  return out;
}

}  // namespace

namespace paramgrid {

// The selector's condition for this grid: its item lists in the cluster's Item column, or on the
// stochastic tab the item list alone.
dao::BoundSql RecordSourceBuilder::ItemRegionCondition(const dao::BoundSql& selection) const {
  const std::string& tabItemPos = grid_.m_cselParent->m_s1;
  // The selection is written for the tab's Item column. If the tab uses 3 and this grid 2, "Item3
  // IN (" becomes "Item2 IN (". The values stay as they are, since the number and order of the
  // marks do not change.
  if (grid_.m_sClusterItemPos != tabItemPos) {
    dao::BoundSql condition = selection;
    ReplaceAll(condition.text, "Item" + tabItemPos + " IN (", "Item" + grid_.m_sClusterItemPos + " IN (");
    return condition;
  }
  if (grid_.OnStochasticTab()) return StochasticItemCondition(selection);
  return selection;
}

// From the first "(Item6 IN" on, less the last two characters (the closing parentheses of the
// region conditions), with the values of the marks in the part kept.
dao::BoundSql RecordSourceBuilder::StochasticItemCondition(const dao::BoundSql& condition) {
  // A condition of "False" selects nothing and has no item list to cut out.
  if (condition.text == "False") return condition;
  const size_t start = condition.text.find(kStochasticItems);
  if (start == std::string::npos || condition.text.size() < start + 2) return condition;
  const std::string_view whole = condition.text;
  const std::string_view kept = whole.substr(start, whole.size() - 2 - start);
  // The marks before the cut tell how many values to skip. "((Region IN (?,?) AND (Item6 IN
  // (?))))" keeps "(Item6 IN (?))": two marks lie before it, so the third value alone goes with
  // it.
  const size_t before = MarksIn(whole.substr(0, start));
  dao::BoundSql cut{std::string(kept), {}};
  const size_t count = std::min(MarksIn(kept), condition.params.size() - std::min(before, condition.params.size()));
  cut.params.assign(condition.params.begin() + static_cast<long>(before),
                    condition.params.begin() + static_cast<long>(before + count));
  return cut;
}

// --- The rows ---

grid::RecordSource RecordSourceBuilder::BuildRecordSourceSQL(const std::string& modeWord, const std::string& paramTable,
                                                bool captions, bool counting,
                                                const dao::BoundSql& overrideCondition) const {
  // A grid that was never given its cluster has no rows to show.
  if (!grid_.OnParameterTab() && grid_.m_sClusterItemPos.empty()) return {};
  const database::OpenModel& openModel = grid_.Model();
  const bool results = grid_.InResults();
  // The mode word picks the table. ChangeItem passes "RESULTSTemp" to read the work table of
  // differing rows, while paramTable keeps its plain name.
  const std::string dataTable = grid_.m_sTablePrefix + modeWord;
  const std::string table = dao::QuoteIdent(dataTable);
  const std::string parameters = dao::QuoteIdent(paramTable);
  const std::string caseOrScenario = results ? "CaseName" : "ScenarioName";
  const std::string parameter = table + ".Parameter";

  grid::RecordSource source;
  source.baseTable = dataTable;
  source.readOnlyColumns = {"Decimals"};
  // The order of this list fixes the grid's column numbers, which other code uses directly: 1
  // scenario or case, 2 parameter, 3 decimals, 4 Region, 5 Region2, 6 to 11 the items, and from 12
  // on the value, or the I/E code and the years. A column inserted here shifts all that follow.
  source.columns = {{caseOrScenario, captions ? (results ? "Case" : "Scenario") : ""},
                    {parameter, "Parameter"},
                    {"Decimals", ""},
                    {"Region", ""},
                    {"Region2", ""}};
  for (const std::string& item : grid_.m_asItemCols) source.columns.push_back({item, ""});
  if (grid_.m_bTID) {
    source.columns.push_back({dao::QuoteIdent("Value"), "Value"});
  } else {
    if (!results && openModel.Flags.IEColumn) source.columns.push_back({"IEOptCode", "I/E"});
    const auto& names = results ? openModel.Periods.ResultsPeriodColumnNames : openModel.Periods.PeriodColumnNames;
    const auto& years = results ? openModel.Periods.ResultsPeriodYears : openModel.Periods.PeriodYears;
    // A period name without a matching year still gets its column, with an empty caption.
    for (size_t i = 0; i < names.size(); ++i)
      source.columns.push_back({dao::QuoteIdent(names[i]), captions && i < years.size() ? std::to_string(years[i]) : ""});
  }
  // Appended last so that the year columns keep their numbers. SetKeyColumnCaptions hides both.
  if (!results) {
    source.columns.push_back({"LibraryOperator", ""});
    source.columns.push_back({"HasComment", ""});
  }
  // The join brings in the parameter table, whose TID, cluster and GroupFlags fields the
  // conditions below test.
  source.from = "(" + parameters + " INNER JOIN " + table + " ON " + parameters + ".Parameter = " + parameter + ")";

  std::vector<dao::BoundSql> conditions;
  // An empty override means the grid's own selection, so a reload passes {} and the row count may
  // pass a trial selection.
  const dao::BoundSql& itemRegions = overrideCondition.text.empty() ? grid_.m_sSQLRegionItems : overrideCondition;
  if (grid_.OnParameterTab()) {
    AddCondition(conditions, parameters + ".TID = " + (grid_.m_bTID ? "TRUE" : "FALSE"));
    // The table name is put straight in front of the text, so on this tab the condition has to
    // begin with a bare column name.
    if (!itemRegions.text.empty()) AddCondition(conditions, parameters + "." + itemRegions.text, itemRegions.params);
  } else {
    AddCondition(conditions, "(" + parameters + "." + dao::QuoteIdent("Cluster" + grid_.m_sClusterItemPos) + " = ?)",
                 {grid_.m_nCluster});
    AddCondition(conditions, "(" + parameters + ".GroupFlags <> 0)");
    if (!itemRegions.text.empty()) conditions.push_back(itemRegions);
  }
  // Results is left out because its rows are read without a LibraryOperator column.
  if (!results && !m_sOperatorFilter.empty()) AddCondition(conditions, "LibraryOperator = ?", {m_sOperatorFilter});
  const scenarios::Selection& selection = grid_.m_inputs.selection;
  const std::vector<std::string>& names = results ? selection.SelectedCaseNames() : selection.SelectedScenarioNames();
  // Mode 2 shows BASE alone, whatever is selected. Mode 0 drops BASE from the names, so BASE and
  // HIGH leave HIGH, and other modes take the names as selected.
  if (selection.ParamsDisplayMode() == kBaseOnly) {
    AddCondition(conditions, caseOrScenario + " = 'BASE'");
  } else {
    dao::BoundSql in;
    in.text = caseOrScenario + " IN (" +
              dao::BindInList(selection.ParamsDisplayMode() == kNonBase ? NonBase(names) : names, in.params) + ")";
    conditions.push_back(std::move(in));
  }
  if (grid_.OnParameterTab()) {
    dao::BoundSql in;
    in.text = "Region IN (" + dao::BindInList(openModel.gcolSelectedRegions.Items(), in.params) + ")";
    conditions.push_back(std::move(in));
  }
  if (!counting && grid_.FilterApplied()) {
    dao::BoundSql filters = grid_.ColumnFilterCondition(dataTable);
    if (!filters.text.empty()) conditions.push_back(std::move(filters));
  }
  // Marks are matched to values by position, so each condition's text and values must be appended
  // together. The conditions may change places, but a value separated from its text would be bound
  // to the wrong mark.
  for (const dao::BoundSql& condition : conditions) {
    source.where += (source.where.empty() ? "" : " AND ") + condition.text;
    source.whereParams.insert(source.whereParams.end(), condition.params.begin(), condition.params.end());
  }

  if (!counting) {
    // A copy, because sorting by an item column takes that item out of the list.
    std::vector<std::string> items = grid_.m_asItemCols;
    auto order = [&](std::vector<std::string> leading, const std::vector<std::string>& rest, bool scenarioLast) {
      leading.insert(leading.end(), rest.begin(), rest.end());
      if (scenarioLast) leading.push_back(caseOrScenario);
      return leading;
    };
    // The column sorted by leads and the other keys follow in their usual order, which keeps rows
    // of equal value in a steady sequence. The scenario or case comes last unless it leads.
    if (m_lSortCol == 1) {
      source.orderBy = order({caseOrScenario, parameter, "Region", "Region2"}, items, false);
    } else if (m_lSortCol == 4) {
      source.orderBy = order({"Region", parameter, "Region2"}, items, true);
    } else if (m_lSortCol == 5) {
      source.orderBy = order({"Region2", parameter, "Region"}, items, true);
    } else if (m_lSortCol >= 6 && m_lSortCol <= 11) {
      // Column 8 gives index 2, the third item. Its name is copied before the erase, which
      // invalidates the iterator, and the item then appears once, at the front. Column 11 needs
      // all six items to be present.
      const auto sorted = items.begin() + (m_lSortCol - 6);
      const std::string first = *sorted;
      items.erase(sorted);
      source.orderBy = order({first, parameter, "Region", "Region2"}, items, true);
    } else {
      // Column 0, the parameter column and the year columns all end here, in parameter order.
      source.orderBy = order({parameter, "Region", "Region2"}, items, true);
    }
  }
  return source;
}

// Goes through the same builder as a reload, so that the count and the rows shown rest on the same
// conditions. A given condition first gets the rewriting for this grid's Item column that
// ChangeItem applies to the selection.
long long RecordSourceBuilder::CountNumberOfRowsFromSpreadRecordSource(const dao::BoundSql& condition) const {
  const bool results = grid_.InResults();
  const dao::BoundSql overrideCondition = condition.text.empty() ? dao::BoundSql{} : ItemRegionCondition(condition);
  // The mode word is the plain one, so rows that "Hide Identical Rows" would drop are still
  // counted.
  const grid::RecordSource source = BuildRecordSourceSQL(results ? "RESULTS" : "DATA",
                                                         results ? "tblPARAMRESULTS" : "tblPARAMDATA", false, true,
                                                         overrideCondition);
  // A grid without a cluster yields an empty source, from which no query can be made; it counts as
  // 0 rows without asking the database.
  if (source.IsEmpty()) return 0;
  return grid_.Db().Scalar(grid::CountSql(source), source.whereParams).ToLong();
}

// Called by ChangeItem while it handles the failure; it only reports, and the caller then empties
// the grid. The too-complex case is told apart by its error number because the user can cure it by
// selecting less.
void RecordSourceBuilder::ShowReloadError(const std::exception& error) const {
  const core::ErrorInfo info = core::ErrorOf(error);
  if (info.number == dao::err::kQueryTooComplex) {
    grid_.Prompt().Say(grid_.GridName() +
                           " cannot display the data requested because the query is too complicated.\n"
                           "Please select less items from the listview and/or choose a simpler filter.",
                       ui::Buttons::OK, ui::Icon::Exclamation, "Query Too Complex");
    return;
  }
  grid_.Prompt().Say(
      "Unexpected Error #" + std::to_string(info.number) + " occurred in CTable::ChangeItem: " + info.description,
      ui::Buttons::OK, ui::Icon::Exclamation, "Unexpected Error");
}

// Keys are aligned left and values centred. ChangeItem calls this after setting the new record
// source, since the column ranges depend on the mode and on the I/E flag.
void RecordSourceBuilder::ResetColumnHeaderStyles() {
  const database::OpenModel& state = grid_.Model();
  grid_.m_vasTable->SetHeaderAlignment(1, 11, grid::HeaderAlign::Left);
  if (grid_.m_bTID) {
    grid_.m_vasTable->SetHeaderAlignment(12, 12, grid::HeaderAlign::Centre);
  } else if (grid_.InResults()) {
    grid_.m_vasTable->SetHeaderAlignment(12, grid_.m_nResultsCols, grid::HeaderAlign::Centre);
  } else {
    int firstYear = 12;
    // With the I/E column, column 12 is aligned left like a key and the years start at 13; without
    // it they start at 12.
    if (state.Flags.IEColumn) grid_.m_vasTable->SetHeaderAlignment(firstYear++, 12, grid::HeaderAlign::Left);
    grid_.m_vasTable->SetHeaderAlignment(firstYear, grid_.m_nDataCols, grid::HeaderAlign::Centre);
  }
}

}  // namespace paramgrid
