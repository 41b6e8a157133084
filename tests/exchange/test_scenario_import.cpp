// The scenario import run: refusals, the SCENARIO section's questions, which sections are read or
// skipped, and how the run ends.

#include <gtest/gtest.h>

#include "exchange/scenario_file_format.h"
#include "exchange/scenario_header_reader.h"
#include "platform/launcher/scripted_launcher.h"
#include "regions/region_collections.h"
#include "scenario_import_test.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;

// Lines [from, to) of the lines.
Lines Part(const Lines& lines, size_t from, size_t to) { return Lines(lines.begin() + from, lines.begin() + to); }

Lines JoinedLines(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The REGIONS section of the new layout declaring the regions (internal) and closing with an empty line.
Lines NewRegions(const Lines& regions) {
  // The keyword line, a line for each region and the closing empty line: three regions give 5
  // lines, an empty list gives 2. A region line has four fields, the last one empty.
  Lines lines = {"REGIONS"};
  for (const std::string& region : regions) lines.push_back(region + "\tRegion " + region + "\tALL_REG,REG\t");
  lines.push_back("");
  return lines;
}

// A region's ITEMS, TS DATA and TID DATA sections, two empty lines each.
Lines RegionSections(const std::string& region) {
  // The sections hold no data lines. A run that skips one logs "Skipped over 2 records", which are
  // its two empty lines.
  return {"ITEMS\t" + region, "", "", "TS DATA\t" + region, "", "", "TID DATA\t" + region, "", ""};
}

// Both sections name all three regions in one comma-separated field, which the skip entry repeats
// unchanged. One selected region has them skipped, two have them read.
const Lines kTrade = {"TS TRADE\tREGION1,REGION2,REGION3", "", "", "TID TRADE\tREGION1,REGION2,REGION3", "", ""};

class ScenarioImport : public ScenarioImportTest {
 protected:
  // Three regions in the file, each with its sections, then both trade sections.
  Lines ThreeRegionFile() const {
    // region2 is in lower case in the REGIONS section and on its own keyword lines, while the
    // tests select REGION2, so the file also exercises the folding of region names. The new header
    // takes 7 lines, which puts REGIONS at record 8 and REGION3 at record 11.
    Lines lines = JoinedLines(Header(false, "REGION1,REGION2,REGION3"), NewRegions({"REGION1", "region2", "REGION3"}));
    for (const std::string region : {"REGION1", "region2", "REGION3"})
      lines = JoinedLines(lines, RegionSections(region));
    return JoinedLines(lines, kTrade);
  }
  // REGION3 is created, and a line of ten fields is one bad record.
  Lines FileWithABadRecord() const {
    // The bad line is record 10: its ten fields are one above the 9 that a REGIONS line may have.
    // The good records are Scenario:, Time Periods: and REGION3, so the run ends with 3 good and 1
    // bad.
    return JoinedLines(Header(false, "REGION3"),
                       {"REGIONS", "REGION3\tRegion 3\tALL_REG,REG\t", "REGION1\ta\tb\tc\td\te\tf\tg\th\ti", ""});
  }
};

// The record numbers in the entries follow from the headers. The old one has 10 lines, so REGIONS
// is record 11, Region: 12, Sets: 13, and the second Region: stands at 14, where Comment: is due.
// The new layout has no Comment: line behind the periods and refuses one at record 7.
TEST_F(ScenarioImport, FatalFilesAreRefusedWholeInBothLayouts) {
  const struct {
    const char* name;
    bool oldLayout;
    Lines lines;
    std::string entry;  // the log's fatal entry
  } cases[] = {
      {"empty", false, {}, "Fatal error: compulsory section 'SCENARIO' is missing!"},
      {"empty", true, {}, "Fatal error: compulsory section '*** SCENARIO ***' is missing!"},
      {"no keyword first", false, {"junk", "SCENARIO"}, "Fatal error: compulsory section 'SCENARIO' is missing!"},
      {"items after scenario", false, JoinedLines(Header(false), {"ITEMS\tREGION1", ""}),
       "Fatal error: compulsory section 'REGIONS' is missing!"},
      {"items after scenario", true, JoinedLines(Header(true), {"*** ITEMS ***\tREGION1", ""}),
       "Fatal error: compulsory section '*** REGIONS ***' is missing!"},
      {"end after scenario", false, Header(false), "Fatal error: compulsory section 'REGIONS' is missing!"},
      {"end after scenario", true, Header(true), "Fatal error: compulsory section '*** REGIONS ***' is missing!"},
      {"scenario keyword alone", false, {"SCENARIO"}, "Fatal error: compulsory section 'REGIONS' is missing!"},
      {"created by first", false, {"SCENARIO", "Created By:\tx", "Creation Date:\tx"},
       "Fatal error: record 2 expected to start with 'Creation Date:'!\nCreated By:\tx\nImport Scenario will be "
       "cancelled.\n"},
      {"comment after periods", false, JoinedLines(Part(Header(false), 0, 6), {"Comment:"}),
       "Fatal error: record 7 expected to be a section header (eg *** ITEMS ***)"},
      {"no scenario comment", true, JoinedLines(Part(Header(true), 0, 6), {"*** REGIONS ***"}),
       "Fatal error: record 7 expected to start with 'Comment:'!"},
      {"region group without comment", true,
       JoinedLines(Header(true), {"*** REGIONS ***", "Region:\tREGION1\tRegion 1", "Sets:\tALL_REG\tREG",
                           "Region:\tREGION2\tRegion 2"}),
       "Fatal error: record 14 expected to start with 'Comment:'!"},
  };
  // Taken once before the loop, so a change left behind by one case fails the later ones too.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.oldLayout ? " (old)" : " (new)"));
    prompt.Clear();
    // One answer for the fatal error's own message and one for the closing message. Clear drops
    // the messages of the case before, so index 1 below is this run's closing message.
    prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
    const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), Arguments(c.lines, c.oldLayout));
    EXPECT_FALSE(outcome.Committed);
    EXPECT_EQ(outcome.Reason, "fatal");
    EXPECT_TRUE(Logged(c.entry)) << ImportLog();
    ASSERT_EQ(prompt.Texts().size(), 2u);
    EXPECT_EQ(prompt.Texts()[1], "Fatal error: Import Scenario for input.imp cancelled.\r\nSee file " +
                                     logFolder.File("ImportScenario.log") + " for details.");
    EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Exclamation);
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  }
}

