// The scenario export: the lines it writes in both layouts, the file left alone by a cancel, and
// the round trip through the scenario import.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <iostream>

#include "core/number_text.h"
#include "exchange/export_workbook_file.h"
#include "exchange/scenario_export.h"
#include "exchange/scenario_file_format.h"
#include "platform/workbook/workbook.h"
#include "scenario_import_test.h"
#include "support/command_output.h"
#include "support/environment.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;

// The scenario's rows of a table without its scenario name, in key order; line breaks as LF.
Lines ScenarioRows(dao::Database& db, const std::string& table, const std::string& scenario) {
  Lines rows;
  // table is put into the SQL as it stands, so callers can pass a parenthesised SELECT as well as
  // a name, provided its columns include ScenarioName. The scenario is bound as a parameter.
  auto reader = db.OpenReader("SELECT * FROM " + table + " WHERE ScenarioName = ?", {dao::Value(scenario)});
  while (reader.Next()) {
    std::string row;
    for (int i = 0; i < reader.FieldCount(); ++i) {
      // The copies being compared differ in ScenarioName on purpose. ID is left out too, so rows
      // count as equal whatever number they carry.
      if (reader.FieldName(i) == "ScenarioName" || reader.FieldName(i) == "ID") continue;
      const dao::Value value = reader.Get(i);
      // The export trims comments (and the reader every field): outer blanks are not compared.
      const std::string text = value.IsNull() ? "null" : value.ToText();
      // Gives text such as Region=REGION1;Item=PP1;Comment=null; for a row. A NULL thus differs
      // from an empty text, which is why the round trips set LibraryOperator to '' in the source
      // before they compare.
      row += reader.FieldName(i) + "=" +
             exchange::LineBreaksAsLF(reader.FieldName(i) == "Comment" ? modUtilities::TrimBlanks(text) : text) + ";";
    }
    rows.push_back(row);
  }
  // Sorting makes the result independent of the order in which the rows were read; repeated rows
  // stay, so a doubled record is noticed as well.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Plants values in BASE that are hard to carry through a text file (tabs, LF, CR and CR LF,
// quotes, outer blanks, an empty period, an 18-digit number) and offers helpers to export the
// scenario and read rows back. The line tests expect these very values in their encoded form, so a
// change in SetUp has to be followed there and in the golden files.
class ScenarioExport : public ScenarioImportTest {
 protected:
  void SetUp() override {
    ScenarioImportTest::SetUp();
    // A tab would start a new field and a line break a new line, so the new layout writes {/t} and
    // {/n}; the outer blanks of the comment are expected to go.
    Exec("UPDATE tblScenarios SET Description = ?, Comment = ? WHERE ScenarioName = 'BASE'",
         {dao::Value("Base\tcase"), dao::Value("  first\r\nsecond\tpart  ")});
    // An item without a description comes back with the description of a missing one.
    Exec("UPDATE tblITEMS SET Description = Item WHERE Description IS NULL OR Description = ''");
    Exec("UPDATE tblITEMS SET Description = ? WHERE Item = 'PP1'", {dao::Value("Power\nplant")});
    // LF alone here and CR alone in the second comment: both have to come out as {/n}, like the CR
    // LF of the scenario's comment.
    Exec("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES "
         "('BASE', 'REGION1', 'PP1', ?), ('BASE', 'REGION1', 'ELC', ?)",
         {dao::Value("line one\nline \"two\""), dao::Value("a\rb\tc")});
    Exec("INSERT OR IGNORE INTO tblUNITS (UnitID) VALUES ('GW'), ('PJ')");
    Exec("INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) VALUES "
         "('REGION1', 'PP1', 'TCAP', 'GW'), ('REGION1', 'ELC', 'COMM', 'PJ')");
    // The period columns are named by the model, so the INSERT takes the first two names from it;
    // they match StartPeriod 1 and FinalPeriod 2 in Settings.
    const std::string years = TheModel().Periods.PeriodColumnNames[0] + ", " +
                              TheModel().Periods.PeriodColumnNames[1];
    // The first row has neither operator nor I/E code and an empty second period, expected as null
    // in the file. The 18 digits of the second row exceed the 15 that are written:
    // 123456789012345678 becomes 1.23456789012346E+17.
    Exec("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "LibraryOperator, IEOptCode, HasComment, " + years + ") VALUES "
         "('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', NULL, NULL, 1, 0.1, NULL), "
         "('REGION2', '-', 'PP2', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', 'L', 2, 0, 123456789012345678, 3)");
    Exec("INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
         "Parameter, Comment) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', ?)",
         {dao::Value(" 10 \"years\"\r\nat\tmost ")});
    Exec("UPDATE tblPARAMDATA SET GroupFlags = 1 WHERE Parameter = 'LIFE'");
    Exec("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "HasComment, Value) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'LIFE', 0, 30)");
  }

  // Gives an export of BASE to a text file with the first two periods. Tests change single members
  // of the returned copy, such as FinalPeriod when all periods have to come back, or Mode and
  // Workbook for a workbook.
  exchange::ExportScenarioSettings Settings(int format, const std::string& path) {
    exchange::ExportScenarioSettings settings;
    settings.Format = format;
    settings.ScenarioName = "BASE";
    settings.FilePath = path;
    settings.Regions = {"REGION1", "REGION2"};
    settings.StartPeriod = 1;
    settings.FinalPeriod = 2;
    settings.Clock = 1767225600;  // 2026-01-01 00:00 UTC
    settings.DatabaseFileName = "model.db";
    settings.ProgramVersion = "6.0.0";
    settings.Progress = &display;
    return settings;
  }

  // Exports and gives the file's lines.
  Lines Export(const exchange::ExportScenarioSettings& settings) {
    prompt.Press(ui::Answer::OK);
    EXPECT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
    Lines lines;
    std::string text = FileBytes(settings.FilePath);
    // Takes the text up to each LF and drops the LF. What follows the last LF is not returned:
    // "a\n\n" gives "a" and "", so a file closing with an empty line has "" as its last element. A
    // CR would stay in the line and break the exact comparisons.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

  Lines Keyed(const std::string& table, const std::string& scenario) { return ScenarioRows(Db(), table, scenario); }
};

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ScenarioExport, LinesOfBothLayouts) {
  // The I/E column depends on a flag of the model. Where it is on, the period heading has a 0
  // ahead of the years, and the data lines have one more field there: 2 for PP2, empty for PP1.
  const std::string ie = TheModel().Flags.IEColumn ? "\t0" : "";
  const std::string y1 = std::to_string(TheModel().Periods.PeriodYears[0]);
  const std::string y2 = std::to_string(TheModel().Periods.PeriodYears[1]);
  const Lines newLines = Export(Settings(exchange::kNewLayout, logFolder.File("new.imp")));
  const Lines oldLines = Export(Settings(exchange::kOldLayout, logFolder.File("old.imp")));
  // The old layout puts a blank for the tab or line break of a description, as in Power plant, but
  // writes comments over several lines with their tabs kept, so the second line of a comment is
  // looked for as a line of its own.
  const struct {
    const Lines& lines;
    std::string line;
  } cases[] = {
      {newLines, "SCENARIO\tREGION1,REGION2"},
      {newLines, "Creation Date:\t2026/01/01\t00:00:00"},
      {newLines, "Scenario:\tBASE\tBase{/t}case\tfirst{/n}second{/t}part"},
      {newLines, "Time Periods:" + ie + "\t" + y1 + "\t" + y2},
      {newLines, "\tT\tPP1\tPower{/n}plant\t,GW\tPRC,ELE\tline one{/n}line \"two\""},
      {newLines, "\tE\tELC\tELC\tPJ\tCOM,NRG,ELC\ta{/n}b{/t}c"},
      {newLines, "\tNCAP_TLIFE\tPP2\t-\t-\t-\t-\t-" + std::string(ie.empty() ? "" : "\t2") +
                     "\t1.23456789012346E+17\t3\t"},
      {newLines, "\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-" + std::string(ie.empty() ? "" : "\t") +
                     "\t0.1\tnull\t10 \"years\"{/n}at{/t}most"},
      {oldLines, "*** SCENARIO ***\tREGION1\tREGION2"},
      {oldLines, "Scenario:\tBASE\tBase case"},
      {oldLines, "Item:\tT\tPP1\tPower plant"},
      {oldLines, "Units:\tTCAP=\tGW"},
      {oldLines, "Units:\tCOMM=\tPJ"},
      {oldLines, "line \"two\""},
      {oldLines, "at\tmost"},
  };
  for (const auto& c : cases) EXPECT_TRUE(Has(c.lines, c.line)) << c.line;
  EXPECT_EQ(newLines.back(), "") << "each section ends with an empty line";
  // The caption gives the file name with its extension in capitals, while the message gives the
  // path as it was passed. Both name the old layout's file because it was exported last.
  EXPECT_EQ(display.captions.back(), "Finished exporting scenario BASE as old.IMP");
  EXPECT_EQ(prompt.Texts().back(),
            "Scenario information for scenario BASE exported to disk as text file " + logFolder.File("old.imp") + ".");
}

