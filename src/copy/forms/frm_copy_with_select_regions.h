#pragma once
// The region copy dialog's window, for both variants: it shows what copyitems::RegionCopyDialog
// holds and passes the user's clicks on; OK closes it when the model says so. Its position is kept
// in the variant's settings section.

#include <QDialog>

#include <memory>

#include "copy/region_copy_dialog.h"
#include "copy/region_copy_port.h"

class QTreeWidgetItem;

namespace Ui {
class frmCopyWithSelectRegions;
}

class frmCopyWithSelectRegions : public QDialog {
  Q_OBJECT

 public:
  explicit frmCopyWithSelectRegions(copyitems::RegionCopyDialog& model, QWidget* parent = nullptr);
  ~frmCopyWithSelectRegions() override;

  // Places the window, activates the model and shows its lists, frames and check box.
  void Form_Activate();
  Ui::frmCopyWithSelectRegions& Controls() { return *ui_; }

  // Shows a dialog of the set-up's variant modally, speaking through `prompt`, and gives what it
  // holds when it has closed.
  static copyitems::RegionCopyResult Show(ui::Prompt& prompt, database::OpenModel& model,
                                          const copyitems::RegionCopySetup& setup);

 protected:
  void done(int result) override;

 private:
  void WidenToScenarioEntries();
  void ShowEntries();
  void ShowTicks();
  void UpdateButtons();
  void TickChanged(QTreeWidgetItem* item);
  void cmdOK_Click();

  copyitems::RegionCopyDialog& model_;
  std::unique_ptr<Ui::frmCopyWithSelectRegions> ui_;
};