// One region in the file, so that a valid file counts 3 good records (Scenario:, Time Periods:, REGION1).
Lines OneRegionFile(const std::string& scenarioLine, const std::string& periods) {
  // The scenario line is record 5 and the periods line record 6; the empty line closes the
  // section.
  Lines lines = {"SCENARIO\tREGION1", "Creation Date:\tx", "Created By:\tx", "ZORVEL Version:\tx", scenarioLine,
                 periods, ""};
  return JoinedLines(lines, NewRegions({"REGION1"}));
}

// Each row differs from the database at one point. No to the description keeps the stored one and
// still imports, while No to differing codes or years ends the run as fatal, as Cancel does. A run
// that goes through counts 3 good records, and 4 when the codes differ or the years are shifted.
TEST_F(ScenarioImport, QuestionsOfTheScenarioSection) {
  const std::string same = "Scenario:\tNEWS\tNEWS\t";
  const std::string differs = "Scenario:\tNEWS\tNew{/t}words\tone{/n}two{/t}three";
  const std::vector<int> years(TheModel().Periods.PeriodYears.begin(), TheModel().Periods.PeriodYears.end());
  // With database years 2000, 2005, 2010 the variants would be 2000 to 2015, then 2000 and 2005,
  // then 2005, 2010, 2015. The first two change the number of years, the third keeps it and
  // changes the years themselves.
  std::vector<int> more = years, fewer = years, shifted = years;
  more.push_back(years.back() + 5);
  fewer.pop_back();
  for (int& year : shifted) year += 5;
  // The file gets the opposite of the database's flag, so the codes differ whatever the model
  // holds. The default button 1 expected in the "codes missing" rows goes with a database that has
  // the codes; OptionCodesDifferingEitherWay covers the reverse.
  const bool ie = TheModel().Flags.IEColumn;
  const struct {
    const char* name;
    std::string scenario, periods;
    std::vector<ui::Answer> replies;
    int defaultButton;  // of the first question
    std::string reason;
    long good;
    std::string description;  // stored afterwards
  } cases[] = {
      {"description, yes", differs, Periods(), {ui::Answer::Yes}, 1, "", 3, "New\twords"},
      {"description, no", differs, Periods(), {ui::Answer::No}, 1, "", 3, "NEWS"},
      {"description, cancel", differs, Periods(), {ui::Answer::Cancel}, 1, "fatal", 1, "NEWS"},
      {"codes missing, yes", same, Periods({}, !ie), {ui::Answer::Yes}, 1, "", 4, "NEWS"},
      {"codes missing, no", same, Periods({}, !ie), {ui::Answer::No}, 1, "fatal", 2, "NEWS"},  // the count still checked
      {"fewer years, yes", same, Periods(fewer), {ui::Answer::Yes}, 2, "", 3, "NEWS"},
      {"more years, yes", same, Periods(more), {ui::Answer::Yes}, 1, "", 3, "NEWS"},
      {"more years, no", same, Periods(more), {ui::Answer::No}, 1, "fatal", 1, "NEWS"},
      {"shifted years, yes", same, Periods(shifted), {ui::Answer::Yes}, 2, "", 4, "NEWS"},
      {"shifted years, no", same, Periods(shifted), {ui::Answer::No}, 2, "fatal", 2, "NEWS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A row answered with Yes can commit the new description, so the stored values are set back
    // before each run. Otherwise a later row would meet a description question it does not expect.
    Exec("UPDATE tblScenarios SET Description = 'NEWS', Comment = NULL WHERE ScenarioName = 'NEWS'");
    prompt.Clear();
    for (ui::Answer reply : c.replies) prompt.Press(reply);
    prompt.Press(ui::Answer::OK);  // the end message
    const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), 
        Arguments(OneRegionFile(c.scenario, c.periods), false, {"REGION1"}));
    EXPECT_EQ(outcome.Reason, c.reason);
    EXPECT_EQ(outcome.Good, c.good);
    ASSERT_GE(prompt.Messages().size(), 2u);
    EXPECT_EQ(prompt.Messages()[0].defaultButton, c.defaultButton) << prompt.Texts()[0];
    EXPECT_EQ(Db().Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'NEWS'").ToText(), c.description);
    // These rows end through the user's answer, so the log has to name the user's decision and not
    // an error in the file.
    if (!c.reason.empty()) {
      EXPECT_TRUE(Logged("User decided not to proceed with Import Scenario.\n\n"));
    }
  }
  // Record 6 is the Time Periods: line of OneRegionFile. The check stands behind the two rows with
  // shifted years, the last ones of the table.
  EXPECT_TRUE(Logged("Record 6 lists years (")) << ImportLog();

  // The replaced description brings the comment, unescaped.
  prompt.Clear();
  // {/t} becomes a TAB and {/n} a CR LF. The last row of the table left the description at NEWS,
  // so the question comes up again, and its Yes takes over both the description and the comment.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  ListUtils::ImportScenario(prompt, TheModel(), Arguments(OneRegionFile(differs, Periods()), false, {"REGION1"}));
  EXPECT_EQ(Db().Scalar("SELECT Comment FROM tblScenarios WHERE ScenarioName = 'NEWS'").ToText(),
            "one\r\ntwo\tthree");
}

