#pragma once
// A list of the home page (a report-style QTreeWidget) as the scenario and case operations see it:
// a row's key and picture number are kept as item data, its highlight is the item's selection and
// the current row the view's current index.

#include "scenarios/list_view.h"

class QTreeWidget;

namespace shell {

class HomeListView : public scenarios::ListView {
 public:
  explicit HomeListView(QTreeWidget* view) : view_(view) {}

  std::string Name() const override;
  scenarios::ListSnapshot Snapshot() const override;
  void SetColumns(const std::vector<std::string>& captions) override;
  bool AddRow(const scenarios::ListRow& row) override;
  void RemoveRow(int row) override;
  void RemoveAllRows() override;
  void SetHighlighted(int row, bool highlighted) override;
  void SetCurrentRow(std::optional<int> row) override;
  void SetIcon(int row, int icon) override;
  void SetColumnText(int row, int column, const std::string& text) override;

  QTreeWidget* View() const { return view_; }

 private:
  QTreeWidget* view_;
};

}  // namespace shell