// A cancel at the second region, or an error while the trade sections are written, leaves the
// earlier file byte for byte, no temporary file and no success message; the error reaches the caller.
TEST_F(ScenarioExport, AnUnfinishedExportLeavesTheEarlierFile) {
  struct Interrupting : CaptionsDisplay {
    bool fail = false;
    void Show(const std::string& caption, double fraction) override {
      // The caption is recorded first, since CancelRequested looks it up with Shown.
      CaptionsDisplay::Show(caption, fraction);
      if (fail && caption == "Exporting Trade TIDData") throw std::runtime_error("planted");
    }
    // True from the moment the second region's items are announced, when the first region has
    // already been dealt with, so there is unfinished output to throw away.
    bool CancelRequested() override { return !fail && Shown("Exporting REGION2 Items"); }
  };
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "error" : "cancel");
    const std::string path = logFolder.File("kept.imp");
    testsupport::WriteFile(path, "earlier\r\n");
    Interrupting interrupting;
    interrupting.fail = fail;
    exchange::ExportScenarioSettings settings = Settings(exchange::kNewLayout, path);
    settings.Progress = &interrupting;
    if (fail)
      EXPECT_THROW(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings), std::runtime_error);
    else
      EXPECT_FALSE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
    EXPECT_EQ(FileBytes(path), "earlier\r\n");
    // Counts the folder's entries: kept.imp alone gives 1, and a temporary file left behind would
    // give 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(logFolder.Path()), {}), 1);
    EXPECT_TRUE(prompt.Texts().empty());
  }
}