// The model's flag is the database's side and is set opposite to the file's, so both turns raise
// the question. The default button depends on the direction: 2 when the file brings codes the
// database lacks, 1 when the file lacks them.
TEST_F(ScenarioImport, OptionCodesDifferingEitherWay) {
  const std::string same = "Scenario:\tNEWS\tNEWS\t";
  for (const bool fileHasCodes : {true, false}) {
    SCOPED_TRACE(fileHasCodes ? "codes in the file only" : "codes in the database only");
    TheModel().Flags.IEColumn = !fileHasCodes;
    prompt.Clear();
    prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
    const ListUtils::ImportScenarioOutcome outcome =
        ListUtils::ImportScenario(prompt, TheModel(), Arguments(OneRegionFile(same, Periods({}, fileHasCodes)), false, {"REGION1"}));
    EXPECT_EQ(outcome.Good, 4);
    EXPECT_EQ(prompt.Messages()[0].defaultButton, fileHasCodes ? 2 : 1);
    EXPECT_TRUE(prompt.Texts()[0].starts_with(fileHasCodes ? "The import file contains Interpolate/Extrapolate"
                                                           : "The import file does not contain Interpolate"))
        << prompt.Texts()[0];
  }
}

TEST_F(ScenarioImport, NoDescriptionQuestionWhenToldOrWhenNoneIsStored) {
  // This description differs from the stored NEWS and would raise the question. With
  // NoDescriptionQuestion set, the stored text stays, as after a No.
  const Lines file = OneRegionFile("Scenario:\tNEWS\tNew words\t", Periods());
  prompt.Press(ui::Answer::OK);
  ListUtils::ImportScenarioArguments arguments = Arguments(file, false, {"REGION1"});
  arguments.NoDescriptionQuestion = true;
  EXPECT_EQ(ListUtils::ImportScenario(prompt, TheModel(), arguments).Good, 3);
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'NEWS'").ToText(), "NEWS");

  // With NULL stored the differing description raises no question. The prompt is not cleared
  // between the runs, so the two texts counted below are one end message from each.
  Exec("UPDATE tblScenarios SET Description = NULL WHERE ScenarioName = 'NEWS'");
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(ListUtils::ImportScenario(prompt, TheModel(), Arguments(file, false, {"REGION1"})).Good, 3);
  EXPECT_EQ(prompt.Texts().size(), 2u) << prompt.Texts()[0];  // the two end messages only
}

