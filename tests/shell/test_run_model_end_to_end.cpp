// A model run from the main window: the Run Model button opens the run dialog for the selected
// scenario, its OK writes the case and the run files and starts the GAMS stand-in, the watcher
// finds the end marker and the results are imported into the case.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "database/open_recordsets.h"
#include "platform/launcher/shell_word.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "runs/forms/frm_gams.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/qt_application.h"
#include "support/query_rows.h"
#include "support/run_model.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"
#include "ui_frmGAMS.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class RunModelFromHome : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_unique<testsupport::RunRoot>("Main Root");
    testsupport::BuildRunModel(model);
    model.SelectScenario("S1");
    // S1 is the newest by minutes too, also when the template was made in the same minute.
    model.Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00' WHERE ScenarioName = 'BASE'");
    model.Close();
    if (!FreshInstall()) testsupport::CopyTestRunTemplate(*root);
    home = std::make_unique<shelltest::ProgramHome>(prompt, nullptr, &starter);
    home->Watcher().timGAMS().setInterval(5);
    prompt.Text(model.Path()).Press(ui::Answer::OK);
    home->MenuEntry("mnuFileItem(1)")->trigger();
    ASSERT_TRUE(home->DatabaseIsOpen());
  }
  // On a fresh install the GAMS source folder holds only what the program puts there.
  virtual bool FreshInstall() const { return false; }
  void TearDown() override {
    home.reset();
    root.reset();
  }

  // Presses Run Model and, in the run dialog it opens, sets the run name and presses OK.
  void RunModel(const std::string& name) {
    testsupport::WhenModalShows<frmGAMS>([name](frmGAMS& dialog) {
      dialog.Controls().txtName->setText(QString::fromStdString(name));
      dialog.Controls().txtDescription->setText("End to end");
      dialog.Controls().cmdOK->click();
    });
    home->findChild<QPushButton*>("cmdHomeRunModel")->click();
  }
  Strings Column(const std::string& sql) { return testsupport::QueryColumn(database::DatabaseOf(home->Model()), sql); }

  testsupport::TempSettings settings;
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model{{.years = {2010, 2020}, .resultsYears = {2010, 2020}}};
  std::unique_ptr<testsupport::RunRoot> root;
  launcher::QtRunStarter starter;
  std::unique_ptr<frmHome> home;
};

TEST_F(RunModelFromHome, TheRunIsStartedWatchedAndImported) {
  // No scenario is current: S1, the newest, is proposed; then the closing message of the import.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  RunModel("RUN1");
  testsupport::RunGroup group(home->Watcher().State().RunProcessGroup);
  EXPECT_EQ(home->findChild<QPushButton*>("cmdHomeRunModel")->text(), "Stop Run");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !home->Watcher().PollingGams(); }, 10000));

  for (const char* file : {"RUN1.GEN", "ZORRUN.sh", "ZORRUN.CMD", "BASE+REGION1.DD", "S1+REGION1.DDS",
                           "BASE+TRADE.DD", "RUN1_TS.DDS", "RUN1.VDT", "END_GAMS"})
    EXPECT_TRUE(fs::exists(root->GamsWork() / file)) << file;
  const std::string save = (root->GamsSave() / "run1.gdx").string();
  EXPECT_EQ(testsupport::ReadFile(root->GamsWork() / "ZOR_RUN.calls"),
            launcher::ShellWord(root->GamsSource().string()) + " 'START' 'RUN1' " +
                launcher::ShellWord(root->GamsSave().string()) + " " + launcher::ShellWord(save) + " '' ''\n");
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"0"});
  EXPECT_EQ(Column("SELECT Region FROM tblTIDRESULTS WHERE CaseName = 'RUN1' AND Parameter = 'REG_OBJ' ORDER BY Region"),
            (Strings{"REGION1", "REGION2"}));
  EXPECT_EQ(prompt.Messages().back().text.rfind("Finished GAMS run RUN1\r\n*** Status: Normal completion", 0), 0u)
      << prompt.Messages().back().text;
  QTreeWidget* cases = home->findChild<QTreeWidget*>("lvCases");
  ASSERT_EQ(cases->topLevelItemCount(), 1);
  EXPECT_EQ(cases->topLevelItem(0)->text(4), "Imported...");
  EXPECT_EQ(home->findChild<QPushButton*>("cmdHomeRunModel")->text(), "Run Model...");
}

class RunModelOnAFreshInstall : public RunModelFromHome {
 protected:
  bool FreshInstall() const override { return true; }
};

TEST_F(RunModelOnAFreshInstall, TheShippedTemplateServesTheFirstRun) {
  for (const char* file : {"Template.GEN", "DefaultTemplate.GEN", "DefaultRegionTemplate.GEN"})
    EXPECT_TRUE(fs::exists(root->GamsSource() / file)) << file << " put there when the database opened";
  // S1 proposed; the closing message of the import.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  RunModel("RUN1");
  testsupport::RunGroup group(home->Watcher().State().RunProcessGroup);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !home->Watcher().PollingGams(); }, 10000));

  const std::string gen = testsupport::ReadFile(root->GamsWork() / "RUN1.GEN");
  EXPECT_TRUE(gen.starts_with("$TITLE TIMES -- RUN1 -- End to end\r\n")) << gen;
  for (const char* line : {"$INCLUDE BASE+REGION1.DD\r\n", "$INCLUDE S1+REGION2.DDS\r\n",
                           "SET MILESTONYR / 2010, 2020 /;\r\n", "PARAMETER G_DYEAR / 2010 /;\r\n"})
    EXPECT_NE(gen.find(line), std::string::npos) << line << gen;
  EXPECT_EQ(gen.find('<'), std::string::npos) << "every placeholder replaced\n" << gen;
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"0"});
  EXPECT_EQ(prompt.Messages().back().text.rfind("Finished GAMS run RUN1\r\n*** Status: Normal completion", 0), 0u)
      << prompt.Messages().back().text;
}

}  // namespace
