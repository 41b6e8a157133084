#include <fstream>

#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::WorkbookBuilder;

class WorkbookImportLogs : public WorkbookImportTest {
 protected:
  // Gives the header for two selected regions, the NEWS target and the TIMES family; the workbook
  // path and the caption of the user option are what vary. The creation time is a literal, so
  // exact comparisons need an import that runs at that fixed time.
  std::string Header(const std::string& book, const std::string& option) {
    return "Log File created on 2026/01/02 at 03:04:05 using " + book +
           "\n\nRegions selected for import: 'REGION1','REGION2'\nTarget Scenario: NEWS\n\n"
           "Excel Files contain I/E Opt Column : NO\nStrong Checking of TS and TID Data Parameters: NO\n"
           "User option: " +
           option + "\n";
  }
  const std::string merge = DataImport::OptionCaptions().MergeOverwrite;
  const std::string end = "\nTime taken for Import Model Data from Excel = 0.00 secs\n";
};

TEST_F(WorkbookImportLogs, NewFormatSheetsReadAndSkipped) {
  // Three sheets are skipped: TSskip and Trade9 because none of their regions is selected, and
  // TIDbad because REGION2 in column A, row 3, is not in its B1. Notes has no known header, so it
  // is neither logged nor counted among the skipped ones. Both is read although its region is
  // typed in lower case, and the log repeats the text as typed.
  const std::string book = Book(WorkbookBuilder()
                                    .Sheet("Items", {{"ITEMS", "REGION1,REGION2"}})
                                    .Sheet("TSskip", {{"TS DATA", "REGION9"}})
                                    .Sheet("TIDbad", {{"TID DATA", "REGION1"}, {"REGION1"}, {"REGION2"}})
                                    .Sheet("TS", {{"TS DATA", "REGION1,REGION2"}})
                                    .Sheet("Both", {{"TS&TID DATA", "region1"}})
                                    .Sheet("Trade", {{"TS TRADE", "REGION1,REGION2"}})
                                    .Sheet("Trade9", {{"TID TRADE", "REGION8,REGION9"}})
                                    .Sheet("Notes", {{"anything"}}));
  effects["TSDataNew"].bad = 1;

  const auto result = Import(book);

  EXPECT_EQ(result.Outcome, "committed");
  EXPECT_EQ(result.Format, 3);
  EXPECT_EQ(result.SkippedSheets, 3);
  EXPECT_EQ(ImportLog(),
            Header(book, merge) +
                "\nITEMS  REGION1,REGION2    (Items)\n\n"
                "\n**** Skipped processing of sheet: TS DATA  REGION9    (TSskip)\n"
                "     (None of the regions listed in cell B1 (REGION9) is among the regions selected for import.)\n\n"
                "\n**** Skipped processing of sheet: TID DATA  REGION1    (TIDbad)\n"
                "     (In column A, 1 regions/regionlists are not among the regions REGION1 listed in cell B1.\n"
                "     The rows in which these invalid regions/regionlists occur are: 3.)\n\n"
                "\nTS DATA  REGION1  REGION2    (TS)\n\n"
                "Record 1 has error: fake\nfake record\n\n"
                "\nTS&TID DATA  region1    (Both)\n\n"
                "\nTS TRADE  REGION1  REGION2    (Trade)\n\n"
                "\n**** Skipped processing of sheet: TID TRADE  REGION8  REGION9    (Trade9)\n"
                "     (None of the regions REGION8,REGION9 is among the regions selected for import.)\n\n" +
                end);
}

TEST_F(WorkbookImportLogs, OldFormatSheetsTakeTheirRegionFromB1OrTheFirstSelectedRegion) {
  const std::string book = Book(WorkbookBuilder()
                                    .Sheet("Regions", {{"*** REGIONS ***", "REGION1", "REGION2"}})
                                    .Sheet("Items", {{"*** ITEMS ***", "region1 "}})
                                    .Sheet("TS9", {{"*** TS DATA ***", "REGION9"}})
                                    .Sheet("Trade", {{"*** TS TRADE ***", "REGION1", "REGION2"}}));
  std::vector<std::string> regions;
  auto readers = FakeReaders();
  readers.ProcessExcelItemData = readers.ProcessExcelTSData = [&](auto&, DataImport::SheetVisit& visit) {
    regions.push_back(visit.SheetRegion);
  };

  const auto skipped = DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers);
  // Kept now because the second import starts the log afresh.
  const std::string skippedLog = ImportLog();
  // With this option a sheet whose B1 names a region that is not selected is read instead of
  // skipped.
  options.OldFormatImportFile = true;
  const auto read = DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers);

  EXPECT_EQ(skipped.Format, 2);
  // The first run adds one entry, for Items, whose "region1 " is matched despite its case and
  // trailing blank. The second adds two: Items again, and TS9, which gets the first selected
  // region in place of REGION9.
  EXPECT_EQ(regions, (std::vector<std::string>{"REGION1", "REGION1", "REGION1"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"RegionData Regions", "TSTrade Trade", "RegionData Regions",
                                             "TSTrade Trade"}));
  EXPECT_EQ(skippedLog,
            Header(book, merge) +
                "\n*** REGIONS ***  REGION1  REGION2    (Regions)\n\n"
                "\n*** ITEMS ***  region1     (Items)\n\n"
                "\n**** Skipped processing of sheet: *** TS DATA ***  REGION9    (TS9)\n"
                "     (Region 'REGION9' is not one of the regions selected for import.)\n\n"
                "\n*** TS TRADE ***  REGION1  REGION2    (Trade)\n\n" +
                end);
  EXPECT_EQ(read.SkippedSheets, 0);
  EXPECT_NE(ImportLog().find("\n*** TS DATA ***  REGION9    (TS9)\n"), std::string::npos);
}

