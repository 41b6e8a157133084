// The ITEMS, data and trade section readers of a scenario file, each run on its own over a
// section's lines, and through the whole import where the run's end matters.

#include <gtest/gtest.h>

#include <functional>

#include "exchange/item_records.h"
#include "exchange/scenario_data_sections.h"
#include "exchange/scenario_file_format.h"
#include "scenario_import_test.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;
using Reader = std::function<int(exchange::ImportRun&, std::string_view, std::string&, bool&)>;

// As std::function objects the readers share one type, so Read can take any of them and a table
// can point at them. Each gets the run, a caption word, the region and the fatal flag, and returns
// the index of the section that follows.
const Reader kItems = ListUtils::ProcessScenarioItemsInfo;
const Reader kTSData = ListUtils::ProcessScenarioTSDataInfo;
const Reader kTIDData = ListUtils::ProcessScenarioTIDDataInfo;
const Reader kTSTrade = ListUtils::ProcessScenarioTSTradeInfo;
const Reader kTIDTrade = ListUtils::ProcessScenarioTIDTradeInfo;

// The separator goes before each field but the first, so an empty field keeps its place: {"", "A"}
// gives a TAB and then A.
std::string JoinFields(const Lines& fields, const std::string& separator = "\t") {
  std::string text;
  for (size_t k = 0; k < fields.size(); ++k) text += (k ? separator : "") + fields[k];
  return text;
}

// A copy of what one reader call left in the run and in the log, so a result can still be compared
// after the next call to Read.
struct SectionResult {
  int index = 0;
  std::string region;  // as the reader handed it back
  bool fatal = false;
  long good = 0;
  long bad = 0;
  long records = 0;
  std::string log;
};

// The defaults are a new-layout file with I/E codes and six years, so a test names just what
// differs, as in {.periods = 8}. For time series sections the values on a line have to agree with
// periods.
struct FileProperties {
  bool oldLayout = false;
  bool library = false;
  bool ie = true;
  int periods = 6;  // years on the file's "Time Periods:" line
};

class ScenarioSections : public ScenarioImportTest {
 protected:
  // Reads the lines, the section's keyword line already read, as the section of `region`.
  SectionResult Read(const Reader& reader, const Lines& lines, FileProperties file = {},
                     const std::string& region = "REGION1") {
    exchange::ImportRun& r = NewRun(file.oldLayout ? exchange::kOldLayout : exchange::kNewLayout);
    // Records count from 0 here, so "Record 2" in a log is the second of the lines passed in.
    r.RecordNumber = 0;
    r.Sections = exchange::ScenarioFileSections(r.Format);
    // The SCENARIO section is not read in these runs, so the facts about the file are set by hand.
    // The number of fields a data line must have depends on them.
    r.LibraryOperatorInfo = file.library;
    r.FileHasIEOptCodes = file.ie;
    r.FilePeriodCount = file.periods;
    std::string error;
    EXPECT_TRUE(r.OpenInput(WriteLines(lines), error)) << error;
    SectionResult result;
    result.region = region;
    // The region goes in and out: the reader starts with this section's region and replaces it by
    // that of the next keyword line. At the end of the file it stays as it was.
    result.index = reader(r, "Reading", result.region, result.fatal);
    result.good = r.GoodRecordCount;
    result.bad = r.BadRecordCount;
    result.records = r.RecordNumber;
    result.log = LogText();
    return result;
  }

  long Count(const std::string& sql) { return Db().Scalar(sql).ToLong(); }
  std::string Text(const std::string& sql) { return Db().Scalar(sql).TextOr(); }
  Lines NewFile(const Lines& sections, const std::string& regions = "REGION1") const {
    // With one region the header takes records 1 to 7 and the REGIONS section 8 to 10, so the
    // first of the sections passed in is record 11.
    Lines lines = Header(false, regions);
    lines.push_back("REGIONS");
    for (const std::string& region : {std::string("REGION1"), std::string("REGION3")})
      if (regions.find(region) != std::string::npos) lines.push_back(region + "\tRegion\tALL_REG,REG\t");
    lines.push_back("");
    lines.insert(lines.end(), sections.begin(), sections.end());
    return lines;
  }
};

