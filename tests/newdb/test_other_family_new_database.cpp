// "New Database" of the other model family: its defaults, the period boxes, the file dialogs and
// the creation, also one that fails, and File, "&New Database..." opening what it made.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

#include "creation_test.h"
#include "newdb/forms/frm_new_database.h"
#include "newdb/forms/new_database_command.h"
#include "platform/settings/user_settings.h"
#include "session/file_menu.h"
#include "session/open_test.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmNewDatabase.h"
#include "widgets/qt_text.h"

namespace {

namespace fs = std::filesystem;

using widgets::BoxText;

// Drives the new-database dialog directly, with a scripted prompt answering its file dialogs and
// messages. The dialog is a member, so it is already built when SetUp switches the family; each
// test then calls Form_Load itself, or goes through ShowNewDatabase, which shows a dialog of its
// own.
class OtherFamilyNewDatabase : public newdbtest::CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  }
  Ui::frmNewDatabase& Form() { return dialog.Controls(); }
  // Joins start year, period length, number of periods and end year with spaces, so one comparison
  // covers all four boxes.
  std::string Periods() {
    return BoxText(Form().txtStart) + " " + BoxText(Form().txtPeriod) + " " + BoxText(Form().txtNumberofPeriods) + " " +
           BoxText(Form().txtEnd);
  }
  // A copy of a TIMES template in the program folder, chosen through "Other...".
  std::string TemplateCopy() {
    // copy_file throws when the path already exists, so a test can call this only once.
    const std::string path = root.File("Copied template.mdb");
    fs::copy_file(testsupport::BuiltDatabaseFile(newdbtest::kTemplates[0]), path);
    return path;
  }

  // Declared here and not in the base, so it is built after the prompt and settings it is given
  // and destroyed before them.
  frmNewDatabase dialog{prompt, settings.Family, nullptr};
};

TEST_F(OtherFamilyNewDatabase, WithoutSettingsItShowsTheDefaultsAndOKWaitsForADescription) {
  dialog.Form_Load();
  EXPECT_EQ(dialog.windowTitle(), "New Database");
  ASSERT_EQ(Form().lstModel->count(), 3);
  EXPECT_EQ(Form().lstModel->currentItem()->text(), "FLEXTS MARKAL, Rule-based Constraints");
  EXPECT_EQ(BoxText(Form().txtName), "BASE");
  EXPECT_TRUE(Form().txtName->isReadOnly());
  EXPECT_EQ(BoxText(Form().txtDescription), "");
  EXPECT_EQ(Periods(), "2000 5 9 2040");
  EXPECT_TRUE(Form().opt12->isChecked());
  EXPECT_TRUE(Form().chkCreateStandardMarkalTimeSlices->isChecked());
  EXPECT_TRUE(Form().chkCreateInitialRegion->isChecked());
  EXPECT_TRUE(Form().optEqual->isChecked());
  EXPECT_FALSE(Form().optUnequal->isEnabled());
  EXPECT_FALSE(Form().cmdOK->isEnabled());

  Form().txtDescription->setText("My model");
  EXPECT_TRUE(Form().cmdOK->isEnabled());
  // Empties one box at a time and puts its text back before the next, so each failure points to
  // the box named in the message. A single blank is enough to blank the end year and disable OK.
  for (QLineEdit* box : {Form().txtStart, Form().txtPeriod, Form().txtNumberofPeriods}) {
    const QString kept = box->text();
    box->clear();
    EXPECT_EQ(BoxText(Form().txtEnd), "") << box->objectName().toStdString();
    EXPECT_FALSE(Form().cmdOK->isEnabled()) << box->objectName().toStdString();
    box->setText(kept);
  }
  // Putting the last text back computes the end year again without a reload.
  EXPECT_EQ(BoxText(Form().txtEnd), "2040");
}

TEST_F(OtherFamilyNewDatabase, AStoredNameLengthSelectsItsOptionAndAnyOtherEightChars) {
  // Pointers to members let the table name a radio button without a form; the loop binds them to
  // the dialog's own controls.
  const std::pair<const char*, QRadioButton* Ui::frmNewDatabase::*> cases[] = {
      {"8", &Ui::frmNewDatabase::opt8},
      {"16", &Ui::frmNewDatabase::opt16},
      {"10", &Ui::frmNewDatabase::opt8},
  };
  // The order matters: 16 is loaded just before 10, so the last case shows that an unknown length
  // moves the choice back to opt8 and does not merely leave the earlier one standing.
  for (const auto& [stored, option] : cases) {
    settings::SaveSetting("NewDatabase", "ScenCaseMaxLen", stored);
    dialog.Form_Load();
    EXPECT_TRUE((Form().*option)->isChecked()) << stored;
  }
}

