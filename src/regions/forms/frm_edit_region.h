#pragma once
// The region edit dialog's window: New and Edit of a region. The boxes go to the dialog's logic
// (regions/region_edit_dialog.h) on every change and on OK; the window shows what it answers. A
// new region is created under a progress window that can cancel it.

#include <QDialog>

#include <memory>
#include <string>

#include "regions/region_edit_dialog.h"

namespace Ui {
class frmEditRegion;
}

class frmEditRegion : public QDialog {
  Q_OBJECT

 public:
  // The dialog creates and changes the regions of `model`, by the rules of `family`, and speaks
  // through `prompt`.
  frmEditRegion(ui::Prompt& prompt, database::OpenModel& model, const core::FamilyConstants& family,
                QWidget* parent = nullptr);
  ~frmEditRegion() override;

  // Prepares the dialog and shows it modally at the position saved in section "frmEditRegion";
  // returns when it has closed. New mode with a region name keeps that name.
  void SetupAndShow(bool editMode, const std::string& region, const std::string& description,
                    const std::string& comment);
  // The preparation alone, for a caller that shows the dialog itself.
  void Setup(bool editMode, const std::string& region, const std::string& description, const std::string& comment);

  bool OKPressed() const { return logic_.OKPressed(); }
  const std::string& RegionName() const { return logic_.RegionName(); }
  bool RegionNameChanged() const { return logic_.RegionNameChanged(); }
  bool InternalRegionCreated() const { return logic_.InternalRegionCreated(); }

  Ui::frmEditRegion& Controls() { return *ui_; }
  void cmdOK_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  regions::RegionBoxes Boxes() const;
  void UpdateOKButton();

  std::unique_ptr<Ui::frmEditRegion> ui_;
  regions::EditRegionLogic logic_;
};