// --- Data lines -----------------------------------------------------------------------------

enum class Kind { TSData, TIDData, TSTrade, TIDTrade };

struct SectionShape {
  const char* name;
  Kind kind;
  const Reader* reader;
};

// A data line of the section as the export writes it, before its comment field: the fields in
// file order, with the library operator and the I/E code where the file carries them.
Lines DataLine(Kind kind, const FileProperties& file, int values) {
  // For TS DATA in the new layout with I/E codes and 6 values, the empty first field, the
  // parameter, 6 item fields, the code and the values make 1 + 1 + 6 + 1 + 6 = 15 fields. The old
  // layout has 14, and a library operator adds one to either. TID DATA has no code and a single
  // value: 1 + 1 + 6 + 1 = 9.
  const bool timeSeries = kind == Kind::TSData || kind == Kind::TSTrade;
  const bool trade = kind == Kind::TSTrade || kind == Kind::TIDTrade;
  Lines fields;
  // Data lines of the new layout open with an empty field, ahead of the library operator; its
  // trade lines open with the operator or the first region.
  if (!file.oldLayout && !trade) fields.push_back("");
  if (file.library) fields.push_back("L");
  const std::string parameter = timeSeries ? (trade ? "IRE_FLO" : "NCAP_TLIFE") : "PRC_CAPACT";
  // The new layout puts both regions before the parameter, the old one behind it.
  if (trade && !file.oldLayout) fields.insert(fields.end(), {"REGION1", "REGION2", parameter});
  else if (trade) fields.insert(fields.end(), {parameter, "REGION1", "REGION2"});
  else fields.push_back(parameter);
  if (trade) fields.insert(fields.end(), {"PP1", "ELC", "-", "ANNUAL", "-", "ELC"});
  else fields.insert(fields.end(), {"PP1", "-", "-", "-", "-", "-"});
  if (timeSeries && file.ie) fields.push_back("0");
  for (int k = 1; k <= (timeSeries ? values : 1); ++k) fields.push_back(std::to_string(k));
  return fields;
}

