// The scenario import and export dialogs: the examination of a file, the region check, the one
// transaction of an import command, BASE, new scenarios, the export's checks and its file.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "../scenarios/scenario_dialogs_double.h"
#include "../scenarios/scripted_scenario_dialog.h"
#include "core/collections.h"
#include "database/passwords.h"
#include "exchange/forms/frm_export_scenario.h"
#include "exchange/forms/frm_import_scenario.h"
#include "exchange/scenario_file_dialogs.h"
#include "export_dialog_test.h"
#include "platform/settings/user_settings.h"
#include "regions/region_collections.h"
#include "services/services.h"
#include "scenarios/home_commands.h"
#include "scenarios/scenario_dialog.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmExportScenario.h"
#include "ui_frmImportScenario.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;
using Strings = std::vector<std::string>;
using Result = exchange::ScenarioFileExamination::Result;

// Takes `first` by value, so the caller's list stays as it was and brace lists can be passed
// directly. Order counts: the examination cases put a varying first line in front of the same four
// lines.
Lines Join(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The tables that the creation of a region writes, its template copy included.
const char* const kTablesOfANewRegion = "tblITEMS, tblITEMSUNITS, tblRegions, tblSETS, tblTIDDATA";

// Fixture for both dialogs. A test writes its files into the work folder, queues the answers to
// coming messages in `prompt`, runs the dialog code synchronously, then compares the recorded
// texts and the table digests. Answers must be queued before the call that shows the message,
// because the call does not return until its messages are answered.
class ScenarioFileDialogs : public ExportDialogTest {
 protected:
  void SetUp() override {
    ExportDialogTest::SetUp();
  }

  // Each line ends in CR LF. An empty list writes a file of zero bytes, which is how the tests
  // produce the "empty file" outcome.
  void WriteImp(const std::string& name, const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    testsupport::WriteFile(WorkFile(name), text);
  }
  // The match is exact and case-sensitive, so `name` must be spelled as the list shows it
  // ("Scen1.IMP", not "scen1.imp"). The assertion leaves only this helper, not the calling test.
  static void Choose(QListWidget* list, const std::string& name) {
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    found.front()->setSelected(true);
  }
  // The import dialog opened, the file chosen and the target typed.
  void Prepare(frmImportScenario& dialog, const std::string& file, const std::string& target = kTarget) {
    // FormLoad must run first, as Choose needs the file to be listed already; so the file has to
    // be written before Prepare is called. The target is typed last, as a user would do after
    // picking the file.
    dialog.FormLoad();
    Choose(dialog.Controls().filScenarios, file);
    dialog.Controls().cboScenario->setEditText(QString::fromStdString(target));
  }
  // Acts on the region picker once it shows: the named regions ticked, then OK (or Cancel).
  static void WhenPickerShows(const Strings& ticked, bool ok = true) {
    // The picker is modal and blocks the code that opens it, so this has to be set up before the
    // click on cmdRegions. It handles one showing; a test that opens the picker twice calls it
    // twice.
    testsupport::WhenModalShows<QDialog>([ticked, ok](QDialog& window) {
      auto* list = window.findChild<QTreeWidget*>("lvRegions");
      ASSERT_NE(list, nullptr);
      // Every row is set one way or the other, so the outcome does not depend on which regions
      // were ticked when the picker opened.
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        item->setCheckState(0, ListUtils::IsInCollection(item->text(0).toStdString(), ticked) ? Qt::Checked
                                                                                                : Qt::Unchecked);
      }
      window.findChild<QPushButton*>(ok ? "cmdOK" : "cmdCancel")->click();
    });
  }
  // Gives the first column of each row as text, in the order the query yields. Callers that
  // compare several rows without an ORDER BY must sort both sides.
  Strings Column(const std::string& sql) {
    Strings values;
    for (auto row = Db().OpenReader(sql); row.Next();) values.push_back(row.Get(0).ToText());
    return values;
  }
  // A new-layout file naming `regions` on its first line, for scenario `name` with `description`, an
  // empty REGIONS section and each listed region's empty sections.
  Lines NewLayoutFile(const std::string& regions, const Strings& sections, const std::string& name = kTarget,
                      const std::string& description = kTarget) const {
    // `regions` and `sections` are separate on purpose: the first line may name regions that have
    // no sections below. "REGION1,B,C" with {"REGION1"} announces three regions but carries data
    // sections for one.
    Lines lines = Header(false, regions);
    // Index 4 is the fifth line, the one from which the examination takes the description. The
    // fields are separated by tabs: the keyword, the name, the description and an empty last
    // field.
    lines[4] = "Scenario:\t" + name + "\t" + description + "\t";
    lines = Join(lines, {"REGIONS", ""});
    for (const std::string& region : sections)
      lines = Join(lines, {"ITEMS\t" + region, "", "", "TS DATA\t" + region, "", "", "TID DATA\t" + region, "", ""});
    return lines;
  }

  // Declared in order of dependence: `dialogs` points to `scenarioDialog`, and `services` points
  // to `dialogs`. Members are destroyed in reverse order, so no pointer outlives its target.
  scenariotest::ScriptedScenarioDialog scenarioDialog{prompt};
  scenariotest::ScenarioDialogsDouble dialogs{&scenarioDialog};  // the password refused unless scripted
  services::Services services{.prompt = &prompt, .homePage = &page, .scenarioDialogs = &dialogs};
};

