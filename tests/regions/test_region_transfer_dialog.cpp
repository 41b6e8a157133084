/*
 * Checks the way to a transfer from the user's side: whether an external file is accepted, which
 * target region is proposed, and how the dialog leads from path to regions to OK. The rules are
 * tested first as plain functions, then through the dialog, where moving the keyboard focus
 * triggers the path check and the preselection. Choosing a target that does not exist opens a
 * second, modal dialog, so its handler must be registered before OK is clicked. Database digests
 * show that cancelled, refused and failed transfers leave nothing behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dao_testing.h"
#include "platform/dao/database.h"
#include "region_transfer_test.h"
#include "regions/forms/frm_edit_region.h"
#include "regions/forms/frm_imp_exp_data_from_zorvel.h"
#include "regions/region_transfer_dialog.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "ui_frmEditRegion.h"
#include "ui_frmImpExpDataFromZorvel.h"

namespace {

namespace fs = std::filesystem;
using regions::ExternalCheck;

// Each test changes its own copies, so the fixture's other file stays valid as the starting point
// for the next copy.
class TransferCheck : public regionstest::RegionTransferTest {
 protected:
  // A copy of the other file, changed by `change` when given.
  std::string CopyOfOther(const std::string& name, const std::function<void(dao::Database&)>& change = {}) {
    // The name must be new in the folder, since copy_file without options fails when the
    // destination exists.
    const std::string path = folder.File(name);
    fs::copy_file(other.Path(), path);
    if (change) {
      // The handle ends with this block, before the path is returned, so the copy is not held open
      // when the check looks at it.
      auto db = dao::Database::Open(path);
      change(*db);
    }
    return path;
  }
  testsupport::TempDir folder;
};

TEST_F(TransferCheck, RefusesWhatIsNoModelDatabaseOfThisProgramAndFamily) {
  const std::string open = Db().Path();
  // Puts a dot component into the path: another string for the same file, so comparing the two
  // texts would not recognise the open database.
  const std::string otherSpelling = (fs::path(open).parent_path() / "." / fs::path(open).filename()).string();
  const std::string missing = folder.File("missing.mdb");
  const std::string text = folder.File("text.mdb");
  testsupport::WriteFile(text, "not a database at all");
  const std::string empty = folder.File("empty.mdb");
  // A real database without any tables, which separates the missing tblUniversal from a file that
  // is no database.
  dao::Database::Create(empty)->Close();
  const std::string old = CopyOfOther("old.mdb", [](dao::Database& db) {
    db.Execute("UPDATE tblUniversal SET [Value] = '6.2' WHERE [Key] = 'DbValue'");
  });
  // Passes the lower limit of 6.3 and has three parts, so a version need not be a plain pair of
  // numbers.
  const std::string current = CopyOfOther("current.mdb", [](dao::Database& db) {
    db.Execute("UPDATE tblUniversal SET [Value] = '6.9.22' WHERE [Key] = 'DbValue'");
  });
  const std::string noVersion = CopyOfOther("noversion.mdb", [](dao::Database& db) {
    db.Execute("DELETE FROM tblUniversal WHERE [Key] = 'DbValue'");
  });
  // The family is told by the presence of this key; without it the file counts as the other
  // family.
  const std::string otherFamily = CopyOfOther("markal.mdb", [](dao::Database& db) {
    db.Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsTIMESDatabase'");
  });
  const std::string held = CopyOfOther("held.mdb");
  // Holds the file from outside for as long as this object lives, which is to the end of the test.
  // The assertion stops the test if the hold failed, since the exclusive case would then mean
  // nothing.
  daotest::Probe holder("exclusive", held, /*hold=*/true);
  ASSERT_EQ(holder.Result(), 0);

  struct Case {
    const char* what;
    std::string path;
    bool importMode;
    ExternalCheck outcome;
    std::string title;
    std::string text;
  };
  // Each path fails one step of the check and must get that step's outcome. A path of blanks
  // counts as empty and gives no message, as if nothing had been entered. The mode changes the
  // wording only: import from, export to.
  const Case cases[] = {
      {"an empty path", "   ", true, ExternalCheck::Empty, "", ""},
      {"the open database by another spelling", otherSpelling, true, ExternalCheck::CurrentDatabase,
       "Cannot Use Current Database", "You cannot import from the currently open ZORVEL database."},
      {"the open database, exporting", open, false, ExternalCheck::CurrentDatabase, "Cannot Use Current Database",
       "You cannot export to the currently open ZORVEL database."},
      {"a missing file", missing, true, ExternalCheck::Missing, "Unable To Find File",
       "Unable to find file '" + missing + "'!\r\nPlease select a valid ZORVEL database."},
      {"no database", text, true, ExternalCheck::NotADatabase, "Not An Access Database",
       "The file '" + text + "' does not appear to be an Access database!"},
      {"held exclusively by another process", held, true, ExternalCheck::HeldExclusively,
       "Database Already Exlusively Open",
       "The file '" + held + "' is an Access database, but is currently opened for exclusive access by another user!"},
      {"no tblUniversal", empty, true, ExternalCheck::NotAModelDatabase, "Not An ZORVEL Database",
       "The file '" + empty + "' is an Access database, but does not appear to be a valid ZORVEL database!"},
      {"no DbValue", noVersion, true, ExternalCheck::NotAModelDatabase, "Not An ZORVEL Database",
       "The file '" + noVersion + "' is an Access database, but does not appear to be a valid ZORVEL database!"},
      {"version 6.2", old, false, ExternalCheck::OldVersion, "Incorrect ZORVEL Version",
       "You can only export to ZORVEL version 6.3 databases (or higher).\r\nHowever, this database is version 6.2"},
      {"the other model family", otherFamily, true, ExternalCheck::OtherFamily, "Incorrect ZORVEL Model Family",
       "The file '" + otherFamily + "' is a ZORVEL database of another model family!"},
      {"version 6.9.22", current, true, ExternalCheck::Passed, "", ""},
  };
  for (const Case& c : cases) {
    // The message is returned with the outcome, not shown, so no answer is queued on the prompt
    // here.
    const regions::ExternalDatabaseCheck check =
        regions::ValidateExternalDatabase(prompt, Opened(), settings, c.path, c.importMode);
    EXPECT_EQ(check.outcome, c.outcome) << c.what;
    EXPECT_EQ(check.message ? check.message->title : "", c.title) << c.what;
    EXPECT_EQ(check.message ? check.message->text : "", c.text) << c.what;
    // Three paths are left out because someone holds them by design: the holder above has one, and
    // the fixture has the open database under both spellings. Every other file must be released
    // after the check, whatever its outcome.
    if (c.path != held && c.path != open && c.path != otherSpelling)
      EXPECT_FALSE(dao::IsFileHeld(c.path)) << c.what << ": the file was left open";
  }
  const regions::ExternalDatabaseCheck passed =
      regions::ValidateExternalDatabase(prompt, Opened(), settings, current, true);
  // A file that passes also delivers its regions, which the dialog puts into its external region
  // box.
  EXPECT_EQ(passed.regions, (std::vector<std::string>{"_GLOBAL", "R1", "R2", "REGION1"}));
}