TEST_F(ScenarioImport, TheBaseScenarioKeepsItsDescriptionByDefault) {
  // A differing description has default button 1 for NEWS but 2 for BASE. Among Yes, No and Cancel
  // the second is No, the answer that keeps the stored text.
  Lines file = OneRegionFile("Scenario:\tBASE\tOther words\t", Periods());
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  ListUtils::ImportScenarioArguments arguments = Arguments(file, false, {"REGION1"});
  arguments.Scenario = "BASE";
  ListUtils::ImportScenario(prompt, TheModel(), arguments);
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2) << prompt.Texts()[0];
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNoCancel);
}

// One file drives a skip, a read and another skip. Skipping still counts the lines passed over,
// and its entries name the section in the starred form of the old layout although this file is in
// the new one.
TEST_F(ScenarioImport, SectionsOfUnselectedRegionsAreSkipped) {
  prompt.Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), Arguments(ThreeRegionFile(), false,
                                                                                       {"REGION2"}));
  EXPECT_TRUE(outcome.Committed);
  for (const char* caption : {"Skipping Items info for region REGION1 ...", "Skipping TS data for region REGION1 ...",
                              "Importing Items info for region REGION2 ...", "Importing TID data for region REGION2 ...",
                              "Skipping TID data for region REGION3 ...", "Skipping TS Trade data ...",
                              "Skipping TID Trade data ..."})
    EXPECT_TRUE(display.Shown(caption)) << caption;
  EXPECT_TRUE(Logged("Skipped over 2 records in the *** ITEMS *** section for region REGION1.\n\n")) << ImportLog();
  EXPECT_TRUE(Logged("Skipped over 2 records in the *** TID TRADE *** section for region REGION1,REGION2,REGION3."));
  EXPECT_TRUE(Logged("Group of records (for Region REGION3) ending near record 11 skipped: not a selected region."));
  EXPECT_EQ(outcome.Good, 3);  // Scenario:, Time Periods:, REGION2
  // REGION3 is declared in the file but not selected, so it is not created. REGION1 is not
  // selected either and is listed because the database already had it.
  EXPECT_EQ(Regions(), (Lines{"-", "_GLOBAL", "REGION1", "REGION2"}));
  // With one selected region the closing caption names it; with two, or with none, it ends after
  // the file name.
  EXPECT_EQ(display.captions.back(), "Finished processing input.imp for region REGION2");
}