// A line of n - 1 to n + 3 fields (each count one more with a library operator) is a data record
// only at n and n + 1; the new layout's n + 1 carries a comment, an empty last field counts for
// nothing, and the old layout's n + 1 leaves its last field unread.
TEST_F(ScenarioSections, FieldCountsOfDataLines) {
  const SectionShape shapes[] = {{"TS DATA", Kind::TSData, &kTSData},
                                 {"TID DATA", Kind::TIDData, &kTIDData},
                                 {"TS TRADE", Kind::TSTrade, &kTSTrade},
                                 {"TID TRADE", Kind::TIDTrade, &kTIDTrade}};
  struct Variant {
    const char* name;
    int extra;          // fields after those of the data line (-1: its last one dropped)
    bool trailingTab;   // an empty comment field
    bool data;          // a data record
    bool commentInNew;  // the new layout calls a comment writer
  } variants[] = {
      {"n - 1", -1, false, false, false}, {"n", 0, false, true, false},  {"n, empty comment", 0, true, true, false},
      {"n + 1", 1, false, true, true},    {"n + 2", 2, false, false, false}, {"n + 3", 3, false, false, false},
  };
  for (const SectionShape& shape : shapes) {
    for (const bool oldLayout : {false, true}) {
      for (const bool library : {false, true}) {
        for (const bool ie : {false, true}) {
          const bool timeSeries = shape.kind == Kind::TSData || shape.kind == Kind::TSTrade;
          // TID lines carry no I/E code, so a second turn would repeat the same lines. That leaves
          // 16 time series and 8 TID combinations, each with six variants: 144 lines.
          if (!timeSeries && ie) continue;
          for (const Variant& v : variants) {
            SCOPED_TRACE(std::string(shape.name) + (oldLayout ? " old" : " new") + (library ? " library" : "") +
                         (ie ? " I/E" : "") + " " + v.name);
            TheModel().Flags.IEColumn = ie;
            const FileProperties file{oldLayout, library, ie, 6};
            Lines fields = DataLine(shape.kind, file, 6);
            if (v.extra < 0) fields.pop_back();
            // The first extra field is the comment and those behind it are surplus. At n + 2 the
            // record is refused, and its comment must not be stored either.
            for (int k = 1; k <= v.extra; ++k) fields.push_back(k == 1 ? "a{/t}b" : "x");
            const std::string line = JoinFields(fields) + (v.trailingTab ? "\t" : "");
            const SectionResult result = Read(*shape.reader, {line, ""}, file);
            const bool wrongCount = result.log.find("Record 1 has wrong number of arguments") != std::string::npos;
            EXPECT_EQ(wrongCount, !v.data) << result.log;
            // A call of a comment writer shows in one of two ways: an entry in the log or a row in
            // one of the comment tables.
            const bool commented = result.log.find("Comment near record") != std::string::npos ||
                                   Count("SELECT count(*) FROM tblTDataComments") +
                                           Count("SELECT count(*) FROM tblTIDDataComments") >
                                       0;
            EXPECT_EQ(commented, v.commentInNew && !oldLayout) << result.log;
            if (v.data && shape.kind != Kind::TIDTrade) EXPECT_EQ(result.bad, 0) << result.log;
            // Without this the next variant would find this one's comment and pass for commented.
            Exec("DELETE FROM tblTDataComments");
            Exec("DELETE FROM tblTIDDataComments");
          }
        }
      }
    }
  }
}

TEST_F(ScenarioSections, InlineComments) {
  // The line ends with its sixth value, which is field 15, so a comment appended below is field
  // 16.
  const std::string line = "\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t1\t2\t3\t4\t5\t6";
  const auto stored = [&] {
    return Text("SELECT Comment FROM tblTDataComments WHERE Parameter = 'NCAP_TLIFE' AND ScenarioName = 'NEWS'");
  };
  // The escapes become CR LF and TAB, while braces that form no escape and the quotes inside them
  // are stored as they stand.
  Read(kTSData, {line + "\tone{/n}two{/t}x {said \"so\"}"});
  EXPECT_EQ(stored(), "one\r\ntwo\tx {said \"so\"}");
  EXPECT_EQ(Count("SELECT HasComment <> 0 FROM tblTDATA WHERE ScenarioName = 'NEWS'"), 1);

  const SectionResult empty = Read(kTSData, {line + "\t"});  // an empty comment field leaves the comment
  EXPECT_EQ(stored(), "one\r\ntwo\tx {said \"so\"}");
  EXPECT_EQ(empty.good, 1);

  // A quote that a comment may hold is refused in a value: counted from the empty first field, 2"
  // is field 11. The record is refused whole, so "note" does not replace the stored comment.
  const SectionResult quoted = Read(kTSData, {"\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t1\t2\"\t3\t4\t5\t6\tnote"});
  EXPECT_EQ(quoted.log, "Record 1 has error: misplaced quote in field 11\n"
                        "\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t1\t2\"\t3\t4\t5\t6\tnote\n\n");
  EXPECT_EQ(quoted.bad, 1);
  EXPECT_EQ(stored(), "one\r\ntwo\tx {said \"so\"}");

  // The new layout knows no comment blocks, so "Comment:" and "text" are each judged as data lines
  // and fail on their field count.
  const SectionResult commentLine = Read(kTSData, {line, "Comment:", "text", "End Comment:"});
  EXPECT_NE(commentLine.log.find("Record 2 has wrong number of arguments"), std::string::npos) << commentLine.log;
  EXPECT_NE(commentLine.log.find("Record 3 has wrong number of arguments"), std::string::npos);
}