// The rules work on plain strings, so neither a database nor a dialog is needed.
TEST(TransferTargetRules, PreselectAndEnableAsTheBoxesSay) {
  const std::vector<std::string> entries = {"R1", "REGION1"};
  struct Case {
    const char* what;
    std::string source, target;
    bool importMode;
    std::optional<int> entry;
    std::string newName;
    bool changed;
  };
  // Entry is an index into the list above, so REGION1 gives 1. A source that is not listed becomes
  // a new name when importing (R9) and changes nothing when exporting. A target already chosen is
  // never replaced.
  const Case cases[] = {
      {"the same region listed", "REGION1", "", true, 1, "", true},
      {"letter case counts", "region1", "", false, std::nullopt, "", false},
      {"importing, a new name", "R9", "", true, std::nullopt, "R9", true},
      {"exporting, nothing", "R9", "", false, std::nullopt, "", false},
      {"a target already given", "R1", "REGION1", true, std::nullopt, "", false},
      {"no source", "", "", true, std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    const auto preselection = regions::PreselectTarget(c.source, c.target, entries, c.importMode);
    // No value means that the target box stays as it is. For those rows the entry and the new name
    // are not compared.
    ASSERT_EQ(preselection.has_value(), c.changed) << c.what;
    if (!preselection) continue;
    EXPECT_EQ(preselection->entry, c.entry) << c.what;
    EXPECT_EQ(preselection->newName, c.newName) << c.what;
  }
  // Each call leaves out one of source, target and path; all three must be filled.
  EXPECT_FALSE(regions::EnableOKButton("", "R1", "a.mdb"));
  EXPECT_FALSE(regions::EnableOKButton("R1", "", "a.mdb"));
  EXPECT_FALSE(regions::EnableOKButton("R1", "R1", ""));
  EXPECT_TRUE(regions::EnableOKButton("R1", "R1", "a.mdb"));
}

// Keeps one dialog for each test, not yet set up for a mode, so a test calls Setup before anything
// else.
class TransferDialog : public regionstest::RegionTransferTest {
 protected:
  void Show() {
    dialog->show();
    dialog->activateWindow();
    // Focus moves between widgets only in an active window, so tests that rely on leaving a box
    // must wait for this first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  void ChooseFile(const std::string& path) {
    ui->txtExternalDB->setText(QString::fromStdString(path));
    // Calls the check directly, in place of moving the focus out of the box, so it also works
    // while the dialog is not shown.
    ASSERT_TRUE(dialog->txtExternalDB_Validate());
  }
  // findText compares whole texts with letter case. A region that is not listed gives -1, which
  // clears the selection.
  static void Choose(QComboBox* box, const char* region) { box->setCurrentIndex(box->findText(region)); }
  std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

  void SetUp() override {
    RegionTransferTest::SetUp();
    // Created after the base set-up because it takes the opened database and the settings. The
    // empty LibraryMapCopies leaves out the library map steps.
    dialog = std::make_unique<frmImpExpDataFromZorvel>(prompt, Opened(), settings, regions::LibraryMapCopies{});
    // Points into the dialog and is valid only as long as the dialog lives.
    ui = &dialog->Controls();
  }
  void TearDown() override {
    // The dialog goes first, while the database it was given is still there.
    dialog.reset();
    RegionTransferTest::TearDown();
  }

  std::unique_ptr<frmImpExpDataFromZorvel> dialog;
  Ui::frmImpExpDataFromZorvel* ui = nullptr;
};

TEST_F(TransferDialog, SetsItselfUpForTheMode) {
  dialog->Setup(true);
  EXPECT_EQ(dialog->windowTitle(), "Import Model Data from ZORVEL Database");
  EXPECT_EQ(ui->lblExternalDB->text(), "Import from ZORVEL Database");
  EXPECT_EQ(ui->lblFromRegion->text(), "Import from Region");
  EXPECT_EQ(ui->lblIntoRegion->text(), "Import into Region");
  EXPECT_EQ(ui->cmdOK->text(), "Import");
  // The dialog has not been shown, so isVisible would be false for every child; isVisibleTo asks
  // whether the box would appear with it.
  EXPECT_TRUE(ui->cboIntoForImport->isVisibleTo(dialog.get()));
  EXPECT_FALSE(ui->cboIntoForExport->isVisibleTo(dialog.get()));
  EXPECT_GE(ui->cboIntoForImport->findText("R1"), 0) << "the open database's regions";
  // When importing, the source regions belong to the external file, so this box stays empty until
  // a file has passed.
  EXPECT_EQ(ui->cboFromRegion->count(), 0);
  EXPECT_FALSE(ui->cmdOK->isEnabled());

  // Export mirrors the import: the open database now fills the source box, and the other target
  // box is the visible one.
  frmImpExpDataFromZorvel exporting(prompt, Opened(), settings, regions::LibraryMapCopies{});
  exporting.Setup(false);
  Ui::frmImpExpDataFromZorvel& e = exporting.Controls();
  EXPECT_EQ(exporting.windowTitle(), "Export Model Data to ZORVEL Database");
  EXPECT_EQ(e.lblHeading->text().toStdString(),
            "Export Model Data to ZORVEL Database allows BASE scenario data for a single region in the online ZORVEL "
            "database to be exported into the BASE scenario of an external ZORVEL database.");
  EXPECT_EQ(e.cmdOK->text(), "Export");
  EXPECT_TRUE(e.cboIntoForExport->isVisibleTo(&exporting));
  EXPECT_FALSE(e.cboIntoForImport->isVisibleTo(&exporting));
  EXPECT_GE(e.cboFromRegion->findText("R1"), 0);
}

TEST_F(TransferDialog, OkWaitsForThePathAndBothRegionsAndLeavingTheSourcePreselectsTheTarget) {
  dialog->Setup(true);
  Show();
  ChooseFile(other.Path());
  EXPECT_GE(ui->cboFromRegion->findText("R2"), 0) << "the other file's regions";
  EXPECT_FALSE(ui->cmdOK->isEnabled());
  // The preselection runs when the source box loses the focus, so it must have the focus before R2
  // is chosen. Choosing alone fills no target, and OK stays disabled.
  ui->cboFromRegion->setFocus();
  Choose(ui->cboFromRegion, "R2");
  EXPECT_FALSE(ui->cmdOK->isEnabled());
  ui->cmdClose->setFocus();
  EXPECT_EQ(Text(ui->cboIntoForImport), "R2") << "a region the open database lacks: its name as a new region";
  // R2 stands in the edit field only and is not an entry of the list, which is what marks it as a
  // region still to be created.
  EXPECT_EQ(ui->cboIntoForImport->findText("R2"), -1);
  EXPECT_TRUE(ui->cmdOK->isEnabled());
  // OK follows the text itself: it goes off when the path is emptied and comes back with the path,
  // without the focus entering the box.
  ui->txtExternalDB->clear();
  EXPECT_FALSE(ui->cmdOK->isEnabled());
  ui->txtExternalDB->setText(QString::fromStdString(other.Path()));
  EXPECT_TRUE(ui->cmdOK->isEnabled());

  // A given target is never replaced, so it must be emptied before leaving the source box can
  // preselect again. R1 exists in the open database and is therefore selected as an entry.
  ui->cboIntoForImport->setEditText("");
  ui->cboFromRegion->setFocus();
  Choose(ui->cboFromRegion, "R1");
  ui->cmdClose->setFocus();
  EXPECT_EQ(ui->cboIntoForImport->currentIndex(), ui->cboIntoForImport->findText("R1"));
}

TEST_F(TransferDialog, ThePathIsCheckedOnceOnLeavingForARegionBoxButNotForBrowse) {
  dialog->Setup(true);
  Show();
  const std::string missing = other.Path() + ".missing";
  ui->txtExternalDB->setFocus();
  ui->txtExternalDB->setText(QString::fromStdString(other.Path()));
  ui->cmdBrowse->setFocus();
  EXPECT_EQ(ui->cboFromRegion->count(), 0) << "no check on the way to Browse";
  // The text is not edited again: the check skipped on the way to Browse is still due and runs on
  // leaving for the region box.
  ui->txtExternalDB->setFocus();
  ui->cboFromRegion->setFocus();
  EXPECT_GT(ui->cboFromRegion->count(), 0);

  ui->txtExternalDB->setFocus();
  ui->txtExternalDB->setText(QString::fromStdString(missing));
  // The answer must be queued now, because the check and its message run inside the focus change.
  prompt.Press(ui::Answer::OK);
  ui->cboFromRegion->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), ui->txtExternalDB) << "a failed check keeps the focus";
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Unable To Find File");
  EXPECT_GT(ui->cboFromRegion->count(), 0) << "the external region box keeps what it held";
  // The text has not changed since the failed check, so leaving again brings no second message.
  ui->cboFromRegion->setFocus();
  EXPECT_EQ(prompt.Messages().size(), 1u) << "one check per change of the text";
}