TEST_F(ScenarioImport, TwoSelectedRegionsReachTheTradeReaders) {
  prompt.Press(ui::Answer::OK);
  ListUtils::ImportScenario(prompt, TheModel(), Arguments(ThreeRegionFile(), false, {"REGION1", "REGION2"}));
  EXPECT_TRUE(display.Shown("Importing TS Trade data ..."));
  EXPECT_TRUE(display.Shown("Importing TID Trade data ..."));
  EXPECT_EQ(display.captions.back(), "Finished processing input.imp");
}

// SingleRegion sends the sections of REGION1, region2 and REGION3 all to REGION1, hence three
// identical captions. The trade sections are skipped all the same, since one region is selected.
TEST_F(ScenarioImport, SingleRegionMappingReadsEveryRegionSectionIntoTheFirstSelected) {
  prompt.Press(ui::Answer::OK);
  ListUtils::ImportScenarioArguments arguments = Arguments(ThreeRegionFile(), false, {"REGION1"});
  arguments.SingleRegion = true;
  ListUtils::ImportScenario(prompt, TheModel(), arguments);
  EXPECT_EQ(std::count(display.captions.begin(), display.captions.end(), "Importing Items info for region REGION1 ..."),
            3);
  EXPECT_TRUE(display.Shown("Skipping TS Trade data ..."));
}

// RegionsFromFirstLine replaces the selection passed in, REGION3, by the names on the file's first
// line. They come back in file order and without the blank behind the comma. The REGIONS section
// may be empty for this, as it is in both layouts here.
TEST_F(ScenarioImport, RegionsFromTheFirstLineInBothLayouts) {
  for (const bool oldLayout : {true, false}) {
    SCOPED_TRACE(oldLayout ? "old" : "new");
    Lines file = Header(oldLayout, "REGION2, REGION1");
    file = JoinedLines(file, oldLayout ? Lines{"*** REGIONS ***"} : NewRegions({}));
    prompt.Press(ui::Answer::OK);
    ListUtils::ImportScenarioArguments arguments = Arguments(file, oldLayout, {"REGION3"});
    arguments.RegionsFromFirstLine = true;
    EXPECT_EQ(ListUtils::ImportScenario(prompt, TheModel(), arguments).Regions, (Lines{"REGION2", "REGION1"}));
  }
}

// Sections are taken as they come: after TID DATA the file goes back to ITEMS, and the reader runs
// again for the same region.
TEST_F(ScenarioImport, AKeywordTwiceIsReadTwice) {
  prompt.Press(ui::Answer::OK);
  Lines file = JoinedLines(JoinedLines(Header(false), NewRegions({"REGION1"})), RegionSections("REGION1"));
  ListUtils::ImportScenario(prompt, TheModel(), Arguments(JoinedLines(file, RegionSections("REGION1")), false, {"REGION1"}));
  EXPECT_EQ(std::count(display.captions.begin(), display.captions.end(), "Importing Items info for region REGION1 ..."),
            2);
}

TEST_F(ScenarioImport, CombinedSectionsAreReadOverAsErrors) {
  // The combined section makes one bad record, which brings up the two questions of a run with
  // errors: Yes shows the log, No declines the import, and OK closes the end message.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::No).Press(ui::Answer::OK);
  // The header's 7 lines and the 3 of the REGIONS section put the combined keyword at record 11.
  // The two records skipped are "x" and the empty line.
  Lines file = JoinedLines(JoinedLines(Header(false), NewRegions({"REGION1"})), {"TS&TID DATA\tREGION1", "x", ""});
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), Arguments(file, false, {"REGION1"}));
  EXPECT_EQ(outcome.Bad, 1);
  EXPECT_TRUE(Logged("Record 11 has error: section 'TS&TID DATA' cannot be imported\nTS&TID DATA\tREGION1\n\n"));
  EXPECT_TRUE(Logged("Skipped over 2 records in the *** TS&TID DATA *** section for region REGION1."));
}

