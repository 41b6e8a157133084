#pragma once
// "Export TimeSlice Settings": proposes the settings file <database>_TS_<region>.IMP for the chosen
// region and shows the settings files of the work folder. Export writes no file yet: it refreshes
// the list. Close ends the dialog.

#include <QDialog>

#include <memory>

namespace Ui {
class frmExportTimeSliceSettings;
}

class frmExportTimeSliceSettings : public QDialog {
  Q_OBJECT

 public:
  explicit frmExportTimeSliceSettings(QWidget* parent = nullptr);
  ~frmExportTimeSliceSettings() override;

  Ui::frmExportTimeSliceSettings& Controls() { return *ui_; }

  void Form_Load();
  void ProposeFileName();
  void txtTimeSliceSettingsFile_Change();
  void filTimeSliceSettingsFiles_Click();
  void cmdOK_Click();

 private:
  void RefreshFileList();

  std::unique_ptr<Ui::frmExportTimeSliceSettings> ui_;
};

namespace timeslices {

void ShowExportTimeSliceSettings();

}  // namespace timeslices
