// The data dictionary import's refusals of real and hand-written models before anything changes,
// the database left as it was by a declined or cancelled scenario import, and the command-line
// road that makes a database from a model folder.

#include <filesystem>

#include "gamsdd_model_test.h"
#include "newdb/gamsdd/dd_scenario_import.h"
#include "newdb/gamsdd/times_gams_dd_import.h"
#include "support/command_output.h"
#include "support/model_fixture.h"

namespace {

namespace fs = std::filesystem;

using newdbtest::ModelsFolder;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The import works on the session's open model, if there is one, and any request for a new
// database ends in the counting function below. A test can thus tell a refusal that came in time
// from one that came after creation had begun.
class GamsDDModels : public gamsddtest::GamsDDModelTest {
 protected:
  // Step 1 and its wait.
  void StepOne(const std::string& dd, const std::string& run) {
    import.SetDDText(dd);
    import.SetRunText(run);
    // A focus of None means that the input checks passed and the script was started. A failed
    // ASSERT leaves only this helper, not the test that called it, so callers check the outcome
    // themselves.
    ASSERT_EQ(import.Step1(), newdb::InputFocus::None);
    // Poll returns true once the wait is over, whether the model was accepted or refused.
    // Step1Done tells the two apart.
    ASSERT_TRUE(import.Poll());
  }

