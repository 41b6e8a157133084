#pragma once
// The parameter grid's work across regions on the grid's selected whole rows: the copy of rows of
// one local region into other regions (through the region copy dialog, with its log), the change of
// user values back to library values and the library technology parameter editor; and the check of
// a bilateral trade row against the model's regions and the process topology before it is added.

#include <functional>
#include <string>
#include <vector>

#include "selector/paramgrid/grid_binding.h"

namespace dao {
class Recordset;
}

namespace paramgrid {

class RegionTradeCopier {
 public:
  // `reload` reloads the grid after a change of the rows it shows.
  RegionTradeCopier(const GridBinding& grid, std::function<void()> reload)
      : grid_(grid), reload_(std::move(reload)) {}

  // The selected whole rows of one local region ("N" rows of the origin the region copy dialog
  // confirms) copied into other regions of the edited scenario, in one transaction; rows refused
  // by a missing item or a library link are logged in CopyLocalParametersToRegions.log.
  void CopyLocalParamsToRegions();
  // The selected whole rows of the edited scenario tagged "U" become "L" again, after a question,
  // in one transaction; the grid is not reloaded.
  void ChangeUtoLforLibParams();
  // The library technology parameter editor on the selected rows; a reload when it changed data.
  void EditLibraryTechParams();
  // A bilateral trade row (BI_TRD(ELC), BI_TRD(MAT), BI_TRD(ENT)) checked column by column against
  // the model's regions and the process topology before it is added; the first failing column is
  // reported. Rows of other parameters pass unread.
  bool CheckBiTradeRow(int Row) const;

 private:
  struct RegionCopyLog;
  // The selected whole-row blocks as merged row ranges; false (after the "Invalid Selection"
  // message) when there is none or a block is no whole-row block.
  bool WholeRowRanges(std::vector<int>& starts, std::vector<int>& ends) const;
  // One grid row into each destination region of the edited scenario; refusals go to the log and
  // the error counter, any other engine error raises.
  void CopyParameterInstanceToRegions(RegionCopyLog& log, dao::Recordset& items, dao::Recordset& data, int row,
                                      const std::vector<std::string>& regions);

  const GridBinding& grid_;
  std::function<void()> reload_;
};

}  // namespace paramgrid
