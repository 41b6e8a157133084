#pragma once
// Region Management: every region of the open database with its description and kind; New and
// Edit through the region edit dialog, Delete, and the switch between internal and external by a
// double click (TIMES family). The main window reads RebuildLVsRequired and RegionAdded after it
// closes.

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings.h"
#include "regions/region_management.h"

namespace Ui {
class frmRegion;
}
class QTreeWidgetItem;
class frmEditRegion;
namespace database {
struct OpenModel;
}

class frmRegion : public QDialog {
  Q_OBJECT

 public:
  // Fills the list of the model's regions (the first selected) at the position saved in section
  // "frmRegion"; the kinds of region and their switch are the TIMES family's alone.
  // Messages speak through `prompt`.
  frmRegion(ui::Prompt& prompt, database::OpenModel& model, const core::FamilyConstants& family,
            QWidget* parent = nullptr);
  ~frmRegion() override;

  bool RebuildLVsRequired() const { return result_.RebuildLVsRequired; }
  bool RegionAdded() const { return result_.RegionAdded; }
  const regions::RegionManagementResult& Result() const { return result_; }

  Ui::frmRegion& Controls() { return *ui_; }
  // The edit dialog that New and Edit show.
  frmEditRegion& EditDialog();

  void cmdNew_Click();
  void cmdEdit_Click();
  void cmdDelete_Click();
  void lvRegions_DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void FillRegionList(const std::string& region);
  void lvRegions_ItemClick(const QTreeWidgetItem* item);
  std::string SelectedRegion() const;
  bool TimesFamily() const { return core::IsTimesFamily(family_); }

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::FamilyConstants& family_;
  std::unique_ptr<Ui::frmRegion> ui_;
  frmEditRegion* edit_ = nullptr;
  regions::RegionManagementResult result_;
};

namespace regions {

// The Edit menu's and the home page's "Region Management": shows the dialog modally over the
// active window and returns what it changed.
RegionManagementResult ShowRegionManagement(ui::Prompt& prompt, database::OpenModel& model,
                                            const core::FamilyConstants& family);

}  // namespace regions