TEST_F(ScenarioFileDialogs, ExaminationOfFiles) {
  // Together with a first line these make the five lines that the valid cases have; the "four
  // lines" case stops one short and is refused.
  const Lines rest = {"x", "x", "x", "Scenario:\tNEWS\tThe words"};  // lines 2 to 5
  // The keyword plus R0 to R49 gives 1 + 50 = 51 tab-separated fields, which the examination
  // reports as an error rather than as an invalid file.
  std::string wide = "SCENARIO";
  for (int k = 0; k < 50; ++k) wide += "\tR" + std::to_string(k);
  const struct {
    const char* name;
    Lines lines;  // none: an empty file
    Result outcome;
    std::string message;  // with "<p>" for the shown path
    std::string title;
    int format = 0;
    Strings regions;
  } cases[] = {
      {"empty", {}, Result::Empty, "'<p>' is empty. Please select a valid import scenario file!",
       "Empty Import Scenario File", 0, {}},
      {"four lines", {"SCENARIO\tR1", "x", "x", "x"}, Result::NotValid,
       "'<p>' is not a valid import scenario file. Please select a valid import scenario file!",
       "Not a valid Import Scenario File", 0, {}},
      {"keyword in other case", Join({"*** scenario ***\tR1"}, rest), Result::NotValid,
       "'<p>' is not a valid import scenario file. Please select a valid import scenario file!",
       "Not a valid Import Scenario File", 0, {}},
      {"51 fields", Join({wide}, rest), Result::Error,
       "An error occurred examining the file '<p>'\r\nError# 9 - Subscript out of range",
       "Error Scanning/Examining imp File", 0, {}},
      {"old layout", Join({"*** SCENARIO ***\tA\tb\ta"}, rest), Result::Valid, "", "", exchange::kOldLayout, {"A", "B"}},
      {"new layout", Join({"SCENARIO\tR1, r2"}, rest), Result::Valid, "", "", exchange::kNewLayout, {"R1", "R2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded messages pile up otherwise, and the checks below compare the whole list and
    // look at its first entry.
    prompt.Clear();
    WriteImp("Case.IMP", c.lines);
    // The database's regions passed here appear in none of the expected results: a file that names
    // regions is taken at its word, whether or not the database knows them.
    const exchange::ScenarioFileExamination examination =
        exchange::ExamineScenarioFile(prompt, WorkFile("Case.IMP"), {"REGION1", "REGION2"});
    EXPECT_EQ(examination.Outcome, c.outcome);
    if (c.outcome != Result::Valid) {
      // Only a failed examination shows a message, so the answer is queued in this branch alone.
      // The examination itself shows nothing; the separate call turns its outcome into text, title
      // and icon.
      prompt.Press(ui::Answer::OK);
      exchange::ShowExaminationFailure(prompt, examination, WorkFile("case.imp"));
      EXPECT_EQ(prompt.Texts(), Strings{modUtilities::ReplaceAll(c.message, "<p>", WorkFile("case.imp"))});
      EXPECT_EQ(prompt.Messages()[0].title, c.title);
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
      continue;
    }
    EXPECT_EQ(examination.Format, c.format);
    // Names come back in capitals and without repeats. The old layout has one region per tab
    // field, so "A", "b", "a" gives A, B; the new layout has a comma list in one field, so "R1,
    // r2" gives R1, R2 with the blank removed.
    EXPECT_EQ(examination.FileRegions, c.regions);
    EXPECT_EQ(examination.SelectedRegions, c.regions);
    EXPECT_FALSE(examination.SingleRegion);
    EXPECT_EQ(examination.Description, "The words");
  }
}

// With only the keyword on the first line the examination falls back on the regions passed in. One
// region is selected at once; with several, all are offered but none is selected, so that the user
// has to decide.
TEST_F(ScenarioFileDialogs, AFileNamingNoRegionStandsForTheDatabasesRegions) {
  // The Scenario line stops after the name, which is why the description is expected to be empty
  // below.
  WriteImp("old.imp", {"*** SCENARIO ***", "x", "x", "x", "Scenario:\tNEWS"});
  const auto examine = [&](const Strings& regions) {
    return exchange::ExamineScenarioFile(prompt, WorkFile("old.imp"), regions);
  };
  const exchange::ScenarioFileExamination one = examine({"ONLY"});
  EXPECT_TRUE(one.SingleRegion);
  EXPECT_EQ(one.SelectedRegions, Strings{"ONLY"});
  EXPECT_EQ(one.Description, "");
  const exchange::ScenarioFileExamination several = examine({"R1", "R2"});
  EXPECT_EQ(several.FileRegions, (Strings{"R1", "R2"}));
  EXPECT_EQ(several.SelectedRegions, Strings{});

  // One region in the database: OK imports into it, Cancel imports nothing.
  std::vector<std::string> toCreate;
  exchange::ScenarioFileExamination copy = one;
  // Both answers are queued at once and used in order: OK belongs to the first check, Cancel to
  // the second.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::Cancel);
  // The callback stands for opening the region choice. It fails the test if called, because a
  // single region leaves nothing to choose.
  EXPECT_TRUE(exchange::CheckImportRegions(
      prompt, TheModel(), copy, [] { FAIL(); }, toCreate));
  EXPECT_FALSE(exchange::CheckImportRegions(
      prompt, TheModel(), copy, [] { FAIL(); }, toCreate));
  EXPECT_EQ(prompt.Texts()[0], "This is an older format IMP file that does not specify region.\r\nScenario data will be "
                               "imported into the single region of the current database.");
  EXPECT_EQ(prompt.Messages()[0].title, "Single Region Import");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OKCancel);

  // Several: the message, then the choice; once one region is chosen the check passes.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  int choices = 0;
  exchange::ScenarioFileExamination many = several;
  // The result is false although the callback has just chosen R2: opening the choice ends this
  // attempt, and the user must start the import again. The callback changes `many` itself, so the
  // next check sees the selection.
  EXPECT_FALSE(exchange::CheckImportRegions(
      prompt, TheModel(), many,
      [&] {
        ++choices;
        many.SelectedRegions = {"R2"};
      },
      toCreate));
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(prompt.Texts(), Strings{"This is an older format IMP file that does not specify region.\r\nPlease specify a "
                                    "single region in the current database that you\r\nwish scenario data to be "
                                    "imported into."});
  EXPECT_EQ(prompt.Messages()[0].title, "Select Single Region");
  // With exactly one region selected the same examination passes without opening the choice again.
  // `toCreate` plays no part here, as a file without region names can ask for no new region.
  EXPECT_TRUE(exchange::CheckImportRegions(
      prompt, TheModel(), many, [] { FAIL(); }, toCreate));
}

TEST_F(ScenarioFileDialogs, TheDialogListsImpFilesInAnyCaseAndExaminesOncePerFile) {
  // One file with a capital extension, one with a second dot in its name and one of another type:
  // the count of 2 below shows that the extension is compared without regard to case and that
  // notes.txt is left out.
  WriteImp("Scen1.IMP", NewLayoutFile("REGION1", {"REGION1"}));
  WriteImp("scen1.v2.imp", {});
  testsupport::WriteFile(WorkFile("notes.txt"), "");
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  dialog.FormLoad();
  Ui::frmImportScenario& ui = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Import Scenario");
  EXPECT_EQ(ui.filScenarios->count(), 2);
  // OK needs both a chosen file and a target name. It is off here for want of a file, and off
  // again further down once the target is emptied.
  EXPECT_FALSE(ui.cmdOK->isEnabled());
  EXPECT_FALSE(ui.cmdRegions->isEnabled());
  EXPECT_TRUE(ui.chkStrongChecking->isChecked());
  EXPECT_EQ(ui.lblScenarioDisk->text().toStdString(), "Import from " + Work() + "/:");

  ui.chkUseImpName->setChecked(true);
  Choose(ui.filScenarios, "scen1.v2.imp");
  // The name is cut at the first dot and put in capitals: "scen1.v2.imp" gives SCEN1, not
  // SCEN1.V2.
  EXPECT_EQ(ui.cboScenario->currentText(), "SCEN1");
  Choose(ui.filScenarios, "Scen1.IMP");
  // The label shows the path in lower case although the file on disk is Scen1.IMP. Code that opens
  // the file must therefore not take its name from the label.
  EXPECT_EQ(ui.lblScenarioDisk->text().toStdString(), "Import from " + WorkFile("scen1.imp") + ":");
  EXPECT_TRUE(ui.cmdOK->isEnabled());
  ui.cboScenario->setEditText("");
  EXPECT_FALSE(ui.cmdOK->isEnabled());

  // The examination is made once while the file stays chosen: a changed file is not read again.
  WhenPickerShows({"REGION1"});
  dialog.cmdRegions_Click();
  // The file is now empty, so a second examination would give the Empty outcome and a message. The
  // unchanged FileRegions and the empty prompt show that the first result was used again.
  WriteImp("Scen1.IMP", {});
  WhenPickerShows({"REGION1"});
  dialog.cmdRegions_Click();
  EXPECT_EQ(dialog.Examination().FileRegions, Strings{"REGION1"});
  EXPECT_TRUE(prompt.Texts().empty());
}

// The whole path for a target that does not exist yet: the name comes from the file name, the new
// scenario dialog is offered, the import runs, and the scenario is stamped and listed.
TEST_F(ScenarioFileDialogs, AFileNamedInCapitalsIsImportedIntoANewScenarioNamedAfterIt) {
  WriteImp("Scen1.IMP", NewLayoutFile("REGION1", {"REGION1"}, "SCEN1", "From scen1"));
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  dialog.FormLoad();
  dialog.Controls().chkUseImpName->setChecked(true);
  Choose(dialog.Controls().filScenarios, "Scen1.IMP");
  // The one answer is for the closing message. The new scenario is confirmed through
  // `scenarioDialog`, which does not use up an answer here.
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  // The proposal joins two sources: the name is the dialog's target, the description comes from
  // the fifth line of the file.
  EXPECT_EQ(scenarioDialog.proposed, Strings{"SCEN1 / From scen1"});
  EXPECT_EQ(prompt.Texts(), Strings{"All 2 scenario records were successfully imported."});
  // The import stamps the scenario's modification date, so a null here would mean that the
  // stamping step did not run.
  EXPECT_FALSE(Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'SCEN1'").IsNull());
  EXPECT_GE(dialog.Controls().cboScenario->findText("SCEN1", Qt::MatchExactly), 0);
  EXPECT_EQ(dialog.Controls().cboScenario->currentText(), "SCEN1");
  EXPECT_EQ(dialog.Controls().lblProgress->text(), "Finished processing Scen1.IMP for region REGION1");
}

// Cancelling the new scenario imports nothing and creates no scenario; the region the user agreed to
// create before stays, made whole.
TEST_F(ScenarioFileDialogs, ACancelledNewScenarioImportsNothing) {
  // REGION1 exists and B does not, so the import first asks to create B and only then offers the
  // new scenario. Cancelling at that second step is what the test is about.
  WriteImp("fresh.imp", NewLayoutFile("REGION1,B", {"REGION1", "B"}, "FRESH", "Fresh words"));
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  const Strings listed = page.scenarios.Keys();
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  Prepare(dialog, "fresh.imp", "FRESH");
  scenarioDialog.ok = false;
  prompt.Press(ui::Answer::OK);  // create B
  dialog.cmdOK_Click();
  EXPECT_EQ(scenarioDialog.proposed, Strings{"FRESH / Fresh words"});
  // The list must match exactly. tblScenarios is not in it, so this also proves that no scenario
  // row was left behind.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), kTablesOfANewRegion);
  EXPECT_EQ(Column("SELECT Description FROM tblRegions WHERE Region = 'B'"), Strings{"B region"});
  // The collection in memory has to follow the table; otherwise B would exist in the database but
  // be missing from the dialogs until the next load.
  EXPECT_TRUE(TheModel().gcolRegions.Contains("B"));
  EXPECT_EQ(page.scenarios.Keys(), listed);
}

TEST_F(ScenarioFileDialogs, MissingRegionsAreCreatedOnRequestAndTheImportCoversThem) {
  // The file spells the region "b" on its first line and in its sections; the question, the table
  // and the collection all use "B".
  WriteImp("two.imp", NewLayoutFile("REGION1,b", {"REGION1", "b"}));
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  Prepare(dialog, "two.imp");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Declining leaves every table as it was, and the same dialog is used again below, so a refusal
  // must not spoil its state.
  prompt.Press(ui::Answer::Cancel);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(), Strings{"The IMP file contains the following region(s) that do not exist in the current "
                                    "database:\r\n\r\n'B'\r\n\r\nCreate as new region(s) in the current database?"});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Question);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  prompt.Clear();
  // The first OK agrees to create B, the second closes the message about the imported records.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts().back(), "All 2 scenario records were successfully imported.");
  EXPECT_EQ(Column("SELECT Description FROM tblRegions WHERE Region = 'B'"), Strings{"B region"});
  // Creating B must come before the sections are read. "Skipped over" in the log would mean that
  // sections were passed over instead of imported.
  EXPECT_EQ(ImportLog().find("Skipped over"), std::string::npos) << ImportLog();
  EXPECT_TRUE(TheModel().gcolRegions.Contains("B"));
}

