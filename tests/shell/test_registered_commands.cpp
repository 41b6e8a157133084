// The commands the subsystems register on the main window's command table, each chosen through the
// table on the demonstration model: every name reaches its handler, which opens its window or tells
// its message.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/launcher/scripted_launcher.h"
#include "scenarios/home_events.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

class RegisteredCommands : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo_);
    // A case with results, for the case moves.
    dao::Database::Open(demo_)->Execute("UPDATE tblCases SET Status = 0 WHERE CaseName = 'POLICY_RUN'");
    home_ = std::make_unique<shelltest::ProgramHome>(prompt, &launch_);
    prompt.Text(demo_).Press(ui::Answer::OK);
    home_->MenuEntry("mnuFileItem(1)")->trigger();
    ASSERT_TRUE(home_->DatabaseIsOpen());
    // The scenario to run and the case to view: the demonstration's first of each.
    home_->lvSelectedScenarios().SetCurrentRow(0);
    home_->lvCases().SetCurrentRow(0);
    scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, *home_, home_->lvCases().Snapshot().rows.at(0).key);
    home_->UpdateMenus();
  }
  void TearDown() override {
    home_.reset();
    ShellTest::TearDown();
  }
  // Chooses the command and gives back the name of the form of the modal window it opened, closed at
  // once; "" when it opened none.
  std::string ChooseClosingItsWindow(const std::string& name) {
    std::string opened;
    const QPointer<QTimer> poll = testsupport::WhenModalShows<QDialog>([&opened](QDialog& window) {
      opened = window.objectName().toStdString();
      window.reject();
    });
    home_->ChooseCommand(name);
    delete poll.data();
    return opened;
  }

  std::unique_ptr<shelltest::ProgramHome> home_;

 private:
  launcher::ScriptedLauncher launch_;
  testsupport::TempDir folder_;
  const std::string demo_ = folder_.File("DemoModel.mdb");
};

TEST_F(RegisteredCommands, EachNameReachesItsHandler) {
  struct Case {
    std::vector<const char*> names;
    std::vector<ui::Answer> answers;  // what the prompt answers first
    const char* window;               // the form of the modal window the command opens, or none
    std::string message;              // otherwise, the message it tells, if any
    int selectedCases = -1;           // otherwise, the rows of lvSelectedCases it leaves
    std::function<void()> before = nullptr;
  };
  const Case cases[] = {
      {{"mnuRunModel", "cmdHomeRunModel"}, {}, "frmGAMS", ""},
      {{"mnuBatchRun", "cmdHomeBatchRun"}, {}, "frmBatchRun", ""},
      {{"cmdBatchManagement"}, {}, "frmManageBatchesOfRuns", ""},
      {{"mnuRunDefaultMilestoneYearsBandE"}, {}, "frmSpecifyMilestoneYearsBandE", ""},
      {{"mnuDefaultModelVariants"}, {}, "frmModelVariantSpec", ""},
      {{"mnuFileImportCase", "cmdHomeImportCase"}, {ui::Answer::OK}, nullptr,
       "The *.ZOT file associated with case BASE_RUN is missing!"},
      {{"mnuViewLstFile", "cmdViewLst"}, {ui::Answer::OK}, nullptr,
       "The *.LST file associated with case BASE_RUN is missing!"},
      {{"mnuViewCaseFile"}, {ui::Answer::OK}, nullptr, "The *.OUT file associated with case BASE_RUN is missing!"},
      {{"mnuViewQC", "cmdViewQC"}, {ui::Answer::OK}, nullptr,
       "The GAMS Quality Assurance Check File (QA_CHECK.LOG) is missing!"},
      {{"mnuEditCase(0)", "cmdEditCase(0)"}, {}, "frmCase", ""},
      {{"mnuEditCase(1)", "cmdEditCase(1)"}, {}, "frmCase", ""},
      {{"mnuEditCase(4)", "cmdEditCase(3)"}, {}, "frmCase", ""},
      {{"mnuEditCase(2)", "cmdEditCase(2)", "mnuEditCase(3)"}, {}, "frmDeleteCase", ""},
      {{"cmdRemoveAllCase"}, {}, nullptr, "", 0},
      {{"cmdAddAllCase"}, {}, nullptr, "", 1},
      {{"cmdAddCase"}, {}, nullptr, "", 2},
      {{"cmdRemoveCase"}, {}, nullptr, "", 1, [this] { home_->lvSelectedCases().SetCurrentRow(0); }},
      {{"mnuFileExportScenario"}, {}, "frmExportScenario", ""},
      {{"mnuFileExportDataXL"}, {}, "frmExportDataXL", ""},
      {{"mnuFileImportDataXL"}, {}, "frmImportDataXL", ""},
      {{"mnuFileImportScenario"}, {}, "frmImportScenario", ""},
      {{"mnuFileAddRememberSettingsByScenario"}, {ui::Answer::OK}, nullptr,
       "This ZORVEL database is already aware of the 'Remember Settings by Scenario' enhancement for 'Import Model "
       "Data from Excel'."},
  };
  for (const Case& c : cases)
    for (const char* name : c.names) {
      SCOPED_TRACE(name);
      prompt.Clear();
      for (ui::Answer answer : c.answers) prompt.Press(answer);
      if (c.before) c.before();
      EXPECT_EQ(ChooseClosingItsWindow(name), c.window ? c.window : "");
      if (c.selectedCases >= 0) {
        EXPECT_EQ(home_->lvSelectedCases().Snapshot().Size(), c.selectedCases);
      } else if (!c.window) {
        ASSERT_FALSE(prompt.Messages().empty());
        EXPECT_EQ(prompt.Messages().back().text, c.message);
      }
    }
}

}  // namespace