TEST_F(WorkbookImportLogs, SecondNewFormatPassesAndOptionOneNote) {
  const std::string book = Book(WorkbookBuilder()
                                    .Sheet("Comm", {{"Commodities", "REGION1"}})
                                    .Sheet("CD", {{"CommData", "REGION1,REGION2"}})
                                    .Sheet("CD9", {{"CommData", "REGION9"}}));
  options.CreateCompulsoryParams = true;
  // Under this option the problem found on CD9 is enough to roll the import back, yet pass 2 still
  // goes over the sheets and is logged.
  options.ErrorOption = DataImport::kImportErrorFreeFiles;

  const auto result = Import(book);

  EXPECT_EQ(result.Outcome, "rolled back");
  // CD9 appears in the log once for each pass but counts as one skipped sheet.
  EXPECT_EQ(result.SkippedSheets, 1);
  EXPECT_EQ(ImportLog(),
            Header(book, merge) +
                "\nCommodities  REGION1    (Comm)\n\n"
                "\nCommData  REGION1  REGION2    (CD) - Pass 1\n\n"
                "\n**** Skipped processing of sheet: CommData  REGION9    (CD9) - Pass 1 checking found following "
                "problems:\n"
                "     (None of the regions listed in cell B1 (REGION9) is among the regions selected for import.)\n\n"
                "\nCommData  REGION1  REGION2    (CD) - Pass 2\n\n"
                "\n**** Skipped Pass 2 processing of sheet: CommData  REGION9    (CD9)\n"
                "     (Pass 1 checking found problems.)\n\n" +
                end);

  options.CreateCompulsoryParams = false;
  // This deletion works on CommData and ProcData sheets. The workbook below has neither, so the
  // log must say, right after the header, that nothing was deleted.
  options.MergeDeleteOption = DataImport::kDeleteDataForItemsOnSheets;
  const std::string newFormat = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  Import(newFormat);
  const std::string note = "Note: " + DataImport::OptionCaptions().DeleteDataForItemsOnSheets +
                           " applies only to CommData and ProcData sheets; nothing was deleted.\n";
  EXPECT_EQ(ImportLog(), Header(newFormat, DataImport::OptionCaptions().DeleteDataForItemsOnSheets) + note +
                             "\nTS DATA  REGION1    (TS)\n\n" + end);
}

TEST_F(WorkbookImportLogs, RefusedAndUnreadableWorkbooks) {
  const std::string refused = Book(WorkbookBuilder().Sheet("Home", {{"ZORv6-Home"}}).Sheet("Other", {{"x"}}));
  // Both answers are queued ahead of the two imports of this test, the refused one and the
  // unreadable one.
  prompt.Press(ui::Answer::No).Press(ui::Answer::No);

  const auto result = Import(refused);
  // The reason carries the text alone; the log puts four asterisks before it.
  EXPECT_EQ(result.Reason,
            "This workbook does not contain any sheets that ZORVEL recognizes, and so there is nothing to do!");
  EXPECT_EQ(ImportLog(), Header(refused, merge) +
                             "\n**** This workbook does not contain any sheets that ZORVEL recognizes, and so "
                             "there is nothing to do!\n" +
                             end);

  const std::string random = logFolder.File("random.xlsx");
  // The file begins with the signature of a zip archive, as an .xlsx file does, but no archive
  // follows. The blank after \x04 is needed: without it the c of "cut" would be read as another
  // hex digit. The temporary stream closes at the end of the statement, so the file is complete
  // before the import opens it.
  std::ofstream(random, std::ios::binary) << "PK\x03\x04 cut short";
  const auto unreadable = Import(random);
  EXPECT_EQ(unreadable.Outcome, "fatal");
  const std::string log = ImportLog();
  // The reader's own explanation follows the path and is not fixed here, so the start and the end
  // of the log are checked separately.
  EXPECT_TRUE(log.starts_with(Header(random, merge) + "**** Unable to read workbook " + random + ": ")) << log;
  EXPECT_TRUE(log.ends_with(end)) << log;
}