// Golden files of the fixture with _GLOBAL, a region without a tblRegions row, items that are never
// written, trade rows and one year; ZORVEL_UPDATE_GOLDEN=1 rewrites them after a deliberate change.
TEST_F(ScenarioExport, GoldenFiles) {
  Exec("INSERT OR IGNORE INTO tblItems (Component, Region, Item, Description) VALUES ('S', '_GLOBAL', 'GSET', 'Global set'), "
       "('T', '_GLOBAL', 'GPRC', 'Not global'), ('D', 'REGION1', 'DFIVE', 'Sets 1 and 4'), "
       "('E', 'REGION1', '_', 'Never'), ('E', 'REGION1', 'TOTAL_COM', 'Never'), "
       "('T', 'REGION1', 'TOTAL_PRC', 'Never'), ('T', 'REGION1', 'CAPONLY', 'Capacity unit only'), ('X', 'REGION1', 'XITEM', 'X item'), "
       "('@', 'REGION1', 'ATITEM', 'At item'), ('5', 'REGION1', 'UITEM', 'Five item')");
  // GroupFlags 5 is 1 + 4, the sets 1 and 4 of DFIVE's description; a D item with exactly these
  // flags is not written. The _GLOBAL region gets one S item and one T item, so the files show how
  // each is treated there.
  Exec("INSERT OR REPLACE INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', '_GLOBAL', 'GSET', 0), "
       "('BASE', '_GLOBAL', 'GPRC', 1), ('BASE', 'REGION1', 'DFIVE', 5), ('BASE', 'REGION1', '_', 1), "
       "('BASE', 'REGION1', 'TOTAL_COM', 1), ('BASE', 'REGION1', 'TOTAL_PRC', 1), ('BASE', 'REGION1', 'CAPONLY', 1), "
       "('BASE', 'REGION1', 'XITEM', 0), ('BASE', 'REGION1', 'ATITEM', 0), ('BASE', 'REGION1', 'UITEM', 0)");
  Exec("INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'CAPONLY', 'TCAP', 'GW')");
  // The two trade rows differ in their partner: REGION2 is not among the exported regions and
  // _GLOBAL is. The values 5 and 6 tell them apart in the files.
  Exec("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
       "LibraryOperator, HasComment, " + TheModel().Periods.PeriodColumnNames[0] + ") VALUES "
       "('REGION1', 'REGION2', 'ELC', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', 'N', 0, 5), "
       "('REGION1', '_GLOBAL', 'ELC', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', 'N', 0, 6)");
  for (const auto& [name, format, library] : {std::tuple{"export-new.imp", exchange::kNewLayout, false},
                                              std::tuple{"export-new-library.imp", exchange::kNewLayout, true},
                                              std::tuple{"export-old.imp", exchange::kOldLayout, false},
                                              std::tuple{"export-old-library.imp", exchange::kOldLayout, true}}) {
    exchange::ExportScenarioSettings settings = Settings(format, logFolder.File(name));
    settings.Regions = {"REGION1", "NOROW", "_GLOBAL"};  // REGION2: a trade partner not selected
    settings.FinalPeriod = 1;
    settings.LibraryOperatorInfo = library;
    Lines lines = Export(settings);
    // Element 1 is the creation date, which depends on the time zone; it is cut to its label both
    // for the comparison and for a rewrite.
    lines[1] = "Creation Date:";  // the local time of the clock
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    const std::string golden = testsupport::SourceFolder() + "/tests/exchange/golden/" + name;
    // Being set is enough, whatever the value. The comparison after it then reads what was just
    // written, so the differences have to be judged from the changed files themselves.
    if (std::getenv("ZORVEL_UPDATE_GOLDEN")) testsupport::WriteFile(golden, bytes);
    EXPECT_EQ(bytes, testsupport::ReadFile(golden)) << name;
  }
}

