/*
 * Turns the facts of a right click into a map of entry states. Entries are filled in order because
 * the separator's state is derived from entries set before it. Deleting and the parameter-changing
 * entries can be visible in other data modes but are enabled only in edit mode.
 */
#include "grid/grid_popup_state.h"
#include "core/data_modes.h"

namespace grid {

namespace {

using core::kEditData;
using core::kResults;

// Leaves enabled and checked unset, so the window keeps their previous values.
PopupEntryState Shown(bool visible) { return {.visible = visible}; }

PopupEntryState ShownEnabled(bool visible, bool enabled) { return {.visible = visible, .enabled = enabled}; }

}  // namespace

PopupState GridPopupState(const PopupFacts& f) {
  const bool edit = f.dataMode == kEditData;
  const bool addRow = f.cell == PopupCell::AddRow;
  const bool direct = f.cell == PopupCell::DirectCell;
  const bool other = f.cell == PopupCell::OtherCell;
  PopupState s;

  s["mnuPopupTableAdd"] = Shown(addRow);
  s["mnuPopupTableDelete"] = other ? ShownEnabled(f.wholeRows, f.wholeRows && edit) : Shown(false);
  // Computed once because the copy entry below takes the same state when otherFamily is set.
  const PopupEntryState changeUtoL =
      other ? ShownEnabled(f.wholeRows && f.libraryRegionTables, f.wholeRows && f.libraryRegionTables && edit)
            : Shown(false);
  s["mnuPopupTableChangeUtoLforLibParams"] = changeUtoL;
  if (f.otherFamily)
    s["mnuPopupTableCopyLocalParamsToRegions"] = changeUtoL;
  else
    s["mnuPopupTableCopyLocalParamsToRegions"] =
        addRow ? Shown(false) : ShownEnabled(f.wholeRows && f.dataMode != kResults, f.wholeRows && edit);
  s["mnuPopupTableFilterParamRecords"] = Shown(false);
  s["mnuPopupTableViewDirect"] = s["mnuPopupTableViewDirectSep"] = Shown(direct);
  s["mnuPopupTableView"] = s["mnuPopupTableViewSep"] = Shown(addRow && f.addRowComboCell);
  if (addRow)
    s["mnuPopupTableFunctions"] = Shown(f.valueBlock);
  else
    s["mnuPopupTableFunctions"] = direct ? Shown(false) : ShownEnabled(f.valueBlock, f.valueBlock && edit);

  // The separator shows if at least one of its three entries does. They must already be assigned
  // with visible set: indexing a missing name would insert an entry whose visible is empty, and
  // dereferencing that is undefined.
  s["mnuPopupTableEditParamsSep"] = Shown(*s["mnuPopupTableChangeUtoLforLibParams"].visible ||
                                          *s["mnuPopupTableCopyLocalParamsToRegions"].visible ||
                                          *s["mnuPopupTableFilterParamRecords"].visible);
  s["mnuPopupTableChart"] = s["mnuPopupTableChartExcel"] = Shown(f.blockSelected && !f.onTradeTab);
  // The braces fill visible, enabled and checked in that order.
  s["mnuPopupTableHideEmptyNumericColumns"] = {f.timeSeriesGrid, f.timeSeriesGrid, f.hideEmptyNumericColumns};
  s["mnuPopupTableHideIEColumn"] = {f.dataMode != kResults && f.ieColumn && f.timeSeriesGrid, f.timeSeriesGrid,
                                    f.hideIEColumn};
  // The region column can be hidden only while exactly one region is in play, counted from the
  // filter on the parameter tab and from the grid's selection elsewhere.
  const int regions = f.onParameterTab ? f.selectedRegions : f.gridSelectionRegions;
  s["mnuPopupTableHideRegionColumn"] = {.enabled = !f.onTradeTab && regions == 1, .checked = f.hideRegionColumn};
  return s;
}

}  // namespace grid
