#pragma once
// The units settings dialogs of the File menu: "Import Units Settings" reads a .unt file of the
// work folder into the open database, "Export Units Settings" writes one. Each shows the work
// folder's .unt files and the mark of the one Money and one Macro Money unit rule.

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class frmImportUnits;
class frmExportUnits;
}

class frmImportUnits : public QDialog {
  Q_OBJECT

 public:
  explicit frmImportUnits(QWidget* parent = nullptr);
  ~frmImportUnits() override;

  // Centres the dialog, lists the files, removes units of no group and checks the money rule.
  void FormLoad();
  Ui::frmImportUnits& Controls() { return *ui_; }

  void filUnitsFiles_Click();
  void cmdOK_Click();

 private:
  std::string SelectedFile() const;

  std::unique_ptr<Ui::frmImportUnits> ui_;
};

class frmExportUnits : public QDialog {
  Q_OBJECT

 public:
  explicit frmExportUnits(QWidget* parent = nullptr);
  ~frmExportUnits() override;

  // Centres the dialog, proposes the open database's name, lists the files and checks the money rule.
  void FormLoad();
  Ui::frmExportUnits& Controls() { return *ui_; }

  void txtUnitsFile_Change();
  void filUnitsFiles_Click();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmExportUnits> ui_;
};