TEST_F(TransferDialog, BrowseShowsTheFileDialogAgainUntilAFilePasses) {
  dialog->Setup(false);
  const std::string missing = other.Path() + ".missing";
  // The answers are used in the order of the dialogs: a missing file, OK on its message, then a
  // file that passes and ends the loop.
  prompt.Text(missing).Press(ui::Answer::OK).Text(other.Path());
  dialog->cmdBrowse_Click();
  ASSERT_EQ(prompt.FileDialogs().size(), 2u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Export Database");
  EXPECT_EQ(prompt.FileDialogs()[0].filters, std::vector<std::string>{"ZORVEL Databases (*.mdb)|*.mdb"});
  EXPECT_EQ(prompt.Messages().at(0).title, "Unable To Find File");
  EXPECT_EQ(ui->txtExternalDB->text().toStdString(), other.Path());
  EXPECT_GE(ui->cboIntoForExport->findText("R2"), 0);

  // An absent text stands for a cancelled file dialog, which also ends the loop.
  prompt.Text(std::nullopt);
  dialog->cmdBrowse_Click();
  EXPECT_EQ(ui->txtExternalDB->text().toStdString(), other.Path()) << "cancelling keeps the path";
}

TEST_F(TransferDialog, ImportingIntoTheTemplateRegionIsRefused) {
  dialog->Setup(true);
  ChooseFile(other.Path());
  Choose(ui->cboFromRegion, "R1");
  // The name is typed, not picked, so the refusal has to come from OK itself. The one message
  // shows that no transfer followed.
  ui->cboIntoForImport->setEditText("-");
  prompt.Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Invalid Region");
  EXPECT_EQ(prompt.Messages()[0].text, "'-' is a region internally used by ZORVEL. Please choose another region.");
}

TEST_F(TransferDialog, ANewTargetIsCreatedFirstWithTheExternalRegionsDetails) {
  dialog->Setup(true);
  ChooseFile(other.Path());
  Choose(ui->cboFromRegion, "R2");
  ui->cboIntoForImport->setEditText("R2");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  std::string offered;
  // The click on OK does not return while the region dialog is open, so the handler is registered
  // first and runs once that dialog shows.
  testsupport::WhenModalShows<frmEditRegion>([&](frmEditRegion& edit) {
    Ui::frmEditRegion& e = edit.Controls();
    // The name is fixed to the target already chosen; the description and the comment are offered
    // from the external file's region.
    EXPECT_FALSE(e.txtName->isEnabled());
    offered = e.txtName->text().toStdString() + "|" + e.txtDescription->text().toStdString() + "|" +
              e.txtComment->toPlainText().toStdString();
    e.cmdCancel->click();
  });
  dialog->cmdOK_Click();
  EXPECT_EQ(offered, "R2|Second of A|Note of A");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "") << "cancel copies nothing";

  // Second attempt with the same input: accepting the dialog creates R2, then the copy runs and
  // its completion message takes the queued answer.
  testsupport::WhenModalShows<frmEditRegion>([](frmEditRegion& edit) { edit.Controls().cmdOK->click(); });
  prompt.Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages().at(0).title, "Import Complete");
  EXPECT_EQ(ui->lblProgress->text(), "Import Complete");
  EXPECT_GE(ui->cboIntoForImport->findText("R2"), 0) << "the target box lists the new region";
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Description FROM tblITEMS WHERE Region = 'R2' AND Item = 'PP1'"),
            std::vector<std::string>{"Plant in R2 of A"});
}