// The regions the user agreed to create stay, each made whole, when a later step fails or is
// declined; the new scenario goes with the import that does not commit.
TEST_F(ScenarioFileDialogs, AnImportThatDoesNotCommitTakesItsScenarioAlongAndKeepsTheCreatedRegions) {
  const struct {
    const char* name;
    Lines file;
    std::vector<ui::Answer> answers;
    const char* trigger;  // planted for the test, none when empty
    Strings created;      // the regions that stay
  } cases[] = {
      {"second region refused",
       NewLayoutFile("REGION1,B,C", {"REGION1"}, "FRESH", "Fresh words"),
       {ui::Answer::OK, ui::Answer::OK},
       "CREATE TEMP TRIGGER NoC BEFORE INSERT ON tblRegions WHEN NEW.Region = 'C' BEGIN SELECT RAISE(ABORT, 'region "
       "refused'); END",
       {"B"}},
      {"answered No at the end",
       Join(NewLayoutFile("D,E", {}, "FRESH", "Fresh words"), {"REGIONS", "REGION1\ta\tb\tc\td\te\tf\tg\th\ti", ""}),
       {ui::Answer::OK, ui::Answer::No, ui::Answer::No, ui::Answer::OK},
       "",
       {"D", "E"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompt.Clear();
    if (*c.trigger) Exec(c.trigger);
    WriteImp("fresh.imp", c.file);
    // Digests and lists are taken anew for each case, since the regions of the case before stay in
    // the database. Taken once, they would count B as a change in the second case.
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    const Strings listed = page.scenarios.Keys();
    Strings selected = TheModel().gcolSelectedRegions.Items();
    Strings stored = Column("SELECT Region FROM tblRegions");
    frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
    Prepare(dialog, "fresh.imp", "FRESH");
    for (ui::Answer answer : c.answers) prompt.Press(answer);
    dialog.cmdOK_Click();
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), kTablesOfANewRegion);
    for (const std::string& region : c.created) {
      EXPECT_TRUE(TheModel().gcolRegions.Contains(region)) << region;
      // New regions are expected at the end of the selection, in the order of their creation; the
      // selection is compared unsorted, so this order is part of the check.
      selected.push_back(region);
      stored.push_back(region);
    }
    Strings after = Column("SELECT Region FROM tblRegions");
    // The query has no ORDER BY, so both lists are sorted before they are compared.
    std::sort(stored.begin(), stored.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, stored);
    EXPECT_EQ(TheModel().gcolSelectedRegions.Items(), selected);
    EXPECT_EQ(page.scenarios.Keys(), listed);
    // findText gives -1 when there is no such entry: the scenario that was rolled back must not
    // stay behind in the dialog's list either.
    EXPECT_EQ(dialog.Controls().cboScenario->findText("FRESH", Qt::MatchExactly), -1);
    // A TEMP trigger lives as long as the connection, which the cases share, so it is dropped
    // before the next one starts.
    if (*c.trigger) Exec("DROP TRIGGER NoC");
  }
  // The prompt is cleared at the start of each case, so this is the last message of the second
  // case.
  EXPECT_EQ(prompt.Texts().back(), "Import Scenario for fresh.imp cancelled.");
}

