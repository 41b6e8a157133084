#pragma once
// "Select Folder": a folder directly under the program folder, typed by its name; a missing one is
// created when the user agrees.

#include <QDialog>

#include <memory>
#include <string>

#include "platform/prompt/prompt.h"

namespace Ui {
class frmFolderSelect;
}

class frmFolderSelect : public QDialog {
  Q_OBJECT

 public:
  explicit frmFolderSelect(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmFolderSelect() override;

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
  std::unique_ptr<Ui::frmFolderSelect> ui_;
};