  int creations = 0;  // of a new database: none of these models gets that far
  newdb::ImportTIMESGAMSDD import{prompt, settings, [this] { return session.CurrentModel(); }, &session, nullptr, starter,
                                  [this](const newdb::NewDatabaseRequest&) -> std::optional<std::string> {
                                    // Returning no path is how a creation reports that it was
                                    // cancelled.
                                    ++creations;
                                    return std::nullopt;
                                  }};
};

TEST_F(GamsDDModels, AModelWhoseNamesDoNotFitTheOpenDatabaseIsRefusedBeforeAnyChange) {
  // The model is read from a folder outside the test, so the test is skipped, not failed, on a
  // machine without it.
  const fs::path folder = ModelsFolder() / "DemoS_007-all";
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  testsupport::ModelFixture narrow;
  // The fixture closes its database first, so that the session can open the same file through its
  // own road.
  narrow.Close();
  Open(narrow.Path());
  // The rows are recorded before step 1, so the comparison at the end covers whatever the import
  // might have written up to its refusal.
  const auto before = Rows();
  import.SetCreateNewDatabase(false);
  prompt.Clear();
  StepOne((folder / "base.dd").string(), RunFile(folder));
  EXPECT_FALSE(import.Step1Done());
  // The last message is taken, since step 1 may have shown others before the refusal.
  const ui::Message& refusal = prompt.Messages().back();
  EXPECT_EQ(refusal.title, "Names too long for the database");
  EXPECT_TRUE(refusal.text.starts_with("The TIMES GAMS DD holds 3 item name(s) longer than 16 characters:\r\n"))
      << refusal.text;
  // The three names have 18 and 19 characters, over the 16 of the open database but within 24,
  // which is why the text ends by advising a wider template and not shorter names.
  for (const char* name : {"UC_GROWTHOFNEWCARS 18\r\n", "TB_ELC_REG1_REG2_01 19\r\n", "TU_GAS_REG2_REG1_01 19\r\n"})
    EXPECT_NE(refusal.text.find(name), std::string::npos) << name;
  EXPECT_TRUE(refusal.text.ends_with("Use a template with item names of 24 characters."));
  EXPECT_EQ(Rows(), before);
}

TEST_F(GamsDDModels, ALongRegionNameOrASecondCurrencyRefusesTheModelBeforeADatabaseIsMade) {
  const std::string run = (files.Path() / "model.run").string();
  // The RUN file holds just the three declarations that step 1 looks for, so the input checks pass
  // and the refusal can come only from the DD.
  WriteFile(run, "SET ALL_TS / ANNUAL /;\nSET MILESTONYR / 2005 /;\nPARAMETER G_DYEAR / 2005 /;\n");
  struct Case {
    const char* what;
    std::string dd;
    std::string title;
  };
  const std::string years = "SET DATAYEAR / 2005 /;\n";
  // The region name has 11 characters against a limit of 10. In the second model the same process
  // has a cost in two currencies, while a database holds one money unit.
  for (const Case& c : std::vector<Case>{
           {"an 11-character region", "SET ALL_REG / REGIONELEVN /;\nSET REG / REGIONELEVN /;\n" + years,
            "Names too long for the database"},
           {"two currencies",
            "SET ALL_REG / R1 /;\nSET REG / R1 /;\n" + years + "SET CUR / MEURO05, MUSD /;\nSET PRC / P1 /;\n"
            "PARAMETER ACT_COST / R1.2005.P1.MEURO05 1, R1.2005.P1.MUSD 2 /;\n",
            "More than one currency"},
       }) {
    SCOPED_TRACE(c.what);
    const std::string dd = (files.Path() / "model.dd").string();
    WriteFile(dd, c.dd);
    // The same import object serves both cases, so the messages are cleared to make sure that the
    // title checked below belongs to this case.
    prompt.Clear();
    StepOne(dd, run);
    EXPECT_FALSE(import.Step1Done());
    EXPECT_EQ(prompt.Messages().back().title, c.title) << prompt.Messages().back().text;
    EXPECT_EQ(creations, 0);
  }
}

TEST_F(GamsDDModels, NoAtTheEndOfTheScenarioImportOrACancelLeavesBaseAndTheUnitsAsBefore) {
  const fs::path folder = ModelsFolder() / "DemoS_004";
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  testsupport::ModelFixture model;
  model.Close();
  Open(model.Path());
  const std::string imp = files.File("base.IMP");
  // The tool is found through the environment, so ZORVEL_BUILD_DIR has to be set before the test
  // runs. The paths are put in single quotes to reach the tool whole.
  const auto converted = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) +
                                                 "/bin/zor_ddimport convert '" + (folder / "base.dd").string() +
                                                 "' '" + imp + "'");
  ASSERT_EQ(converted.code, 0) << converted.out;
  // A record the model cannot take makes the import ask whether to proceed.
  std::string text = ReadFile(imp);
  // Replacing zero characters inserts the record in front of the marker. The marker has to be in
  // the converted file, or replace would throw for a position past the end.
  text.replace(text.find("*** TID DATA ***"), 0, "NO_SUCH_PARAMETER\t-\t-\t-\t-\t-\t-\t1\n");
  WriteFile(imp, text);
  // Taken once and used for both imports below, so the second comparison would also notice
  // anything left behind by the first.
  const auto before = Rows();

  prompt.Clear();
  prompt.Press(ui::Answer::No).Press(ui::Answer::No);  // no log; do not proceed
  EXPECT_FALSE(newdb::ImportDDScenarioFile(prompt, session.Model(),
                                           {.impFile = imp, .scenario = "BASE", .logFolder = files.Path().string(),
                                            .moneyUnit = "MEURO05", .family = settings.Family}));
  EXPECT_EQ(Rows(), before);

  // Cancel is requested from the first time the import asks, without any answer from the prompt,
  // so this road to the same result does not depend on the questions.
  struct Cancel : core::Progress {
    void Show(const std::string&, double) override {}
    bool CancelRequested() override { return true; }
  } cancel;
  EXPECT_FALSE(newdb::ImportDDScenarioFile(prompt, session.Model(),
                                           {.impFile = imp, .scenario = "BASE", .logFolder = files.Path().string(),
                                            .moneyUnit = "MEURO05", .progress = &cancel, .family = settings.Family}));
  EXPECT_EQ(Rows(), before);
}