TEST_F(ScenarioFileDialogs, InvalidRegionNamesAreRefusedBeforeAnythingIsCreated) {
  // "2R" starts with a digit and "R'1" contains a quote. REGION1 is valid and is missing from the
  // message, which names both bad regions at once.
  WriteImp("bad.imp", NewLayoutFile("REGION1,2R,R'1", {"REGION1"}));
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  Prepare(dialog, "bad.imp");
  // One answer is enough: the refusal comes instead of the question whether to create the regions.
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(), Strings{"The IMP file names region(s) that are not valid region names:\r\n\r\n'2R','R'1'"});
  EXPECT_EQ(prompt.Messages()[0].title, "Import Scenario");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(ScenarioFileDialogs, BaseIsImportedIntoOnlyWhileEditableOrWithItsPassword) {
  // A password must be stored for the cases below, as the first two expect the logon to be asked
  // for.
  database::WritePassword(database::kBaseModelEditPassword, Db(), "secret", nullptr);
  const struct {
    std::string target;
    std::string editable;
    bool passwordRight;
    bool allowed;
  } cases[] = {
      {"BASE", "NEWS", false, false},
      {"BASE", "NEWS", true, true},
      {"BASE", "BASE", false, true},
      {"NEWS", "NEWS", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target + " while " + c.editable + " is editable");
    prompt.Clear();
    home.selection.SetEditScenarioName(c.editable);
    int asked = 0;
    // The double counts the requests as well as answering them, so a case can tell "allowed
    // without asking" from "allowed after the right password".
    dialogs.logon = [&] {
      ++asked;
      return c.passwordRight;
    };
    if (!c.allowed) prompt.Press(ui::Answer::OK);
    EXPECT_EQ(exchange::MayImportInto(prompt, dialogs, Db(), home.selection, c.target), c.allowed);
    // The password is wanted only for BASE while another scenario is editable. BASE while it is
    // itself editable, and any other target, go through without a question.
    EXPECT_EQ(asked, c.target == "BASE" && c.editable != "BASE" ? 1 : 0);
    EXPECT_EQ(prompt.Texts(), c.allowed ? Strings{}
                                        : Strings{"Importing into BASE scenario is not permitted if you do not know "
                                                  "the password."});
  }

  // A password that cannot be read is no absent one: the dialog's OK tells the failure, imports
  // nothing and stays usable.
  dialogs.logon = [] {
    ADD_FAILURE() << "no password to ask for";
    return true;
  };
  home.selection.SetEditScenarioName("NEWS");
  WriteImp("news.imp", NewLayoutFile("REGION1", {"REGION1"}));
  // Renaming the column makes reading the password fail with an error instead of finding none. If
  // the failure were taken for "no password", the import into BASE would go ahead.
  Exec("ALTER TABLE tblScenarios RENAME COLUMN Password TO PasswordAway");
  // Taken after the column is renamed, so that the test's own change does not show up as a change
  // made by the import.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  Prepare(dialog, "news.imp", "BASE");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  // A real click on the button, not a direct call of the handler, so the error has to be dealt
  // with on the way a user would meet it.
  dialog.Controls().cmdOK->click();
  EXPECT_EQ(prompt.Texts(), Strings{"Unexpected error in frmImportScenario::cmdOK_Click: 3265 no such column: Password\n"
                                    "Please contact Veltrane!"});
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_TRUE(dialog.Controls().cmdOK->isEnabled());
}