// A row as "sheet|cell|cell", numbers marked "#" and written with 15 significant digits (a
// workbook keeps 16: the last bit of a 17-digit number does not come back).
std::string RowLine(const std::string& sheet, const std::vector<dao::Value>& cells) {
  std::string row = sheet;
  for (const dao::Value& cell : cells) {
    const bool number = cell.Type() == dao::ValueType::Double || cell.Type() == dao::ValueType::Integer;
    // NULL and empty text both give nothing between the bars, as a worksheet keeps no difference.
    // For sheet S the cells "T", 0.1 and NULL give S|T|#0.1| and the text "0.1" would lack the #.
    // A row without cells is the sheet name alone, which AsStored and the check for a closing row
    // rely on.
    row += "|" + (number ? "#" + core::GeneralNumberText(cell.ToDouble()) : cell.IsNullOrEmpty() ? "" : cell.ToText());
  }
  return row;
}

// A workbook writer that keeps what it is given, as RowLine lines.
class RecordingWorkbook : public exchange::ExportWorkbook {
 public:
  std::vector<std::string> sheets;
  Lines rows;
  bool saveFails = false;
  int shown = 0;

  void StartSheet(const std::string& name) override { sheets.push_back(name); }
  // Files the row under the sheet started last, so StartSheet has to come before the first row;
  // back() needs an element.
  void AppendRow(const std::vector<dao::Value>& cells) override { rows.push_back(RowLine(sheets.back(), cells)); }
  bool Save(const std::string&, std::string& error) override {
    error = "Error 1004 - cannot save";
    return !saveFails;
  }
  void Show() override { ++shown; }
};

TEST_F(ScenarioExport, WorkbookSheetsCellsAndRowProgress) {
  Exec("INSERT OR IGNORE INTO tblItems (Component, Region, Item, Description) VALUES ('X', 'REGION1', 'XITEM', 'X')");
  Exec("INSERT OR REPLACE INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'XITEM', 0)");
  // Item6 runs from R0 to R2499 to keep the rows distinct. 2500 rows are enough to see the row
  // counter in the captions start over twice.
  for (int i = 0; i < 2500; ++i)
    Exec("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "HasComment, Value) VALUES ('REGION2', '-', 'PP2', '-', '-', '-', '-', ?, 'BASE', 'LIFE', 0, ?)",
         {dao::Value("R" + std::to_string(i)), dao::Value(i)});
  RecordingWorkbook workbook;
  exchange::ExportScenarioSettings settings = Settings(exchange::kNewLayout, logFolder.File("base.xlsx"));
  settings.Mode = 2;
  settings.Workbook = &workbook;
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
  // One sheet for the regions, three for each region in the order selected, then the two trade
  // sheets: 1 + 2 * 3 + 2 = 9.
  EXPECT_EQ(workbook.sheets, (Lines{"RegionInfo", "REGION1-Items", "REGION1-TSData", "REGION1-TIDData", "REGION2-Items",
                                   "REGION2-TSData", "REGION2-TIDData", "Trade-TSData", "Trade-TIDData"}));
  EXPECT_EQ(workbook.shown, 1);
  EXPECT_FALSE(Has(workbook.rows, "REGION1-Items||X|XITEM|X|||"));
  // A workbook cell can hold line breaks and tabs, so nothing is written as {/n} or {/t} here. An
  // empty period is the text null, without the # of a number.
  EXPECT_TRUE(Has(workbook.rows, "REGION1-Items||T|PP1|Power\nplant|,GW|PRC,ELE|line one\nline \"two\""));
  EXPECT_TRUE(Has(workbook.rows, "REGION1-TSData||NCAP_TLIFE|PP1|-|-|-|-|-|" +
                                     std::string(TheModel().Flags.IEColumn ? "|" : "") + "#0.1|null|10 \"years\"\r\nat\tmost"));
  EXPECT_EQ(workbook.rows.front(), "RegionInfo|REGIONS|REGION1,REGION2");
  EXPECT_EQ(std::count(workbook.rows.begin(), workbook.rows.end(), "RegionInfo"), 0) << "no closing row";
  Lines rowTexts;
  // The fixed part of the caption is 37 characters long, so substr(37) leaves the row number.
  for (const std::string& caption : display.captions)
    if (caption.starts_with("Exporting REGION2 TIDData   -   Row: ")) rowTexts.push_back(caption.substr(37));
  // A caption comes every 100 rows and the count starts again after 1000, so 2500 rows give 10 +
  // 10 + 5 captions.
  EXPECT_EQ(rowTexts, (Lines{"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "100", "200", "300",
                             "400", "500", "600", "700", "800", "900", "1000", "100", "200", "300", "400", "500"}));
  EXPECT_EQ(display.captions.back(), "Finished exporting scenario BASE as base.xlsx");
  EXPECT_EQ(prompt.Texts().back(), "Scenario information for scenario BASE exported to disk as Excel file " +
                                       logFolder.File("base.xlsx") + ".");

  // A failing save: the warning and no success message; nothing is shown.
  RecordingWorkbook failing;
  failing.saveFails = true;
  settings.Workbook = &failing;
  // Drops the success message of the first run, so that the count of 1 below means the warning
  // alone.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Error Saving Excel Workbook");
  EXPECT_EQ(prompt.Texts()[0], "An error occurred whilst saving the Excel Workbook:\r\nError 1004 - cannot save");
  EXPECT_EQ(failing.shown, 0);
}

