// The grid controller's reload: the selection taken from the selector, the description of the
// grid's rows, the count of the row-limit prompt, and the layout of the new rows.
#include <algorithm>
#include <exception>
#include <string_view>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace {

using core::kEditData;
using core::kResults;
constexpr int kNonBase = 0;
constexpr int kBaseOnly = 2;
constexpr const char* kHideIdenticalRows = "Hide Identical Rows";
constexpr const char* kStochasticItems = "(Item6 IN";

// Appends a condition with its values to the list of conditions joined by AND.
void AddCondition(std::vector<dao::BoundSql>& conditions, std::string text, const dao::Params& params = {}) {
  conditions.push_back({std::move(text), params});
}

// "?" marks in a text that holds no literals.
size_t MarksIn(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '?')); }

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

// --- The selection ---

void CTable::TakeSelection() {
  const selector::SelectorState& selector = *m_cselParent;
  m_sItemRegion = selector.msItemRegion;
  m_bMultipleItemsSelected = selector.mbMultipleItemsSelected;
  m_iNumItemsSelected = selector.miNumItemsSelected;
  m_sSQLRegionItems = ItemRegionCondition(selector.msSQLRegionItemsForSpreadRecordSource);
  m_colRegionItemsSelected = selector.mcolRegionItemsSelected;
  m_colRegionsSelected = selector.mcolRegionsSelected;
  m_bMarkPending = false;
}

// The selector's condition for this grid: its item lists in the cluster's Item column, or on the
// stochastic tab the item list alone.
dao::BoundSql CTable::ItemRegionCondition(const dao::BoundSql& selection) const {
  const std::string& tabItemPos = m_cselParent->m_s1;
  if (m_sClusterItemPos != tabItemPos) {
    dao::BoundSql condition = selection;
    ReplaceAll(condition.text, "Item" + tabItemPos + " IN (", "Item" + m_sClusterItemPos + " IN (");
    return condition;
  }
  if (OnStochasticTab()) return StochasticItemCondition(selection);
  return selection;
}

// From the first "(Item6 IN" on, less the last two characters (the closing parentheses of the
// region conditions), with the values of the marks in the part kept.
dao::BoundSql CTable::StochasticItemCondition(const dao::BoundSql& condition) {
  if (condition.text == "False") return condition;
  const size_t start = condition.text.find(kStochasticItems);
  if (start == std::string::npos || condition.text.size() < start + 2) return condition;
  const std::string_view whole = condition.text;
  const std::string_view kept = whole.substr(start, whole.size() - 2 - start);
  const size_t before = MarksIn(whole.substr(0, start));
  dao::BoundSql cut{std::string(kept), {}};
  const size_t count = std::min(MarksIn(kept), condition.params.size() - std::min(before, condition.params.size()));
  cut.params.assign(condition.params.begin() + static_cast<long>(before),
                    condition.params.begin() + static_cast<long>(before + count));
  return cut;
}

// --- The rows ---