TEST_F(ScenarioFileDialogs, AFailingImportIsShownAndLeavesNothing) {
  WriteImp("news.imp", NewLayoutFile("REGION1", {"REGION1"}));
  // The trigger lets the import run up to the stamping of the modification date and fails it
  // there. The unchanged tables below then show that what was written before is rolled back with
  // it.
  Exec("CREATE TEMP TRIGGER NoStamp BEFORE UPDATE OF ModifyDate ON tblScenarios BEGIN SELECT RAISE(ABORT, 'no "
       "stamp'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  Prepare(dialog, "news.imp");
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0],
            "Unexpected error in ListUtils::ImportScenario: 0 the modification date of scenario NEWS could not be set");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_TRUE(dialog.Controls().cmdOK->isEnabled());
}

// An import blocks its caller, so the only way to act during it is through events that the import
// itself lets through.
TEST_F(ScenarioFileDialogs, CloseDuringAnImportStopsItWhileTheOtherButtonsWait) {
  WriteImp("news.imp", NewLayoutFile("REGION1", {"REGION1"}));
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  frmImportScenario dialog{services, TheModel(), home.settings, home.selection};
  Prepare(dialog, "news.imp");
  Ui::frmImportScenario& ui = dialog.Controls();
  Strings enabledWhileRunning;
  // A timer of zero fires at the next handling of events. cmdOK_Click runs synchronously, so the
  // lambda gets its turn only once something inside that call processes events.
  QTimer::singleShot(0, [&] {
    // The states are noted before the click, as cancelling may change them. Cancel alone must be
    // usable: a second OK or a new choice of regions would interfere with the running import.
    for (QPushButton* button : {ui.cmdRegions, ui.cmdOK, ui.cmdCancel})
      if (button->isEnabled()) enabledWhileRunning.push_back(button->objectName().toStdString());
    ui.cmdCancel->click();
  });
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(enabledWhileRunning, Strings{"cmdCancel"});
  EXPECT_EQ(prompt.Texts(), Strings{"Import Scenario for news.imp cancelled."});
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  // The click on Cancel stopped the import without accepting the dialog: 0 is QDialog::Rejected,
  // which is also the value of a dialog that has not been closed.
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_TRUE(ui.cmdOK->isEnabled());
}

