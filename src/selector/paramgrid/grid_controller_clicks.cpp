// The grid controller's answers to the pointer, apart from edits: a heading click sorts, the
// corner enlarges or restores the grid, the details button shows the row's Parameter Details, a
// right click prepares the grid popup, and a resting pointer gets the text tip of its cell.
#include <cmath>
#include <exception>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "database/item_lookups.h"
#include "database/model_family.h"
#include "database/sql_lookups.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/grid_dialog_ports.h"
#include "grid/grid_options.h"
#include "grid/grid_popup_state.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"
#include "services/services.h"

namespace {

using core::kResults;
// The details button has no text to sort by, so Click treats this column apart from the other
// headings.
constexpr int kDetailsColumn = 3;
using grid::kLastKeyColumn;
constexpr int kIEColumn = 12;

// RightClick sets the action to kNoAction before the menu opens, and RunPopupAction turns the code
// left there into a call.
enum PopupActionCode { kNoAction = 0, kAddRowDescriptions = 1, kCellDescriptions = 2, kDetails = 3 };

}  // namespace

void CTable::Click(int Col, int Row) {
  StampClick();
  // A pending edit in another cell is ended first, before a sort or a details request can act on
  // the grid.
  m_rows.EndPendingEditElsewhere(Col, Row);
  if (Row == 0 && Col != 0) {
    // Only key column headings sort. The details heading and the value headings just beep and
    // leave the order as it was.
    if (Col == kDetailsColumn || Col < 1 || Col > kLastKeyColumn) {
      Prompt().Beep();
      return;
    }
    // The sort column is set before ChangeItem, which would otherwise still run with the old one.
    m_source.SetSortColumn(Col);
    ChangeItem({}, true);
    return;
  }
  // Headings of the other columns have returned above, so only the corner cell, row 0 and column
  // 0, gets here.
  if (Row == 0) {
    m_place.SetDroppedDown(!m_place.DroppedDown());
    m_vasTable->SetFocus();
    return;
  }
  // A click that DirectCellEdit accepts ends here and does not go on to the details button.
  if (m_rows.DirectCellEdit(Row, Col)) return;
  if (Col == kDetailsColumn) m_rows.ShowParameterDetails(Row);
}

void CTable::RightClick(int Col, int Row, int /*MouseX*/, int /*MouseY*/) {
  try {
    m_rows.EndPendingEditElsewhere(Col, Row);
    const database::OpenModel& openModel = Model();
    grid::SheetGrid& sheet = *m_vasTable;
    const grid::GridOptions& options = grid::Options();
    // The menu gets its facts as a snapshot of the model, the options and the selection, all
    // gathered before it opens.
    grid::PopupFacts facts{.dataMode = DataMode(),
                           .onTradeTab = OnTradeTab(),
                           .onParameterTab = OnParameterTab(),
                           .timeSeriesGrid = !m_bTID,
                           .ieColumn = openModel.Flags.IEColumn,
                           .libraryRegionTables = openModel.LibraryRegionDatabase,
                           .otherFamily = !TimesFamily(),
                           .selectedRegions = static_cast<int>(openModel.gcolSelectedRegions.Count()),
                           .gridSelectionRegions = static_cast<int>(m_colRegionItemsSelected.Count()),
                           .hideEmptyNumericColumns = options.gbHideEmptyNumericColumns,
                           .hideIEColumn = options.gbHideIEColumn,
                           .hideRegionColumn = options.gbHideRegionColumn};
    // The add row is tested first, so DirectCellEdit is not called for it. Its cell is made active
    // instead, and the menu learns whether it holds a list.
    if (IsAddRow(Row)) {
      facts.cell = grid::PopupCell::AddRow;
      sheet.SetActiveCell(Col, Row);
      facts.addRowComboCell = sheet.CellKindAt(Col, Row) == grid::CellKind::ComboList;
    } else {
      facts.cell = m_rows.DirectCellEdit(Row, Col) ? grid::PopupCell::DirectCell : grid::PopupCell::OtherCell;
    }
    const grid::Block selected = sheet.SelBlock();
    facts.blockSelected = sheet.IsBlockSelected();
    // An end column of -1 stands for a selection of whole rows. Such a block takes in the value
    // columns too, which is why it also counts as a value block below.
    facts.wholeRows = facts.blockSelected && selected.col2 == -1;
    facts.valueBlock = selected.col1 > kLastKeyColumn || facts.wholeRows;

    StampClick();
    // Resetting the code first means that a menu closed without a choice does not repeat the
    // previous action. The choice must be stored while ShowGridPopupMenu runs, as it is read right
    // after that call returns.
    m_iPopupAction = kNoAction;
    m_inputs.services.GridDialogs().ShowGridPopupMenu(grid::GridPopupState(facts));
    RunPopupAction(Col, Row);
  } catch (const std::exception& error) {
    // Standard exceptions from any step, the chosen action included, end in this message and do
    // not reach the caller.
    const core::ErrorInfo info = core::ErrorOf(error);
    Prompt().Say("RightClick: Error number: " + std::to_string(info.number) +
                 "  Error description: " + info.description);
  }
}