TEST_F(ScenarioExport, RoundTripThroughTheImportInBothLayouts) {
  for (const int format : {exchange::kNewLayout, exchange::kOldLayout}) {
    SCOPED_TRACE(format);
    // A scenario of its own for each layout, so the second import does not meet the rows of the
    // first.
    const std::string target = format == exchange::kNewLayout ? "COPYN" : "COPYO";
    Exec("INSERT INTO tblScenarios (ScenarioName, Description) VALUES (?, ?)", {dao::Value(target), dao::Value(target)});
    exchange::ExportScenarioSettings settings = Settings(format, logFolder.File(target + ".imp"));
    // Whole rows are compared below, so all periods and the library operators have to be in the
    // file; with the two periods of Settings any later values would be lost.
    settings.FinalPeriod = TheModel().Periods.PeriodCount;
    settings.LibraryOperatorInfo = true;
    Export(settings);
    ListUtils::ImportScenarioArguments arguments;
    arguments.Format = format;
    arguments.FilePath = settings.FilePath;
    arguments.LogPath = logFolder.File(target + ".log");
    arguments.Scenario = target;
    arguments.Regions = settings.Regions;
    arguments.Family = home.settings.Family;
    arguments.NoDescriptionQuestion = true;
    prompt.Press(ui::Answer::OK);
    const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), arguments);
    ASSERT_TRUE(outcome.Committed) << outcome.Reason << FileBytes(arguments.LogPath);
    EXPECT_EQ(outcome.Bad, 0) << FileBytes(arguments.LogPath);
    // Known differences, made in the source before comparing: values of more than 15 significant
    // digits come back as their 15-digit text; an empty I/E code is read as the parameter's default
    // code and an empty library operator as an empty text (the import's rules).
    Exec("UPDATE tblTDATA SET " + TheModel().Periods.PeriodColumnNames[0] + " = 123456789012346000 "
         "WHERE ScenarioName = 'BASE' AND Item1 = 'PP2'");
    Exec("UPDATE tblTDATA SET IEOptCode = 3 WHERE ScenarioName = 'BASE' AND IEOptCode IS NULL");
    Exec("UPDATE tblTDATA SET LibraryOperator = '' WHERE ScenarioName = 'BASE' AND LibraryOperator IS NULL");
    for (const char* table : {"tblTDATA", "tblTIDDATA", "tblTDataComments", "tblTIDDataComments", "tblItemsComments"}) {
      // Goes into ScenarioRows in place of a table name. It limits both sides to the exported
      // regions, since rows of others are not in the file.
      const std::string exported = std::string("(SELECT * FROM ") + table + " WHERE Region IN ('REGION1', 'REGION2'))";
      EXPECT_EQ(Keyed(exported, target), Keyed(exported, "BASE")) << table;
    }
    // tblSETS of the items written: "_", TOTAL_COM, TOTAL_PRC, D items of sets 1 and 4 alone and
    // items of other components are never written.
    const std::string sets =
        "(SELECT tblSETS.* FROM tblSETS INNER JOIN tblITEMS ON tblSETS.Item = tblITEMS.Item AND "
        "tblSETS.Region = tblITEMS.Region WHERE tblSETS.Region IN ('REGION1', 'REGION2') AND tblSETS.Item NOT IN "
        "('_', 'TOTAL_COM', 'TOTAL_PRC') AND Component IN ('C', 'D', 'E', 'S', 'T', 'W', 'X', '@', '5') AND "
        "NOT (Component = 'D' AND GroupFlags = 5))";
    EXPECT_EQ(Keyed(sets, target), Keyed(sets, "BASE"));
  }
}