// --- Export -------------------------------------------------------------------------------------

TEST_F(ScenarioFileDialogs, ExportPathsAndEnabling) {
  // The file path and the label treat a dotted name differently: for "A.B" the path is cut at the
  // dot and gives a.imp, while the label keeps the whole name as a.b.imp. Both are in lower case.
  EXPECT_EQ(exchange::ExportFilePath("/m/Work", "A.B", ".imp"), "/m/Work/a.imp");
  EXPECT_EQ(exchange::ExportAsLine("/m/Work", "A.B", ".imp"), "Export as /m/Work/a.b.imp:");
  EXPECT_EQ(exchange::ScenarioNameOfFile("scen1.v2.imp"), "SCEN1");

  frmExportScenario dialog{prompt, TheModel(), home.settings, home.selection};
  dialog.FormLoad();
  Ui::frmExportScenario& ui = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Export Scenario");
  EXPECT_EQ(ui.txtScenarioDisk->text(), ui.cboScenario->currentText());
  EXPECT_TRUE(ui.cmdOK->isEnabled());
  EXPECT_TRUE(ui.optNewFormat->isChecked());
  EXPECT_TRUE(ui.chkExportLibraryOperatorInfo->isHidden());
  // Without any choice the export covers the model's whole span, from its first period year to its
  // last.
  EXPECT_EQ(ui.cboStartYear->currentText().toInt(), TheModel().Periods.PeriodYears.front());
  EXPECT_EQ(ui.cboFinalYear->currentText().toInt(), TheModel().Periods.PeriodYears.back());
  ui.txtScenarioDisk->setText("");
  EXPECT_FALSE(ui.cmdOK->isEnabled());
  ui.txtScenarioDisk->setText("A.B");
  EXPECT_EQ(ui.lblScenarioDisk->text().toStdString(), "Export as " + WorkFile("a.b.imp") + ":");
  // Index -1 leaves the combo box without a scenario, which disables OK: an export needs a
  // scenario as well as a file name.
  ui.cboScenario->setCurrentIndex(-1);
  EXPECT_FALSE(ui.cmdOK->isEnabled());
}

