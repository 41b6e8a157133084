/*
 * Builds the settings dialog on an open model and a temporary work folder, then reads and operates
 * its widgets directly. The proposed file name follows from the database name and the chosen
 * region, and the file list is for display only. Messages go to the scripted prompt, so an answer
 * has to be queued before the action that asks for it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support/files.h"
#include "support/qt_application.h"
#include "support/run_root.h"
#include "time_slice_test.h"
#include "timeslices/forms/frm_export_time_slice_settings.h"
#include "ui_frmExportTimeSliceSettings.h"

namespace {

using timeslicetest::Names;

// The regions REGION1 and REGION2 beside _GLOBAL; the work folder holds two settings files, one
// named in lower case, and a file of another kind.
class ExportTimeSliceSettings : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    database::OpenModel& state = Opened();
    // The second dot matters: the proposed name is cut at the first one, so this path gives
    // "DemoModel_TS_REGION1.IMP" without ".v2".
    state.ModelDatabasePath = "/models/DemoModel.v2.mdb";
    for (const char* region : {"_GLOBAL", "REGION1", "REGION2"}) state.gcolRegions.Add(region, region);
    for (const char* name : {"DemoModel_TS_REGION1.IMP", "other_ts_r.imp", "notes.txt"})
      testsupport::WriteFile(root.Work() / name, "x");
  }

  // Keeps the order of the widget and does not sort, so a comparison checks the order shown as
  // well.
  static Names Listed(const QListWidget* list) {
    Names names;
    for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    return names;
  }

  testsupport::RunRoot root;
};

TEST_F(ExportTimeSliceSettings, ProposesTheNameAndListsTheFiles) {
  frmExportTimeSliceSettings dialog(prompt, Opened(), root.FolderSettings().WorkFolder);
  Ui::frmExportTimeSliceSettings& ui = dialog.Controls();
  // The collection holds three regions, but _GLOBAL is not offered.
  ASSERT_EQ(ui.cboRegion->count(), 2);
  EXPECT_EQ(ui.cboRegion->currentText().toStdString(), "REGION1");
  EXPECT_EQ(ui.txtTimeSliceSettingsFile->text().toStdString(), "DemoModel_TS_REGION1.IMP");
  EXPECT_TRUE(ui.cmdOK->isEnabled());
  // The ending is matched without regard to case, and notes.txt is left out.
  EXPECT_EQ(Listed(ui.filTimeSliceSettingsFiles), (Names{"DemoModel_TS_REGION1.IMP", "other_ts_r.imp"}));

  ui.cboRegion->setCurrentIndex(1);
  EXPECT_EQ(ui.txtTimeSliceSettingsFile->text().toStdString(), "DemoModel_TS_REGION2.IMP");
  // Typing ends with the proposed name in the box again.
  ui.txtTimeSliceSettingsFile->setText("MINE");
  EXPECT_EQ(ui.txtTimeSliceSettingsFile->text().toStdString(), "DemoModel_TS_REGION2.IMP");

  // Export writes nothing and the dialog stays open.
  const std::set<std::string> before = testsupport::FilesIn(root.Work());
  ui.cmdOK->click();
  EXPECT_EQ(testsupport::FilesIn(root.Work()), before);

  prompt.Press(ui::Answer::OK);
  ui.filTimeSliceSettingsFiles->setCurrentRow(0);
  // Setting the current row does not emit itemClicked, so the signal is emitted by hand to stand
  // for the user's click.
  emit ui.filTimeSliceSettingsFiles->itemClicked(ui.filTimeSliceSettingsFiles->item(0));
  EXPECT_EQ(prompt.Texts(),
            Names{"This is a read-only display of TimeSliceSettings Files in the ZORVEL Work Folder.\r\n\r\nThe name "
                  "given to a TimeSliceSettings File is always of the form <DatabaseName>_TS_<Region>.IMP."});
}

TEST_F(ExportTimeSliceSettings, WithoutRegionsNothingIsProposed) {
  // The collection is not empty but holds only _GLOBAL, which the box leaves out. With no region
  // to choose there is no name to propose, and the OK button is disabled.
  Opened().gcolRegions.Clear();
  Opened().gcolRegions.Add("_GLOBAL", "_GLOBAL");
  frmExportTimeSliceSettings dialog(prompt, Opened(), root.FolderSettings().WorkFolder);
  EXPECT_EQ(dialog.Controls().cboRegion->count(), 0);
  EXPECT_TRUE(dialog.Controls().txtTimeSliceSettingsFile->text().isEmpty());
  EXPECT_FALSE(dialog.Controls().cmdOK->isEnabled());
}

}  // namespace
