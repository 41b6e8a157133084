#pragma once
// "Process Items Filter Management": the process items filters of a model database in name
// order, with New..., Copy..., Delete, Edit..., "Close & Apply" and Close (the rules are
// filters::ItemsFilterManager). It opens its own editor. The program keeps one as the items
// filter management of its services' FilterDialogs. Its position is kept in section
// "frmItemsFilterManagement".

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "database/open_model.h"
#include "filters/filter_dialogs.h"
#include "filters/items_filter_manager.h"

namespace Ui {
class frmItemsFilterManagement;
}
namespace services {
struct Services;
}
class frmItemsFilter;
class QTreeWidgetItem;

// The data tabs an edited filter puts out of date, found in the services' grid page at each use:
// the process tab's list, and the named-filter lists of the tabs the filter's rules name.
filters::SelectorRefresh SelectorsToRefresh(const services::Services& services);

class frmItemsFilterManagement : public QDialog {
  Q_OBJECT

 public:
  // Its editor's grids show a criterion's whole text after `spreadTextTipDelay` milliseconds; an
  // edited filter puts the data tabs out of date through `tabs` (SelectorsToRefresh; none in a
  // tool without data tabs). The list and its editor speak through `prompt`.
  frmItemsFilterManagement(ui::Prompt& prompt, int spreadTextTipDelay, filters::SelectorRefresh tabs,
                           QWidget* parent = nullptr);
  ~frmItemsFilterManagement() override;

  // Loads the list of the model's filters for the caller with the filter selected, shows it
  // modally and answers it. The selection holds the technology tab's current filter, the family's
  // rule columns the constraints that may use a filter; all three stay while the list is shown.
  filters::ItemsFilterManagementResult Show(database::OpenModel& openModel, scenarios::Selection& selection,
                                            const core::FamilyConstants& family, const std::string& selectedItem,
                                            const std::string& callerCode);
  // The loading alone.
  void Load(database::OpenModel& openModel, scenarios::Selection& selection, const core::FamilyConstants& family,
            const std::string& selectedItem, const std::string& callerCode);

  // The list as last loaded.
  const filters::ItemsFilterManager& Model() const { return *model_; }
  Ui::frmItemsFilterManagement& Controls() { return *ui_; }
  frmItemsFilter& Editor() { return *editor_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  filters::ItemsFilterEditorOpener EditorOpener();
  // The list's row becomes the selected filter; the buttons follow it.
  void FollowRow(QTreeWidgetItem* item);
  // The list and the buttons as the model has them.
  void ShowState();
  void ShowButtons();
  void SizeColumns();

  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmItemsFilterManagement> ui_;
  std::unique_ptr<frmItemsFilter> editor_;
  filters::SelectorRefresh tabs_;
  database::OpenModel* openModel_ = nullptr;  // the model of the last Load
  bool timesFamily_ = true;                    // its family
  std::optional<filters::ItemsFilterManager> model_;
  bool placed_ = false;
  bool showing_ = false;
};
