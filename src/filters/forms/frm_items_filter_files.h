#pragma once
// File, Export and File, Import, "Process &Items Filters...": the two dialogs of the items filter
// file (.fil) of the work folder. Each lists the folder's ".fil" files, does its one export or
// import and unloads; Close unloads without one.

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class frmExpTechItemsFilters;
class frmImpTechItemsFilters;
}  // namespace Ui

class frmExpTechItemsFilters : public QDialog {
  Q_OBJECT

 public:
  explicit frmExpTechItemsFilters(QWidget* parent = nullptr);
  ~frmExpTechItemsFilters() override;

  // The texts, the database's name as the name to export under, and the folder's files.
  void FormLoad();
  Ui::frmExpTechItemsFilters& Controls() { return *ui_; }
  void filTechFilterFiles_Click();
  void cmdOK_Click();

 private:
  void ShowExportAsPath();

  std::unique_ptr<Ui::frmExpTechItemsFilters> ui_;
};

class frmImpTechItemsFilters : public QDialog {
  Q_OBJECT

 public:
  explicit frmImpTechItemsFilters(QWidget* parent = nullptr);
  ~frmImpTechItemsFilters() override;

  void FormLoad();
  Ui::frmImpTechItemsFilters& Controls() { return *ui_; }
  void filTechFilterFiles_Click();
  void cmdOK_Click();

 private:
  std::string SelectedFile() const;

  std::unique_ptr<Ui::frmImpTechItemsFilters> ui_;
};