void CTable::RunPopupAction(int Col, int Row) {
  switch (m_iPopupAction) {
    case kAddRowDescriptions: m_rows.RightClickUpdateCell(Col, Row, 0); break;
    case kCellDescriptions: m_rows.RightClickUpdateCell(Col, Row, 1); break;
    // Details go through Click as if the button in that row had been pressed, so the same checks
    // apply.
    case kDetails: Click(kDetailsColumn, Row); break;
    default: break;
  }
}

void CTable::TextTipFetch(int Col, int Row, std::string& TipText, bool& ShowTip) {
  grid::SheetGrid& sheet = *m_vasTable;
  // On the heading row or an empty grid the caller's TipText and ShowTip stay as they were passed
  // in.
  if (Row == 0 || sheet.MaxRows() == 0) return;
  sheet.SetToolTip("");
  const core::Settings& settings = m_inputs.settings;
  const database::OpenModel& openModel = Model();
  const bool results = DataMode() == kResults;
  const std::string text = sheet.CellText(Col, Row);
  const auto description = [this](const char* table, const char* key, const std::string& value) {
    return basGlob::LookupValue(Db(), table, key, value, "Description").TextOr();
  };

  // The problem colour is checked before the column, so a marked cell explains its problem rather
  // than describing its content.
  if (sheet.BackColour(Col, Row) == settings.Options.ProblemColor) {
    ShowTip = true;
    TipText = m_addRow.AddRowProblem();
    if (FilterApplied()) TipText += "\nYou may wish to remove or change the Filter.";
    return;
  }
  if (Col == 1) {
    ShowTip = true;
    TipText = results ? description("tblCases", "CaseName", text) : description("tblScenarios", "ScenarioName", text);
  } else if (Col == 2) {
    ShowTip = true;
    TipText = description(results ? "tblParamResults" : "tblParamData", "Parameter", text);
  } else if (Col == 4 || Col == 5) {
    // A "-" marks a region the parameter does not use, so there is nothing to describe.
    ShowTip = text != "-";
    if (ShowTip) TipText = description("tblRegions", "Region", text);
  } else if (Col > 5 && Col <= kLastKeyColumn) {
    ShowTip = text != "_" && text != "-";
    const std::string parameter = sheet.CellText(2, Row);
    if (!ShowTip || parameter.empty()) return;
    std::string region;
    // An item's description depends on its region. The TIMES family works it out from the item
    // position, Col - 5, so column 6 is position 1. Otherwise columns 6 to 9 use the region in
    // column 4, and later key columns the one in column 5.
    if (TimesFamily())
      region = modMARKAL_TIMES::GetRegionForIndexPosition(Model(), results ? "tblParamResults" : "tblParamData",
                                                          parameter, sheet.CellText(4, Row), sheet.CellText(5, Row),
                                                          static_cast<std::int16_t>(Col - 5));
    else
      region = sheet.CellText(Col <= 9 ? 4 : 5, Row);
    TipText = ListUtils::GetItemDescription(Db(), text, region);
  } else if (Col == kIEColumn) {
    // Column 12 holds an IE code only in the time series grid outside results, and only if the
    // model has that column. Elsewhere it is a value and gets no tip.
    ShowTip = !m_bTID && !results && openModel.Flags.IEColumn;
    if (!ShowTip) return;
    // The leading number of the text is rounded to a whole code for the lookup, so "2.2" is looked
    // up as 2. A code missing from the table is reported as illegal.
    const double code = std::nearbyint(dao::LeadingNumber(text));
    const dao::Value action = Db().Scalar(
        "SELECT IEAction FROM tblInterExtrapolateOptions WHERE IEOptCode = ?", {static_cast<long long>(code)});
    TipText = action.IsEmpty() ? "Illegal Value for Inter/Extrapolate Option Code" : action.TextOr();
  } else {
    ShowTip = false;
  }
}