TEST_F(OtherFamilyNewDatabase, LeavingAPeriodBoxChecksItOnceAndTakesTheFocusBack) {
  dialog.Form_Load();
  dialog.show();
  dialog.activateWindow();
  // Focus and Tab handling need an active window, so the test stops here if the platform does not
  // give one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* start = Form().txtStart;
  start->setFocus();
  // 1900 is the lowest start year accepted, as 1899 fails below. With the default 9 periods of 5
  // years the end becomes 1900 + 8 * 5 = 1940.
  start->setText("1900");
  QTest::keyClick(start, Qt::Key_Tab);
  EXPECT_EQ(BoxText(Form().txtEnd), "1940");
  EXPECT_EQ(dialog.Creation().StartYear().ToText(), "1900");

  start->setFocus();
  start->setText("1899");
  EXPECT_EQ(BoxText(Form().txtEnd), "") << "blank while typing";
  // The answer has to be queued before the Tab key, because the message appears while that key is
  // being handled.
  prompt.Press(ui::Answer::OK);
  QTest::keyClick(start, Qt::Key_Tab);
  // Comparing the whole list also proves that giving the focus back does not run the check, and
  // its message, a second time.
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The start year must be greater than 1900!"});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.BeepCount(), 1);
  EXPECT_EQ(QApplication::focusWidget(), start);
  EXPECT_EQ(dialog.Creation().StartYear().ToText(), "1900") << "the rejected value is not kept";

  QTest::keyClicks(Form().txtPeriod, "a\"");
  EXPECT_EQ(BoxText(Form().txtPeriod), "5") << "digits only";
}