// A comment line that the import would take for the end of its comment is written in parentheses,
// and a warning names where it stands: the old layout's file is imported back whole.
TEST_F(ScenarioExport, ACommentLineThatWouldEndItsCommentIsWrittenInParentheses) {
  Exec("UPDATE tblItemsComments SET Comment = ? WHERE Item = 'PP1'", {dao::Value("before\r\nEnd Comment:\r\nafter")});
  // Blanks and quotes around the words do not save the line from being taken as an end mark, so
  // this one is put in parentheses too. The blanks go and the quotes stay.
  Exec("UPDATE tblTDataComments SET Comment = ? WHERE Item1 = 'PP1'", {dao::Value(" \"End Comment:\" ")});
  Exec("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('COPYO', 'COPYO')");
  exchange::ExportScenarioSettings settings = Settings(exchange::kOldLayout, logFolder.File("copyo.imp"));
  settings.FinalPeriod = TheModel().Periods.PeriodCount;
  // One answer more than the one Export queues: this export shows the warning and then the success
  // message.
  prompt.Press(ui::Answer::OK);
  const Lines lines = Export(settings);
  EXPECT_TRUE(Has(lines, "(End Comment:)"));
  EXPECT_TRUE(Has(lines, "(\"End Comment:\")"));
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Texts()[0],
            "Comment lines that read \"End Comment:\" would end their comment when the file is imported; they are "
            "written in parentheses in the comments of:\r\nitem PP1 in region REGION1\r\nparameter NCAP_TLIFE of PP1 "
            "in region REGION1");

  ListUtils::ImportScenarioArguments arguments;
  arguments.Format = exchange::kOldLayout;
  arguments.FilePath = settings.FilePath;
  arguments.LogPath = logFolder.File("copyo.log");
  arguments.Scenario = "COPYO";
  arguments.Regions = settings.Regions;
  arguments.Family = home.settings.Family;
  arguments.NoDescriptionQuestion = true;
  prompt.Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), arguments);
  ASSERT_TRUE(outcome.Committed) << outcome.Reason << FileBytes(arguments.LogPath);
  EXPECT_EQ(outcome.Bad, 0) << FileBytes(arguments.LogPath);
  // The parentheses stay in the imported comment. What matters is the line after them: without the
  // parentheses the comment would have ended at its first line.
  EXPECT_EQ(Db().Scalar("SELECT Comment FROM tblItemsComments WHERE ScenarioName = 'COPYO' AND Item = 'PP1'").TextOr(),
            "before\r\n(End Comment:)\r\nafter");
  EXPECT_EQ(Db().Scalar("SELECT Comment FROM tblTDataComments WHERE ScenarioName = 'COPYO' AND Item1 = 'PP1'").TextOr(),
            "(\"End Comment:\")");
}

// Rows as a worksheet keeps them: no empty cells after a row's last value, no empty rows after a
// sheet's last value.
Lines AsStored(Lines rows) {
  // Makes S|a|| into S|a, and a row of empty cells into S alone, which the loop below knows as an
  // empty row.
  for (std::string& row : rows)
    while (row.ends_with("|")) row.pop_back();
  Lines kept;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Up to the first bar; for an empty row find gives npos and substr takes the whole text. Sheet
    // names must not contain a bar.
    const std::string sheet = rows[i].substr(0, rows[i].find('|'));
    // Looks from this row on for one of the same sheet that has content. The rows S|a, S, S|b, S
    // become S|a, S, S|b: the empty row in between stays as it holds the place of the next one,
    // and the last goes.
    const bool moreOfSheet = std::any_of(rows.begin() + static_cast<std::ptrdiff_t>(i), rows.end(), [&](const std::string& r) {
      return r != sheet && r.starts_with(sheet + "|");
    });
    if (rows[i] != sheet || moreOfSheet) kept.push_back(rows[i]);
  }
  return kept;
}

// Each sheet's rows read back from the file, as RowLine lines.
Lines ReadBack(const std::string& path, std::vector<std::string>& sheets) {
  Lines rows;
  auto book = workbook::Open(path);
  for (int index = 0; index < static_cast<int>(book->Sheets().size()); ++index) {
    const std::string& name = book->Sheets()[static_cast<size_t>(index)].name;
    // Names are added to what the caller's vector holds, so it has to be passed in empty. A sheet
    // without rows is listed too.
    sheets.push_back(name);
    const workbook::Sheet sheet = book->ReadSheet(index);
    for (int r = 1; r <= sheet.Rows(); ++r) {
      std::vector<dao::Value> cells;
      // Goes to the sheet's full width in each row, so short rows get empty cells at the end;
      // AsStored takes them off again.
      for (int c = 1; c <= sheet.Columns(); ++c) {
        const workbook::Cell cell = sheet.At(r, c);
        if (cell.kind == workbook::CellKind::Number) cells.emplace_back(cell.number);
        else if (cell.kind == workbook::CellKind::Text) cells.emplace_back(std::string(cell.text));
        else if (cell.kind == workbook::CellKind::Bool) cells.emplace_back(cell.number != 0);
        else cells.emplace_back();
      }
      rows.push_back(RowLine(name, cells));
    }
  }
  return AsStored(rows);
}

