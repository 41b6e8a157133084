#pragma once
// The two commodity grids of the process dialog's "I/O Commodities" tab: the inputs (grid 0) and
// the outputs (grid 1) of the process, each a list of filled rows (name, description, commodity
// type and the PCG tick), and the activity basis, the side whose ticks make the primary commodity
// group. The filled rows are always rows 1 to n of a grid without a gap; a grid shows at least 20
// rows and always one empty row after its last filled one, so it holds every commodity of a
// process however many it has. Nothing here touches the database.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "items/commodity_choices.h"

namespace ui {
class Prompt;
}

namespace processes {

inline constexpr int kInputGrid = 0;
inline constexpr int kOutputGrid = 1;
inline constexpr int kMinCommodityGridRows = 20;

struct CommodityRow {
  std::string name;
  std::string description;
  std::string type;
  bool pcg = false;
  bool operator==(const CommodityRow&) const = default;
};

// The rows a grid shows for `filled` commodities.
int CommodityGridRowCount(size_t filled);

// Grid rows first to last (1-based, first <= last) selected as whole rows.
struct RowSpan {
  int first = 1;
  int last = 1;
};

// The commodity picker as Add uses it: the commodities of the region, less `leaveOut`, under the
// caption; nothing when the user cancelled.
class CommodityPicker {
 public:
  virtual ~CommodityPicker() = default;
  virtual std::optional<std::vector<items::CommodityChoice>> Pick(const std::string& caption,
                                                                  const std::string& region,
                                                                  const std::vector<std::string>& leaveOut) = 0;
};

// What the grids tell the window that shows them.
class CommodityGridsView {
 public:
  virtual ~CommodityGridsView() = default;
  virtual void ShowCommodityGrid(int index) = 0;  // its rows and their ticks
  // Column 1 of the grid row (1-based) becomes the active cell.
  virtual void ActivateCommodityRow(int index, int row) = 0;
  virtual void ShowActivityBasis() = 0;  // the chosen option and the grids' layout for it
};

class CommodityGrids {
 public:
  // The grids' messages speak through `prompt`.
  explicit CommodityGrids(ui::Prompt& prompt) : prompt_(prompt) {}

  void SetView(CommodityGridsView* view) { view_ = view; }

  // The filled rows of grid `index`, in row order.
  const std::vector<CommodityRow>& CollectGridRows(int index) const { return rows_.at(index); }
  std::vector<std::string> GetGridCommodityNames(int index) const;
  void ClearCommodityGrid(int index);
  // Appends filled rows, as loading does.
  void AppendRows(int index, const std::vector<CommodityRow>& rows);
  // The PCG tick of a filled row (0-based); a row past the filled ones has none.
  void SetTick(int index, size_t row, bool ticked);

  // Add: the picker offers the region's commodities not yet in this grid; the picked ones follow
  // the filled rows, unticked, and the active cell goes to column 1 of the row after them. A
  // cancelled pick, or none picked, changes nothing.
  void cmdAdd_Click(int index, CommodityPicker& picker, const std::string& region);
  // Remove: the rows of the whole-row spans go, the rest close up with their ticks, and the active
  // cell goes to column 1 of the first empty row. Without a span the message on how to select
  // rows is shown and nothing changes.
  void cmdDelete_Click(int index, const std::vector<RowSpan>& wholeRows);

  // The chosen side: its grid shows the PCG column, the other's ticks stay but do not count.
  void optActivityBasis_Click(int index);
  int ActivityBasis() const { return activityBasis_; }

 private:
  ui::Prompt& prompt_;
  void Show(int index) const;

  CommodityGridsView* view_ = nullptr;
  std::array<std::vector<CommodityRow>, 2> rows_;
  int activityBasis_ = kOutputGrid;
};

}  // namespace processes
