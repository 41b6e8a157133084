#pragma once
// Where a parameter grid stands on the data page: shown or hidden, enlarged over the data frame
// (dropped down) and back, or put in its designed slot after a reload. Every tab's controller of a
// grid moves the same grid; each remembers the place it restores.

#include <optional>

#include "grid/grid_design.h"
#include "selector/paramgrid/grid_binding.h"

namespace paramgrid {

class GridPlacement {
 public:
  explicit GridPlacement(const GridBinding& grid) : grid_(grid) {}

  // The grid's present place becomes the one a restore goes back to.
  void RememberNormalPlace();
  bool Visible() const;
  void SetVisible(bool visible);
  bool DroppedDown() const { return m_bDroppedDown; }
  // True enlarges the grid over the data frame, False puts it back where it was.
  void SetDroppedDown(bool bNewValue);
  // Puts the grid in its designed slot (both slots when bDoubleHeight); it is no longer enlarged.
  void PostChangeItem(bool bDoubleHeight);
  // The designed slots, kept by the page that places the grid; none leaves the grid at the top.
  void SetDesign(const grid::GridDesignGeometry* design) { m_design = design; }

 private:
  void ToggleSize(bool enlarge);

  const GridBinding& grid_;
  // Pixels; empty on a grid that another tab's controller set up, until the grid is enlarged.
  std::optional<int> m_vNormalHeight;
  std::optional<int> m_vNormalTop;
  bool m_bDroppedDown = false;
  const grid::GridDesignGeometry* m_design = nullptr;
};

}  // namespace paramgrid
