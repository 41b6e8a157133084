// Adding periods to the open database: the rules of the lists, the dialog and the File menu road.

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "grid/sheet_grid.h"
#include "newdb/add_periods.h"
#include "newdb/forms/add_periods_side_widget.h"
#include "newdb/forms/frm_add_periods_to_database.h"
#include "newdb/forms/period_grid_widget.h"
#include "newdb/period_change.h"
#include "newdb/period_sides.h"
#include "period_dialog_test.h"
#include "platform/dao/db_error.h"
#include "platform/settings/user_settings.h"
#include "session/file_menu.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_AddPeriodsSideWidget.h"
#include "ui_frmAddPeriodsToDatabase.h"

namespace {

using newdb::kDataSide;
using newdb::kResultsSide;
using newdbtest::Entries;
using newdbtest::Select;
using Years = std::vector<std::string>;

// Three current periods for the rule tests, which need no database. The dialog tests below work on
// a model with six, 2005 to 2030.
const std::vector<int> kCurrent = {2005, 2010, 2015};

// The candidates run from 1900 to 2200, both ends included, less the current periods: 301 years
// minus 3 gives 298.
TEST(AddPeriodsRules, TheCandidatesAndTheRememberedYearsLeaveOutTheCurrentPeriods) {
  const Years candidates = newdb::FillSourceList(kCurrent);
  EXPECT_EQ(candidates.size(), 298u);
  EXPECT_EQ(candidates.front(), "1900");
  EXPECT_EQ(candidates.back(), "2200");
  for (const char* current : {"2005", "2010", "2015"})
    EXPECT_FALSE(newdb::IsInPeriodsToBeAdded(candidates, current)) << current;

  // Each row gives the stored text, the current periods and the list restored from them. In the
  // first row the blanks are trimmed, the second 2012 is dropped, abc is no year, 1899 and 2201
  // fall just outside the range and 2015 is current, so only 2012 is left. The second row shows
  // that 2012.7 counts as 2012, that 1900 and 2200 are still allowed and that the result is
  // ascending.
  struct Case {
    const char* stored;
    std::vector<int> current;
    Years listed;
  } cases[] = {{" 2012 ,2012, abc, 1899, 2201, 2015", {2015}, {"2012"}},
               {"2040,2012.7,1900,2200", {2015}, {"1900", "2012", "2040", "2200"}},
               {"", {}, {}},
               {"2005,2010", {2005, 2010}, {}}};
  for (const Case& c : cases) EXPECT_EQ(newdb::RestorePeriodsToBeAdded(c.stored, c.current), c.listed) << c.stored;

  // The current periods are taken out once more when the years are collected: 2010 is in kCurrent,
  // so 2001 and 2012 remain.
  EXPECT_EQ(newdb::CollectPeriodsToAdd({"2001", "2010", "2012"}, kCurrent), (Years{"2001", "2012"}));
}

// The list commands change the list passed to them and return an optional message. An empty result
// means there is nothing to tell the user, which is what EXPECT_FALSE checks. The same list runs
// through the whole test, so each step depends on the one before it.
TEST(AddPeriodsRules, TheListCommandsKeepTheListInOrderAndSkipWhatIsThere) {
  Years listed;
  // Several years in any order and in several steps end up ascending.
  EXPECT_FALSE(newdb::AddToPeriodsToBeAdded({"2030", "2012"}, listed, kCurrent));
  // 2012 is already listed from the first call, so this call adds just 2001 and 2020, one before
  // it and one between it and 2030.
  EXPECT_FALSE(newdb::AddToPeriodsToBeAdded({"2001", "2012", "2020"}, listed, kCurrent));
  EXPECT_EQ(listed, (Years{"2001", "2012", "2020", "2030"}));
  // A listed year or a current period adds nothing.
  EXPECT_FALSE(newdb::AddToPeriodsToBeAdded({"2012", "2010"}, listed, kCurrent));
  // Skipping years is silent: the call above added nothing and still returned no message. A
  // message comes when nothing was selected, as the cases below show.
  EXPECT_EQ(listed.size(), 4u);

  // The removal takes positions counted from 0, not years. In 2001, 2012, 2020, 2030 position 3 is
  // 2030 and position 0 is 2001, so the middle two stay.
  EXPECT_FALSE(newdb::RemoveFromPeriodsToBeAdded({3, 0}, listed));
  EXPECT_EQ(listed, (Years{"2012", "2020"}));

  // Copying skips what the other list holds and the other kind's current periods.
  Years other = {"2020"};
  // The last argument holds the current periods of the receiving kind. 2020 is already in the
  // other list and 2025 is current there, so 2012 alone goes in, ahead of 2020.
  EXPECT_FALSE(newdb::AddSelectedToOther(kDataSide, {"2012", "2020", "2025"}, other, {2025}));
  EXPECT_EQ(other, (Years{"2012", "2020"}));

  // The commands run while this table is being built, each with an empty selection. The side
  // passed is the one copied from, so kDataSide gives the text about adding Data periods to the
  // Results list.
  struct Case {
    std::optional<std::string> message;
    const char* text;
  } cases[] = {
      {newdb::AddToPeriodsToBeAdded({}, listed, kCurrent),
       "Please select one or more Periods to add to the 'Periods to be Added' list."},
      {newdb::RemoveFromPeriodsToBeAdded({}, listed),
       "Please select one or more Periods to remove from the 'Periods to be Added' list."},
      {newdb::AddSelectedToOther(kDataSide, {}, other, {}),
       "Please select one or more Data 'Periods to be Added' to add to the list of Results 'Periods to be Added'."},
      {newdb::AddSelectedToOther(kResultsSide, {}, other, {}),
       "Please select one or more Results 'Periods to be Added' to add to the list of Data 'Periods to be Added'."},
  };
  // The expected text is wrapped in an optional, so a command that returned no message fails the
  // comparison instead of being read as a text.
  for (const Case& c : cases) EXPECT_EQ(c.message, std::optional<std::string>(c.text));
  // The four refused commands must leave the list as the removal above left it.
  EXPECT_EQ(listed, (Years{"2012", "2020"}));
}

// A kind without years gets no line of its own: the deletion below has no data years, so its text
// goes straight to the results line.
TEST(PeriodChangeTexts, TheConfirmationsListTheYearsOfEachKind) {
  const std::string add = newdb::ConfirmationText(newdb::AddPeriodsTexts(), {"2005", "2010"}, {"2007"});
  EXPECT_EQ(add,
            "Please confirm that you wish to add to the current Database:\r\n\r\n"
            "  Data Time Periods: 2005,2010\r\n"
            "  Results Time Periods: 2007\r\n\r\n"
            "NOTE: This addition is PERMANENT!  (But it can be undone by using the 'Delete Time Periods from "
            "Database' facility.)");
  // The text up to and including the word "current" is 70 characters long, so this compares the
  // changed opening and leaves out the rest.
  EXPECT_EQ(newdb::SecondConfirmationText(add).substr(0, 70),
            "Please confirm for the second time that you wish to add to the current");
  EXPECT_EQ(newdb::ConfirmationText(newdb::DeletePeriodsTexts(), {}, {"2050"}),
            "Please confirm that you wish to delete from the current Database:\r\n\r\n"
            "  Results Time Periods: 2050\r\n\r\n"
            "NOTE: This deletion is PERMANENT and cannot be undone!");
}

// Fixture for the dialog tests. It builds the dialog but does not load it, so a test can store
// remembered years first and then call Form_Load itself. Tests drive the dialog by selecting list
// entries and calling the click handlers directly.
class AddPeriodsDialog : public newdbtest::PeriodDialogTest {
 protected:
  Ui::AddPeriodsSideWidget& Side(int kind) { return dialog->Side(kind).Controls(); }
  // 2012 listed for the data, 2007 for the results.
  void ListYears() {
    Select(Side(kDataSide).lstSource, {"2012"});
    dialog->cmdAdd_Click(kDataSide);
    Select(Side(kResultsSide).lstSource, {"2007"});
    dialog->cmdAdd_Click(kResultsSide);
  }
  // The fallback "unset" tells a setting that was never saved from one saved as an empty text.
  // Tests rely on this to prove that a refused or failed run wrote nothing.
  std::string Stored(int kind) {
    return settings::GetSetting("AddPeriodsToDatabase", kind == kDataSide ? "StringofYearsData" : "StringofYearsResults",
                                "unset");
  }