grid::RecordSource CTable::BuildRecordSourceSQL(const std::string& modeWord, const std::string& paramTable,
                                                bool captions, bool counting,
                                                const dao::BoundSql& overrideCondition) const {
  // A grid that was never given its cluster has no rows to show.
  if (!OnParameterTab() && m_sClusterItemPos.empty()) return {};
  const database::OpenModel& openModel = Model();
  const bool results = InResults();
  const std::string dataTable = m_sTablePrefix + modeWord;
  const std::string table = dao::QuoteIdent(dataTable);
  const std::string parameters = dao::QuoteIdent(paramTable);
  const std::string caseOrScenario = results ? "CaseName" : "ScenarioName";
  const std::string parameter = table + ".Parameter";

  grid::RecordSource source;
  source.baseTable = dataTable;
  source.readOnlyColumns = {"Decimals"};
  source.columns = {{caseOrScenario, captions ? (results ? "Case" : "Scenario") : ""},
                    {parameter, "Parameter"},
                    {"Decimals", ""},
                    {"Region", ""},
                    {"Region2", ""}};
  for (const std::string& item : m_asItemCols) source.columns.push_back({item, ""});
  if (m_bTID) {
    source.columns.push_back({dao::QuoteIdent("Value"), "Value"});
  } else {
    if (!results && openModel.Flags.IEColumn) source.columns.push_back({"IEOptCode", "I/E"});
    const auto& names = results ? openModel.Periods.ResultsPeriodColumnNames : openModel.Periods.PeriodColumnNames;
    const auto& years = results ? openModel.Periods.ResultsPeriodYears : openModel.Periods.PeriodYears;
    for (size_t i = 0; i < names.size(); ++i)
      source.columns.push_back({dao::QuoteIdent(names[i]), captions && i < years.size() ? std::to_string(years[i]) : ""});
  }
  if (!results) {
    source.columns.push_back({"LibraryOperator", ""});
    source.columns.push_back({"HasComment", ""});
  }
  source.from = "(" + parameters + " INNER JOIN " + table + " ON " + parameters + ".Parameter = " + parameter + ")";

  std::vector<dao::BoundSql> conditions;
  const dao::BoundSql& itemRegions = overrideCondition.text.empty() ? m_sSQLRegionItems : overrideCondition;
  if (OnParameterTab()) {
    AddCondition(conditions, parameters + ".TID = " + (m_bTID ? "TRUE" : "FALSE"));
    if (!itemRegions.text.empty()) AddCondition(conditions, parameters + "." + itemRegions.text, itemRegions.params);
  } else {
    AddCondition(conditions, "(" + parameters + "." + dao::QuoteIdent("Cluster" + m_sClusterItemPos) + " = ?)",
                 {m_nCluster});
    AddCondition(conditions, "(" + parameters + ".GroupFlags <> 0)");
    if (!itemRegions.text.empty()) conditions.push_back(itemRegions);
  }
  if (!results && !m_sOperatorFilter.empty()) AddCondition(conditions, "LibraryOperator = ?", {m_sOperatorFilter});
  const scenarios::Selection& selection = m_inputs.selection;
  const std::vector<std::string>& names = results ? selection.SelectedCaseNames() : selection.SelectedScenarioNames();
  if (selection.ParamsDisplayMode() == kBaseOnly) {
    AddCondition(conditions, caseOrScenario + " = 'BASE'");
  } else {
    dao::BoundSql in;
    in.text = caseOrScenario + " IN (" +
              dao::BindInList(selection.ParamsDisplayMode() == kNonBase ? NonBase(names) : names, in.params) + ")";
    conditions.push_back(std::move(in));
  }
  if (OnParameterTab()) {
    dao::BoundSql in;
    in.text = "Region IN (" + dao::BindInList(openModel.gcolSelectedRegions.Items(), in.params) + ")";
    conditions.push_back(std::move(in));
  }
  if (!counting && FilterApplied()) {
    dao::BoundSql filters = ColumnFilterCondition(dataTable);
    if (!filters.text.empty()) conditions.push_back(std::move(filters));
  }
  for (const dao::BoundSql& condition : conditions) {
    source.where += (source.where.empty() ? "" : " AND ") + condition.text;
    source.whereParams.insert(source.whereParams.end(), condition.params.begin(), condition.params.end());
  }

  if (!counting) {
    std::vector<std::string> items = m_asItemCols;
    auto order = [&](std::vector<std::string> leading, const std::vector<std::string>& rest, bool scenarioLast) {
      leading.insert(leading.end(), rest.begin(), rest.end());
      if (scenarioLast) leading.push_back(caseOrScenario);
      return leading;
    };
    if (m_lSortCol == 1) {
      source.orderBy = order({caseOrScenario, parameter, "Region", "Region2"}, items, false);
    } else if (m_lSortCol == 4) {
      source.orderBy = order({"Region", parameter, "Region2"}, items, true);
    } else if (m_lSortCol == 5) {
      source.orderBy = order({"Region2", parameter, "Region"}, items, true);
    } else if (m_lSortCol >= 6 && m_lSortCol <= 11) {
      const auto sorted = items.begin() + (m_lSortCol - 6);
      const std::string first = *sorted;
      items.erase(sorted);
      source.orderBy = order({first, parameter, "Region", "Region2"}, items, true);
    } else {
      source.orderBy = order({parameter, "Region", "Region2"}, items, true);
    }
  }
  return source;
}

// The column filters' rows as alternatives: " ((a and b) OR (c))", each criterion's operands
// bound. A criterion that is not of the filter language is refused as a syntax error.
dao::BoundSql CTable::ColumnFilterCondition(const std::string& dataTable) const {
  dao::BoundSql condition;
  const int rows = m_colFilters.At(0).NumberOfRows();
  auto fieldOf = [&](const std::string& key) {
    if (key == "CaseScenario") return std::string(InResults() ? "CaseName" : "ScenarioName");
    if (key == "Parameter") return dao::QuoteIdent(dataTable) + ".Parameter";
    return key;
  };
  for (int r = 1; r <= rows; ++r) {
    std::string terms;
    for (const auto& entry : m_colFilters) {
      const std::string criterion = entry.item.FilterRows(r);
      if (criterion.empty()) continue;
      const dao::BoundSql sql = CriterionCondition(criterion);
      terms += (terms.empty() ? "" : " and ") + fieldOf(entry.item.ItemName()) + " " + sql.text;
      condition.params.insert(condition.params.end(), sql.params.begin(), sql.params.end());
    }
    condition.text += (r == 1 ? "((" : " OR (") + terms + ")";
  }
  if (!condition.text.empty()) condition.text += ")";
  return condition;
}

long long CTable::CountNumberOfRowsFromSpreadRecordSource(const dao::BoundSql& condition) const {
  const bool results = InResults();
  const dao::BoundSql overrideCondition = condition.text.empty() ? dao::BoundSql{} : ItemRegionCondition(condition);
  const grid::RecordSource source = BuildRecordSourceSQL(results ? "RESULTS" : "DATA",
                                                         results ? "tblPARAMRESULTS" : "tblPARAMDATA", false, true,
                                                         overrideCondition);
  if (source.IsEmpty()) return 0;
  return Db().Scalar(grid::CountSql(source), source.whereParams).ToLong();
}