TEST_F(ScenarioSections, OldLayoutCommentBlocks) {
  const FileProperties old{.oldLayout = true};
  const std::string good = "NCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t1\t2\t3\t4\t5\t6";
  const std::string rejected = "NOPE\tPP1\t-\t-\t-\t-\t-\t0\t1\t2\t3\t4\t5\t6";
  const SectionResult result = Read(kTSData,
                                    {"Comment:", "orphan", "End Comment:",           // before the first record
                                     good, "Comment:", "a", "b\tc", "  End Comment:  ",  // after a written one
                                     rejected, "Comment:", "x", "End Comment:", ""},
                                    old);
  EXPECT_EQ(result.good, 1 + 2);
  EXPECT_EQ(result.bad, 1 + 1 + 1);  // the orphan block's line, the rejected record, its block's line
  EXPECT_EQ(result.records, 13);
  EXPECT_NE(result.log.find("Comment near record 3 has error: no data row to attach the comment to\norphan"),
            std::string::npos)
      << result.log;
  EXPECT_NE(result.log.find("Comment near record 12 skipped over\nx"), std::string::npos) << result.log;
  // The block's lines are joined with CR LF and a TAB inside a line is kept. The blanks around
  // "End Comment:" do not stop it from closing the block.
  EXPECT_EQ(Text("SELECT Comment FROM tblTDataComments WHERE ScenarioName = 'NEWS'"), "a\r\nb\tc");
}