TEST_F(WorkbookImportLogs, DeletionAndRESIDLines) {
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  // The deletion is logged before the first sheet, with one line for each table, including those
  // where 0 records were deleted. The line about RESID comes after the last sheet.
  options.MergeDeleteOption = DataImport::kDeleteAllScenarioDataBeforeImport;
  options.DeleteAllTargetScenarioDataForSingleWorkbook = true;
  options.IgnoreTechnologyWhereFPRESID0 = true;

  Import(book);

  const std::string list = "'REGION1','REGION2'";
  EXPECT_EQ(ImportLog(),
            Header(book, DataImport::OptionCaptions().DeleteAllScenarioDataBeforeImport) +
                "\n** Deleting All Information in Target Scenario NEWS and Region(s) " + list + ".\n\n" +
                "Deleted 2 records from tblSETS for Scenario 'NEWS' and Region(s) " + list + ".\n" +
                "Deleted 0 records from tblTDATA for Scenario 'NEWS' and Region(s) " + list + ".\n" +
                "Deleted 0 records from tblTIDDATA for Scenario 'NEWS' and Region(s) " + list + ".\n" +
                "Deleted 2 records from tblITEMS that are no longer needed for Data (or Results).\n" +
                "\nTS DATA  REGION1    (TS)\n\n" + "None of the Technologies in the XLS has first period RESID=0.\n" +
                end);
}

TEST_F(WorkbookImportLogs, TheOtherFamilyLogsItsOptionsSkipsRegionSheetsAndChecksAF) {
  home.settings.Family.ModelFamilyName = core::kMarkalFamilyName;
  // The options hold their own copy of the family, so changing the settings alone would not reach
  // the import.
  options.Family = home.settings.Family;
  const std::string book = Book(WorkbookBuilder()
                                    .Sheet("Regions", {{"REGIONS", "REGION1,REGION2"}})
                                    .Sheet("TS", {{"TS DATA", "REGION1"}}));
  options.CreateCompulsoryParams = true;
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  bool checked = false;
  auto readers = FakeReaders();
  readers.CheckDataForChangedSetMemberships = [&](DataImport::WorkbookRun&) { return checked = true; };

  DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers);

  const DataImport::OptionCaptions captions;
  EXPECT_TRUE(checked);
  // Written out instead of taken from Header because this family has no line about the I/E Opt
  // column and lists four more options with YES or NO.
  EXPECT_EQ(ImportLog(),
            "Log File created on 2026/01/02 at 03:04:05 using " + book +
                "\n\nRegions selected for import: 'REGION1','REGION2'\nTarget Scenario: NEWS\n\n" +
                captions.StrongChecking + ": NO\nUser option: " + merge + "\n" + captions.UseLifeToSetResid +
                ": NO\n" + captions.SetIBONDUPwhereRESID + ": NO\n" + captions.IgnoreTechnologyWhereFPRESID0 +
                ": NO\n" + captions.CreateCompulsoryParams + ": YES\n\n" +
                "\n**** Skipped processing of sheet: REGION1  REGION2  REGION1,REGION2    (Regions)\n"
                "     (*** REGIONS *** sheet is only allowed for TIMES, not for MARKAL)\n\n"
                "\nTS DATA  REGION1    (TS)\n\n"
                "\n*** Checking tblTData for scenario NEWS and region(s) 'REGION1','REGION2' to see if there are "
                "any technologies with both AF and AF(Z)(Y) specified.\n\n"
                "    Finished Checking tblTData for technologies with both AF and AF(Z)(Y) specified in 0.00 "
                "seconds.\n" +
                end);
}

TEST_F(WorkbookImportLogs, CleanUpsRunAfterAFatalDataSheetButNotAfterAFatalItemSheet) {
  const std::string book =
      Book(WorkbookBuilder().Sheet("Items", {{"ITEMS", "REGION1"}}).Sheet("TS", {{"TS DATA", "REGION1"}}));
  options.IgnoreTechnologyWhereFPRESID0 = true;
  // The same flag serves both checks below. A fatal Items sheet stops the import before TS is
  // reached and before the clean-up, so both texts are missing. A fatal TS sheet has its heading
  // in the log already, and the clean-up still runs.
  for (const auto& [reader, cleaned] : {std::pair{"ItemDataRegionLists", false}, std::pair{"TSDataNew", true}}) {
    SCOPED_TRACE(reader);
    // Removes the failure planted in the previous round; otherwise Items would still be fatal when
    // TSDataNew is tried.
    effects.clear();
    effects[reader].fatal = true;
    prompt.Press(ui::Answer::No);
    EXPECT_EQ(Import(book).Outcome, "fatal");
    EXPECT_EQ(ImportLog().find("None of the Technologies in the XLS has first period RESID=0.") != std::string::npos,
              cleaned);
    EXPECT_EQ(ImportLog().find("(TS)") != std::string::npos, cleaned);
  }
}

}  // namespace
}  // namespace exchangetest
