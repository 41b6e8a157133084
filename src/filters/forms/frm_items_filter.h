#pragma once
// The process items filter editor: name, description, comment and the two criteria grids of one
// filter, for a new filter, a copy or an edit. Its decisions are filters::ItemsFilterEditor; the
// window edits the grids (the criteria-grid rules of grid/spread_filter_utils.h) and passes on
// what the user does. Its position is kept in section "frmItemsFilter".

#include <QDialog>

#include <memory>
#include <string>

#include "database/open_model.h"
#include "filters/items_filter_editor.h"
#include "grid/spread_filter_utils.h"

namespace Ui {
class frmItemsFilter;
}
namespace grid {
class SheetGrid;
class SheetGridView;
}
class QMenu;
class QAction;

class frmItemsFilter : public QDialog, private filters::CriteriaCells {
  Q_OBJECT

 public:
  static constexpr int kRows = 7;
  static constexpr int kColumns = 9;

  // The grids show a criterion's whole text after `spreadTextTipDelay` milliseconds (the default
  // delay for 0 or less). The dialog and its editor speak through `prompt`.
  frmItemsFilter(ui::Prompt& prompt, int spreadTextTipDelay, QWidget* parent = nullptr);
  ~frmItemsFilter() override;

  // Sets the dialog up on the model, in the family given, for the mode, shows it modally and answers
  // it once closed.
  const filters::ItemsFilterEditor& SetupAndShow(const database::OpenModel& model, bool timesFamily,
                                                 filters::ItemsFilterDialogMode mode, const std::string& name,
                                                 const std::string& description, const std::string& comment,
                                                 const std::string& elsewhere = {});
  // The set-up alone (the screenshots and tests).
  void SetUp(const database::OpenModel& model, bool timesFamily, filters::ItemsFilterDialogMode mode,
             const std::string& name, const std::string& description, const std::string& comment,
             const std::string& elsewhere = {});

  const filters::ItemsFilterEditor& Editor() const { return editor_; }
  Ui::frmItemsFilter& Controls() { return *ui_; }
  grid::SheetGrid& Grid(bool included);
  bool& Validating() { return validating_; }
  // The popup menus, the last set column of a right click, and their entries.
  QMenu* PopupMenu(int column) const;
  int LastSetColumn() const { return lastSetColumn_; }
  void cmdOK_Click();
  void cmdCancel_Click();
  void mnuZoom_Click();
  void mnuEasyFill_Click(const std::string& example);
  void mnuToggleNot_Click();
  void mnuSpecifySetMemberships_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class CriteriaListener;

  // filters::CriteriaCells.
  filters::CriteriaGrid Cells(bool included) const override;
  bool ValidateAll() override;

  void SetUpGrid(grid::SheetGrid& grid);
  int OpeningWidth();
  int FitColumns(grid::SheetGridView& view);
  QMenu* AddMenu(const char* name, const char* zoomCaption, QAction*& defaultEntry);
  void ShowPopup(grid::SheetGrid& grid, int col, int row);
  // How a criteria cell is checked: by the parser, the set lists against the sets of the model of
  // the last set-up.
  modSpreadFilterUtils::CriterionCheck CellCheck() const;
  void UpdateOKEnabled();

  ui::Prompt& prompt_;
  const database::OpenModel* model_ = nullptr;  // the model of the last set-up
  bool timesFamily_ = true;                      // its family
  std::unique_ptr<Ui::frmItemsFilter> ui_;
  std::unique_ptr<CriteriaListener> listenerIncluded_;
  std::unique_ptr<CriteriaListener> listenerExcluded_;
  filters::ItemsFilterEditor editor_;
  QMenu* mnuPopupFilter_ = nullptr;
  QMenu* mnuPopupDescriptionFilter_ = nullptr;
  QMenu* mnuPopupSetMemberships_ = nullptr;
  QAction* mnuZoom_ = nullptr;
  QAction* mnuZoomDescription_ = nullptr;
  QAction* mnuSpecifySetMemberships_ = nullptr;
  grid::SheetGrid* popupGrid_ = nullptr;  // the grid right-clicked last, which the menus act on
  int lastSetColumn_ = 3;
  bool validating_ = false;
  bool placed_ = false;
};