  // The base set-up must come first, because the dialog is constructed on the model of the test
  // database.
  void SetUp() override {
    PeriodDialogTest::SetUp();
    dialog = std::make_unique<frmAddPeriodsToDatabase>(prompt, TheModel(), home.settings);
  }

  // Held by pointer so that a test can replace it with a dialog built with other options, as the
  // failing addition does.
  std::unique_ptr<frmAddPeriodsToDatabase> dialog;
};

TEST_F(AddPeriodsDialog, LoadingShowsTheCurrentPeriodsTheCandidatesAndTheRememberedYears) {
  // 2010 is a current period of the database, so loading must drop it from the remembered years
  // and show 2012 and 2040 in ascending order.
  settings::SaveSetting("AddPeriodsToDatabase", "StringofYearsData", "2040, 2012,2010");
  dialog->Form_Load();
  // Cancel is already True after loading and turns False once an addition has succeeded, so
  // closing the dialog in any other way counts as no change.
  EXPECT_TRUE(dialog->Cancel());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Add Time Periods to Database");
  EXPECT_EQ(Entries(Side(kDataSide).lstPeriodsToBeAdded), (Years{"2012", "2040"}));
  EXPECT_TRUE(Entries(Side(kResultsSide).lstPeriodsToBeAdded).empty());
  for (int kind : {kDataSide, kResultsSide}) {
    // The 301 years from 1900 to 2200 less the six current periods.
    EXPECT_EQ(Side(kind).lstSource->count(), 295) << kind;
    const grid::SheetGrid& grid = dialog->Side(kind).CurrentPeriods().Grid();
    ASSERT_EQ(grid.MaxCols(), 6) << kind;
    EXPECT_EQ(grid.ColumnCaption(1), "2005");
    EXPECT_EQ(grid.ColumnCaption(6), "2030");
  }
  EXPECT_EQ(Side(kResultsSide).fraTimePeriods->title().toStdString(), "Results Time Periods");
  EXPECT_TRUE(dialog->findChild<QWidget*>("lblDataTimePeriods"));
  EXPECT_TRUE(dialog->findChild<QWidget*>("lblResultsTimePeriods"));
  EXPECT_EQ(Side(kDataSide).cmdAddSelectedToOther->text().toStdString(), "Add Selected Periods to Results");
}

// The last current period is 2030, so the list should be scrolled to 2031. The item at the top can
// be found by its position once the window is laid out, hence the wait for exposure.
TEST_F(AddPeriodsDialog, TheCandidatesOpenAtTheYearAfterTheLastPeriod) {
  dialog->Form_Load();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  for (int kind : {kDataSide, kResultsSide}) {
    const QListWidget* source = Side(kind).lstSource;
    // The point lies two pixels inside the viewport's corner, so that it falls on the first
    // visible item and not on its edge.
    const QListWidgetItem* top = source->itemAt(source->viewport()->rect().topLeft() + QPoint(2, 2));
    ASSERT_TRUE(top) << kind;
    EXPECT_EQ(top->text().toStdString(), "2031") << kind;
  }
  dialog->hide();
}

TEST_F(AddPeriodsDialog, TheListButtonsDeselectAndTellWhenNothingIsSelected) {
  dialog->Form_Load();
  ListYears();
  // 2012 is listed already by ListYears. Adding it again must not double it, yet the selection is
  // still cleared.
  Select(Side(kDataSide).lstSource, {"2012"});
  dialog->cmdAdd_Click(kDataSide);
  EXPECT_EQ(Entries(Side(kDataSide).lstPeriodsToBeAdded), (Years{"2012"}));
  EXPECT_TRUE(Side(kDataSide).lstSource->selectedItems().isEmpty());

  // Copying leaves the year in its own list: afterwards 2012 stands in both, and the results list
  // is in order after 2007.
  Select(Side(kDataSide).lstPeriodsToBeAdded, {"2012"});
  dialog->cmdAddSelectedToOther_Click(kDataSide);
  EXPECT_EQ(Entries(Side(kResultsSide).lstPeriodsToBeAdded), (Years{"2007", "2012"}));
  EXPECT_EQ(Entries(Side(kDataSide).lstPeriodsToBeAdded), (Years{"2012"}));
  EXPECT_TRUE(Side(kDataSide).lstPeriodsToBeAdded->selectedItems().isEmpty());

  // Nothing is selected in the results list, so the removal shows a message. Its answer has to be
  // queued before the click.
  prompt.Press(ui::Answer::OK);
  dialog->cmdRemove_Click(kResultsSide);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  Select(Side(kResultsSide).lstPeriodsToBeAdded, {"2007"});
  dialog->cmdRemove_Click(kResultsSide);
  EXPECT_EQ(Entries(Side(kResultsSide).lstPeriodsToBeAdded), (Years{"2012"}));
}

// The successful road: two confirmations, the callback before the change, new columns in the
// tables of each kind, then the years saved for the next time.
TEST_F(AddPeriodsDialog, OKAsksTwiceThenAddsTheColumnsAndRemembersTheYears) {
  dialog->Form_Load();
  ListYears();
  bool gridsClosed = false;
  dialog->SetBeforeChange([&] { gridsClosed = true; });
  // One answer for each confirmation, queued in the order in which they are asked.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 2u);
  const ui::Message& first = prompt.Messages()[0];
  EXPECT_EQ(first.title, "Confirm Addition of Data/Results Periods");
  EXPECT_EQ(first.buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(first.icon, ui::Icon::Exclamation);
  // The second button of OK and Cancel is Cancel, so pressing Enter without reading does not
  // confirm a permanent change.
  EXPECT_EQ(first.defaultButton, 2);
  EXPECT_EQ(first.text, newdb::ConfirmationText(newdb::AddPeriodsTexts(), {"2012"}, {"2007"}));
  EXPECT_EQ(prompt.Messages()[1].title, "Second Confirm Addition of Data/Results Periods");
  EXPECT_EQ(prompt.Messages()[1].text, newdb::SecondConfirmationText(first.text));

  EXPECT_FALSE(dialog->Cancel());
  EXPECT_TRUE(gridsClosed);
  // Each kind changes its own table: 2012 reaches tblTDATA but not the results table, and 2007 the
  // other way round.
  EXPECT_EQ(YearColumns("tblTDATA"), (Years{"2005", "2010", "2012", "2015", "2020", "2025", "2030"}));
  EXPECT_EQ(YearColumns("tblTResultsTemp"), (Years{"2005", "2007", "2010", "2015", "2020", "2025", "2030"}));
  EXPECT_EQ(Stored(kDataSide), "2012");
  EXPECT_EQ(Stored(kResultsSide), "2007");
}

// The remembered 2001 is restored on loading and then removed by hand. An OK with results years
// alone must overwrite the stored 2001 with an empty text, or the year would return at the next
// opening.
TEST_F(AddPeriodsDialog, ResultsYearsOnlySaveTheEmptyDataYears) {
  settings::SaveSetting("AddPeriodsToDatabase", "StringofYearsData", "2001");
  dialog->Form_Load();
  Select(Side(kDataSide).lstPeriodsToBeAdded, {"2001"});
  dialog->cmdRemove_Click(kDataSide);
  Select(Side(kResultsSide).lstSource, {"2050", "2001"});
  dialog->cmdAdd_Click(kResultsSide);
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages()[0].text.find("Data Time Periods"), std::string::npos);
  EXPECT_FALSE(dialog->Cancel());
  EXPECT_EQ(YearColumns("tblTDATA").size(), 6u);
  EXPECT_EQ(Stored(kDataSide), "");
  // The years are stored in list order, ascending, although 2050 was named first in the selection.
  EXPECT_EQ(Stored(kResultsSide), "2001,2050");
}

// With years listed, a refused confirmation leaves the dialog open. With none listed, OK asks a
// Yes/No question instead: Yes leaves the dialog and No stays in it. Cancel is True in each case.
TEST_F(AddPeriodsDialog, RefusingAnyQuestionChangesNothing) {
  struct Case {
    const char* what;
    std::vector<ui::Answer> answers;
    bool listed;
    bool closes;  // with Cancel True
  } cases[] = {{"first confirmation refused", {ui::Answer::Cancel}, true, false},
               {"second confirmation refused", {ui::Answer::OK, ui::Answer::Cancel}, true, false},
               {"nothing listed, stay", {ui::Answer::No}, false, false},
               {"nothing listed, leave", {ui::Answer::Yes}, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh form. Its lists start empty because no case before it saved any
    // years, which the last check in the loop confirms.
    frmAddPeriodsToDatabase form{prompt, TheModel(), home.settings};
    form.show();
    if (c.listed) {
      Select(form.Side(kDataSide).Controls().lstSource, {"2012"});
      form.cmdAdd_Click(kDataSide);
    }
    // Drops the messages of the previous case, so that index 0 below is the first message of this
    // one.
    prompt.Clear();
    for (ui::Answer answer : c.answers) prompt.Press(answer);
    form.cmdOK_Click();
    EXPECT_TRUE(form.Cancel());
    EXPECT_EQ(form.isVisible(), !c.closes);
    if (!c.listed) {
      EXPECT_EQ(prompt.Messages()[0].title, "No Data/Results Periods selected to Add");
      EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Question);
    }
    EXPECT_EQ(Entries(form.Side(kDataSide).Controls().lstPeriodsToBeAdded),
              c.listed ? Years{"2012"} : Years{});
    EXPECT_EQ(YearColumns("tblTDATA").size(), 6u);
    EXPECT_EQ(Stored(kDataSide), "unset");
  }
}

// The option is called with a table name during the rebuild, and the second call throws. The
// failure therefore comes after the work has begun, which tests that the earlier part is undone as
// well.
TEST_F(AddPeriodsDialog, AFailedAdditionIsToldAndChangesNoTable) {
  int rebuilds = 0;
  dialog = std::make_unique<frmAddPeriodsToDatabase>(
      prompt, TheModel(), home.settings, nullptr, database::PeriodRebuildOptions{[&](const std::string& table) {
        if (++rebuilds == 2) throw dao::DbError(3051, "The rebuild was made to fail.", table);
      }});
  dialog->Form_Load();
  ListYears();
  // The name and SQL text of everything in the schema, taken before the attempt. Comparing it
  // afterwards catches an added column as well as a temporary table left behind.
  const std::vector<testsupport::TextRow> definitions =
      testsupport::QueryRows(Db(), "SELECT name, sql FROM sqlite_master ORDER BY name");
  // The third answer is for the error message that follows the two confirmations.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[2].text,
            "Unexpected error in frmAddPeriodsToDatabase::cmdOK_Click: 3051 The rebuild was made to fail.");
  EXPECT_EQ(prompt.Messages()[2].icon, ui::Icon::Information);
  EXPECT_TRUE(dialog->Cancel());
  // The listed years survive the failure, so the user can try again without choosing them anew.
  EXPECT_EQ(Entries(Side(kDataSide).lstPeriodsToBeAdded), (Years{"2012"}));
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT name, sql FROM sqlite_master ORDER BY name"), definitions);
  EXPECT_EQ(Stored(kDataSide), "unset");
}

