// The program as a user starts it: the real program on the offscreen platform, on a fresh program
// folder and settings store, its user played by a script (app/scripted_run.h) and every message it
// would show read from its output.

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "support/command_output.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaption = "ZORVEL-TIMES Energy Modelling";

struct ProgramRun {
  int code = -1;
  std::string output;
  std::vector<std::string> warnings;  // messages with the exclamation or the critical icon, and script errors
};

class ProgramWalk : public ::testing::Test {
 protected:
  // Starts the program on the test's program folder and settings store and plays the steps.
  ProgramRun Start(const std::vector<std::string>& steps) {
    std::string script;
    for (const std::string& step : steps) script += step + "\n";
    testsupport::WriteFile(folder_.Path() / "script.txt", script);
    ProgramRun run;
    const testsupport::CommandOutput out = testsupport::RunCommand(
        "env QT_QPA_PLATFORM=offscreen ZORVEL_HOME='" + Home().string() + "' XDG_CONFIG_HOME='" +
        (folder_.Path() / "config").string() + "' ZORVEL_SCRIPT='" + (folder_.Path() / "script.txt").string() +
        "' timeout 120 '" + testsupport::BuildFolder() + "/bin/zorvel' 2>/dev/null");
    run.code = out.code;
    run.output = out.out;
    std::istringstream lines(out.out);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("message: exclamation") || line.starts_with("message: critical") ||
          line.starts_with("script error"))
        run.warnings.push_back(line);
    return run;
  }

  // The menu entries and toolbar buttons a user can choose once the steps are done, in menu order.
  std::vector<std::string> ChoosableEntries(std::vector<std::string> steps) {
    steps.push_back("entries");
    const ProgramRun run = Start(steps);
    EXPECT_EQ(run.code, 0) << run.output;
    std::vector<std::string> entries;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("entry: ")) entries.push_back(line.substr(7));
    return entries;
  }

  fs::path Home() const { return folder_.Path() / "home"; }
  std::string Demo() const { return (Home() / "Zorvel_Databases" / "DemoModel.mdb").string(); }

  QSettings Settings() const {
    return QSettings(QString::fromStdString((folder_.Path() / "config/ZAZUVAd6TIMES/ZAZUVAd6TIMES.ini").string()),
                     QSettings::IniFormat);
  }
  std::string Setting(const char* key) const { return Settings().value(key).toString().toStdString(); }
  void Store(const char* key, const char* value) {
    QSettings settings = Settings();
    settings.setValue(key, value);
  }

 private:
  testsupport::TempDir folder_;
};

TEST_F(ProgramWalk, AUserStartsOpensTheDemoClosesItAndEndsWithoutAWarning) {
  const ProgramRun first = Start({
      std::string("expect frmHome windowTitle ") + kCaption,
      "menu mnuHelpItem(9)",
      "expect lbl1 text ZORVEL Version 6.9.22\\n\\n\\nTIMES Energy Modelling for Windows",
      "click cmdOK",
      "file " + Demo(),
      "menu mnuFileItem(1)",
      std::string("expect frmHome windowTitle DemoModel - ") + kCaption,
      "menu mnuFileItem(2)",
      std::string("expect frmHome windowTitle ") + kCaption,
  });
  EXPECT_EQ(first.code, 0) << first.output;
  EXPECT_TRUE(first.warnings.empty()) << first.output;
  for (const char* folder : {"Gams_SrcTI", "Gams_WrkTI/gamssave", "Zor_WrkTI"})
    EXPECT_TRUE(fs::is_directory(Home() / folder)) << folder;
  // The end saved the window's place and the options.
  for (const char* key : {"frmHome/Left", "frmHome/Top", "frmHome/Width", "frmHome/Height", "Color/Grid",
                          "Spread Text Tip/Delay", "Spread Records To Display/Max", "Auto DB Compact/Enabled",
                          "Mapping Nulls/Upper Bound", "Columns/PARAMETER_COL", "RecentFiles/1"})
    EXPECT_FALSE(Setting(key).empty()) << key;
  EXPECT_EQ(Setting("Color/Grid"), "8421504");  // &H808080, written as a decimal number
  EXPECT_EQ(Setting("RecentFiles/1"), Demo());

  // A second start reads them: it writes back what it found.
  Store("frmHome/Left", "40");
  Store("frmHome/Top", "60");
  Store("Color/Grid", "1193046");
  Store("Spread Records To Display/Max", "4321");
  const ProgramRun second = Start({std::string("expect mnuFileArray(1) text &1 ") + Demo()});
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_TRUE(second.warnings.empty()) << second.output;
  EXPECT_EQ(Setting("frmHome/Left"), "40");
  EXPECT_EQ(Setting("frmHome/Top"), "60");
  EXPECT_EQ(Setting("Color/Grid"), "1193046");
  EXPECT_EQ(Setting("Spread Records To Display/Max"), "4321");
}