// --- The reload ---

bool CTable::ChangeItem(const dao::Value&, bool keepWorkTables, bool) {
  const database::OpenModel& openModel = Model();
  TakeSelection();
  const bool results = InResults();
  std::string modeWord = results ? "RESULTS" : "DATA";
  const std::string paramTable = results ? "tblPARAMRESULTS" : "tblPARAMDATA";

  // The grid is frozen until the new rows are laid out; every way out gives it back.
  const bool wasVisible = m_vasTable->IsVisible();
  m_vasTable->SetRedraw(false);
  m_vasTable->SetVisible(false);
  grid::RecordSource source;
  try {
    if (FilterApplied() && openModel.CurrentRowCompOption == kHideIdenticalRows) {
      if (results) {
        if (!keepWorkTables) BuildIdenticalRowsTemp(BuildRecordSourceSQL(modeWord, paramTable, false, false, {}));
        modeWord += "Temp";
      } else if (!m_bTID) {
        Prompt().Say(
            "The Row Comparison option 'Hide Identical Rows' is not available in Browse/Edit Data "
            "mode. The spreads will be displayed as though 'Show All Rows' had been selected.",
            ui::Buttons::OK, ui::Icon::Information);
      }
    }
    source = BuildRecordSourceSQL(modeWord, paramTable, true, false, {});
    // One entry per grid column of the new source, whatever the number of years.
    m_abColHidden.assign(source.columns.size() + 1, false);
    const int counted = results ? m_nResultsCols : m_nDataCols;
    for (int c = 1; c <= counted; ++c) m_vasTable->SetColumnHidden(c, false);
  } catch (...) {
    FinishChangeItem(wasVisible);
    throw;
  }

  try {
    m_vasTable->SetRecordSource(Db(), std::move(source));
    m_vasTable->Refresh();
    // The refresh only counts. The parameters of the records are read first (reading the grid row
    // by row would read every row whole): with them comes the order of the rows, which then serves
    // every block, the first included. The first row is read here, so that a query the database
    // refuses fails now rather than when the rows are painted.
    std::vector<dao::Value> parameters;
    if (m_iNumItemsSelected != 0 && m_vasTable->RecordCount() > 0) parameters = m_vasTable->DistinctRecordValues(2);
    if (m_vasTable->RecordCount() > 0) m_vasTable->CellValue(1, 1);
    long long rows = 0;
    if (m_iNumItemsSelected != 0) rows = m_vasTable->RecordCount() + (DataMode() == kEditData ? 1 : 0);
    m_vasTable->SetMaxRows(static_cast<int>(rows));
    ResetColumnHeaderStyles();
    ApplyColumnWidths();
    FormatDataRows();
    if (DataMode() == kEditData && m_iNumItemsSelected != 0) m_addRow.SetUpAddRow();
    if (OnParameterTab() || (OnTradeTab() && TimesFamily()))
      SetKeyColumnCaptions(paramTable, false, parameters);
    else
      SetKeyColumnCaptions(paramTable, std::nullopt, parameters);
  } catch (const std::exception& error) {
    ShowReloadError(error);
    m_vasTable->ClearRecordSource();
    m_vasTable->SetMaxRows(0);
  }
  return FinishChangeItem(wasVisible);
}

void CTable::ShowReloadError(const std::exception& error) const {
  const core::ErrorInfo info = core::ErrorOf(error);
  if (info.number == dao::err::kQueryTooComplex) {
    Prompt().Say(id() +
                     " cannot display the data requested because the query is too complicated.\n"
                     "Please select less items from the listview and/or choose a simpler filter.",
                 ui::Buttons::OK, ui::Icon::Exclamation, "Query Too Complex");
    return;
  }
  Prompt().Say(
      "Unexpected Error #" + std::to_string(info.number) + " occurred in CTable::ChangeItem: " + info.description,
      ui::Buttons::OK, ui::Icon::Exclamation, "Unexpected Error");
}

bool CTable::FinishChangeItem(bool wasVisible) {
  m_vasTable->SetGridLineColour(GetGridLineColor());
  m_vasTable->SetVisible(wasVisible);
  m_vasTable->SetRedraw(true);
  const bool empty = m_vasTable->MaxRows() == 0;
  m_vasTable->SetToolTip(empty ? "0 records returned" : "");
  return empty;
}

void CTable::ResetColumnHeaderStyles() {
  const database::OpenModel& state = Model();
  m_vasTable->SetHeaderAlignment(1, 11, grid::HeaderAlign::Left);
  if (m_bTID) {
    m_vasTable->SetHeaderAlignment(12, 12, grid::HeaderAlign::Centre);
  } else if (InResults()) {
    m_vasTable->SetHeaderAlignment(12, m_nResultsCols, grid::HeaderAlign::Centre);
  } else {
    int firstYear = 12;
    if (state.Flags.IEColumn) m_vasTable->SetHeaderAlignment(firstYear++, 12, grid::HeaderAlign::Left);
    m_vasTable->SetHeaderAlignment(firstYear, m_nDataCols, grid::HeaderAlign::Centre);
  }
}


