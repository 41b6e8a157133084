// The questions of the Excel import run before its first workbook, with their exact texts, titles,
// icons and default buttons, and what each answer leads to: BASE and its password, a target named
// in other letters, a new target, the regions the workbooks name, the dependency workbook, the
// modified workbooks, online cases and the deletion of all target data.

#include "database/passwords.h"
#include "import_run_test.h"
#include "regions/region_collections.h"
#include "support/table_digests.h"

namespace exchangetest {
namespace {

using Strings = std::vector<std::string>;
using ui::Answer;

// The workbook has no effect set, so an import that goes through reports 0 records. What these
// tests look at is whether the engine was called, with which target, and what was asked before.
class RunQuestions : public ImportRunTest {
 protected:
  // The dialog on `target` with one data workbook for R1 listed.
  void Prepare(const std::string& target, const std::string& regions = "R1") {
    // Loading creates the dialog, so it comes first; the loops below drop the dialog after a case
    // and rely on this to build the next one.
    LoadWithWork();
    dialog->cboScenario_Change(target);
    List({DataBook("book.xlsx", regions)});
  }
  // Reads the first column alone, so a query that needs several values joins them into one text.
  // The order is the query's own, and no rows give an empty list.
  Strings Column(const std::string& sql) {
    Strings values;
    for (auto row = Db().OpenReader(sql); row.Next();) values.push_back(row.Get(0).ToText());
    return values;
  }
};

const std::string kImported = "book.xlsx: 0 records were imported. There were no skipped ZORVEL sheets and no errors.";

TEST_F(RunQuestions, TheTargetScenario) {
  // The optional password holds two facts: whether the logon must be asked at all, and what it
  // answers. A case with an empty target must be refused, and one with an empty message must end
  // without showing anything.
  const struct {
    const char* name;
    std::string typed;
    bool editableBase = false;
    std::optional<bool> password;  // the logon's answer; none: it must not be asked
    bool dialogOk = true;          // for a new scenario
    std::string target;            // imported into; "" for none
    std::string message;           // the last message
    bool unreadablePassword = false;  // BASE's password cannot be read (its column is gone)
  } cases[] = {
      {"BASE in other letters and blanks asks the password", " base ", false, true, true, "BASE", kImported},
      {"a wrong password refuses", "Base", false, false, true, "",
       "Importing into BASE scenario is not permitted if you do not know the password."},
      {"a password that cannot be read is told and refuses", "BASE", false, std::nullopt, true, "",
       "Unexpected error in frmImportDataXL::cmdOK_Click: Error No. 3265 - no such column: Password", true},
      {"the editable BASE asks nothing", "BASE", true, std::nullopt, true, "BASE", kImported},
      {"a scenario in other letters is that scenario", " s1", false, std::nullopt, true, "S1", kImported},
      {"a new name is created through the scenario dialog", "NEWS", false, std::nullopt, true, "NEWS", kImported},
      {"cancelling the scenario dialog ends silently", "NEWER", false, std::nullopt, false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenModel();
    // Written in each case, the editable BASE included, so that asking nothing there is a result
    // of the editing and not of an absent password. It has to precede the renaming below, which
    // takes the column away.
    database::WritePassword(database::kBaseModelEditPassword, Db(), "secret", nullptr);
    if (c.unreadablePassword) Db().Execute("ALTER TABLE tblScenarios RENAME COLUMN Password TO PasswordAway");
    home.selection.SetEditScenarioName(c.editableBase ? "BASE" : "S1");
    int asked = 0;
    // Counts the questions. Where none is expected the stub answers false, so an unwanted question
    // would also stop the import instead of passing unnoticed.
    dialogs.logon = [&] {
      ++asked;
      return c.password.value_or(false);
    };
    scenarioDialog.ok = c.dialogOk;
    Prepare(c.typed);
    // Taken after the dialog is prepared, so that only what Import does is compared.
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    if (!c.message.empty()) prompt.Press(Answer::OK);

    Import();

    // Tests whether the optional has a value and not which one: the wrong password, false, still
    // expects one question.
    EXPECT_EQ(asked, c.password ? 1 : 0);
    // The engine gets the stored spelling: " base " arrives as BASE and " s1" as S1, without the
    // blanks.
    EXPECT_EQ(calls.empty() ? "" : calls.back().options.TargetScenario, c.target);
    if (c.message.empty()) EXPECT_TRUE(prompt.Messages().empty());
    else EXPECT_EQ(Shown().text, c.message);
    // A refused or cancelled run leaves no table changed, not even those of the remembered
    // settings.
    if (c.target.empty()) EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    if (c.target == "NEWS") EXPECT_EQ(scenarioDialog.proposed.back(), "NEWS / ");
    // The cases share the database, so the column gets its name back before the next one writes
    // the password.
    if (c.unreadablePassword) Db().Execute("ALTER TABLE tblScenarios RENAME COLUMN PasswordAway TO Password");
    calls.clear();
    prompt.Clear();
    dialog.reset();
    CloseModel();
  }
}

TEST_F(RunQuestions, MissingRegionsAreCreatedOnOkAndCancelOpensThePicker) {
  OpenModel();
  Prepare("S1", "R1,R3");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The workbook names R1 and R3; R1 exists, so R3 alone is asked about.
  const std::string question =
      "The XLS file contains the following region(s) that do not exist in the current database:\r\n\r\n'R3'\r\n\r\n"
      "Create as new region(s) in the current database?";
  int picked = 0;
  // Returning no value stands for a picker that was cancelled, so the first run ends there.
  pickRegions = [&](const exchange::ImportRegionChoice&) {
    ++picked;
    return std::optional<Strings>();
  };
  prompt.Press(Answer::Cancel);
  Import();
  EXPECT_EQ(Shown().text, question);
  EXPECT_EQ(Shown().buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(Shown().icon, ui::Icon::Question);
  EXPECT_EQ(Shown().defaultButton, 1);
  EXPECT_EQ(picked, 1);
  EXPECT_TRUE(calls.empty());
  // After Cancel the database is as it was, and the same dialog can start the second run below.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  // The first OK creates the region, the second closes the result message.
  prompt.Press(Answer::OK).Press(Answer::OK);
  Import();
  EXPECT_EQ(Shown(1).text, question);
  // The joined text reads as the region R3, the description "R3 region" and the group flags 3.
  EXPECT_EQ(Column("SELECT Region || ' ' || Description || ' ' || GroupFlags FROM tblRegions WHERE Region = 'R3'"),
            Strings{"R3 R3 region 3"});
  EXPECT_TRUE(modMultiRegion::RegionExists(TheModel(), "R3"));
}

TEST_F(RunQuestions, AFailedRegionCreationStopsTheRunWithNothingLeft) {
  OpenModel();
  Prepare("NEWS", "R3,R4");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The trigger lets R3 in and refuses R4, so a creation that was not undone as a whole would
  // leave R3 behind. Being temporary, it lives outside the database's own schema.
  Db().Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblRegions WHEN NEW.Region = 'R4' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(Answer::OK).Press(Answer::OK);  // create them; the failure's message

  Import();

  EXPECT_EQ(Shown().title, "Could Not Create New Region");
  EXPECT_TRUE(calls.empty());
  Db().Execute("DROP TRIGGER refuse");
  // The new target NEWS is covered as well: a scenario left over from the stopped run would show
  // as a changed table.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(modMultiRegion::RegionExists(TheModel(), "R3"));
}

TEST_F(RunQuestions, TheDependencyWorkbookMustBeNamedAndExist) {
  // The first text is two blanks, which count as no name at all. The second names a workbook that
  // is not there, and gets another title and message.
  const struct {
    const char* name;
    std::string text;
    std::string title;
    std::string message;
  } cases[] = {
      {"none named", "  ", "Dependency XLS not specified",
       "You have not specified a Dependency XLS!\r\n\r\nEither click on the [Browse...] button to specify a Dependency "
       "XLS, or uncheck the 'Check DependencyXLS Information checkbox'."},
      {"a missing one", "deps.xlsx", "Dependency XLS does not exist",
       "The Dependency XLS does not exist (or is not accessible).\r\n\r\nPlease click on the [Browse...] button to "
       "specify a Dependency XLS."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare("S1");
    dialog->txtDependencyXLS_Change(c.text);
    dialog->SetCheckDependencyXLS(true);
    prompt.Press(Answer::OK);
    Import();
    EXPECT_EQ(Shown().title, c.title);
    EXPECT_EQ(Shown().text, c.message);
    EXPECT_EQ(Shown().icon, ui::Icon::Information);
    // Both messages send the user to the [Browse...] button, so the focus has to be on it when the
    // message closes.
    EXPECT_EQ(State().Focus, exchange::ImportDataXLFocus::Browse);
    EXPECT_TRUE(calls.empty());
    prompt.Clear();
  }
}

TEST_F(RunQuestions, NothingModifiedNothingToDo) {
  Prepare("S1");
  exchange::ImportDataXLState state = State();
  state.Workbooks[0].status = exchange::kWorkbookEarlier.text;
  dialog->SetState(state);
  // A log from an earlier run. It must still be there at the end, which shows that the run stops
  // before it clears the old logs.
  Workbook(WorkFolder(), "ImportDataExcel.log");
  prompt.Press(Answer::OK);

  Import();

  EXPECT_EQ(Shown().title, "No Modified or Added files to Import");
  EXPECT_EQ(Shown().text,
            "There are no Modified or Added files in the list of Excel Files to be Imported, so there is nothing to "
            "do! If you want to import these files, change the setting of the 'Import only Modified or Added Excel "
            "Files' checkbox to unchecked.");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(WorkFiles(), Strings{"ImportDataExcel.log"});  // no log deleted
}

TEST_F(RunQuestions, OnlineCasesOfTheTarget) {
  const std::string s1Question =
      "Before Import, do you wish to delete the following online Cases involving the Target Scenario S1: "
      "\r\n\r\nRUN1,RUN2\r\n\r\nNote that Case Definitions will be remembered.";
  const std::string baseQuestion =
      "The Target Scenario is the BASE scenario. Before Import, do you wish to delete ALL online Cases?\r\n\r\n"
      "Note that Case Definitions will be remembered.";
  const std::string proceed =
      "Do you wish to proceed with the Import without deleting any online Results for the Target Scenario?";
  // The cases that leave the statuses alone come before those that change them; since the database
  // is shared, another order could break the expected 0s. The statuses are read after the run,
  // whether it imported or not.
  const struct {
    const char* name;
    std::string target;
    std::vector<Answer> answers;
    Strings questions;
    Strings statuses;  // after the run
    bool imported;
  } cases[] = {
      {"Cancel stops", "S1", {Answer::Cancel}, {s1Question}, {"RUN1 0", "RUN2 5", "RUN3 0"}, false},
      {"No, then No stops", "S1", {Answer::No, Answer::No}, {s1Question, proceed}, {"RUN1 0", "RUN2 5", "RUN3 0"},
       false},
      {"No, then Yes imports without deleting", "S1", {Answer::No, Answer::Yes}, {s1Question, proceed},
       {"RUN1 0", "RUN2 5", "RUN3 0"}, true},
      {"Yes deletes the target's cases, their definitions remembered", "S1", {Answer::Yes}, {s1Question},
       {"RUN1 5", "RUN2 5", "RUN3 0"}, true},
      {"BASE: Yes deletes every case", "BASE", {Answer::Yes}, {baseQuestion}, {"RUN1 5", "RUN2 5", "RUN3 5"}, true},
  };
  // RUN1 and RUN2 use S1 and RUN3 does not. Yes for S1 therefore takes RUN1 from 0 to 5, finds
  // RUN2 at 5 already and leaves RUN3 at 0, while Yes for BASE takes all three to 5. The question
  // for S1 names RUN2 too, although its status is 5 before the run.
  model.Case("RUN1", 0, {"BASE", "S1"}).Case("RUN2", 5, {"BASE", "S1"}).Case("RUN3", 0, {"BASE"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenModel();
    // With BASE being edited, the case that imports into BASE is not held up by the password
    // question.
    home.selection.SetEditScenarioName("BASE");
    Prepare(c.target);
    dialog->SetOptionFlag(exchange::ImportOptionFlag::DeleteOnlineResultsForTargetScenario, true);
    for (Answer answer : c.answers) prompt.Press(answer);
    // A run that imports ends with its result message, which needs one more answer; a stopped run
    // shows nothing after the questions.
    if (c.imported) prompt.Press(Answer::OK);

    Import();

    // The questions are the first messages of the run, so the index tells them apart: 0 is about
    // deleting and has a Cancel button, 1 is about going on without deleting and has Yes and No.
    // The access through at throws if a question was not asked.
    for (size_t i = 0; i < c.questions.size(); ++i) {
      const ui::Message& message = prompt.Messages().at(i);
      EXPECT_EQ(message.text, c.questions[i]);
      EXPECT_EQ(message.title, i == 0 ? "Delete Online Results involving Target Scenario?"
                                      : "Import without deleting any online Results?");
      EXPECT_EQ(message.buttons, i == 0 ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
      EXPECT_EQ(message.defaultButton, 1);
    }
    EXPECT_EQ(Column("SELECT CaseName || ' ' || Status FROM tblCases ORDER BY CaseName"), c.statuses);
    EXPECT_EQ(calls.size(), c.imported ? 1u : 0u);
    calls.clear();
    prompt.Clear();
    dialog.reset();
    CloseModel();
  }
}

TEST_F(RunQuestions, DeletingAllTargetDataIsConfirmed) {
  const std::string lead = "Are you sure that before Import, you wish to delete all information ";
  // The question is held as a whole message: text, title, buttons, icon and default button. For
  // BASE the default is 2, the Cancel of OK and Cancel, so that Enter alone does not delete the
  // scenario; for S1 it is 1.
  const struct {
    const char* name;
    std::string target;
    int workbooks;
    Answer answer;
    ui::Message question;
  } cases[] = {
      {"another scenario", "S1", 1, Answer::Cancel,
       {lead + "in the non-BASE Scenario S1?\r\n\r\nYou will not be able to undo this change.",
        "Delete all information in non-BASE Scenario?", ui::Buttons::OKCancel, ui::Icon::Question, 1}},
      {"BASE warns and defaults to Cancel", "BASE", 1, Answer::Cancel,
       {lead + "in the BASE Scenario?\r\n\r\nNOTE:  You will not be able to undo this deletion of all information "
               "from the BASE Scenario.",
        "Delete all information in BASE Scenario?", ui::Buttons::OKCancel, ui::Icon::Exclamation, 2}},
      {"several workbooks, only the modified ones asked for: all are imported", "S1", 2, Answer::Cancel,
       {lead + "in the non-BASE Scenario S1?\r\n\r\nYou will not be able to undo this change.\r\n\r\nAll listed Excel "
               "Files will be imported, modified or not.",
        "Delete all information in non-BASE Scenario?", ui::Buttons::OKCancel, ui::Icon::Question, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenModel();
    home.selection.SetEditScenarioName("BASE");
    Prepare(c.target);
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    // The first of two workbooks is marked as imported earlier and would otherwise be skipped.
    // Once the target data is deleted its rows would be lost, so the question adds that all listed
    // files are imported.
    if (c.workbooks == 2) {
      List({DataBook("one.xlsx"), DataBook("two.xlsx")});
      exchange::ImportDataXLState state = State();
      state.Workbooks[0].status = exchange::kWorkbookEarlier.text;
      dialog->SetState(state);
    }
    dialog->SetMergeDeleteOption(DataImport::kDeleteAllScenarioDataBeforeImport);
    prompt.Press(c.answer);

    Import();

    EXPECT_EQ(Shown().text, c.question.text);
    EXPECT_EQ(Shown().title, c.question.title);
    EXPECT_EQ(Shown().buttons, c.question.buttons);
    EXPECT_EQ(Shown().icon, c.question.icon);
    EXPECT_EQ(Shown().defaultButton, c.question.defaultButton);
    // Each case answers Cancel, so neither the engine nor the database may have been touched.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    prompt.Clear();
    dialog.reset();
    CloseModel();
  }
}

}  // namespace
}  // namespace exchangetest
