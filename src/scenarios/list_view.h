#pragma once
// One list of the home page as the scenario and case operations see it. The main window gives its
// four report-style lists this face; tests give plain rows. Rows are addressed by their position
// in list order.

#include <optional>
#include <string>
#include <vector>

#include "scenarios/list_rows.h"

namespace scenarios {

class ListView {
 public:
  virtual ~ListView() = default;

  virtual std::string Name() const = 0;  // "lvScenarios", "lvSelectedScenarios", "lvCases", "lvSelectedCases"
  virtual ListSnapshot Snapshot() const = 0;

  // Removes every row and column, then makes the columns with these captions, sized to the list.
  virtual void SetColumns(const std::vector<std::string>& captions) = 0;
  // Appends the row; false, with nothing added, when a row of the list has its key (a duplicate).
  virtual bool AddRow(const ListRow& row) = 0;
  // Removing the current row leaves the list without one.
  virtual void RemoveRow(int row) = 0;
  virtual void RemoveAllRows() = 0;
  virtual void SetHighlighted(int row, bool highlighted) = 0;
  // No current row (nullopt) leaves the highlighted rows as they are.
  virtual void SetCurrentRow(std::optional<int> row) = 0;
  virtual void SetIcon(int row, int icon) = 0;
  virtual void SetColumnText(int row, int column, const std::string& text) = 0;
};

}  // namespace scenarios
