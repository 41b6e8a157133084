/*
 * Runs the dialog for a new TIMES database from its opening to a finished file, mostly by setting
 * controls and calling handlers directly, with real key events where focus or typing matters. The
 * data side and the results side use the same period widget and are told apart by a side index.
 * BeforeShow fills the controls, so saved settings and presets must be in place before it. The
 * prompt answers file boxes and messages, and its answers have to be queued before the call that
 * opens them. An OK that succeeds makes Cancel() false; after a refused or cancelled one it is
 * still true.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

#include "creation_test.h"
#include "newdb/forms/frm_new_database_times.h"
#include "newdb/forms/period_side_widget.h"
#include "platform/settings/user_settings.h"
#include "support/files.h"
#include "support/qt_application.h"
#include "ui_PeriodSideWidget.h"
#include "ui_frmNewDatabaseTIMES.h"
#include "widgets/qt_text.h"

namespace {

namespace fs = std::filesystem;
using newdb::kDataSide;
using newdb::kResultsSide;

using widgets::BoxText;

std::vector<std::string> ListEntries(const QListWidget* list) {
  std::vector<std::string> entries;
  for (int row = 0; row < list->count(); ++row) entries.push_back(list->item(row)->text().toStdString());
  return entries;
}

// Adds to whatever is already selected. An entry must occur exactly once, which also catches a
// year listed twice; on a failure the remaining entries are skipped, but the calling test goes on.
void SelectEntries(QListWidget* list, std::initializer_list<const char*> entries) {
  for (const char* entry : entries) {
    const auto found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    found.front()->setSelected(true);
  }
}

// The dialog exists before the test body runs, yet a test can still save settings for it, because
// they are read in BeforeShow and not in the constructor.
class NewDatabaseDialog : public newdbtest::CreationTest {
 protected:
  Ui::frmNewDatabaseTIMES& Form() { return dialog.Controls(); }
  Ui::PeriodSideWidget& SideControls(int side) { return dialog.Side(side).Controls(); }
  void Save(const char* key, const char* value) { settings::SaveSetting("NewDatabase", key, value); }
  // Both sides with listed years and a description: OK can be pressed.
  void FillLists() {
    Form().txtDescription->setText("My model");
    for (int side : {kDataSide, kResultsSide}) {
      SelectEntries(SideControls(side).lstSource, {"2005", "2010"});
      dialog.cmdAdd_Click(side);
    }
  }
  // The library template, as the program folder holds it.
  void InstallTemplate() {
    // copy_file throws when the target exists, so this can run once per test.
    fs::copy_file(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6-Library.mdb"),
                  root.File("TemplateTIMESMultiV6-Library.mdb"));
  }
  std::string InDatabasesFolder(const std::string& name) const {
    return (root.Path() / "Zorvel_Databases" / name).string();
  }

  frmNewDatabaseTIMES dialog{prompt, settings.Family};
};

TEST_F(NewDatabaseDialog, WithoutSettingsBothSidesListNoYearsAndOKWaits) {
  dialog.BeforeShow();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "New TIMES Database or New TIMES Library Region Database");
  for (int side : {kDataSide, kResultsSide}) {
    EXPECT_TRUE(SideControls(side).optUnequal->isChecked()) << side;
    // isHidden() is asked because the dialog is not shown here: isVisible() would be false for
    // both frames and could not tell them apart.
    EXPECT_TRUE(SideControls(side).fraEqual->isHidden()) << side;
    EXPECT_FALSE(SideControls(side).fraUnequal->isHidden()) << side;
    EXPECT_EQ(SideControls(side).lstMilestoneYears->count(), 0) << side;
    EXPECT_EQ(SideControls(side).lstSource->count(), 301) << side;
  }
  EXPECT_EQ(SideControls(kDataSide).fraTimePeriods->title().toStdString(), "Data Time Periods");
  EXPECT_EQ(SideControls(kResultsSide).cmdAddSelectedToOther->text().toStdString(), "Add Selected Periods to Data");
  EXPECT_FALSE(Form().cmdOK->isEnabled());
  EXPECT_EQ(Form().lstModel->count(), 5);
  EXPECT_EQ(Form().lstModel->currentItem()->text().toStdString(), "TIMESv6 Library Region - Max. Item Length = 16");
  EXPECT_TRUE(Form().opt12->isChecked());
  EXPECT_FALSE(Form().opt8->isEnabled());
  EXPECT_EQ(BoxText(Form().txtName), "BASE");
  EXPECT_TRUE(Form().chkCreateInitialRegion->isChecked() && Form().chkSameTimeSlicesInEveryRegion->isChecked());
  EXPECT_TRUE(dialog.Cancel());
}

TEST_F(NewDatabaseDialog, EqualSpacingFromTheSettingsShowsTheDefaultsAndTheirEndingPeriod) {
  Save("EqualSpacingData", "True");
  dialog.BeforeShow();
  const Ui::PeriodSideWidget& data = SideControls(kDataSide);
  EXPECT_TRUE(data.optEqual->isChecked());
  EXPECT_FALSE(data.fraEqual->isHidden());
  EXPECT_EQ(BoxText(data.txtStart), "2000");
  EXPECT_EQ(BoxText(data.txtPeriod), "5");
  EXPECT_EQ(BoxText(data.txtNumberofPeriods), "9");
  EXPECT_EQ(BoxText(data.txtEnd), "2040");
  // The end follows the text as it changes, without leaving the box: 2000 + (3 - 1) * 5 = 2010. An
  // empty start leaves nothing to count from and empties it.
  data.txtNumberofPeriods->setText("3");
  EXPECT_EQ(BoxText(data.txtEnd), "2010");
  data.txtStart->setText("");
  EXPECT_EQ(BoxText(data.txtEnd), "");
}

TEST_F(NewDatabaseDialog, OKWaitsForADescriptionAndACompleteSideOnEachSide) {
  dialog.BeforeShow();
  FillLists();
  EXPECT_TRUE(Form().cmdOK->isEnabled());
  Form().txtDescription->setText("   ");
  EXPECT_FALSE(Form().cmdOK->isEnabled());
  Form().txtDescription->setText("My model");
  // Removing both years leaves the results side incomplete, which is enough to disable OK although
  // the data side is still filled.
  SelectEntries(SideControls(kResultsSide).lstMilestoneYears, {"2005", "2010"});
  dialog.cmdRemove_Click(kResultsSide);
  EXPECT_FALSE(Form().cmdOK->isEnabled());
  const Ui::PeriodSideWidget& results = SideControls(kResultsSide);
  // Switching to equal spacing changes what the side needs: the empty year list no longer matters,
  // and the three boxes must be filled. With two of them OK still waits.
  results.optEqual->click();
  results.txtStart->setText("2000");
  results.txtPeriod->setText("5");
  EXPECT_FALSE(Form().cmdOK->isEnabled());
  results.txtNumberofPeriods->setText("9");
  EXPECT_TRUE(Form().cmdOK->isEnabled());
}

TEST_F(NewDatabaseDialog, YearsAreListedInAscendingOrderOnceEachAndCopiedToTheOtherSide) {
  dialog.BeforeShow();
  const Ui::PeriodSideWidget& data = SideControls(kDataSide);
  // Added as 2010, 2005 and 2005 again, which puts the ordering and the repeat to the test
  // separately.
  SelectEntries(data.lstSource, {"2010"});
  dialog.cmdAdd_Click(kDataSide);
  SelectEntries(data.lstSource, {"2005"});
  dialog.cmdAdd_Click(kDataSide);
  SelectEntries(data.lstSource, {"2005"});
  dialog.cmdAdd_Click(kDataSide);
  EXPECT_EQ(ListEntries(data.lstMilestoneYears), (std::vector<std::string>{"2005", "2010"}));
  EXPECT_TRUE(data.lstSource->selectedItems().isEmpty());
  EXPECT_TRUE(dialog.IsPeriodInList(kDataSide, "2010"));
  EXPECT_FALSE(dialog.IsPeriodInList(kResultsSide, "2010"));

  SelectEntries(data.lstMilestoneYears, {"2010"});
  // Copies the selected 2010 and not 2005. The button ends by clearing the selection in its own
  // list, as cmdAdd_Click does in lstSource.
  dialog.cmdAddSelectedToOther_Click(kDataSide);
  EXPECT_EQ(ListEntries(SideControls(kResultsSide).lstMilestoneYears), (std::vector<std::string>{"2010"}));
  EXPECT_TRUE(data.lstMilestoneYears->selectedItems().isEmpty());
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(NewDatabaseDialog, ListButtonsWithNothingSelectedSaySo) {
  dialog.BeforeShow();
  for (int i = 0; i < 4; ++i) prompt.Press(ui::Answer::OK);
  dialog.cmdAdd_Click(kDataSide);
  dialog.cmdRemove_Click(kResultsSide);
  dialog.cmdAddSelectedToOther_Click(kDataSide);
  dialog.cmdAddSelectedToOther_Click(kResultsSide);
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{
                "Please select one or more Periods to add to the list of Periods in Database.",
                "Please select one or more Periods to remove from the list of Periods in Database.",
                "Please select one or more Data Periods in Database to add to the list of Results Periods in Database.",
                "Please select one or more Results Periods in Database to add to the list of Data Periods in "
                "Database."}));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
}

TEST_F(NewDatabaseDialog, LeavingARejectedBoxShowsOneMessageAndTakesTheFocusBack) {
  dialog.BeforeShow();
  const Ui::PeriodSideWidget& results = SideControls(kResultsSide);
  results.optEqual->click();
  dialog.show();
  dialog.activateWindow();
  // Focus events need an active window; without one the boxes would not notice being left.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // Set by code while the box has no focus, so the 0 waits unchecked until the box is left.
  results.txtPeriod->setText("0");
  results.txtStart->setFocus();
  results.txtStart->setText("1899");
  EXPECT_EQ(BoxText(results.txtEnd), "");

  prompt.Press(ui::Answer::OK);
  QTest::keyClick(results.txtStart, Qt::Key_Tab);  // on to txtPeriod, whose 0 is not checked meanwhile
  // The whole list is compared, so a second message, raised when the focus is pulled back out of
  // txtPeriod, would fail here.
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The Starting Period must be >= 1900."});
  EXPECT_EQ(QApplication::focusWidget(), results.txtStart);
  EXPECT_EQ(BoxText(results.txtEnd), "");

  // The start is now good, but a period of 0 still gives no end.
  results.txtStart->setText("2000");
  QTest::keyClick(results.txtStart, Qt::Key_Tab);
  EXPECT_EQ(BoxText(results.txtEnd), "");
  EXPECT_EQ(QApplication::focusWidget(), results.txtPeriod);
  prompt.Press(ui::Answer::OK);
  QTest::keyClick(results.txtPeriod, Qt::Key_Tab);
  EXPECT_EQ(prompt.Texts().back(), "The Number of Years in a Period must be >= 1.");
  EXPECT_EQ(QApplication::focusWidget(), results.txtPeriod);
}

TEST_F(NewDatabaseDialog, PeriodBoxesTakeDigitsOnlyAndTheDescriptionNoQuotes) {
  dialog.BeforeShow();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* start = SideControls(kDataSide).txtStart;
  start->setFocus();
  // Typed key by key, as setText() would send no key events for the box to refuse. The letter and
  // the hyphen are dropped and the digits around them kept.
  QTest::keyClicks(start, "2a0-05");
  EXPECT_EQ(BoxText(start), "2005");
  Form().txtDescription->setFocus();
  QTest::keyClicks(Form().txtDescription, "It's \"mine\"");
  EXPECT_EQ(BoxText(Form().txtDescription), "Its mine");
}

TEST_F(NewDatabaseDialog, APresetFromTheDataDictionaryListsItsDistinctYearsAndReadsNoSetting) {
  // Would select equal spacing if it were read; the preset must win, and the check on optUnequal
  // shows it.
  Save("EqualSpacingData", "True");
  dialog.SetCalledForImportTIMESGamsDD(true);
  dialog.SetMaxItemLen(20);
  dialog.SetInitialDescription("DD model");
  // Yields 2005 and 2010: the blank before 2010 is tolerated, abc, 1850 and 2300 are left out, and
  // the second 2010 is not listed again.
  dialog.SetDataTimePeriodsString("2005, 2010,abc,1850,2010,2300");
  dialog.SetResultsTimePeriodsString("2020,2010");
  dialog.BeforeShow();
  EXPECT_EQ(dialog.windowTitle().toStdString(),
            "New TIMES Database or New TIMES Library Region Database for Import TIMES GAMS DD");
  EXPECT_EQ(BoxText(Form().txtDescription), "DD model");
  EXPECT_TRUE(SideControls(kDataSide).optUnequal->isChecked());
  EXPECT_EQ(ListEntries(SideControls(kDataSide).lstMilestoneYears), (std::vector<std::string>{"2005", "2010"}));
  EXPECT_EQ(ListEntries(SideControls(kResultsSide).lstMilestoneYears), (std::vector<std::string>{"2010", "2020"}));
  EXPECT_FALSE(Form().chkCreateInitialRegion->isChecked());
  EXPECT_TRUE(Form().chkSameTimeSlicesInEveryRegion->isChecked());
  EXPECT_TRUE(Form().cmdOK->isEnabled());
  EXPECT_EQ(dialog.MaxItemLen(), 20);
}

TEST_F(NewDatabaseDialog, OKCreatesTheDatabaseAndTheNextOpeningShowsTheChoicesItSaved) {
  InstallTemplate();
  dialog.BeforeShow();
  FillLists();
  const Ui::PeriodSideWidget& data = SideControls(kDataSide);
  // Replaces the listed years of this side by 2000, 2005 and 2010, that is 3 periods of 5 years.
  // The results side keeps its list, so both kinds of spacing are saved.
  data.optEqual->click();
  data.txtStart->setText("2000");
  data.txtPeriod->setText("5");
  data.txtNumberofPeriods->setText("3");
  Form().opt16->click();
  Form().chkSameTimeSlicesInEveryRegion->setChecked(false);
  fs::create_directory(root.Path() / "Zorvel_Databases");
  const std::string target = InDatabasesFolder("My model");
  // Queued in the order of use: the path for the file box, then OK for the message.
  prompt.Text(target).Press(ui::Answer::OK);
  dialog.cmdOK_Click();

  ASSERT_FALSE(dialog.Cancel());
  EXPECT_EQ(dialog.Filename(), target);
  EXPECT_EQ(dialog.ScenCaseMaxLen(), 16);
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  const ui::FileDialog& box = prompt.FileDialogs()[0];
  EXPECT_EQ(box.title, "New Database");
  EXPECT_EQ(box.fileName, "My model");
  EXPECT_EQ(box.folder, (root.Path() / "Zorvel_Databases").string());
  EXPECT_TRUE(box.confirmCreate);
  EXPECT_EQ(prompt.Messages()[0].title, "New Database with single Region REGION1, may need additional TimeSlices");
  EXPECT_EQ(prompt.Messages()[0].text.rfind("This new TIMES Library Region Database", 0), 0u);
  const auto db = dao::Database::Open(target);
  // The period fields end with the last data period, T2010 from 2000 + 2 * 5.
  EXPECT_EQ(db->GetTableDef("tblTDATA").fields.back().name, "T2010");
  EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), 16);

  // A second dialog on the same settings stands for the next opening. It shares no controls with
  // the first, so its values come from what OK saved.
  frmNewDatabaseTIMES next(prompt, settings.Family);
  next.BeforeShow();
  const Ui::PeriodSideWidget& nextData = next.Side(kDataSide).Controls();
  EXPECT_TRUE(nextData.optEqual->isChecked());
  EXPECT_EQ(BoxText(nextData.txtStart) + " " + BoxText(nextData.txtPeriod) + " " + BoxText(nextData.txtNumberofPeriods),
            "2000 5 3");
  EXPECT_EQ(ListEntries(next.Side(kResultsSide).Controls().lstMilestoneYears), (std::vector<std::string>{"2005", "2010"}));
  EXPECT_TRUE(next.Controls().chkCreateInitialRegion->isChecked());
  EXPECT_FALSE(next.Controls().chkSameTimeSlicesInEveryRegion->isChecked());
  EXPECT_EQ(settings::GetSetting("NewDatabase", "StringofYearsResults"), "2005,2010");
  EXPECT_EQ(settings::GetSetting("NewDatabase", "ScenCaseMaxLen"), "16");
}

TEST_F(NewDatabaseDialog, AnErrorAtOKIsReportedWithItsNumberAndCreatesNothing) {
  dialog.BeforeShow();
  FillLists();
  const Ui::PeriodSideWidget& data = SideControls(kDataSide);
  data.optEqual->click();
  // setText() does not leave the box, so the focus check on 1899 does not run and the value gets
  // as far as NewDatabase, whose start-year error the handler reports.
  data.txtStart->setText("1899");
  data.txtPeriod->setText("5");
  data.txtNumberofPeriods->setText("9");
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{
                "Unexpected error in frmNewDatabaseTIMES::cmdOK_Click: -2147214501 The start year must be greater "
                "than 1900!"});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_TRUE(prompt.FileDialogs().empty());
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(testsupport::FilesIn(root.Path()), std::set<std::string>{});
}

TEST_F(NewDatabaseDialog, ACancelledFileBoxOrATargetThatIsTheTemplateKeepsTheDialogOpen) {
  InstallTemplate();
  dialog.BeforeShow();
  FillLists();
  Form().lstModel->setCurrentRow(4);  // Other...
  // nullopt is the answer of a box that the user cancelled.
  prompt.Text(std::nullopt);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.FileDialogs().back().title, "Select ZORVEL Database Template");
  EXPECT_TRUE(prompt.FileDialogs().back().refuseReadOnly);
  EXPECT_EQ(settings::GetSetting("NewDatabase", "StringofYearsData"), "2005,2010");  // saved before the boxes

  const std::string source = root.File("TemplateTIMESMultiV6-Library.mdb");
  const std::string bytes = testsupport::ReadFile(source);
  // The first path answers the template box and the second the new-file box, so both name one
  // file; OK answers the refusal.
  prompt.Text(source).Text(source).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().title, "New Database");
  EXPECT_EQ(prompt.Messages().back().text, "The new database cannot be written over its template '" + source +
                                               "'. Please choose another file name.");
  EXPECT_EQ(testsupport::ReadFile(source), bytes);
  EXPECT_TRUE(dialog.Cancel());

  // Row 0 asks for no template, so the single answer goes to the new-file box.
  Form().lstModel->setCurrentRow(0);
  prompt.Text(std::nullopt);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.FileDialogs().back().title, "New Database");
  EXPECT_TRUE(dialog.Cancel());
  // Still the one refusal from before: cancelling a box shows no message.
  EXPECT_TRUE(prompt.Messages().size() == 1u);
}

// With no model open, the description box takes as many characters as the chosen template's
// scenarios do; a template chosen at OK that takes fewer than the description keeps the dialog open.
TEST_F(NewDatabaseDialog, TheDescriptionTakesWhatTheChosenTemplateTakes) {
  InstallTemplate();
  const std::string narrow = root.File("Narrow.mdb");
  fs::copy_file(root.File("TemplateTIMESMultiV6-Library.mdb"), narrow);
  {
    const auto db = dao::Database::Open(narrow);
    // Scenario names replace the existing descriptions so that longer texts do not stand in the
    // way when the field shrinks to 20. The block ends db's lifetime before the dialog uses the
    // file.
    db->Execute("UPDATE tblScenarios SET Description = ScenarioName");
    db->ResizeTextField("tblScenarios", "Description", 20);
  }
  dialog.BeforeShow();
  FillLists();
  EXPECT_EQ(Form().txtDescription->maxLength(), 100);
  // One over the limit: setText() cuts the text to maxLength, leaving 100.
  Form().txtDescription->setText(QString(101, 'd'));
  EXPECT_EQ(BoxText(Form().txtDescription), std::string(100, 'd'));

  // One more than the 20 that Narrow.mdb takes, yet within the limit of the box, which was set
  // before this template was chosen.
  Form().txtDescription->setText(QString(21, 'd'));
  Form().lstModel->setCurrentRow(4);  // Other...
  prompt.Text(narrow).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().title, "New Database");
  EXPECT_EQ(prompt.Messages().back().text,
            "The description is longer than the 20 characters that the template '" + narrow +
                "' takes. Please shorten it.");
  EXPECT_EQ(prompt.FileDialogs().size(), 1u);  // no new file asked for
  EXPECT_TRUE(dialog.Cancel());
  // The text is left whole for the user to shorten, not cut to 20.
  EXPECT_EQ(BoxText(Form().txtDescription), std::string(21, 'd'));
}

}  // namespace
