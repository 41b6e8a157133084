#pragma once
// Shows the process dialog's two commodity grids (CommodityGrids) in its sheet grids vaComm_0
// and vaComm_1, with the activity-basis options and the PCG notes under the grids, and hands a
// user's PCG tick to the model. Columns: the commodity's name ("CommIN" or "CommOUT"),
// "Description" and "Type", locked, and "PCG", a check cell on the filled rows.

#include <QObject>

#include <array>
#include <memory>
#include <vector>

#include "itemdialogs/process/commodity_grids.h"

class QLabel;
class QRadioButton;
namespace grid {
class SheetGridView;
}

namespace processes {

class CommodityGridViews : public CommodityGridsView {
 public:
  CommodityGridViews(CommodityGrids& model, std::array<grid::SheetGridView*, 2> grids,
                     std::array<QRadioButton*, 2> options, std::array<QLabel*, 2> pcgNotes);
  ~CommodityGridViews() override;

  void ShowCommodityGrid(int index) override;
  void ActivateCommodityRow(int index, int row) override;
  void ShowActivityBasis() override;

  // The grid's selected blocks that span whole rows (made by clicking row headers); other blocks
  // do not count.
  std::vector<RowSpan> WholeRowsSelected(int index) const;

 private:
  class TickListener;
  class ShowFit;

  void SetUpGrid(int index);
  void FitDescriptionColumn(int index);

  CommodityGrids& model_;
  std::array<grid::SheetGridView*, 2> grids_;
  std::array<QRadioButton*, 2> options_;
  std::array<QLabel*, 2> pcgNotes_;
  std::array<std::unique_ptr<TickListener>, 2> listeners_;
  std::array<std::unique_ptr<ShowFit>, 2> showFits_;
};

}  // namespace processes