TEST_F(ScenarioSections, TradeRegions) {
  // Six item fields and one value, which is why the cases read with .periods = 1 and without I/E
  // codes.
  const std::string items = "\tPP1\tELC\t-\tANNUAL\t-\tELC\t1";
  struct Case {
    std::string name;
    bool oldLayout;
    std::string regions;  // Region and Region2 in file order
    std::string log;      // the first line of the one entry, "" for none
    long good, bad;
    std::string stored;   // Region and Region2 of the row written, "" for none
  } cases[] = {
      {"new layout", false, "REGION1\tREGION2", "", 1, 0, "REGION1 REGION2"},
      {"old layout", true, "REGION1\tREGION2", "", 1, 0, "REGION1 REGION2"},
      {"lower case", false, "region1\tregion2", "", 1, 0, "REGION1 REGION2"},
      {"unknown region", false, "REGION9\tREGION2", "Record 1 contains an invalid Region or Region2", 0, 1, ""},
      {"empty Region2", false, "REGION1\t", "Record 1 contains an invalid Region or Region2", 0, 1, ""},
      {"unselected", false, "REGION1\t_GLOBAL",
       "Record 1 skipped because not both Region and Region2 are selected regions (Region2 = '-' is OK)", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row left by the case before would otherwise be found in a case that should write none.
    Exec("DELETE FROM tblTDATA WHERE ScenarioName = 'NEWS'");
    const std::string line = c.oldLayout ? "IRE_FLO\t" + c.regions + items : c.regions + "\tIRE_FLO" + items;
    const SectionResult result = Read(kTSTrade, {line}, {.oldLayout = c.oldLayout, .ie = false, .periods = 1});
    // In an empty log find gives npos, and substr then returns the whole empty text, which matches
    // "". An invalid region makes the record bad, while an unselected one has it skipped and
    // counted neither way.
    EXPECT_EQ(result.log.substr(0, result.log.find('\n')), c.log) << result.log;
    EXPECT_EQ(result.good, c.good);
    EXPECT_EQ(result.bad, c.bad);
    EXPECT_EQ(Text("SELECT Region || ' ' || Region2 FROM tblTDATA WHERE ScenarioName = 'NEWS'"), c.stored);
  }
  // Region2 "-" is a region of the trade sections too.
  const SectionResult dash = Read(kTIDTrade, {"REGION1\t-\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2"});
  EXPECT_EQ(dash.bad, 0) << dash.log;
  EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = 'NEWS' AND Region2 = '-'"), 1);
}

// The writer takes min(labels, columns) values: 8 labels against the 6 columns, and 4 against 6.
TEST_F(ScenarioSections, MorePeriodsThanColumnsAndFewer) {
  // The values 7 and 8 have no column and are dropped.
  Read(kTSData, {"\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t1\t2\t3\t4\t5\t6\t7\t8"}, {.periods = 8});
  EXPECT_EQ(Rows("tblTDATA"), (Lines{"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 1 2 3 4 5 6"}));
  // This run meets the row written above: the four 9s replace the first four values, and 5 and 6
  // stay. A file with fewer years does not clear the later columns.
  Read(kTSData, {"\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t9\t9\t9\t9"}, {.periods = 4});
  EXPECT_EQ(Rows("tblTDATA"), (Lines{"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 9 9 9 9 5 6"}));
}

TEST_F(ScenarioSections, SectionEnds) {
  const int n = exchange::ScenarioFileSections(exchange::kNewLayout).UpperBound();
  const std::string line = "\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2";
  // For this reader a keyword on the file's last line gives the end index, and not the keyword's
  // own. The item reader and SkipScenarioSection do return the keyword's index there.
  const SectionResult closed = Read(kTIDData, {line, "", "TS TRADE\tREGION1,REGION2"});
  EXPECT_EQ(closed.index, n);  // a keyword line that is the last line
  EXPECT_EQ(closed.bad, 0);

  // With a line behind it, the keyword gives its own index, and its region comes back in upper
  // case.
  const SectionResult next = Read(kTSData, {"", "TID DATA\treg2", line});
  EXPECT_EQ(next.index, 5);
  EXPECT_EQ(next.region, "REG2");
  const SectionResult end = Read(kTIDData, {line, ""});
  EXPECT_EQ(end.index, n);
  EXPECT_EQ(end.region, "REGION1");

  // One field above the limit of 109, which is refused with an entry of its own. "*** X ***" is no
  // keyword, so it neither ends the section nor stops the run; it is read as a data line with a
  // wrong count.
  Lines wide(110, "1");
  const SectionResult unknown = Read(kTIDData, {"*** X ***", JoinFields(wide), ""});
  EXPECT_EQ(unknown.log, "Record 1 has wrong number of arguments\n*** X ***\n\n"
                         "Record 2 has error: more than 109 fields\n" + JoinFields(wide) + "\n\n");
  EXPECT_EQ(unknown.bad, 2);
}

// --- Items ----------------------------------------------------------------------------------

Lines OldGroup(const std::string& item, const std::string& comment = "") {
  // Six lines without a comment and seven with one, in the fixed order the old layout asks for.
  // Groups without a comment therefore start at records 1, 7, 13 and so on.
  Lines lines = {item, "Sets:\tCOM\tNRG", "Units:\tCOMM=\tPJ", "Comment:"};
  if (!comment.empty()) lines.push_back(comment);
  lines.insert(lines.end(), {"End Comment:", "*"});
  return lines;
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(ScenarioSections, ItemGroupsOfTheOldLayout) {
  const FileProperties old{.oldLayout = true};
  const SectionResult written = Read(kItems, Concat({OldGroup("Item:\tE\tNEWE\tNew one", "note"), {"", "*** TS DATA ***\treg1"}}), old);
  // Item:, Sets:, Units: and the one comment line. The index expected next is 3 for TS DATA, which
  // is 4 in the new layout: an index has a meaning only together with its layout's section list.
  EXPECT_EQ(written.good, 4);
  EXPECT_EQ(written.index, 3);
  EXPECT_EQ(written.region, "REG1");
  EXPECT_EQ(Text("SELECT Component || Description FROM tblITEMS WHERE Item = 'NEWE'"), "ENew one");

  // An empty description is the record's empty last field, as the export writes it: the item is
  // written with the description of a missing one. A TAB after a description, as a spreadsheet
  // saved as text writes it, ends the record; a second empty piece is a field too many.
  const struct {
    const char* name;
    std::string fields;  // behind "Item:" (and the library flag)
    long good, bad;
    std::string description;
  } records[] = {
      {"an empty description", "E\tNODESC\t", 3, 0, "Description missing for NODESC in region REGION1"},
      {"a TAB after the description", "E\tNODESC\tTrailing tab\t", 3, 0, "Trailing tab"},
      {"a TAB and a blank after it", "E\tNODESC\tTrailing tab\t ", 3, 0, "Trailing tab"},
      {"two TABs after it", "E\tNODESC\tTrailing tab\t\t", 0, 2, "none"},
  };
  // The library column shifts the field count by one, so each record is tried without it and with
  // "N" in its place.
  for (const bool library : {false, true}) {
    for (const auto& record : records) {
      SCOPED_TRACE(std::string(record.name) + (library ? ", library column" : ""));
      const SectionResult read = Read(kItems, OldGroup(std::string(library ? "Item:\tN\t" : "Item:\t") + record.fields),
                                      {.oldLayout = true, .library = library});
      EXPECT_EQ(read.bad, record.bad) << read.log;
      EXPECT_EQ(read.good, record.good);
      // max over no rows is NULL, which coalesce turns into 'none', so a refused item gives a
      // value to compare with.
      EXPECT_EQ(Text("SELECT coalesce(max(Description), 'none') FROM tblITEMS WHERE Item = 'NODESC'"),
                record.description);
      if (record.bad) EXPECT_NE(read.log.find("(for Item NODESC in Region REGION1)"), std::string::npos) << read.log;
      // The sets and units go before the item they belong to. All three must go, or the next
      // record would find NODESC already there.
      Exec("DELETE FROM tblSETS WHERE Item = 'NODESC'");
      Exec("DELETE FROM tblITEMSUNITS WHERE Item = 'NODESC'");
      Exec("DELETE FROM tblITEMS WHERE Item = 'NODESC'");
    }
  }

  // Records in the wrong order are fatal and bring up a message, hence the queued OK. A group cut
  // off by the end of the section, as below, is just one bad record, and its item is not written.
  prompt.Press(ui::Answer::OK);
  const SectionResult outOfOrder = Read(kItems, {"Item:\tE\tNEWF\tx", "Units:\tCOMM=\tPJ"}, old);
  EXPECT_TRUE(outOfOrder.fatal);
  EXPECT_NE(outOfOrder.log.find("Fatal error: record 2 expected to start with 'Sets:'!"), std::string::npos);

  const SectionResult cut = Read(kItems, {"Item:\tE\tNEWG\tx", "Sets:\tCOM\tNRG"}, old);
  EXPECT_EQ(cut.log, "Group of records (for Item NEWG in Region REGION1) incomplete at end of section\n"
                     "Sets:\tCOM\tNRG\n\n");
  EXPECT_EQ(cut.bad, 1);
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'NEWG'"), 0);

  // With the library column: a flag other than "Y" is an ordinary item; 4 fields are refused, and
  // the skip entry names the item as read, not the group written before.
  const SectionResult library =
      Read(kItems, Concat({OldGroup("Item:\t y \tE\tLIBN\tx"), OldGroup("Item:\tY\tE\tLIBY\tx"), OldGroup("Item:\tE\tLIB4\tx")}),
           {.oldLayout = true, .library = true});
  EXPECT_EQ(Count("SELECT IsLibraryTechnology <> 0 FROM tblITEMS WHERE Item = 'LIBN'"), 0);
  EXPECT_EQ(Count("SELECT IsLibraryTechnology <> 0 FROM tblITEMS WHERE Item = 'LIBY'"), 1);
  // With the library column expected, the fields E, LIB4 and x are taken as flag, component and
  // item, which is why the skip entry names x. This third group covers records 13 to 18, with its
  // End Comment: at 17.
  EXPECT_NE(library.log.find("Record 13 has wrong number of arguments\nItem:\tE\tLIB4\tx"), std::string::npos)
      << library.log;
  EXPECT_NE(library.log.find("Group of records (for Item x in Region REGION1) ending near record 17 skipped over"),
            std::string::npos)
      << library.log;
  EXPECT_EQ(library.bad, 2) << library.log;
}

// The component test in both layouts, with its messages and counts.
TEST_F(ScenarioSections, ItemComponents) {
  // The _GLOBAL region has a shorter list of its own. Q fails both tests there and gives two
  // messages, while T fails just the second. "D, E" is taken as one component and not as two, and
  // "e" is accepted and stored as E.
  const std::string list = "Allowable components are: C, D, E, S, T, W, X, @, 5";
  const std::string global = "Allowable components are: C, W, S";
  struct Case {
    std::string component;
    std::string region;
    Lines messages;  // the "not allowable" entries' first lines
  } cases[] = {
      {"Q", "REGION1", {"component Q which is not allowable for Import Scenario."}},
      {"G", "REGION1", {}},
      {"G", "_GLOBAL", {"component G which is not allowable for importing into _GLOBAL region."}},
      {"T", "_GLOBAL", {"component T which is not allowable for importing into _GLOBAL region."}},
      {"D, E", "REGION1", {"component D, E which is not allowable for Import Scenario."}},
      {"Q", "_GLOBAL",
       {"component Q which is not allowable for Import Scenario.",
        "component Q which is not allowable for importing into _GLOBAL region."}},
      {"e", "REGION1", {}},
  };
  for (const bool oldLayout : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.component + " in " + c.region + (oldLayout ? " old" : " new"));
      const Lines lines = oldLayout ? OldGroup("Item:\t" + c.component + "\tCOMPX\tx")
                                    : Lines{"\t" + c.component + "\tCOMPX\tx\tPJ\tCOM,NRG\t"};
      const SectionResult result = Read(kItems, lines, {.oldLayout = oldLayout}, c.region);
      for (const std::string& message : c.messages)
        EXPECT_NE(result.log.find("Record 1 contains " + message + "\n"), std::string::npos) << result.log;
      if (!c.messages.empty()) {
        EXPECT_NE(result.log.find(c.region == "_GLOBAL" ? global : list), std::string::npos) << result.log;
        EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'COMPX'"), 0);
      }
      // Checks the other direction as well: an accepted component may leave no refusal in the log.
      EXPECT_EQ(result.log.find("not allowable") == std::string::npos, c.messages.empty()) << result.log;
      if (c.component == "e") EXPECT_EQ(Text("SELECT Component FROM tblITEMS WHERE Item = 'COMPX'"), "E");
      Exec("DELETE FROM tblITEMSUNITS WHERE Item = 'COMPX'");
      Exec("DELETE FROM tblSETS WHERE Item = 'COMPX'");
      Exec("DELETE FROM tblITEMS WHERE Item = 'COMPX'");
    }
  }
}

