#pragma once
// "Export TimeSlice Settings": proposes the settings file <database>_TS_<region>.IMP for the chosen
// region and shows the settings files of the work folder. Export writes no file yet: it refreshes
// the list. Close ends the dialog.

#include <QDialog>

#include <memory>
#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmExportTimeSliceSettings;
}

class frmExportTimeSliceSettings : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model; the work folder is a folder name under the program folder.
  frmExportTimeSliceSettings(ui::Prompt& prompt, const database::OpenModel& model, std::string workFolder,
                             QWidget* parent = nullptr);
  ~frmExportTimeSliceSettings() override;

  Ui::frmExportTimeSliceSettings& Controls() { return *ui_; }

  void Form_Load();
  void ProposeFileName();
  void txtTimeSliceSettingsFile_Change();
  void filTimeSliceSettingsFiles_Click();
  void cmdOK_Click();

 private:
  void RefreshFileList();

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const std::string workFolder_;
  std::unique_ptr<Ui::frmExportTimeSliceSettings> ui_;
};

namespace timeslices {

void ShowExportTimeSliceSettings(ui::Prompt& prompt, const database::OpenModel& model, const std::string& workFolder);

}  // namespace timeslices