TEST_F(ScenarioFileDialogs, ExportChecksComeBeforeTheFileAndTheLayoutIsRemembered) {
  // Cleared before the dialog loads, so that it starts with no region selected and the first check
  // stops the export.
  TheModel().gcolRegions.Clear();  // a database without regions
  {
    frmExportScenario dialog{prompt, TheModel(), home.settings, home.selection};
    dialog.FormLoad();
    dialog.show();
    prompt.Press(ui::Answer::OK);
    dialog.cmdOK_Click();
    EXPECT_EQ(prompt.Texts(), Strings{"You have not selected any regions to export!"});
    EXPECT_EQ(prompt.Messages()[0].title, "No Regions Selected");
    EXPECT_EQ(dialog.focusWidget(), dialog.Controls().cmdRegions);
  }
  // Fills the collections again after the Clear above. The second dialog must be loaded after
  // this, or it too would stop at the check for regions.
  scenarios::FillScenarioAndCaseLists(prompt, page, Db(), home.selection);
  modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(home.settings.Family));
  prompt.Clear();
  frmExportScenario dialog{prompt, TheModel(), home.settings, home.selection};
  dialog.FormLoad();
  dialog.show();
  Ui::frmExportScenario& ui = dialog.Controls();
  ui.optOldFormat->setChecked(true);
  // Index 2 against index 1 makes the start year later than the final year, the smallest step that
  // triggers the check.
  ui.cboStartYear->setCurrentIndex(2);
  ui.cboFinalYear->setCurrentIndex(1);
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(), Strings{"The Final Year for Export of TS Data is less than the Start Year. Please adjust "
                                    "the Final Year and/or the Start Year!"});
  EXPECT_EQ(prompt.Messages()[0].title, "Final Year cannot be less than Start Year");
  EXPECT_EQ(dialog.focusWidget(), ui.cboFinalYear);
  // The refusal comes before any file is made, yet the setting below is already stored: the chosen
  // layout is remembered even when the export does not take place.
  EXPECT_TRUE(exchange::WorkFilesEndingIn(Work(), ".imp").empty());
  EXPECT_EQ(settings::GetSetting("Export Scenario Option", "ExportScenarioFormat"), "1");

  // A fresh dialog shows that the choice comes from the stored setting and not from the state of
  // the first one.
  frmExportScenario again{prompt, TheModel(), home.settings, home.selection};
  again.FormLoad();
  EXPECT_TRUE(again.Controls().optOldFormat->isChecked());
}