// Each reader gives the index of the keyword that ends its section, and N + 1 at the end of the file.
TEST_F(ScenarioImport, ReadersGiveTheIndexOfTheNextSection) {
  // Opens the lines as the input of a new run and calls one reader on it, as if the section's
  // keyword line had just been read. The region goes in empty, so the name that comes back was
  // taken from the next keyword line.
  const auto read = [&](const Lines& lines, auto reader) {
    exchange::ImportRun& r = NewRun();
    r.Sections = exchange::ScenarioFileSections(exchange::kNewLayout);
    std::string error;
    EXPECT_TRUE(r.OpenInput(WriteLines(lines), error));
    std::string region;
    bool fatal = false;
    const int index = reader(r, region, fatal);
    EXPECT_FALSE(fatal);
    return std::make_pair(index, region);
  };
  const auto scenario = [](exchange::ImportRun& r, std::string& region, bool& fatal) {
    return ListUtils::ProcessScenarioInfo(r, region, fatal, false);
  };
  const auto skip = [](exchange::ImportRun& r, std::string& region, bool& fatal) {
    return ListUtils::SkipScenarioSection(r, "Skipping", "*** ITEMS ***", region, fatal);
  };
  const Lines body = Part(Header(false), 1, 7);
  EXPECT_EQ(read(JoinedLines(body, {"REGIONS\tR1"}), scenario), std::make_pair(1, std::string("R1")));
  EXPECT_EQ(read(body, scenario).first, 9);
  // A keyword ends the skipped section even as the file's last line and even without a region
  // field. The region name comes back in upper case.
  EXPECT_EQ(read({"x", "TID DATA\tr2"}, skip), std::make_pair(5, std::string("R2")));
  EXPECT_EQ(read({"x", "TID DATA"}, skip).first, 5);
  EXPECT_EQ(read({"x", "TID TRADE"}, skip).first, 8);
  EXPECT_EQ(read({"x", ""}, skip).first, 9);
  prompt.Clear();
}

// An unset collection is not the same as an empty one: it ends the run with a reason of its own,
// while the empty one in the test below gives a normal, committed run.
TEST_F(ScenarioImport, WithoutARegionCollectionNothingIsImported) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  ListUtils::ImportScenarioArguments arguments = Arguments(ThreeRegionFile(), false);
  arguments.Regions.reset();
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), arguments);
  EXPECT_EQ(outcome.Reason, "no regions");
  EXPECT_EQ(prompt.Texts().back(), "Import Scenario for input.imp cancelled. No Selected Regions.");
  EXPECT_EQ(display.captions.back(), "Finished processing input.imp");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(ScenarioImport, AnEmptyRegionCollectionSelectsNothing) {
  prompt.Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), Arguments(ThreeRegionFile(), false, {}));
  EXPECT_TRUE(outcome.Committed);
  // Scenario: and Time Periods: are the two good records; the three REGIONS lines do not count, as
  // none of their regions is selected.
  EXPECT_EQ(outcome.Good, 2);
  EXPECT_TRUE(display.Shown("Skipping Items info for region REGION1 ..."));
  EXPECT_EQ(display.captions.back(), "Finished processing input.imp");
}

// The open fails before a line is read, hence record 0 in the entry. No answer is queued, because
// the error leaves as an exception and not as a message. Depth 0 shows that no transaction stays
// open behind it.
TEST_F(ScenarioImport, AnUnreadableFileIsLoggedAndReachesTheCaller) {
  ListUtils::ImportScenarioArguments arguments = Arguments({}, false);
  arguments.FilePath = logFolder.File("missing.imp");
  EXPECT_THROW(ListUtils::ImportScenario(prompt, TheModel(), arguments), std::exception);
  EXPECT_TRUE(Logged("Unexpected error in ListUtils::ImportScenario near record 0: ")) << ImportLog();
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

// The first Yes opens the log through the launcher, the second lets the import go on, and OK
// closes the end message. With a bad record that message lacks the "All" it has after a run
// without errors.
TEST_F(ScenarioImport, BadRecordsAreTheUsersDecision) {
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::Yes).Press(ui::Answer::OK);
  ListUtils::ImportScenarioOutcome outcome =
      ListUtils::ImportScenario(prompt, TheModel(), Arguments(FileWithABadRecord(), false, {"REGION1", "REGION3"}));
  EXPECT_TRUE(outcome.Committed);
  EXPECT_EQ(prompt.Texts()[0], "3 scenario records can be imported, but 1 records cannot be imported.\r\nDo you wish to "
                               "see the error log before deciding whether or not to proceed with the import?");
  EXPECT_EQ(prompt.Messages()[1].defaultButton, 2);
  EXPECT_EQ(prompt.Texts()[2], "3 scenario records were successfully imported.");
  ASSERT_EQ(launcher.Requests().size(), 1u);
  EXPECT_NE(launcher.Requests()[0].target.find("ImportScenario.log"), std::string::npos);
  EXPECT_TRUE(Logged("Record 10 has error: more than 9 fields"));
}