// An empty file and one with only a comment have to fail alike: exit code 1, the reason in the
// output and no target file. The error stream is joined to the output with 2>&1 so that the reason
// can be searched for.
TEST(GamsDDNewDatabaseCommand, AFileWithoutADataDictionaryIsRefusedByConvertAndNewdb) {
  testsupport::TempDir out;
  const std::string tool = std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport ";
  // The first text has no characters at all and the second has some but declares nothing, so a
  // check on file size alone would not pass both.
  for (const std::string text : {"", "* only a comment\n\n"}) {
    SCOPED_TRACE(text);
    const std::string dd = out.File("empty.dd");
    WriteFile(dd, text);
    const auto converted = testsupport::RunCommand(tool + "convert '" + dd + "' '" + out.File("empty.imp") + "' 2>&1");
    EXPECT_EQ(converted.code, 1) << converted.out;
    EXPECT_NE(converted.out.find("holds no set or parameter."), std::string::npos) << converted.out;
    EXPECT_FALSE(fs::exists(out.File("empty.imp")));
    const auto made = testsupport::RunCommand(tool + "newdb '" + out.File("empty.mdb") + "' '" + dd + "' 2>&1");
    EXPECT_EQ(made.code, 1) << made.out;
    EXPECT_NE(made.out.find("holds no set or parameter."), std::string::npos) << made.out;
    EXPECT_FALSE(fs::exists(out.File("empty.mdb")));
  }
}

TEST(GamsDDNewDatabaseCommand, MakesADatabaseFromAModelFolder) {
  const fs::path folder = ModelsFolder() / "DemoS_004";
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  testsupport::TempDir out;
  const std::string target = out.File("DemoS_004.mdb");
  const auto made = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport newdb '" +
                                            target + "' '" + folder.string() + "' 2>&1");
  ASSERT_EQ(made.code, 0) << made.out;
  // The tool reports its work in tab-separated lines, and these two show that the import was
  // committed and that data rows were counted under BASE.
  EXPECT_NE(made.out.find("import\tcommitted\n"), std::string::npos) << made.out;
  EXPECT_NE(made.out.find("rows\tBASE\ttblTDATA\tCOM_PROJ\t"), std::string::npos) << made.out;
  // The exit code and the output are the tool's own word, so the new file is opened as well,
  // read-only, and its rows are counted.
  const auto db = dao::Database::Open(target, dao::OpenMode::ReadOnly);
  EXPECT_GT(db->Scalar("SELECT COUNT(*) FROM tblTDATA WHERE ScenarioName = 'BASE'").ToLong(), 0);

  // A model of two currencies is refused, and no database is made.
  const std::string dd = out.File("two.dd");
  WriteFile(dd, "SET ALL_REG / R1 /;\nSET REG / R1 /;\nSET DATAYEAR / 2005 /;\nSET CUR / MEURO05, MUSD /;\n"
                "SET PRC / P1 /;\nPARAMETER ACT_COST / R1.2005.P1.MEURO05 1, R1.2005.P1.MUSD 2 /;\n");
  const auto refused = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) +
                                               "/bin/zor_ddimport newdb '" + out.File("two.mdb") + "' '" + dd + "' 2>&1");
  EXPECT_NE(refused.code, 0);
  EXPECT_NE(refused.out.find("More than one currency"), std::string::npos) << refused.out;
  EXPECT_FALSE(fs::exists(out.File("two.mdb")));

  // A later file that does not read as a data dictionary refuses the model: nothing is made, and no
  // work folder stays.
  const std::string broken = out.File("broken.dd");
  // The data list is never closed with a slash, so the file cannot be read as a data dictionary.
  // It is given after a folder that reads well, so the failure comes from the later input.
  WriteFile(broken, "PARAMETER ACT_COST / R1.2005.P1 1\n");
  testsupport::TempDir temp;
  // TMPDIR is set for this one command and points to an empty folder of its own, so any work
  // folder the tool left behind would be seen there.
  const auto failed = testsupport::RunCommand("TMPDIR='" + temp.Path().string() + "' " +
                                              std::getenv("ZORVEL_BUILD_DIR") + "/bin/zor_ddimport newdb '" +
                                              out.File("three.mdb") + "' '" + folder.string() + "' '" + broken +
                                              "' 2>&1");
  EXPECT_NE(failed.code, 0) << failed.out;
  EXPECT_FALSE(fs::exists(out.File("three.mdb")));
  EXPECT_TRUE(fs::is_empty(temp.Path())) << failed.out;
}

}  // namespace