TEST_F(TransferDialog, AFailedTransferLeavesTheOpenDatabaseAsItWasAndSaysSo) {
  // Refuses the inserts of one table, so the transfer fails in the middle of its copy.
  Db().Execute("CREATE TRIGGER refuseTid BEFORE INSERT ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'refused here'); END");
  dialog->Setup(true);
  ChooseFile(other.Path());
  Choose(ui->cboFromRegion, "R1");
  Choose(ui->cboIntoForImport, "R1");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages().at(0).title, "Unexpected Error");
  EXPECT_EQ(ui->lblProgress->text(), "Error occurred");
  // The dialog must be usable again after a failure, so that another file or region can be tried.
  EXPECT_TRUE(ui->cmdOK->isEnabled() && ui->cmdClose->isEnabled() && ui->txtExternalDB->isEnabled());
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

// A region the open database lacks is made only after the transfer's checks have passed, in the
// transaction of the copy: a transfer refused by its checks shows no region dialog, and one that
// fails after the dialog leaves no region either.
TEST_F(TransferDialog, ATransferIntoANewRegionThatDoesNotHappenLeavesNoRegion) {
  std::vector<std::string>& periods = Opened().Periods.PeriodColumnNames;
  // Besides the title of the message, each case says whether the region dialog may appear at all.
  struct Case {
    const char* what;
    std::function<void()> plant, undo;
    bool regionDialog;
    std::string title;
  };
  const Case cases[] = {
      {"refused by its checks", [&] { periods.push_back("T2050"); }, [&] { periods.pop_back(); }, false,
       "Different Period Years"},
      {"failed while copying",
       [this] {
         // Narrow on purpose: other rows of R2 pass, so the failure comes in the copy, after the
         // region dialog was accepted. The trigger is not removed, which is why this case stands
         // last.
         Db().Execute("CREATE TRIGGER refuseR2 BEFORE INSERT ON tblTDATA WHEN NEW.Region = 'R2' AND "
                      "NEW.Parameter = 'ACT_BND' BEGIN SELECT RAISE(ABORT, 'no'); END");
       },
       [] {}, true, "Unexpected Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    // A new dialog for each case, so no path, region or list entry carries over.
    frmImpExpDataFromZorvel transfer(prompt, Opened(), settings, regions::LibraryMapCopies{});
    Ui::frmImpExpDataFromZorvel& t = transfer.Controls();
    transfer.Setup(true);
    t.txtExternalDB->setText(QString::fromStdString(other.Path()));
    ASSERT_TRUE(transfer.txtExternalDB_Validate());
    Choose(t.cboFromRegion, "R2");
    t.cboIntoForImport->setEditText("R2");
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    bool regionDialog = false;
    QPointer<QTimer> poll = testsupport::WhenModalShows<frmEditRegion>([&](frmEditRegion& edit) {
      regionDialog = true;
      edit.Controls().cmdOK->click();
      if (edit.isVisible()) edit.reject();  // a creation that failed keeps the dialog open
    });
    // Drops the messages of the case before, so that exactly one is counted below.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    transfer.cmdOK_Click();
    // In the refused case the region dialog never shows and the timer would go on waiting for it.
    // The QPointer turns null if the timer is already gone, and deleting null does nothing.
    delete poll;
    EXPECT_EQ(regionDialog, c.regionDialog);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    // The new region must be gone from all three places: the tables, the region list in memory and
    // the target box.
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    EXPECT_FALSE(Opened().gcolRegions.Contains("R2")) << "the region lists are the file's";
    EXPECT_EQ(t.cboIntoForImport->findText("R2"), -1);
    c.undo();
  }
}

}  // namespace