// The workbook import's "Item:" rows admit no X, @ or G, and 1 in a database aware of rule-based
// constraints.
TEST_F(ScenarioSections, ItemRecordsOfTheWorkbookImport) {
  // Gives the log text when the component is refused and "" when it is accepted, so EXPECT_NE
  // against "" means refused. A new run is started for each call.
  const auto refused = [&](const std::string& component, bool ruleAware) {
    TheModel().Flags.RATRULEAware = ruleAware;
    exchange::ImportRun& r = NewRun();
    exchange::ItemDeclaration group;
    group.Region = "REGION1";
    ListUtils::ParseItemRecord(r, group, Record("Item:\t" + component + "\tIT\tx"), true, false);
    return group.ItemError ? LogText() : "";
  };
  EXPECT_EQ(refused("X", false), "Record 7 contains component X which is not allowable for Import Model Data from "
                                 "Excel.\nAllowable components are: C, D, E, S, T, W, 5\nItem:\tX\tIT\tx\n\n");
  EXPECT_NE(refused("G", false), "");
  EXPECT_NE(refused("1", false), "");
  EXPECT_EQ(refused("1", true), "");
  // The blanks around the component and its lower case do not count against it.
  EXPECT_EQ(refused(" t ", false), "");
}

TEST_F(ScenarioSections, DeclarationsOfTheNewLayout) {
  // Record 1 is passed over because of its "*". Record 4 is refused for the quote in its third
  // field, the item name, while the quotes in the comment field of NEWN are kept.
  const SectionResult result =
      Read(kItems, {"* a comment line", "\tE\tNEWN\tOne{/t}two\tPJ\tCOM,NRG\tsaid \"so\"", "\tU\tNEWU\tUnit\t\t\t",
                    "\tE\tBAD\"Q\tx\tPJ\tCOM,NRG\t", "", "TS DATA\tREGION1"});
  EXPECT_EQ(result.index, 4);
  EXPECT_EQ(Text("SELECT Description FROM tblITEMS WHERE Item = 'NEWN'"), "One\ttwo");
  EXPECT_EQ(Count("SELECT IsLibraryTechnology <> 0 FROM tblITEMS WHERE Item = 'NEWN'"), 0);
  EXPECT_EQ(Text("SELECT Comment FROM tblItemsComments WHERE Item = 'NEWN'"), "said \"so\"");
  EXPECT_EQ(result.log.find("not allowable"), std::string::npos) << result.log;  // "U" is the component 5
  EXPECT_NE(result.log.find("Record 4 has error: misplaced quote in field 3\n"), std::string::npos) << result.log;
}

