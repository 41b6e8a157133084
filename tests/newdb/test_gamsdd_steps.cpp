// The data dictionary import's checks, relays, waiting and refusals, with test scripts in place of
// the two scripts of the GAMS source folder.

#include <filesystem>
#include <functional>
#include <optional>

#include "gamsdd_test.h"
#include "newdb/gamsdd/dd_check.h"
#include "newdb/gamsdd/dd_import_inputs.h"
#include "newdb/gamsdd/times_gams_dd_import.h"
#include "runs/relay_files.h"
#include "runs/run_folders.h"

namespace {

namespace fs = std::filesystem;

using newdb::InputFocus;
using testsupport::ReadFile;
using testsupport::WriteFile;

// These are the smallest inputs that pass the checks of step 1. Each declaration in the RUN text
// has its own line, which lets a test cut off ALL_TS by dropping everything up to the first line
// break.
const std::string kDD = "SET DATAYEAR\n/\n2005 '2005'\n2010 '2010'\n/;\n";
const std::string kRun = "SET ALL_TS / ANNUAL /;\nSET MILESTONYR / 2005, 2010 /;\nPARAMETER G_DYEAR / 2005 /;\n";

// A script that writes its arguments one a line into <name>.ARGS and then the files given.
std::string RecordingScript(const std::string& name, const std::string& then) {
  // The quoted "$a" keeps an argument with blanks on one line, so the file shows exactly how the
  // words were split. It is written to the script's current folder, where the tests read it back
  // as a work file.
  return "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + name + ".ARGS\n" + then;
}

// The members are public because the spoiling functions reach them through a GamsDDSteps
// reference, which a test class derived from this one could not do with protected members.
class GamsDDSteps : public gamsddtest::GamsDDTest {
 public:
  // Blanks, quotes and a dollar sign are part of the root's name, so any place that passes a path
  // to the shell without proper quoting breaks or expands it.
  GamsDDSteps() : GamsDDTest("my root 'q' $HOME") {
    const fs::path folder = files.Path() / "dd folder 'q' $x";
    fs::create_directories(folder);
    // The two dots matter: the import name ends at the first one, giving utopia, while the
    // messages drop only the last extension and show utopia.2020.
    dd = (folder / "utopia.2020.dd").string();
    run = (files.Path() / "model.run").string();
    WriteFile(dd, kDD);
    WriteFile(run, kRun);
    import.SetDDText(dd);
    import.SetRunText(run);
  }