// REGION3 is a good record of this file, so declining has to undo it in two places: the database
// tables and the model's region collection in memory. REGION2 must still be there, so the
// collection may not simply be emptied.
TEST_F(ScenarioImport, NoToProceedLeavesNoCreatedRegion) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::No).Press(ui::Answer::No).Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome =
      ListUtils::ImportScenario(prompt, TheModel(), Arguments(FileWithABadRecord(), false, {"REGION1", "REGION3"}));
  EXPECT_EQ(outcome.Reason, "declined");
  EXPECT_EQ(prompt.Texts().back(), "Import Scenario for input.imp cancelled.");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(TheModel().gcolRegions.Contains("REGION3"));
  EXPECT_TRUE(TheModel().gcolRegions.Contains("REGION2"));
}

TEST_F(ScenarioImport, AValidFileIsCommittedAndStamped) {
  // Set to NULL first, so a date found after the run can only be this run's stamp.
  Exec("UPDATE tblScenarios SET ModifyDate = NULL WHERE ScenarioName = 'NEWS'");
  prompt.Press(ui::Answer::OK);
  std::string refreshed;
  ListUtils::ImportScenarioArguments arguments = Arguments(ThreeRegionFile(), false, {"REGION3"});
  arguments.RefreshScenarioLists = [&](const std::string& scenario) { refreshed = scenario; };
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), arguments);
  EXPECT_TRUE(outcome.Committed);
  EXPECT_EQ(prompt.Texts().back(), "All 3 scenario records were successfully imported.");
  EXPECT_FALSE(Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'NEWS'").IsNull());
  EXPECT_EQ(refreshed, kTarget);
  EXPECT_TRUE(TheModel().gcolRegions.Contains("REGION3"));
}

TEST_F(ScenarioImport, ACancelRollsBackWithinAHundredRecords) {
  // REGION1 is not selected, so the 400 lines go through the skipping reader. The file has 7 + 3 +
  // 1 + 400 = 411 records; the upper bound of 300 therefore fails if the cancel is noticed only at
  // the end. REGION3 is declared before the long section and gives the rollback something to undo.
  Lines file = JoinedLines(JoinedLines(Header(false), NewRegions({"REGION3"})), {"ITEMS\tREGION1"});
  for (int k = 0; k < 400; ++k) file.push_back("x");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  display.cancelAt = 250;
  prompt.Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), Arguments(file, false, {"REGION3"}));
  EXPECT_EQ(outcome.Reason, "cancelled");
  EXPECT_GE(outcome.Records, 250);
  EXPECT_LE(outcome.Records, 300);
  EXPECT_TRUE(Logged("Import Scenario cancelled by the user near record " + std::to_string(outcome.Records) + "."));
  EXPECT_EQ(prompt.Texts().back(), "Import Scenario for input.imp cancelled.");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(TheModel().gcolRegions.Contains("REGION3"));
}

TEST_F(ScenarioImport, AFailingStampRollsBackAndReachesTheCaller) {
  // The temporary trigger makes an update of ModifyDate fail, so the error comes from the stamp
  // and not from the file, which is the one the test of the valid file imports. The region already
  // created must then vanish from the tables and from the model.
  Exec("CREATE TEMP TRIGGER NoStamp BEFORE UPDATE OF ModifyDate ON tblScenarios BEGIN SELECT RAISE(ABORT, 'no "
       "stamp'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  EXPECT_THROW(ListUtils::ImportScenario(prompt, TheModel(), Arguments(ThreeRegionFile(), false, {"REGION3"})), std::exception);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(TheModel().gcolRegions.Contains("REGION3"));
}

}  // namespace
}  // namespace exchangetest