TEST_F(ProgramWalk, AnOptionChangedInTheOptionsDialogIsKeptForTheNextStart) {
  // The demonstration model open, one step in Tools, Options and the button that closes it.
  const auto inOptions = [this](const std::string& step, const std::string& button) {
    return std::vector<std::string>{"file " + Demo(), "menu mnuFileItem(1)", "menu mnuToolsOptions", step,
                                    "click " + button};
  };
  const ProgramRun change = Start(inOptions("set txtMaxNumberSpreadRecords 2500", "cmdOK"));
  EXPECT_EQ(change.code, 0) << change.output;
  EXPECT_TRUE(change.warnings.empty()) << change.output;
  EXPECT_EQ(Setting("Spread Records To Display/Max"), "2500");

  const ProgramRun next = Start(inOptions("expect txtMaxNumberSpreadRecords text 2500", "cmdCancel"));
  EXPECT_EQ(next.code, 0) << next.output;
  EXPECT_TRUE(next.warnings.empty()) << next.output;
}

TEST_F(ProgramWalk, ADatabaseOfVersion6_2IsRefusedForItsVersion) {
  const std::string old = (Home().parent_path() / "Old.mdb").string();
  fs::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), old);
  dao::Database::Open(old)->Execute("UPDATE tblUniversal SET [Value] = '6.2' WHERE [Key] = 'DbValue'");
  const ProgramRun run = Start({
      "menu mnuFileUpdateSysTables",
      "set txtMDBFilename " + old,
      "set txtXLSFilename " + (Home().parent_path() / "Update.xlsx").string(),
      "click cmdOK",
      "click cmdCancel",
  });
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(run.warnings,
            std::vector<std::string>{"message: exclamation: Incorrect Database Version: This ZORVEL database is "
                                     "version 6.2. The database must be version 6.3 or greater."})
      << run.output;
}

