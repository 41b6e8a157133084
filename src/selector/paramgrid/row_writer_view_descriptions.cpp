// "View Descriptions" on a drop-down cell: the cell's entries with their descriptions in a pick
// list; the picked entry goes into the cell as if the user had chosen it there.
#include <cmath>
#include <exception>
#include <vector>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "database/sql_lookups.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/grid_dialog_ports.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "grid/tab_list.h"
#include "grid/view_descriptions.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace paramgrid {

namespace {

using grid::kParameterColumn;
using grid::kLastItemColumn;

// Where the descriptions of a column's entries are found, and how wide its entries are shown.
struct DescriptionSource {
  std::string sql;  // one row per key, the key bound
  std::size_t width = 0;
  // The key is bound as a whole number taken from the start of the entry, not as the entry's text.
  bool numericKey = false;
};

// The item query binds two values, the region before the item; the other two bind one. The caller
// has to add its keys in that order.
DescriptionSource SourceOf(int col) {
  if (col == kParameterColumn)
    return {"SELECT Description FROM tblPARAMDATA WHERE (GroupFlags <> 0) AND Parameter = ?", 20};
  if (col > kLastItemColumn)
    return {"SELECT IEAction AS Description FROM tblInterExtrapolateOptions WHERE IEOptCode = ?", 4, true};
  return {"SELECT Description FROM tblITEMS WHERE Region = ? AND Item = ?", 16};
}

}  // namespace

// Mode 0 means the cell belongs to the add row; any other mode, a stored row. It decides which
// change handler receives the pick at the end.
void RowWriter::RightClickUpdateCell(int Col, int Row, int Mode) {
  grid::SheetGrid& sheet = *grid_.vasTable();
  try {
    const std::string parameter = sheet.CellText(2, Row);
    const std::string region1 = sheet.CellText(4, Row);
    const std::string region2 = sheet.CellText(5, Row);
    sheet.SetActiveCell(Col, Row);
    if (sheet.CellKindAt(Col, Row) != grid::CellKind::ComboList) return;
    // Region columns leave here, so the item query of SourceOf is never run for them.
    if (Col == 4 || Col == 5) {
      grid_.Prompt().Say("The 'View Descriptions' facility is not yet operational for Region/Region2 column in ZORVEL.",
                   ui::Buttons::OK, ui::Icon::Information);
      return;
    }
    // Item position 1 stands in column 6, so column 8 gives 3. The number picks both the region
    // and the "Component3" field below.
    const int position = Col - 5;
    const bool itemColumn = Col > 5 && Col <= kLastItemColumn;
    std::string region;
    // In the TIMES family a position can belong to either region, so the parameter's definition
    // decides; otherwise it is the first region.
    if (itemColumn)
      region = grid_.TimesFamily()
                   ? modMARKAL_TIMES::GetRegionForIndexPosition(grid_.Model(), "tblParamData", parameter, region1, region2,
                                                                static_cast<std::int16_t>(position))
                   : region1;
    const std::vector<std::string> entries = grid::TabListEntries(sheet.ComboList(Col, Row));
    // A list whose first entry is blank is treated as having nothing to describe.
    if (entries.empty() || modUtilities::TrimBlanks(entries.front()).empty()) {
      grid_.Prompt().Beep();
      return;
    }

    ui::BusyCursor busy(grid_.Prompt());
    const DescriptionSource source = SourceOf(Col);
    std::vector<std::string> lines;
    for (const std::string& entry : entries) {
      dao::Params key;
      if (itemColumn) key.emplace_back(region);
      if (source.numericKey)
        key.emplace_back(static_cast<long long>(std::floor(dao::LeadingNumber(entry))));
      else
        key.emplace_back(entry);
      const dao::Value description = grid_.Db().Scalar(source.sql, key);
      // An entry without a description still adds an empty line, which keeps the lines at the same
      // indexes as the entries and the combo index passed below valid.
      lines.push_back(description.IsEmpty() ? "" : grid::PickLine(entry, source.width, description.TextOr()));
    }
    std::string itemKind;
    if (itemColumn)
      itemKind = basGlob::GetComponentPlural(grid_.Model(), basGlob::LookupValue(grid_.Db(), "tblParamData", "Parameter", parameter,
                                                                           "Component" + std::to_string(position))
                                                          .TextOr()) +
                 " Item";
    const grid::ChoiceRequest request{grid::PickListCaption(Mode, Col, itemKind, region), lines,
                                      sheet.ComboIndex(Col, Row)};
    // The busy pointer is lifted while the user chooses and set again for the write that follows.
    grid_.Prompt().SetBusy(false);
    const grid::ChoiceReply reply = grid_.m_inputs.services.GridDialogs().ShowChoice(request);
    grid_.Prompt().SetBusy(true);
    // Up to here only the active cell has moved, so a Cancel leaves the cell's text as it was.
    if (reply.cancel) return;
    sheet.SetSelection({Col, Row, Col, Row});
    sheet.SetCellText(Col, Row, reply.itemName);
    // A text set in code raises no change event: the pick goes the way of a change.
    if (Mode == 0)
      addRow_.ChangeAddRow(Col, Row, false);
    else
      ChangeData(Col, Col, Row);
  } catch (const std::exception& error) {
    // Errors from the lookups, the dialog and the change handlers all end here as a message; none
    // of them reaches the caller.
    const core::ErrorInfo info = core::ErrorOf(error);
    grid_.Prompt().Say("Unexpected error in CTable::RightClickUpdateCell: " + std::to_string(info.number) + " " +
                     info.description + ".\nPlease contact Veltrane!",
                 ui::Buttons::OK, ui::Icon::Exclamation);
  }
}

}  // namespace paramgrid