// The export's workbook through the program's writer holds, sheet by sheet and cell by cell, what
// the recording writer is given; an unwritable folder gives the save warning and no file.
TEST_F(ScenarioExport, WorkbookFileHoldsWhatTheRecordingWriterIsGiven) {
  for (const int format : {exchange::kNewLayout, exchange::kOldLayout}) {
    SCOPED_TRACE(format);
    exchange::ExportScenarioSettings settings = Settings(format, logFolder.File("book.xlsx"));
    settings.Mode = 1;
    RecordingWorkbook recording;
    settings.Workbook = &recording;
    prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
    exchange::ExportWorkbookFile file(settings.FilePath, launcher);
    settings.Workbook = &file;
    prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
    std::vector<std::string> sheets;
    EXPECT_EQ(ReadBack(settings.FilePath, sheets), AsStored(recording.rows));
    EXPECT_EQ(sheets, recording.sheets);
  }

  const std::string unwritable = logFolder.File("no-such-folder/book.xlsx");
  exchange::ExportScenarioSettings settings = Settings(exchange::kNewLayout, unwritable);
  settings.Mode = 2;
  exchange::ExportWorkbookFile file(unwritable, launcher);
  settings.Workbook = &file;
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Error Saving Excel Workbook");
  const std::string text = prompt.Texts()[0];
  const std::string lead = "An error occurred whilst saving the Excel Workbook:\r\nError ";
  ASSERT_TRUE(text.starts_with(lead)) << text;
  const size_t dash = text.find(" - ", lead.size());
  ASSERT_NE(dash, std::string::npos) << text;
  // In "Error 1004 - cannot save", the text between lead and dash is 1004. stoi throws if no
  // number stands there, which fails the test too.
  EXPECT_GT(std::stoi(text.substr(lead.size(), dash - lead.size())), 0) << text;  // the writer's error number
  EXPECT_GT(text.size(), dash + 3) << text;  // and its description
  EXPECT_FALSE(std::filesystem::exists(unwritable));
}

// The fixture's scenario exported in each layout and imported by the headless driver into a new
// scenario of a fresh database made from the template with the fixture's regions and periods (and
// the parameters and units the fixture adds to the template's): the same rows, and the same items
// and item units.
TEST_F(ScenarioExport, RoundTripIntoAFreshDatabase) {
  // Known differences, made in the source before comparing, as in the round trip above.
  const auto knownDifferences = [&] {
    Exec("UPDATE tblTDATA SET " + TheModel().Periods.PeriodColumnNames[0] + " = 123456789012346000 "
         "WHERE ScenarioName = 'BASE' AND Item1 = 'PP2'");
    Exec("UPDATE tblTDATA SET IEOptCode = 3 WHERE ScenarioName = 'BASE' AND IEOptCode IS NULL");
    Exec("UPDATE tblTDATA SET LibraryOperator = '' WHERE ScenarioName = 'BASE' AND LibraryOperator IS NULL");
  };
  // The items the export writes, each with the scenario of its set row.
  const std::string items =
      "(SELECT tblITEMS.*, tblSETS.ScenarioName AS ScenarioName, GroupFlags FROM tblITEMS INNER JOIN tblSETS ON "
      "tblSETS.Item = tblITEMS.Item AND tblSETS.Region = tblITEMS.Region WHERE tblITEMS.Region IN ('REGION1', "
      "'REGION2') AND tblITEMS.Item NOT IN ('_', 'TOTAL_COM', 'TOTAL_PRC') AND Component IN ('C', 'D', 'E', 'S', "
      "'T', 'W', 'X', '@', '5') AND NOT (Component = 'D' AND GroupFlags = 5))";
  // Each entry is used in place of a table name in ScenarioRows, which filters on ScenarioName.
  // The entries for items and item units therefore take that column from the joined set row.
  const std::vector<std::string> tables = {
      items,
      "(SELECT u.*, i.ScenarioName FROM tblItemsUnits AS u INNER JOIN " + items +
          " AS i ON u.Region = i.Region AND u.Item = i.Item)",
      "(SELECT * FROM tblTDATA WHERE Region IN ('REGION1', 'REGION2'))",
      "(SELECT * FROM tblTIDDATA WHERE Region IN ('REGION1', 'REGION2'))",
      "(SELECT * FROM tblTDataComments WHERE Region IN ('REGION1', 'REGION2'))",
      "(SELECT * FROM tblTIDDataComments WHERE Region IN ('REGION1', 'REGION2'))",
      "(SELECT * FROM tblItemsComments WHERE Region IN ('REGION1', 'REGION2'))"};
  // Every item with its units, so that the import adds no unit defaults (nor their capacity rows).
  Exec("INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'DEMA', 'COMM', 'PJ'), "
       "('REGION1', 'DEMP', 'COMM', 'PJ'), ('REGION1', 'UC1', 'USRCON', 'none'), ('REGION2', 'ELC', 'COMM', 'PJ'), "
       "('REGION2', 'PP2', 'TACT', 'PJ'), ('REGION2', 'PP2', 'TCAP', 'GW')");
  // The new layout has to come first: the old one replaces PP1's line break in the source by a
  // blank, and that change stays.
  for (const int format : {exchange::kNewLayout, exchange::kOldLayout}) {
    SCOPED_TRACE(format);
    exchange::ExportScenarioSettings settings = Settings(format, logFolder.File("fresh.imp"));
    settings.FinalPeriod = TheModel().Periods.PeriodCount;
    settings.LibraryOperatorInfo = true;
    Export(settings);
    // The old layout writes a blank for the line break of a description.
    if (format == exchange::kOldLayout) Exec("UPDATE tblITEMS SET Description = 'Power plant' WHERE Item = 'PP1'");
    knownDifferences();

    testsupport::ModelFixture fresh;
    PrepareCopyTarget(fresh);
    // The driver works on the file by its path, outside this process; 2>&1 brings its error output
    // into run.out for the failure messages.
    const testsupport::CommandOutput run = testsupport::RunCommand(
        testsupport::BuildFolder() + "/tools/xchg/xchg " + fresh.Path() + " import-scenario " + settings.FilePath +
        " --scenario COPY --regions REGION1,REGION2 --no-description-question --in-place 2>&1");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\nbad: 0\n"), std::string::npos) << run.out;
    // One side is read from the fresh file and the other from the model opened by the fixture;
    // ScenarioRows leaves out ID, which the two need not share.
    for (const std::string& table : tables)
      EXPECT_EQ(ScenarioRows(fresh.Db(), table, "COPY"), Keyed(table, "BASE")) << table;
    fresh.Close();
  }
}