  std::string dd;
  std::string run;
  // The creation function returns nothing, which the import takes as a cancelled new database.
  newdb::ImportTIMESGAMSDD import{prompt, settings, [] { return nullptr; }, nullptr, nullptr, starter,  // no model open
                                  [](const newdb::NewDatabaseRequest&) { return std::nullopt; }};
};

// Each case spoils one input, runs step 1 and expects one message, the focus on the control to
// correct, and no script started. The inputs are then restored, so every case begins from a setup
// that would pass.
TEST_F(GamsDDSteps, TheInputChecksStopAtTheFirstProblem) {
  struct Case {
    const char* what;
    std::function<void(GamsDDSteps&)> spoil;
    std::string title;
    InputFocus focus;
    std::string messageStart;
  };
  const std::string source = root.GamsSource().string();
  const std::vector<Case> cases = {
      {"no GAMS source folder", [](GamsDDSteps& t) { fs::remove_all(t.root.GamsSource()); },
       "GAMS Source Folder does not exist", InputFocus::None,
       "GAMS Source Folder " + source + " does not exist.\r\n\r\nPlease use 'Tools, File Locations' to specify a "
       "valid GAMS Source Folder and try again!"},
      {"only the second script missing", [](GamsDDSteps& t) { fs::remove(t.root.GamsSource() / "IMPGAMSDD2.CMD"); },
       "GAMS Source Folder does not contain file(s)   IMPGAMSDD2.CMD", InputFocus::None,
       "GAMS Source Folder " + source + " does not contain file(s):\r\n      IMPGAMSDD2.CMD\r\nneeded to carry out "
       "Import TIMES GAMS DD.\r\n\r\nPlease contact Veltrane to obtain an update for the files in your GAMS Source "
       "Folder."},
      {"no DD file", [](GamsDDSteps& t) { fs::remove(t.dd); }, "TIMES GAMS DD utopia.2020 does not exist",
       InputFocus::BrowseDD, "the TIMES GAMS DD " + dd + " does not exist or is not accessible.\r\nPlease select "
       "another file!"},
      {"no RUN file", [](GamsDDSteps& t) { fs::remove(t.run); }, "RUN file model does not exist",
       InputFocus::BrowseRun, "the RUN File " + run + " does not exist or is not accessible.\r\nPlease select another "
       "file!"},
      {"a DD without DATAYEAR", [](GamsDDSteps& t) { WriteFile(t.dd, "SET PRC / P1 /;\n"); },
       "SET DATAYEAR problem within TIMES GAMS DD utopia.2020", InputFocus::BrowseDD,
       "in trying to find SET DATAYEAR within TIMES GAMS DD " + dd + " the following problem arose:\r\n\r\n"},
      {"a RUN file without ALL_TS", [](GamsDDSteps& t) { WriteFile(t.run, kRun.substr(kRun.find('\n') + 1)); },
       "SET ALL_TS problem within RUN file model", InputFocus::BrowseRun,
       "in trying to find SET ALL_TS within the RUN File " + run + " the following problem arose:\r\n\r\n"},
      {"a RUN file without MILESTONYR",
       [](GamsDDSteps& t) { WriteFile(t.run, "SET ALL_TS / ANNUAL /;\nPARAMETER G_DYEAR / 2005 /;\n"); },
       "SET MILESTONYR problem within RUN file model", InputFocus::BrowseRun,
       "in trying to find SET MILESTONYR within TIMES RUN file " + run + " the following problem arose:\r\n\r\n"},
      {"a RUN file without G_DYEAR",
       [](GamsDDSteps& t) { WriteFile(t.run, "SET ALL_TS / ANNUAL /;\nSET MILESTONYR / 2005 /;\n"); },
       "G_DYEAR problem within RUN file model", InputFocus::BrowseRun,
       "in trying to find G_DYEAR within TIMES RUN file " + run + " the following problem arose:\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A missing file is read as empty text, so saving works whatever the state of the inputs, and
    // the restoring step below falls back on the standard text for it.
    const auto saved = [&](const fs::path& p) { return fs::exists(p) ? ReadFile(p) : std::string(); };
    // The texts are saved before the case runs, since spoiling may remove or overwrite them.
    const std::string ddText = saved(dd), runText = saved(run);
    c.spoil(*this);
    prompt.Press(ui::Answer::OK);
    EXPECT_EQ(import.Step1(), c.focus);
    // Exactly one message shows that the checks stop at the first problem and do not go on to the
    // next input.
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    // Only the beginning is compared, because for the DATAYEAR, ALL_TS, MILESTONYR and G_DYEAR
    // cases the text goes on with the particular problem found.
    EXPECT_TRUE(prompt.Messages()[0].text.starts_with("Exiting Import Step1 because " + c.messageStart))
        << prompt.Messages()[0].text;
    // The start count covers the whole loop, so a script started in any earlier case would also be
    // noticed here.
    EXPECT_EQ(starter.starts, 0);
    prompt.Clear();
    // Put back what the case spoilt.
    fs::create_directories(root.GamsSource());
    // One case removes the whole source folder and another a single script, so the folder is
    // created again if needed and the scripts are copied back in.
    core::CopyGamsSourceFiles(root.GamsSource().string());
    WriteFile(dd, ddText.empty() ? kDD : ddText);
    WriteFile(run, runText.empty() ? kRun : runText);
  }
}

TEST_F(GamsDDSteps, ARunOneThatLeavesOnlyItsMarkerFailsAndKeepsStepTwoOff) {
  // The script writes its end marker but none of its results, so the run is seen to end and is
  // then judged a failure.
  Script("IMPGAMSDD1.CMD", RecordingScript("RUN1", "echo ended > END_IMPDD1.TXT\n"));
  EXPECT_EQ(import.Step1(), InputFocus::None);
  // Nothing has been polled yet, so the import is still waiting even though the marker is already
  // there, and step 1 cannot be started a second time.
  EXPECT_TRUE(import.Waiting());
  EXPECT_FALSE(import.Step1Enabled());
  // The arguments reach the script unchanged through a folder and a file name with blanks, quotes and "$".
  EXPECT_EQ(ReadFile(WorkFile("RUN1.ARGS")), dd + "\n" + runs::GamsSourcePath(settings) + "\n" + import.DDFolder() + "\n");
  EXPECT_EQ(import.DDFolder(), fs::path(dd).parent_path().string() + "/");
  // The name stops at the first dot, while the progress text below uses the whole file name.
  EXPECT_EQ(import.IMPName(), "utopia");
  EXPECT_EQ(import.Progress(),
            "Initiating Import TIMES GAMS DD run 1 to carry out preliminary processing of utopia.2020.dd.");

  const std::string failed = "Import TIMES GAMS DD run 1 failed - check file " + WorkFile("RUNIMPDD1.LST") + ".";
  // The answer is for the failure message, which appears during Poll and not during Step1.
  prompt.Press(ui::Answer::OK);
  // True means that the wait has ended, not that the run succeeded. After a failure step 1 can be
  // tried again, but step 2 stays off.
  EXPECT_TRUE(import.Poll());
  EXPECT_EQ(import.Progress(), failed);
  EXPECT_EQ(prompt.Texts().back(),
            failed + "\r\n\r\nIf unable to resolve why Import TIMES GAMS DD run 1 failed, contact Veltrane!");
  EXPECT_FALSE(import.Waiting());
  EXPECT_TRUE(import.Step1Enabled());
  EXPECT_FALSE(import.Step2Enabled());
}

TEST_F(GamsDDSteps, OutputsWithoutAMarkerAreNotTakenAndCloseEndsTheWait) {
  // The script leaves a result but no end marker. The marker alone ends the wait, so a
  // half-finished run is not read.
  Script("IMPGAMSDD1.CMD", "echo 'MAXITEMLEN=10;' > MAXITEMLEN.TXT\n");
  import.Step1();
  EXPECT_FALSE(import.Poll());
  EXPECT_TRUE(import.Waiting());
  EXPECT_FALSE(import.Step1Enabled());
  EXPECT_FALSE(import.Step2Enabled());

  // A run that is slow to end: Close ends the wait, the script goes on and leaves its files.
  Script("IMPGAMSDD1.CMD", "sleep 1\necho ended > end_impdd1.txt\n");
  // From here the script runs beside the test, so Step1 returns while the script is still in its
  // one-second sleep.
  starter.background = true;
  import.Close();
  import.Step1();
  // The file was left by the first run, and the second script does not write it. Without its
  // removal, old results could be taken for those of the new run.
  EXPECT_FALSE(fs::exists(WorkFile("MAXITEMLEN.TXT")));  // removed before the run started
  import.Close();
  EXPECT_FALSE(import.Waiting());
  // The script is not stopped by Close, and waiting for its marker also keeps it from writing into
  // a folder that the test is about to remove.
  EXPECT_TRUE(testsupport::WaitForFile(WorkFile("end_impdd1.txt")));
  // The marker is there now, but the wait was ended by Close, so the late run is ignored.
  EXPECT_FALSE(import.Poll());
}

// The second script is reached through the relay file directly, without a step 1, so the test
// covers only the argument list and its quoting.
TEST_F(GamsDDSteps, TheRunTwoRelayHandsOverItsArgumentsUnchanged) {
  Script("IMPGAMSDD2.CMD", RecordingScript("RUN2", ""));
  const std::string ddFolder = newdb::DDFolderOf(dd);
  for (const bool sparse : {true, false}) {
    // The words are the DD path, the import name, whether the scenario is BASE, the sparse choice,
    // the digits, the source folder and the DD folder, in that order. The script receives them by
    // position.
    const std::vector<std::string> words =
        newdb::Run2Arguments(dd, "utopia", "BASE", sparse, 12, runs::GamsSourcePath(settings), ddFolder);
    ASSERT_TRUE(modRunModelUtils::CreateZorRunShellFile(prompt, settings, settings.WorkFolder,
                                                        newdb::RelayFileName(2), "IMPGAMSDD2.CMD", words, false, {}));
    // The relay runs to its end before Start returns, as background is off, so the argument file
    // can be read at once. It is overwritten in each round, so the second check cannot pass on the
    // first round's words.
    starter.Start(WorkFile(newdb::RelayFileName(2)), root.Work().string());
    EXPECT_EQ(ReadFile(WorkFile("RUN2.ARGS")), dd + "\nutopia\nYES\n" + (sparse ? "YES" : "NO") + "\n12\n" +
                                                   runs::GamsSourcePath(settings) + "\n" + ddFolder + "\n");
  }
  // The scenario is compared with its case: "BASE" gives YES, "Base" gives NO.
  EXPECT_EQ(newdb::Run2Arguments(dd, "utopia", "Base", true, 8, "", "")[2], "NO");
}

TEST_F(GamsDDSteps, ACancelledNewDatabaseLeavesStepOneNotDone) {
  // The script writes every result that step 1 reads and then the marker, so the run itself
  // succeeds and only the cancelled creation can keep step 2 off.
  Script("IMPGAMSDD1.CMD",
         "echo 'MAXITEMLEN=10;' > MAXITEMLEN.TXT\necho 'SET DATAYEAR / 2005,2010 /;' > DATAYEAR.TXT\n"
         "echo 'SET MILESTONYR / 2005,2010 /;' > MILESTONYR.TXT\nprintf 'MONEY\\tMEURO05\\n' > DDCHECK.TXT\n"
         "echo ended > END_IMPDD1.TXT\n");
  import.Step1();
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(import.Poll());
  // What the run found is kept even though the creation was cancelled.
  EXPECT_EQ(import.MaxItemLen(), 10);
  EXPECT_EQ(import.DataTimePeriods(), "2005,2010");
  EXPECT_EQ(prompt.Messages().back().title, "Problem Creating New Database");
  EXPECT_EQ(prompt.Texts().back(), "There was a problem Creating the New Database from DD information:\r\n\r\n"
                                   "User Cancelled New Database Creation.");
  EXPECT_FALSE(import.Step2Enabled());
}

TEST_F(GamsDDSteps, TheNewDatabaseIsToldNotToReplaceTheDDAndRunFiles) {
  Script("IMPGAMSDD1.CMD",
         "echo 'MAXITEMLEN=10;' > MAXITEMLEN.TXT\necho 'SET DATAYEAR / 2005,2010 /;' > DATAYEAR.TXT\n"
         "echo 'SET MILESTONYR / 2005,2010 /;' > MILESTONYR.TXT\nprintf 'MONEY\\tMEURO05\\n' > DDCHECK.TXT\n"
         "echo ended > END_IMPDD1.TXT\n");
  std::vector<folders::FileInUse> filesInUse;
  // This test needs its own import, because the fixture's creation function discards the request.
  // This one copies the list of files out of it and then cancels in the same way.
  newdb::ImportTIMESGAMSDD recording{prompt, settings, [] { return nullptr; }, nullptr, nullptr, starter,
                                     [&filesInUse](const newdb::NewDatabaseRequest& request) {
                                       filesInUse = request.filesInUse;
                                       return std::nullopt;
                                     }};
  recording.SetDDText(dd);
  recording.SetRunText(run);
  recording.Step1();
  prompt.Press(ui::Answer::OK);  // the cancelled creation
  EXPECT_TRUE(recording.Poll());
  // The DD file comes first and the RUN file second, each with the role by which it can be named
  // to the user.
  ASSERT_EQ(filesInUse.size(), 2u);
  EXPECT_EQ(filesInUse[0].path + " " + filesInUse[0].role, dd + " the DD file");
  EXPECT_EQ(filesInUse[1].path + " " + filesInUse[1].role, run + " the RUN file");
}

TEST_F(GamsDDSteps, AnUnexpectedFailureNamesItsProcedureWithADash) {
  // No IMP file was made: the import of it fails unexpectedly.
  prompt.Press(ui::Answer::OK);
  // The step is called directly, without a run before it, so the file it reads does not exist. The
  // failure has to end in a message and a false result, not in an exception that leaves the call.
  EXPECT_FALSE(import.CarryOutImportOfIMPFile());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const std::string& text = prompt.Messages()[0].text;
  EXPECT_EQ(text.rfind("Unexpected error in frmImportTIMESGAMSDD::CarryOutImportOfIMPFile - ", 0), 0u) << text;
  EXPECT_TRUE(text.ends_with("\nPlease contact Veltrane!")) << text;
}

TEST(GamsDDRefusals, NamesTooLongAndASecondCurrencyRefuseTheModel) {
  // Each name is the prefix and its number, filled with X up to the length, so it is unique and
  // exactly as long as stated. For example, ("I", 2, 19) gives I0 and I1, each followed by 17 X.
  const auto names = [](const char* prefix, int count, int length) {
    std::vector<newdb::NameLength> list;
    for (int i = 0; i < count; ++i) {
      std::string name = prefix + std::to_string(i);
      name.resize(static_cast<size_t>(length), 'X');
      list.push_back({name, length});
    }
    return list;
  };
  struct Case {
    const char* what;
    newdb::DDCheck check;
    int width;
    std::string expected;  // "" for no refusal
  };
  // The advice depends on the longest name: within 24 characters a wider template helps, beyond
  // that only shorter names do. In the region case the item name of 18 is too long for 16 as well,
  // but the region is what gets reported, since no wider template would cure it.
  const std::vector<Case> cases = {
      {"items over 16 into a 24-wide database", {names("I", 2, 19), {}, "M", {}, {}}, 24, ""},
      {"items over 16 into a 16-wide database",
       {{{"UC_GrowthOfNewCars", 18}, {"TB_ELC_REG1_REG2_01", 19}}, {}, "M", {}, {}},
       16,
       "The TIMES GAMS DD holds 2 item name(s) longer than 16 characters:\r\nUC_GrowthOfNewCars 18\r\n"
       "TB_ELC_REG1_REG2_01 19\r\n\r\nUse a template with item names of 24 characters."},
      {"an item over 24", {{{std::string(25, 'A'), 25}}, {}, "M", {}, {}}, 24,
       "The TIMES GAMS DD holds 1 item name(s) longer than 24 characters:\r\n" + std::string(25, 'A') +
           " 25\r\n\r\nShorten these names in the model and import it again."},
      {"an 11-character region", {names("I", 1, 18), {{"REGIONELEVN", 11}}, "M", {}, {}}, 16,
       "The TIMES GAMS DD holds 1 region name(s) longer than 10 characters:\r\nREGIONELEVN 11\r\n\r\n"
       "Shorten these names in the model and import it again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto refusal = newdb::NamesRefusal(c.check, c.width, "/w/DDCHECK.TXT");
    EXPECT_EQ(refusal ? refusal->text : "", c.expected);
    if (refusal) EXPECT_EQ(refusal->title, "Names too long for the database");
  }
  // Of the 23 names, 20 are listed, I0 to I19, and the other three are only counted, with the path
  // of the check file where they can be found.
  const auto many = newdb::NamesRefusal({names("I", 23, 30), {}, "M", {}, {}}, 24, "/w/DDCHECK.TXT");
  ASSERT_TRUE(many);
  EXPECT_NE(many->text.find("I19" + std::string(27, 'X') + " 30\r\n... and 3 more, listed in /w/DDCHECK.TXT\r\n\r\n"),
            std::string::npos)
      << many->text;

  // One money unit and no entries in another currency is the normal model, and it gives no
  // refusal.
  EXPECT_FALSE(newdb::CurrencyRefusal({{}, {}, "MEURO05", {}, {}}, "c"));
  // The model has a money unit, so the text names it and lists only the entries that differ from
  // it.
  const auto currency = newdb::CurrencyRefusal({{}, {}, "MEURO05", {"ACT_COST R1.2005.P1.MUSD"}, {}}, "c");
  ASSERT_TRUE(currency);
  EXPECT_EQ(currency->title, "More than one currency");
  EXPECT_EQ(currency->text, "The TIMES GAMS DD holds 1 parameter entries in a currency other than MEURO05, and a "
                            "database holds one money unit:\r\nACT_COST R1.2005.P1.MUSD\r\n");
  // A model naming two currencies has no money unit: each currency is told with its entries.
  const auto several = newdb::CurrencyRefusal(
      {{}, {}, "", {"ACT_COST R1.2005.P1.MEURO05", "ACT_COST R1.2005.P1.MUSD"}, {{"MEURO05", 1}, {"MUSD", 1}}}, "c");
  ASSERT_TRUE(several);
  EXPECT_EQ(several->text, "The TIMES GAMS DD holds 2 parameter entries in currencies, names no single money unit, "
                           "and a database holds one money unit:\r\nEntries per currency: MEURO05 1, MUSD 1\r\n"
                           "ACT_COST R1.2005.P1.MEURO05\r\nACT_COST R1.2005.P1.MUSD\r\n");
}

TEST(GamsDDRefusals, TheCheckFileAndTheListingAreReadBack) {
  testsupport::TempDir folder;
  // The first field of each line says where the rest belongs. The two fields after OTHERCUR are
  // joined with a blank into one entry.
  WriteFile(folder.Path() / "DDCHECK.TXT", "ITEM\tUC_GrowthOfNewCars\t18\nREGION\tREGIONELEVN\t11\nMONEY\tMEURO05\n"
                                           "OTHERCUR\tACT_COST\tR1.2005.P1.MUSD\n");
  const newdb::DDCheck check = newdb::ReadDDCheck((folder.Path() / "DDCHECK.TXT").string());
  EXPECT_EQ(newdb::LongestItemName(check), 18);
  ASSERT_EQ(check.regions.size(), 1u);
  EXPECT_EQ(check.regions[0].length, 11);
  EXPECT_EQ(check.money, "MEURO05");
  EXPECT_EQ(check.otherCurrency, std::vector<std::string>{"ACT_COST R1.2005.P1.MUSD"});
  // A missing check file is an error and is not read as a model without problems.
  EXPECT_THROW(newdb::ReadDDCheck((folder.Path() / "none").string()), std::runtime_error);

  // Only a line that begins with NOT HELD counts. The heading has the same words in its last
  // column, and the line for B before it holds only numbers, so neither is taken.
  WriteFile(folder.Path() / "RUNIMPDD2.LST", "SYMBOL\tREAD\tWRITTEN\tNOT HELD\nB\t5\t0\t5\nNOT HELD\tB\t5\twhy\n");
  const auto lines = newdb::NotHeldLines((folder.Path() / "RUNIMPDD2.LST").string());
  EXPECT_EQ(lines, std::vector<std::string>{"B 5 why"});
  EXPECT_EQ(newdb::NotHeldWarning(lines, "L")->title, "Not imported");
  // With nothing left out there is no warning at all, so the caller has no empty message to show.
  EXPECT_FALSE(newdb::NotHeldWarning({}, "L"));
}

}  // namespace