TEST_F(ScenarioFileDialogs, ExportWritesChosenRegionsThenOffersAllAgainAndAsksBeforeReplacing) {
  frmExportScenario dialog{prompt, TheModel(), home.settings, home.selection};
  dialog.FormLoad();
  Ui::frmExportScenario& ui = dialog.Controls();
  ui.cboScenario->setCurrentIndex(ui.cboScenario->findText(kTarget));
  // The selection at the start, kept for the comparison after the export. Its three entries are
  // _GLOBAL, REGION1 and REGION2, as the first line of the last file shows.
  const Strings all = dialog.SelectedRegions();
  ASSERT_EQ(all.size(), 3u);
  WhenPickerShows({"REGION1", "REGION2"});
  dialog.cmdRegions_Click();
  EXPECT_EQ(dialog.SelectedRegions(), (Strings{"REGION1", "REGION2"}));
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  const std::string path = WorkFile("news.imp");
  const std::string written = FileBytes(path);
  // The header names just the two ticked regions, joined by a comma without a blank.
  EXPECT_TRUE(written.starts_with("SCENARIO\tREGION1,REGION2\n")) << written.substr(0, 40);
  // The narrowed choice holds for one export only. That is why the later export, made without
  // opening the picker, writes _GLOBAL as well.
  EXPECT_EQ(dialog.SelectedRegions(), all);
  EXPECT_EQ(ui.filScenarios->count(), 1);

  // An existing file: No leaves it byte for byte and keeps the dialog as it was; Yes replaces it.
  testsupport::WriteFile(path, "older bytes");
  prompt.Clear();
  prompt.Press(ui::Answer::No);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(), Strings{"The file '" + path + "' already exists. Do you wish to overwrite it?"});
  EXPECT_EQ(prompt.Messages()[0].title, "Overwrite Existing File?");
  // The second button, No, is the default, so pressing Enter without reading does not replace the
  // file.
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  EXPECT_EQ(FileBytes(path), "older bytes");
  // Yes allows the replacement, OK closes the message at the end. A file that did not exist needed
  // only the OK.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_TRUE(FileBytes(path).starts_with("SCENARIO\t_GLOBAL,REGION1,REGION2\n"));
}

TEST_F(ScenarioFileDialogs, AFailingExportIsShownAndLeavesNoFile) {
  frmExportScenario dialog{prompt, TheModel(), home.settings, home.selection};
  dialog.FormLoad();
  // Changed after FormLoad, so the dialog opens normally and the missing folder is met only when
  // the file is to be written.
  home.settings.WorkFolder = "Missing";
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in clsExportScenario::ExportScenario: "))
      << prompt.Texts()[0];
  // The export must not create the missing work folder as a side effect of its attempt to write.
  EXPECT_FALSE(std::filesystem::exists(programFolder.Path() / "Missing"));
}

}  // namespace
}  // namespace exchangetest
