#pragma once
// "Select Folder": a folder directly under the program folder, typed by its name; a missing one is
// created when the user agrees.

#include <QDialog>

#include <string>

#include "platform/prompt/prompt.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmFolderSelect : public QDialog {
  Q_OBJECT

 public:
  explicit frmFolderSelect(ui::Prompt& prompt, QWidget* parent = nullptr);

  // The folder to start from (a full path); Cancel() is true until OK takes a folder.
  void BeforeShow(const std::string& path);
  // The chosen folder's full path after OK, else the one given.
  const std::string& Path() const { return path_; }
  bool Cancel() const { return cancel_; }

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void txtFolderName_Change();
  void Accept(const std::string& path);

  ui::Prompt& prompt_;
  std::string path_;
  bool cancel_ = true;
  QLineEdit* txtFolderName_;
  QLabel* lblPath_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};