// --- Through the whole import ----------------------------------------------------------------

TEST_F(ScenarioSections, ALongSectionShowsItsCountAndACancelRollsBackTheRun) {
  // The keyword is record 11 and the data lines are 12 to 511, so record 300 lies well inside the
  // section. The reader stops exactly there, and the section's caption stays the last one shown.
  // REGION3, declared earlier in the same run, must go with the rollback.
  Lines sections = {"TS DATA\tREGION3"};
  for (int k = 0; k < 500; ++k) sections.push_back("\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t0\t" + std::to_string(k));
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  display.cancelAt = 300;
  prompt.Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome =
      ListUtils::ImportScenario(prompt, TheModel(), Arguments(NewFile(sections, "REGION3"), false, {"REGION3"}));
  EXPECT_EQ(outcome.Reason, "cancelled");
  EXPECT_EQ(outcome.Records, 300);
  EXPECT_EQ(display.captions.back(), "Importing TS data for region REGION3 ...");
  EXPECT_EQ(display.record, 300);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(TheModel().gcolRegions.Contains("REGION3"));
}

TEST_F(ScenarioSections, ARaisingTriggerIsOneBadRecord) {
  // The line with the value 9 is well formed and fails only in the database. It is record 12,
  // behind 7 header lines, 3 of the REGIONS section and the keyword. The trigger's text goes to
  // the log as one bad record, and the LIFE line after it is still written. The answers are No to
  // seeing the log, Yes to going on, and OK.
  Exec("CREATE TEMP TRIGGER NoNine BEFORE INSERT ON tblTIDDATA WHEN NEW.Value = 9 BEGIN SELECT RAISE(ABORT, 'no "
       "nine'); END");
  prompt.Press(ui::Answer::No).Press(ui::Answer::Yes).Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), 
      Arguments(NewFile({"TID DATA\tREGION1", "\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t9", "\tLIFE\tPP1\t-\t-\t-\t-\t-\t2", ""}),
                false, {"REGION1"}));
  EXPECT_TRUE(outcome.Committed);
  EXPECT_EQ(outcome.Bad, 1);
  EXPECT_TRUE(Logged("Record 12 has error: no nine")) << ImportLog();
  EXPECT_EQ(Rows("tblTIDDATA", "Parameter = 'LIFE'").size(), 1u);
}

}  // namespace
}  // namespace exchangetest