// The walk through the demonstration model that the README gives, step by step as a newcomer
// follows it on a fresh program folder, and its example of a model made from the DD files of the
// demonstration model's own run. Every menu entry, button and message the README names is checked
// in the program and found, as the program writes it, in the README.
TEST_F(ProgramWalk, TheReadmeWalkAndItsDataDictionaryExampleDoWhatTheReadmeSays) {
  struct Caption {
    std::string control;
    std::string text;      // as the program holds it, with its "&"
    std::string shortcut;  // empty where the README names none
  };
  const std::vector<Caption> captions = {
      {"mnuFileItem(1)", "&Open Database...", "Ctrl+O"},  {"mnuNavigateItem(1)", "&Browse Data", "Ctrl+B"},
      {"mnuViewRESGraphics", "RES &Graphics", "Ctrl+G"},  {"cmdBrowse", "Browse", ""},
      {"mnuNavigateHome", "&Home", "Ctrl+H"},             {"mnuNavigateItem(0)", "&Edit Data", "Ctrl+E"},
      {"mnuNavComponent(2)", "Processes", ""},            {"cmdEdit", "Edit...", ""},
      {"mnuPopupTableChart", "&Chart...", ""},
      {"mnuRunModel", "Run &Model...", ""},               {"chkDoNotRun", "Generate Files, Do Not Run", ""}};
  const auto expect = [&](const std::string& control) {
    const auto caption = std::find_if(captions.begin(), captions.end(),
                                      [&](const Caption& c) { return c.control == control; });
    std::vector<std::string> steps = {"expect " + control + " text " + caption->text};
    if (!caption->shortcut.empty()) steps.push_back("expect " + control + " shortcut " + caption->shortcut);
    return steps;
  };
  std::vector<std::string> steps;
  const auto add = [&](std::vector<std::string> more) { steps.insert(steps.end(), more.begin(), more.end()); };
  add(expect("mnuFileItem(1)"));
  add({"file " + Demo(), "menu mnuFileItem(1)"});
  // 1. Browse Data opens the data page on the process tab.
  add(expect("mnuNavigateItem(1)"));
  add({"menu mnuNavigateItem(1)", "expect tabDataTabs currentIndex 2"});
  // 2. PPCOAL, which Browse opens in the process dialog, which OK closes.
  add(expect("cmdBrowse"));
  add({"choose lvItems(2) PPCOAL", "expect cmdEdit visible false", "click cmdBrowse",
       "expect frmAddItemTIMES windowTitle Browse Process PPCOAL in Region REGION1 in scenario BASE",
       "click cmdOK"});
  // 3. PPCOAL's diagram, whose ELC the user clicks: the diagram draws it, the data page follows.
  add(expect("mnuViewRESGraphics"));
  add({"menu mnuViewRESGraphics", "choose picTest ELC", "expect tabDataTabs currentIndex 0",
       "expect lblItemName text Current Commodity:\\n   ELC", "close"});
  // 4. POLICY edited, on the process tab again: its wind farm shows Edit..., whose dialog takes OK;
  // BASE's items keep Browse.
  add(expect("mnuNavigateHome"));
  add({"menu mnuNavigateHome", "double lvSelectedScenarios POLICY", "expect keyScenario text Edit Scenario: POLICY"});
  add(expect("mnuNavigateItem(0)"));
  add({"menu mnuNavigateItem(0)", "expect tabDataTabs currentIndex 0"});
  add(expect("mnuNavComponent(2)"));
  add({"menu mnuNavComponent(2)", "expect tabDataTabs currentIndex 2", "choose lvItems(2) PPWIND"});
  add(expect("cmdEdit"));
  add({"expect cmdEdit visible true", "click cmdEdit",
       "expect frmAddItemTIMES windowTitle Edit Process PPWIND in Region REGION1 in scenario POLICY", "click cmdOK",
       "choose lvItems(2) PPCOAL", "expect cmdEdit visible false", "expect cmdBrowse visible true"});
  // 5. The grid popup's chart.
  add(expect("mnuPopupTableChart"));
  // 6. The run dialog of the case of POLICY, the scenario step 4 chose.
  add(expect("mnuRunModel"));
  add({"menu mnuNavigateHome", "menu mnuRunModel", "expect txtName text POLICY_RUN", "click cmdCancel"});
  const ProgramRun walk = Start(steps);
  EXPECT_EQ(walk.code, 0) << walk.output;
  EXPECT_TRUE(walk.warnings.empty()) << walk.output;

  // The README's example on the model as it opens, no scenario chosen yet: POLICY's run files,
  // written and not run, without a question which scenario to run.
  steps = {"file " + Demo(), "menu mnuFileItem(1)", "choose lvSelectedScenarios POLICY", "menu mnuRunModel"};
  add(expect("chkDoNotRun"));
  add({"click chkDoNotRun", "answer yes", "click cmdOK"});
  const ProgramRun run = Start(steps);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(run.warnings.empty()) << run.output;
  EXPECT_EQ(run.output.find("You have not selected a scenario to run"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("message: question: : Overwrite existing case POLICY_RUN?"), std::string::npos)
      << run.output;

  // BASE's DD files of the run made into a database, which the program opens.
  std::string files;
  for (const auto& file : fs::directory_iterator(Home() / "Gams_WrkTI"))
    if (const std::string name = file.path().filename().string(); name.starts_with("BASE+") && name.ends_with(".DD"))
      files += " '" + file.path().string() + "'";
  EXPECT_EQ(std::count(files.begin(), files.end(), '+'), 3) << files;  // REGION1, REGION2 and the trade
  const std::string made = (Home().parent_path() / "Demo2.mdb").string();
  const testsupport::CommandOutput import =
      testsupport::RunCommand("'" + testsupport::BuildFolder() + "/bin/zor_ddimport' newdb '" + made + "'" + files);
  ASSERT_EQ(import.code, 0) << import.out;
  const ProgramRun open = Start({"file " + made, "menu mnuFileItem(1)",
                                 std::string("expect frmHome windowTitle Demo2 - ") + kCaption});
  EXPECT_EQ(open.code, 0) << open.output;

  // The README names what the program shows, as the program writes it.
  std::string readme = testsupport::ReadFile(fs::path(testsupport::SourceFolder()) / "README.md");
  std::replace(readme.begin(), readme.end(), '\n', ' ');
  readme.erase(std::unique(readme.begin(), readme.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               readme.end());
  for (const Caption& caption : captions) {
    std::string text = caption.text;
    std::erase(text, '&');
    const std::string named = "\"" + text + "\"" + (caption.shortcut.empty() ? "" : " (" + caption.shortcut + ")");
    EXPECT_NE(readme.find(named), std::string::npos) << named;
  }
  for (const char* named : {"\"Overwrite existing case POLICY_RUN?\"", "\"Edit Scenario: POLICY\"",
                            "`Gams_WrkTI`", "zor_ddimport newdb Demo2.mdb ~/.local/share/ZorvelTIMES/Gams_WrkTI/BASE+*.DD"})
    EXPECT_NE(readme.find(named), std::string::npos) << named;
}

// With no model open, after the start and after File, Close, every menu entry and toolbar button a
// user can choose is chosen once (its window closed again): none shows more than its own message.
TEST_F(ProgramWalk, EveryEntryChosenWithNoModelOpenShowsOnlyItsOwnMessage) {
  const std::string manualMissing =
      "message: none: Path not found: Unable to find the path for file '" + (Home() / "UserManuals").string() + "/";
  // The messages of the commands themselves, by entry: the manuals are not installed here.
  std::map<std::string, std::string> ownMessages = {
      {"mnuHelpItem(11)",
       "message: information: No Current Database: Unable to provide status information, since there is no "
       "currently open database."}};
  for (int manual = 1; manual <= 7; ++manual) ownMessages["mnuHelpItem(" + std::to_string(manual) + ")"] = manualMissing;
  const auto isOwn = [&](const std::string& entry, const std::string& message) {
    const auto own = ownMessages.find(entry);
    return own != ownMessages.end() && message.starts_with(own->second);
  };

  const std::vector<std::string> afterStart;
  const std::vector<std::string> afterClose = {"file " + Demo(), "menu mnuFileItem(1)", "click cmdHomeDataBrowse",
                                               "menu keyHome", "menu mnuFileItem(2)"};
  for (const std::vector<std::string>& before : {afterStart, afterClose}) {
    SCOPED_TRACE(before.empty() ? "after the start" : "after File, Close");
    std::vector<std::string> entries = ChoosableEntries(before);
    // The data page's buttons wait for it; the home page is shown.
    for (const char* button : {"keyHome", "keyChart", "keyExcel", "keyExcelExport", "keySort", "keyFilterForm",
                               "keyFilter"})
      EXPECT_EQ(std::count(entries.begin(), entries.end(), button), 0) << button;
    ASSERT_FALSE(entries.empty());
    // A recent file opens a model and Exit ends the program: they come last.
    std::stable_partition(entries.begin(), entries.end(), [](const std::string& entry) {
      return !entry.starts_with("mnuFileArray(") && entry != "mnuFileExit";
    });
    std::vector<std::string> steps = before;
    for (const std::string& entry : entries) {
      steps.push_back("menu " + entry);
      steps.push_back("close");
    }
    const ProgramRun walk = Start(steps);
    EXPECT_EQ(walk.code, 0) << walk.output;

    std::istringstream lines(walk.output);
    size_t stepsSeen = 0;
    std::string entry;  // the entry whose command is at work
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("step: ")) {
        if (++stepsSeen > before.size() && line.starts_with("step: menu ")) entry = line.substr(11);
      } else if (!entry.empty() && (line.starts_with("message: ") || line.starts_with("script error"))) {
        EXPECT_TRUE(isOwn(entry, line)) << entry << " shows " << line;
      }
    }
  }
}

}  // namespace
