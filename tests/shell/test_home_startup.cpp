/*
 * Checks the main window from its start to its shut-down: the folders it makes, the stored
 * settings it takes over and saves, the splash window, the watch on a GAMS run and the options
 * dialog. Building a ProgramHome already reads the store and makes the folders, so stored values,
 * obstacles on disk and answers to expected messages must be in place before it. Form_Load is a
 * separate step that shows the splash; the main window stays hidden until the splash timer fires
 * or the splash is closed by a click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <vector>

#include "grid/forms/sheet_grid_view.h"
#include "platform/dao/database.h"
#include "platform/settings/user_settings.h"
#include "shell/frm_home.h"
#include "shell/frm_options.h"
#include "shell/frm_splash.h"
#include "shell/program_home.h"
#include "shell/run_watcher_window_adapter.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "ui_frmHome.h"
#include "widgets/frm_show_progress.h"
#include "widgets/twips.h"

namespace {

namespace fs = std::filesystem;

class HomeStartUp : public shelltest::ShellTest {
 protected:
  // Deletes the splash windows a test has left behind, so that none of them, nor its timer, lives
  // on into the next test. The base class is torn down last.
  void TearDown() override {
    // topLevelWidgets() returns its own list, so deleting a window does not change the range being
    // looped over.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmSplash*>(window)) delete window;
    ShellTest::TearDown();
  }
};

TEST_F(HomeStartUp, AFirstStartMakesTheDefaultFoldersAndSaysNothing) {
  shelltest::ProgramHome home(prompt);
  EXPECT_EQ(home.ProgramSettings().Family.ModelFamilyName, "ZAZUVAd6TIMES");
  EXPECT_EQ(home.windowTitle(), "ZORVEL-TIMES Energy Modelling");
  // The sizes are in twips, so they go through the same conversion to pixels as the window's own.
  EXPECT_EQ(home.size(), QSize(widgets::Pixels(11300), widgets::Pixels(8500)));
  for (const char* folder : {"Gams_SrcTI", "Gams_WrkTI", "Gams_WrkTI/gamssave", "Zor_WrkTI"})
    EXPECT_TRUE(fs::is_directory(Root() / folder)) << folder;
  // The databases folder has a default name as well, but start-up does not make it.
  EXPECT_FALSE(fs::exists(Root() / "Zorvel_Databases"));
  // The store was empty before, so this and the next value were written by the start-up itself.
  EXPECT_EQ(settings::GetSetting("Run Version", "IsNew"), "True");
  EXPECT_EQ(settings::GetSetting("NameModelVariants", "IsNew"), "False");
  EXPECT_EQ(home.ProgramSettings().ProgramVersion, "6.9.22");
  EXPECT_EQ(home.ProgramSettings().MinDatabaseVersion, "6.3");
  EXPECT_EQ(home.ProgramSettings().HelpFile, InRoot("zorhelp.hlp"));
  EXPECT_EQ(home.ProgramSettings().gdColWidths[2], 15);
  EXPECT_EQ(fs::current_path(), Root());
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(HomeStartUp, AnExistingWorkFolderIsNotGivenASaveFolder) {
  // Made before the window is built, so start-up finds the folder there. It adds gamssave only
  // along with a work folder it has made itself, as the first test shows.
  fs::create_directories(Root() / "Gams_WrkTI");
  shelltest::ProgramHome home(prompt);
  EXPECT_FALSE(fs::exists(Root() / "Gams_WrkTI" / "gamssave"));
}

TEST_F(HomeStartUp, AFolderThatCannotBeMadeIsReportedAndTheStartUpGoesOn) {
  // Two different obstacles: here the parent folder Missing does not exist and is not made along
  // the way, and below a plain file occupies the folder's name.
  settings::SaveSetting("File Locations", "GAMS Source", "Missing/Gams_SrcTI");
  // The temporary stream is closed at the end of the statement, so the file is on disk before the
  // window starts.
  std::ofstream(Root() / "Zor_WrkTI") << "a file in the way";
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  shelltest::ProgramHome home(prompt);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins this way. The reason after the colon comes from the system and is left out of
  // the comparison.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Folder " + InRoot("Missing/Gams_SrcTI") + " could not be created: ", 0),
            0u);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Folder " + InRoot("Zor_WrkTI") + " could not be created: ", 0), 0u);
  // The work folder and its save folder are still made, although two other folders failed.
  EXPECT_TRUE(fs::is_directory(Root() / "Gams_WrkTI" / "gamssave"));
  EXPECT_EQ(home.windowTitle(), "ZORVEL-TIMES Energy Modelling");
}

TEST_F(HomeStartUp, TheRecentDatabasesKeepTheirSlots) {
  settings::SaveSetting("RecentFiles", "2", "0");
  settings::SaveSetting("RecentFiles", "3", "/models/Utopia.mdb");
  shelltest::ProgramHome home(prompt);
  // The path stays in slot 3, which is element 2, and does not move up into the empty slots before
  // it.
  EXPECT_EQ(home.RecentDatabases(), (std::array<std::string, 4>{"", "", "/models/Utopia.mdb", ""}));
}

TEST_F(HomeStartUp, TheStoredRunModeIsTakenSilentlyAndLaterChangesAreAnnounced) {
  settings::SaveSetting("Run Mode", "IsBAT", "True");
  settings::SaveSetting("NameModelVariants", "IsNew", "True");
  shelltest::ProgramHome home(prompt);
  EXPECT_TRUE(home.ProgramSettings().RunFiles.RunModeIsBat);
  EXPECT_TRUE(home.ProgramSettings().RunFiles.NameModelVariantsIsNew);
  EXPECT_TRUE(prompt.Messages().empty());

  // One answer for each of the three commands below. The stored modes taken over at the start
  // needed none.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  home.ChooseCommand("mnuCMDfiles");
  home.ChooseCommand("mnuRunNameModelVariantsOld");
  home.ChooseCommand("mnuRunVersionNew");
  EXPECT_FALSE(home.ProgramSettings().RunFiles.RunModeIsBat);
  EXPECT_EQ(settings::GetSetting("NameModelVariants", "IsNew"), "False");
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{
                "CMD mode requires GAMS 20.6 or higher to be installed on your PC.\n"
                "If GAMS 20.5 or earlier is installed, use menu option 'Run, Mode (BAT or CMD)' to select BAT mode.",
                "Old naming of Model Variants will be adopted.",
                "New versions of BAT/CMD Files will be created when Run Model is invoked."}));
}

TEST_F(HomeStartUp, ASecondStartRestoresWhatTheFirstSaved) {
  QPoint place;
  {
    shelltest::ProgramHome home(prompt);
    home.Form_Load();
    // Calls the timer's handler directly instead of waiting out the splash, so that the main
    // window is up before it is moved.
    home.Splash()->tmrUnload_Timer();
    home.setGeometry(40, 60, 1000, 760);
    core::Settings& state = home.ProgramSettings();
    state.Options.GridColor = 0x112233;
    state.Options.MaxRecordsToDisplay = 4321;
    state.NullMaps.UpperBound = "INF";
    state.TextEditorPath = "/usr/bin/gedit";
    state.gdColWidths[2] = 22.5;
    // pos() includes the window frame while setGeometry() places the area inside it, so the
    // position is asked for and not assumed to be 40, 60.
    place = home.pos();
    // Declared after home and therefore destroyed first; a parent that went first would try to
    // delete this stack object.
    frmShowProgress progress(&home);
    progress.show();
    home.close();
    EXPECT_FALSE(progress.isVisible()) << "shut-down unloads the other windows";
  }
  // The colour is stored as decimal text, here 1122867.
  EXPECT_EQ(settings::GetSetting("Color", "Grid"), std::to_string(0x112233));
  EXPECT_EQ(settings::GetSetting("frmHome", "Width"), "1000");

  shelltest::ProgramHome again(prompt);
  const core::Settings& state = again.ProgramSettings();
  again.show();
  EXPECT_EQ(again.pos(), place);
  EXPECT_EQ(again.size(), QSize(1000, 760));
  EXPECT_EQ(state.Options.GridColor, 0x112233);
  // Not changed in the first run, so it still has its default after the round trip.
  EXPECT_EQ(state.Options.BrowseColor, 0xC0C0C0);
  EXPECT_EQ(state.Options.MaxRecordsToDisplay, 4321);
  EXPECT_EQ(state.NullMaps.UpperBound, "INF");
  EXPECT_EQ(state.TextEditorPath, "/usr/bin/gedit");
  EXPECT_EQ(state.gdColWidths[2], 22.5);
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(HomeStartUp, TheSplashShowsTheMainWindowWhenItsTimeIsUp) {
  shelltest::ProgramHome home(prompt);
  home.Form_Load();
  frmSplash* splash = home.Splash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_FALSE(home.isVisible());
  EXPECT_TRUE(splash->tmrUnload()->isActive());
  EXPECT_EQ(splash->tmrUnload()->interval(), 4000);
  EXPECT_EQ(splash->size(), QSize(widgets::Pixels(7500), widgets::Pixels(4560)));
  // Cuts the four seconds to one millisecond, so that the real timer path is tested without the
  // wait.
  splash->tmrUnload()->setInterval(1);
  splash->tmrUnload()->start();
  // Waits in steps of 10 ms for about two seconds at most and stops once the main window is
  // visible.
  for (int wait = 0; wait < 200 && !home.isVisible(); ++wait) QTest::qWait(10);
  EXPECT_TRUE(home.isVisible());
  // The splash may be gone altogether or merely hidden by now; both count as closed.
  EXPECT_TRUE(home.Splash() == nullptr || !home.Splash()->isVisible());
}

TEST_F(HomeStartUp, ACtrlClickInTheSplashCornerHoldsItAndASecondOneClosesIt) {
  shelltest::ProgramHome home(prompt);
  home.Form_Load();
  frmSplash* splash = home.Splash();
  // These three clicks must do nothing: one lacks Ctrl, one has Shift as well, and one lies at x
  // 79, just past the corner, where 78 still counts.
  splash->Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 12, 38);
  splash->Form_MouseDown(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, 12, 38);
  splash->Form_MouseDown(Qt::LeftButton, Qt::ControlModifier, 79, 20);
  EXPECT_TRUE(splash->tmrUnload()->isActive());
  EXPECT_EQ(prompt.BeepCount(), 0);

  // The mouse button does not matter, only Ctrl alone and the place. The first such click stops
  // the timer and beeps, and the splash stays up.
  splash->Form_MouseDown(Qt::RightButton, Qt::ControlModifier, 12, 38);
  EXPECT_FALSE(splash->tmrUnload()->isActive());
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(prompt.BeepCount(), 1);

  // With the timer stopped, the second click has to do the timer's work: it closes the splash and
  // shows the main window.
  splash->Form_MouseDown(Qt::LeftButton, Qt::ControlModifier, 78, 12);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_TRUE(home.isVisible());
  EXPECT_EQ(prompt.BeepCount(), 2);
}

TEST_F(HomeStartUp, StopUploadAsksOnlyWhileARunIsWatched) {
  shelltest::ProgramHome home(prompt);
  // Without a watched run the answer is 1, to go on, and no question is asked.
  EXPECT_EQ(home.Session().Home().StopUpload("Opening this database"), 1);
  EXPECT_TRUE(prompt.Messages().empty());

  const auto caption = [&home](const char* button) {
    return home.findChild<QPushButton*>(button)->text().toStdString();
  };
  home.Watcher().SetPollingGams(true);
  EXPECT_TRUE(home.Watcher().timGAMS().isActive());
  EXPECT_EQ(home.Watcher().timGAMS().objectName(), "timGAMS");
  EXPECT_EQ(caption("cmdHomeRunModel"), "Stop Run");
  EXPECT_EQ(caption("cmdHomeBatchRun"), "Stop Run");
  // Consumed by the two calls below in this order: Cancel returns 2 and leaves the watch running,
  // OK returns 1 and ends it.
  prompt.Press(ui::Answer::Cancel).Press(ui::Answer::OK);
  EXPECT_EQ(home.Session().Home().StopUpload("Opening this database"), 2);
  EXPECT_TRUE(home.PollingGams());
  EXPECT_EQ(home.Session().Home().StopUpload("Opening this database"), 1);
  EXPECT_FALSE(home.PollingGams());
  EXPECT_FALSE(home.Watcher().timGAMS().isActive());
  EXPECT_EQ(caption("cmdHomeRunModel"), "Run Model...");
  EXPECT_EQ(caption("cmdHomeBatchRun"), "Batch Run...");
  EXPECT_EQ(prompt.Messages().at(0).text,
            "Opening this database\nwill stop the results being uploaded from your current GAMS run.");
  EXPECT_EQ(prompt.Messages().at(0).buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(prompt.Messages().at(0).icon, ui::Icon::Exclamation);
}

TEST_F(HomeStartUp, TheRunWatcherBringsTheWindowForwardUnlessAModalWindowIsOpen) {
  shelltest::ProgramHome home(prompt);
  Ui::frmHome form{};  // bringing the window forward asks nothing of its form
  shell::RunWatcherWindowAdapter window(
      {home.Services(), home, form, home.Session(), home.ProgramSettings(), home.Selection(), home.Watcher()});
  for (const bool modalOpen : {true, false}) {
    SCOPED_TRACE(modalOpen ? "a modal window open" : "no modal window");
    // Hidden in each round, so that a visible window afterwards can only be the work of
    // BringForward.
    home.hide();
    QDialog dialog;
    dialog.setModal(true);
    // show() returns at once, unlike exec(), so the test goes on with the modal window open. The
    // dialog lives for one round, so none is left open in the second.
    if (modalOpen) dialog.show();
    window.BringForward();
    EXPECT_EQ(home.isVisible(), !modalOpen);
  }
}

TEST_F(HomeStartUp, OptionsTakenWithOKReachTheProgramAndTheGridTextTips) {
  shelltest::ProgramHome home(prompt);
  // Asks the two grids themselves and not the settings, so it shows what has really reached them.
  auto tips = [&] {
    std::vector<std::pair<bool, int>> grids;
    for (const char* name : {"vasT", "vasTID"}) {
      const grid::SheetGrid& grid = home.findChild<grid::SheetGridView*>(name)->Grid();
      grids.emplace_back(grid.TextTipsEnabled(), grid.TextTipDelay());
    }
    return grids;
  };
  home.ProgramSettings().Options.SpreadTextTipEnabled = true;
  home.ProgramSettings().Options.SpreadTextTipDelay = 400;
  // Changing the options does not touch the grids; this call passes the values on to them.
  home.ApplySpreadTextTipSettings();
  EXPECT_EQ(tips(), (std::vector<std::pair<bool, int>>{{true, 400}, {true, 400}}));
  testsupport::OpenedModel model(home.Session());  // the Options entry is there while a model is open
  // A value to recognise: taking the dialog with OK must leave the open model's size at 100.
  model->AutoCompact.AutoDBCompactSize = 100;
  // Registered before the command, which does not return until the modal dialog is closed. Cancel
  // must leave the grids at 400.
  shelltest::WhenModalShows<frmOptions>([](frmOptions& dialog) { dialog.cmdCancel_Click(); });
  home.ChooseCommand("mnuToolsOptions");
  EXPECT_EQ(tips(), (std::vector<std::pair<bool, int>>{{true, 400}, {true, 400}}));

  shelltest::WhenModalShows<frmOptions>([](frmOptions& dialog) {
    dialog.findChild<QWidget*>("chkShowSpreadTextTips")->setProperty("checked", false);
    dialog.findChild<QLineEdit*>("txtSpreadTextTipDelay")->setText("250");
    dialog.cmdOK_Click();
  });
  home.ChooseCommand("mnuToolsOptions");
  EXPECT_FALSE(home.ProgramSettings().Options.SpreadTextTipEnabled);
  EXPECT_EQ(model->AutoCompact.AutoDBCompactSize, 100);
  EXPECT_EQ(tips(), (std::vector<std::pair<bool, int>>{{false, 250}, {false, 250}}));
}

}  // namespace
