#pragma once
// "Process Items Filter Management": the process items filters of the open database in name
// order, with New..., Copy..., Delete, Edit..., "Close & Apply" and Close (the rules are
// filters::ItemsFilterManager). It opens its own editor. The main window makes one and installs
// it as the opener of filters::ShowItemsFilterManagement. Its position is kept in section
// "frmItemsFilterManagement".

#include <QDialog>

#include <memory>
#include <string>

#include "filters/home_commands.h"
#include "filters/items_filter_manager.h"

namespace Ui {
class frmItemsFilterManagement;
}
class frmItemsFilter;

class frmItemsFilterManagement : public QDialog {
  Q_OBJECT

 public:
  explicit frmItemsFilterManagement(QWidget* parent = nullptr);
  ~frmItemsFilterManagement() override;

  // Loads the list for the caller with the filter selected, shows it modally and answers it.
  filters::ItemsFilterManagementResult Show(const std::string& selectedItem, const std::string& callerCode);
  // The loading alone.
  void Load(const std::string& selectedItem, const std::string& callerCode);

  const filters::ItemsFilterManager& Model() const { return model_; }
  Ui::frmItemsFilterManagement& Controls() { return *ui_; }
  frmItemsFilter& Editor() { return *editor_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  filters::ItemsFilterEditorOpener EditorOpener();
  void ShowState();
  void SizeColumns();

  std::unique_ptr<Ui::frmItemsFilterManagement> ui_;
  std::unique_ptr<frmItemsFilter> editor_;
  filters::ItemsFilterManager model_;
  bool placed_ = false;
  bool showing_ = false;
};