// The demonstration model's BASE, exported in each layout with every region and imported into a
// new scenario, comes back whole: no record refused and the same rows.
class DemoScenarioRoundTrip : public sessiontest::HandedOpenTest {
 protected:
  void SetUp() override {
    HandedOpenTest::SetUp();
    // The targets are added before the program opens the database, and the fixture is closed so
    // that Open works on a file no longer held here.
    demo.Scenario("COPYN").Scenario("COPYO");
    demo.Close();
    prompt.Press(ui::Answer::OK);
    Open(demo.Path());
    ASSERT_TRUE(ModelIsOpen());
    prompt.Clear();
  }

  testsupport::ModelFixture demo{{.templateFile = "DemoModel.mdb", .years = {}}};
  testsupport::TempDir work;
};

TEST_F(DemoScenarioRoundTrip, BaseImportsBackWholeInBothLayouts) {
  const std::vector<std::string> regions = TheModel().gcolRegions.Items();
  std::string regionList;
  // Builds 'REGION1', 'REGION2' for the IN clause. The names go in unescaped, so they must not
  // contain a single quote.
  for (const std::string& region : regions) regionList += (regionList.empty() ? "'" : ", '") + region + "'";
  for (const int format : {exchange::kNewLayout, exchange::kOldLayout}) {
    const std::string target = format == exchange::kNewLayout ? "COPYN" : "COPYO";
    SCOPED_TRACE(target);
    exchange::ExportScenarioSettings settings;
    settings.Format = format;
    settings.ScenarioName = "BASE";
    settings.FilePath = work.File(target + ".imp");
    settings.Regions = regions;
    settings.StartPeriod = 1;
    settings.FinalPeriod = TheModel().Periods.PeriodCount;
    prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));

    ListUtils::ImportScenarioArguments arguments;
    arguments.Format = format;
    arguments.FilePath = settings.FilePath;
    arguments.LogPath = work.File(target + ".log");
    arguments.Scenario = target;
    arguments.Regions = regions;
    arguments.Family = home.settings.Family;
    arguments.NoDescriptionQuestion = true;
    prompt.Press(ui::Answer::OK);
    const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), arguments);
    ASSERT_TRUE(outcome.Committed) << outcome.Reason << FileBytes(arguments.LogPath);
    EXPECT_EQ(outcome.Bad, 0) << FileBytes(arguments.LogPath);
    for (const char* table : {"tblTDATA", "tblTIDDATA", "tblTDataComments", "tblTIDDataComments", "tblItemsComments"}) {
      const std::string exported = std::string("(SELECT * FROM ") + table + " WHERE Region IN (" + regionList + "))";
      // BASE is not adjusted beforehand here, so its values have to come back exactly, apart from
      // what ScenarioRows evens out: the style of line breaks and the outer blanks of comments.
      EXPECT_EQ(ScenarioRows(Db(), exported, target), ScenarioRows(Db(), exported, "BASE")) << table;
    }
  }
}

}  // namespace
}  // namespace exchangetest
