/*
 * Drives the main window through its own menu and toolbar entries and checks what opening, closing
 * and shutting down a database do to titles, labels, enabled commands, child windows and stored
 * settings. The tests build a ProgramHome on the scripted prompt, queue the answers first and then
 * trigger an entry, because the dialogs are answered while the trigger is still running. The model
 * supplies the database file and is closed before the window opens it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <memory>

#include "database/open_recordsets.h"
#include "diagram/forms/frm_chart_form.h"
#include "diagram/forms/frm_res.h"
#include "platform/dao/database.h"
#include "platform/settings/user_settings.h"
#include "selector/grid_charts.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"

namespace {

class HomeDatabase : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The window must open the file itself, so the model lets go of it first; only its path is
    // used afterwards.
    model.Close();
  }
  // Chooses the entry as a user would: it must be shown and enabled.
  static void Choose(frmHome& home, const std::string& entry) {
    QAction* action = home.MenuEntry(entry);
    // A disabled QAction ignores trigger(), so without this check a test would carry on as if the
    // command had run. A failed ASSERT leaves only this function, not the calling test.
    ASSERT_TRUE(action->isVisible() && action->isEnabled()) << entry;
    action->trigger();
  }
  static std::string Text(const frmHome& home, const char* label) {
    return home.findChild<QLabel*>(label)->text().toStdString();
  }
  static bool Enabled(const frmHome& home, const char* entry) { return home.MenuEntry(entry)->isEnabled(); }
  // Opens a separate read-only connection, so the value comes from the file and not from what the
  // window holds in memory.
  dao::Value StoredSetting(const std::string& key) {
    return dao::Database::Open(model.Path(), dao::OpenMode::ReadOnly)
        ->Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {dao::Value(key)});
  }

  testsupport::ModelFixture model;
};

TEST_F(HomeDatabase, OpenedThroughFileOpenClosedThroughFileCloseAndOpenedAgainFromTheRecentFiles) {
  shelltest::ProgramHome home(prompt);
  prompt.Text(model.Path()).Press(ui::Answer::OK);  // the file dialog, then the first open's status message
  Choose(home, "mnuFileItem(1)");
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Open Database");
  EXPECT_EQ(prompt.FileDialogs()[0].folder, InRoot("Zorvel_Databases"));
  ASSERT_TRUE(home.DatabaseIsOpen());
  EXPECT_EQ(home.windowTitle(), "Model - ZORVEL-TIMES Energy Modelling");
  EXPECT_EQ(Text(home, "keyDatabase"), "Database: " + model.Path());
  EXPECT_EQ(Text(home, "keyScenario"), "Edit Scenario: ");
  for (const char* entry : {"mnuFileItem(2)", "mnuFileItem(3)", "mnuFileExport", "mnuFileImportDataXL",
                            "mnuFileAddLibraryRegionFacilities", "mnuEditUnits", "mnuToolsOptions", "mnuRunModel"})
    EXPECT_TRUE(Enabled(home, entry)) << entry;
  EXPECT_TRUE(home.findChild<QWidget*>("fraScenarios")->isEnabled());
  // The ampersand makes the digit the entry's access key; the settings keep the bare path under
  // the same number.
  EXPECT_EQ(home.MenuEntry("mnuFileArray(1)")->text().toStdString(), "&1 " + model.Path());
  EXPECT_EQ(settings::GetSetting("RecentFiles", "1"), model.Path());

  Choose(home, "mnuFileItem(2)");
  EXPECT_FALSE(home.DatabaseIsOpen());
  EXPECT_EQ(home.OpenModelOrNull(), nullptr);
  EXPECT_EQ(home.windowTitle(), "ZORVEL-TIMES Energy Modelling");
  EXPECT_EQ(Text(home, "keyDatabase"), "");
  for (const char* entry : {"mnuFileItem(2)", "mnuFileItem(3)", "mnuFileExport", "mnuEditUnits", "mnuRunModel"})
    EXPECT_FALSE(Enabled(home, entry)) << entry;
  EXPECT_FALSE(home.findChild<QWidget*>("fraScenarios")->isEnabled());

  // No answer is queued for this opening: the entry already holds the path, so no file dialog is
  // due.
  Choose(home, "mnuFileArray(1)");
  ASSERT_TRUE(home.DatabaseIsOpen());
  EXPECT_EQ(home.windowTitle(), "Model - ZORVEL-TIMES Energy Modelling");
  EXPECT_EQ(prompt.Messages().size(), 1u);  // the status message only the first time
}

TEST_F(HomeDatabase, TheToolbarOpensTooAndACancelledDialogKeepsTheOpenDatabase) {
  shelltest::ProgramHome home(prompt);
  prompt.Text(model.Path()).Press(ui::Answer::OK);
  Choose(home, "keyOpenDatabase");
  ASSERT_TRUE(home.DatabaseIsOpen());
  // An empty optional plays the cancelled file dialog. The open database may be given up only once
  // a new path has been chosen.
  prompt.Text(std::nullopt);
  Choose(home, "mnuFileItem(1)");
  EXPECT_TRUE(home.DatabaseIsOpen());
  EXPECT_EQ(home.windowTitle(), "Model - ZORVEL-TIMES Energy Modelling");
}

TEST_F(HomeDatabase, ClosingTheDatabaseClosesTheDiagramWindow) {
  shelltest::ProgramHome home(prompt);
  prompt.Text(model.Path()).Press(ui::Answer::OK);
  Choose(home, "mnuFileItem(1)");
  prompt.Press(ui::Answer::OK);  // the home page has no current item: the diagram says so
  home.ChooseCommand("mnuViewRESGraphics");
  ASSERT_TRUE(home.findChild<frmRES*>());
  EXPECT_TRUE(home.findChild<frmRES*>()->isVisible());
  EXPECT_TRUE(home.MenuEntry("mnuViewRESGraphics")->isChecked());

  Choose(home, "mnuFileItem(2)");
  // An object released with deleteLater() lives until its DeferredDelete event is delivered, and
  // no event loop runs here to deliver it, so the test sends the event itself.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(home.findChild<frmRES*>());
  EXPECT_FALSE(home.MenuEntry("mnuViewRESGraphics")->isChecked());
}

TEST_F(HomeDatabase, ChartWindowsCloseWithTheDatabaseAndNeverOutliveTheMainWindow) {
  const selector::ChartData table = {{dao::Value(), dao::Value(2005.0)}, {dao::Value("BASE"), dao::Value(1.0)}};
  // Held by pointer so that the test can destroy the window halfway; newChart refers to it and
  // must not be called after the reset.
  auto home = std::make_unique<shelltest::ProgramHome>(prompt);
  // The chart window that the chart command opens.
  const auto newChart = [&] {
    // The call's result is not used, so the new window is found as the frmChartForm that was
    // absent from this earlier list. The QPointer stays null if none appeared and turns null when
    // the window is destroyed.
    const QWidgetList before = QApplication::topLevelWidgets();
    home->Services().Charts().ShowChartWindow({.title = "Coal", .chartType = -4100}, table);
    QPointer<frmChartForm> chart;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<frmChartForm*>(widget); window && !before.contains(window)) chart = window;
    return chart;
  };
  prompt.Text(model.Path()).Press(ui::Answer::OK);
  Choose(*home, "mnuFileItem(1)");
  const QPointer<frmChartForm> ofTheDatabase = newChart();
  ASSERT_TRUE(ofTheDatabase);
  Choose(*home, "mnuFileItem(2)");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ofTheDatabase);

  // A chart can be shown with no database open, so no later database close would remove it. No
  // posted events are sent after the reset: the chart must be gone when the main window's
  // destructor returns.
  const QPointer<frmChartForm> left = newChart();
  ASSERT_TRUE(left);
  home.reset();
  EXPECT_FALSE(left);
}

TEST_F(HomeDatabase, ShutDownClosesTheDatabaseThroughItsOwnClose) {
  shelltest::ProgramHome home(prompt);
  prompt.Text(model.Path()).Press(ui::Answer::OK);
  Choose(home, "mnuFileItem(1)");
  // Changed in memory only. Finding 100 in tblUniversal afterwards shows that shutting down went
  // through the close that saves the settings. The window object outlives close(), so its state
  // can still be asked for.
  home.Model().AutoCompact.AutoDBCompactSize = 100;
  home.close();
  EXPECT_FALSE(home.DatabaseIsOpen());
  EXPECT_EQ(home.OpenModelOrNull(), nullptr);
  EXPECT_TRUE(home.ProgramClosing());
  EXPECT_EQ(StoredSetting("AutoDBCompactSize").ToLong(), 100);
  EXPECT_EQ(settings::GetSetting("Spread Text Tip", "Enabled"), "True");
}

}  // namespace
