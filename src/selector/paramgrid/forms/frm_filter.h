#pragma once
// The TS and TID filter dialog of the data page: criteria for both grids of a tab, the row
// comparison option, and the named filters of the model database. Its decisions are made by
// grid::FilterEditor; the window passes on what the user does. The data page keeps one for the
// program's run.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "selector/paramgrid/filter_editor.h"
#include "grid/sheet_grid_listener.h"

namespace Ui {
class frmFilter;
}
namespace selector {
class SelectorState;
}
class QMenu;
class QAction;
class frmFilterSave;

class frmFilter : public QDialog {
  Q_OBJECT

 public:
  // Every question and message of the dialog goes through `prompt`.
  explicit frmFilter(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmFilter() override;

  bool CancelPressed() const { return editor_->CancelPressed(); }
  bool SelectAll() const { return editor_->SelectAll(); }
  const std::string& RowCompOption() const { return editor_->RowCompOption(); }

  // Fills the dialog from the model, the data page's mode, the tab's column filters and selectors
  // and shows it modally.
  void PopulateAndShowFilterForm(const database::OpenModel& model, int& dataMode, grid::ColumnFilters& FiltersTS,
                                 grid::ColumnFilters& FiltersTID, bool bSelectAll, selector::SelectorState* CSel,
                                 std::vector<selector::SelectorState*> colSels);
  // Fills the dialog without showing it (the screenshots and tests).
  void PopulateForm(const database::OpenModel& model, int& dataMode, grid::ColumnFilters& FiltersTS,
                    grid::ColumnFilters& FiltersTID, bool bSelectAll, selector::SelectorState* CSel,
                    std::vector<selector::SelectorState*> colSels);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class CriteriaListener;
  void ShowEditor();
  void cboCurrentFilter_Click(int index);
  void mnuZoom_Click();
  void mnuCut_Click();
  void mnuCopy_Click();
  void mnuPaste_Click();
  grid::SheetGrid* ActiveGrid() const;

  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmFilter> ui_;
  std::unique_ptr<frmFilterSave> saveDialog_;
  std::unique_ptr<grid::FilterEditor> editor_;
  std::unique_ptr<CriteriaListener> listenerTS_;
  std::unique_ptr<CriteriaListener> listenerTID_;
  QMenu* mnuPopupFilter_ = nullptr;
  QAction* mnuZoom_ = nullptr;
  grid::SheetGrid* popupGrid_ = nullptr;
  bool filling_ = false;
};