TEST_F(OtherFamilyNewDatabase, CancellingEitherFileDialogKeepsTheDialogOpenAndCreatesNothing) {
  dialog.Form_Load();
  Form().txtDescription->setText("My model");
  // This row asks for a template file before the target, while row 1 goes straight to the target.
  // Cancelling at the first dialog of each therefore gives exactly two file dialogs with different
  // titles.
  Form().lstModel->setCurrentRow(2);  // Other...
  prompt.Text(std::nullopt);
  dialog.cmdOK_Click();
  Form().lstModel->setCurrentRow(1);
  prompt.Text(std::nullopt);
  dialog.cmdOK_Click();
  ASSERT_EQ(prompt.FileDialogs().size(), 2u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Select ZORVEL Database Template");
  EXPECT_EQ(prompt.FileDialogs()[0].fileName, "TemplateV6FlexTSRatRule.mdb");
  EXPECT_TRUE(prompt.FileDialogs()[0].refuseReadOnly);
  EXPECT_EQ(prompt.FileDialogs()[1].title, "New Database");
  EXPECT_EQ(prompt.FileDialogs()[1].fileName, "My model");
  // A cancelled file dialog counts as a cancel and not as a failed creation; the two flags keep
  // these outcomes apart.
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_FALSE(dialog.CreationFailed());
  EXPECT_EQ(testsupport::FilesIn(root.Path()), std::set<std::string>{});
}

TEST_F(OtherFamilyNewDatabase, OKCreatesTheDatabaseFromTheChosenTemplate) {
  const std::string source = TemplateCopy();
  dialog.Form_Load();
  Form().txtDescription->setText("My model");
  Form().txtNumberofPeriods->setText("3");
  Form().opt16->click();
  Form().lstModel->setCurrentRow(2);
  // Answers are taken in order: the template first, then the new database.
  prompt.Text(source).Text(Target());
  dialog.cmdOK_Click();

  ASSERT_FALSE(dialog.Cancel());
  EXPECT_EQ(dialog.Filename(), Target());
  EXPECT_EQ(dialog.ScenCaseMaxLen(), 16);
  const newdb::NewDatabase& creation = dialog.Creation();
  EXPECT_EQ(creation.TemplateFilename(), source);
  EXPECT_EQ(creation.MilestoneYearsResults(), (std::vector<std::string>{"2000", "2005", "2010"}));
  EXPECT_TRUE(creation.CreateStandardMarkalTimeSlices());
  EXPECT_TRUE(creation.CreateInitialRegion());
  const auto db = OpenTarget();
  EXPECT_EQ(db->FieldSize("tblScenarios", "ScenarioName"), 16);
  // Three periods of 5 years from 2000 give 2000, 2005 and 2010, so the last year column is T2010.
  EXPECT_EQ(db->GetTableDef("tblTDATA").fields.back().name, "T2010");
  EXPECT_EQ(db->Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'BASE'").ToText(), "My model");
  EXPECT_EQ(settings::GetSetting("NewDatabase", "NumberOfPeriods"), "3");
}

TEST_F(OtherFamilyNewDatabase, NineFiveYearPeriodsFrom2000EndIn2040) {
  const std::string source = TemplateCopy();
  dialog.Form_Load();
  Form().txtDescription->setText("My model");
  Form().lstModel->setCurrentRow(2);
  prompt.Text(source).Text(Target());
  dialog.cmdOK_Click();
  ASSERT_FALSE(dialog.Cancel());
  // The start year is itself the first milestone, so nine periods add only eight steps: 2000 + 8 *
  // 5 = 2040, not 2045.
  EXPECT_EQ(dialog.Creation().MilestoneYearsResults(),
            (std::vector<std::string>{"2000", "2005", "2010", "2015", "2020", "2025", "2030", "2035", "2040"}));
}

TEST_F(OtherFamilyNewDatabase, AMissingTemplateFailsAndTheNextCommandShowsTheSameValues) {
  std::string firstTitle;
  // Registered before ShowNewDatabase, which does not return until the modal dialog closes.
  testsupport::WhenModalShows<frmNewDatabase>([&](frmNewDatabase& shown) {
    firstTitle = shown.windowTitle().toStdString();
    shown.Controls().txtDescription->setText("Kept model");
    shown.Controls().txtNumberofPeriods->setText("4");
    shown.Controls().cmdOK->click();
  });
  // The default list entry is kept, so only the target is asked for; the OK answers the error
  // message that follows.
  prompt.Text(Target()).Press(ui::Answer::OK);
  EXPECT_FALSE(newdb::ShowNewDatabase(prompt, settings, nullptr).has_value());
  EXPECT_EQ(firstTitle, "New Database");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Error creating the new database: Could not find file.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_FALSE(fs::exists(Target()));

  std::string shownAgain;
  // The second dialog is a new object, so the values it shows must have outlived the first one and
  // its failed creation.
  testsupport::WhenModalShows<frmNewDatabase>([&](frmNewDatabase& shown) {
    shownAgain = BoxText(shown.Controls().txtDescription) + " " + BoxText(shown.Controls().txtNumberofPeriods);
    shown.Controls().cmdCancel->click();
  });
  EXPECT_FALSE(newdb::ShowNewDatabase(prompt, settings, nullptr).has_value());
  EXPECT_EQ(shownAgain, "Kept model 4");
}

// The main window of the session tests, showing the real new-database dialog over the model of its
// own session.
class NewDatabaseDialogPort : public sessiontest::RecordingPort {
 public:
  explicit NewDatabaseDialogPort(ui::Prompt& prompt) : session{prompt, *this} {}

  // Records the call for Called() and then runs the real dialog, passing on its path, or nullopt
  // when nothing was made.
  std::optional<std::string> ShowNewDatabaseDialog() override {
    calls.push_back("ShowNewDatabaseDialog");
    return newdb::ShowNewDatabase(session.Prompt(), settings, session.CurrentModel());
  }

  session::MainWindowSession session;
};

class OtherFamilyFileNewDatabase : public sessiontest::OpenTest {};

TEST_F(OtherFamilyFileNewDatabase, OpensTheDatabaseTheDialogMade) {
  OpenFirstTime();
  const std::string source = (programFolder.Path() / "Copied template.mdb").string();
  fs::copy_file(testsupport::BuiltDatabaseFile(newdbtest::kTemplates[0]), source);
  {  // made a template of this family: no TIMES mark, and the trade sets its open reads
    // The block ends this connection before the menu command uses the file as a template.
    const auto made = dao::Database::Open(source);
    made->Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsTIMESDatabase'");
    made->Execute("INSERT INTO tblGROUPS (Component, [Group], Flag, NewGroup) VALUES ('T', 'SEP_IMP', 1073741824, "
                  "'SEP_IMP'), ('T', 'SEP_EXP', -2147483648, 'SEP_EXP')");
  }
  const std::string target = (programFolder.Path() / "Made.mdb").string();
  testsupport::WhenModalShows<frmNewDatabase>([](frmNewDatabase& shown) {
    shown.Controls().txtDescription->setText("My model");
    shown.Controls().lstModel->setCurrentRow(2);  // Other...
    shown.Controls().cmdOK->click();
  });
  NewDatabaseDialogPort port{prompt};
  port.settings = home.settings;
  ReopenIn(port.session);
  // The family is switched after ReopenIn, so the first model is reopened before the switch and
  // the menu command runs after it.
  modMARKAL_TIMES::SetModelFamily(port.settings.Family, true);
  prompt.Clear();
  prompt.Text(source).Text(target).Press(ui::Answer::OK);  // the two file dialogs, the new database's status
  session::mnuFileItem_Click(port.session, 0);

  EXPECT_TRUE(port.Called("ShowNewDatabaseDialog"));
  ASSERT_TRUE(port.session.IsOpen());
  // The path kept in the model and the path of the database behind it are checked separately, so a
  // model still tied to the earlier database would be noticed.
  EXPECT_EQ(port.session.Model().ModelDatabasePath, target);
  EXPECT_EQ(database::DatabaseOf(port.session.Model()).Path(), target);
  EXPECT_EQ(database::DatabaseOf(port.session.Model()).Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'BASE'").ToText(),
            "My model");
  EXPECT_NO_THROW(dao::Database::Open(model.Path())) << "the database open before is closed";
}

}  // namespace
