/*
 * Moves a grid between its normal place, an enlarged one over the data frame and its designed
 * slot. Enlarging stores the present top and height, and the way back reads them; PostChangeItem
 * places the grid from the design and clears the dropped-down flag without changing the stored
 * place. Left edge and width stay as they are throughout.
 */
#include "selector/paramgrid/grid_placement.h"

#include "grid/sheet_grid_types.h"
#include "grid/sheet_grid.h"
#include "selector/grid_page.h"
#include "services/services.h"

namespace paramgrid {

namespace {

constexpr int kEnlargedMarginTwips = 30;

int PixelsOf(int twips) { return twips / grid::kTwipsPerPixel; }

}  // namespace

void GridPlacement::RememberNormalPlace() {
  const QRect place = grid_.vasTable()->Geometry();
  m_vNormalHeight = place.height();
  m_vNormalTop = place.top();
}

bool GridPlacement::Visible() const { return grid_.vasTable()->IsVisible(); }

void GridPlacement::SetVisible(bool visible) { grid_.vasTable()->SetVisible(visible); }

void GridPlacement::SetDroppedDown(bool bNewValue) {
  m_bDroppedDown = bNewValue;
  ToggleSize(bNewValue);
}

void GridPlacement::ToggleSize(bool enlarge) {
  grid::SheetGrid& sheet = *grid_.vasTable();
  QRect place = sheet.Geometry();
  if (!enlarge) {
    if (m_vNormalTop) place.moveTop(*m_vNormalTop);
    if (m_vNormalHeight) place.setHeight(*m_vNormalHeight);
    sheet.SetGeometry(place);
    return;
  }
  // Must be stored before the grid moves, since the restore branch reads these values.
  m_vNormalHeight = place.height();
  m_vNormalTop = place.top();
  const int room = grid_.m_inputs.services.GridPage().DataFrameInnerHeight() - kEnlargedMarginTwips;
  if (room <= 0) return;
  place.moveTop(0);
  place.setHeight(PixelsOf(room));
  sheet.SetGeometry(place);
  sheet.BringToFront();
}

void GridPlacement::PostChangeItem(bool bDoubleHeight) {
  const grid::GridDesignGeometry design = m_design ? *m_design : grid::GridDesignGeometry{};
  grid::SheetGrid& sheet = *grid_.vasTable();
  QRect place = sheet.Geometry();
  if (bDoubleHeight) {
    place.moveTop(PixelsOf(design.TimeSeriesTop));
    // The height runs from the top of the upper slot to the bottom of the lower one: tops of 300
    // and 3300 with a slot height of 2700 give 5700 twips.
    place.setHeight(PixelsOf(design.TimeIndependentTop - design.TimeSeriesTop + design.TimeSeriesHeight));
  } else {
    place.moveTop(PixelsOf(grid_.TIDSetting() ? design.TimeIndependentTop : design.TimeSeriesTop));
    place.setHeight(PixelsOf(design.TimeSeriesHeight));
  }
  sheet.SetGeometry(place);
  m_bDroppedDown = false;
}

}  // namespace paramgrid