TEST_F(AddPeriodsDialog, TheFileMenuReopensTheDatabaseWithTheNewPeriodsOnlyAfterAnAddition) {
  newdbtest::PeriodDialogsPort port{prompt};
  ReopenIn(port);
  // The menu call does not return while the modal dialog is open, so the steps to perform in it
  // must be registered beforehand.
  testsupport::WhenModalShows<frmAddPeriodsToDatabase>([](frmAddPeriodsToDatabase& shown) {
    Select(shown.Side(kDataSide).Controls().lstSource, {"2012"});
    shown.cmdAdd_Click(kDataSide);
    shown.cmdOK_Click();
    // The refused second confirmation leaves the dialog open. Without this click the menu call
    // below would never return.
    if (shown.isVisible()) shown.cmdCancel_Click();
  });
  prompt.Press(ui::Answer::OK).Press(ui::Answer::Cancel);
  session::mnuFileItem_Click(port.session, 3);
  EXPECT_TRUE(port.Called("ShowDatabaseChangeDialog"));
  // After a cancelled dialog the database is not reopened: its lists are not cleared and the model
  // keeps its six periods.
  EXPECT_FALSE(port.Called("ClearDatabaseLists"));
  EXPECT_EQ(port.session.Model().Periods.PeriodCount, 6);

  // Forgets the calls of the first round, so that the checks below speak of the second alone.
  port.calls.clear();
  testsupport::WhenModalShows<frmAddPeriodsToDatabase>([](frmAddPeriodsToDatabase& shown) {
    Select(shown.Side(kDataSide).Controls().lstSource, {"2012", "2040"});
    shown.cmdAdd_Click(kDataSide);
    shown.cmdOK_Click();
  });
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  session::mnuFileItem_Click(port.session, 3);
  EXPECT_TRUE(port.Called("ClearDatabaseLists"));
  EXPECT_TRUE(port.Called("SetupTabsAndCsels"));
  ASSERT_TRUE(port.session.IsOpen());
  // The reopened model has read the two new data periods from the database, eight in all, while
  // the results periods stay at six because no year was listed for them.
  EXPECT_EQ(port.session.Model().Periods.PeriodYears, (std::vector<std::int32_t>{2005, 2010, 2012, 2015, 2020, 2025, 2030, 2040}));
  EXPECT_EQ(port.session.Model().Periods.ResultsPeriodCount, 6);
}

}  // namespace
