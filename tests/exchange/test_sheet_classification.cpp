/*
 * Builds small workbooks on disk, classifies them, and checks which import format the A1 texts of
 * their sheets give or why the workbook is refused. The fixture turns a list of sheet specs into
 * an .xlsx file, which is opened again through workbook::Open and handed to ClassifyWorkbook. One
 * table of cases covers the format, the four counts and the refusal lines, and a second covers the
 * home sheet flag. Format 0 goes with a refusal; 2, 3 and 4 go with acceptance.
 */
#include <gtest/gtest.h>

#include "exchange/excel_import/sheet_classification.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace {

using DataImport::ClassifyWorkbook;
using testsupport::BookCell;

struct SheetSpec {
  BookCell a1;
  std::string state = "";  // "hidden", or "chartsheet" for a chart sheet
};

const std::vector<std::string> kNothingRecognised = {
    "", "**** This workbook does not contain any sheets that ZORVEL recognizes, and so there is nothing to do!"};

// The arguments follow the order of the counts in the case table: Mix(1, 1, 0, 0) belongs to
// counts {1, 1, 0, 0}. The leading empty string is part of the expected lines, since the whole
// vector is compared.
std::vector<std::string> Mix(int old, int shared, int newFormat, int v2) {
  return {"",
          "**** This workbook contains sheets with an inconsistent mix of ZORVEL headers, and so cannot be processed.",
          "     Number of Old Format sheets = " + std::to_string(old),
          "     Number of sheets OK for New Format or New Format V2 = " + std::to_string(shared),
          "     Number of New Format sheets = " + std::to_string(newFormat),
          "     Number of New Format V2 sheets = " + std::to_string(v2)};
}

class SheetClassification : public ::testing::Test {
 protected:
  // The workbook of one sheet per spec, each with its A1 and a second row of data.
  std::string Build(const std::vector<SheetSpec>& sheets) {
    testsupport::WorkbookBuilder builder;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      const std::string name = "Sheet" + std::to_string(i + 1);
      // A chart sheet has no cells to write, so the spec's a1 is dropped for it.
      if (sheets[i].state == "chartsheet") builder.OtherSheet(name, "chartsheet");
      else builder.Sheet(name, {{sheets[i].a1, "R1"}, {"", "data"}}, sheets[i].state);
    }
    // The counter gives each workbook of a test its own file: book1.xlsx, book2.xlsx and so on.
    const std::string path = dir_.File("book" + std::to_string(++count_) + ".xlsx");
    builder.Save(path);
    return path;
  }

  testsupport::TempDir dir_;
  int count_ = 0;
};

TEST_F(SheetClassification, TheFamilyOfTheSheetsGivesTheFormatOrTheRefusal) {
  // Shared sheets never decide a format. REGIONS beside ITEMS gives 3 and beside Commodities gives
  // 4, but alone, or beside an old format sheet, it leads to the refusal that lists the counts.
  const struct {
    const char* what;
    std::vector<SheetSpec> sheets;
    int format;
    std::vector<int> counts;  // old, shared, new, second new
    std::vector<std::string> refusal;
  } cases[] = {
      {"mixed-case Items", {{"Items"}, {"ITEMS"}}, 3, {0, 0, 1, 0}, {}},
      {"blanks around a keyword", {{" TS DATA "}}, 3, {0, 0, 1, 0}, {}},
      {"old format", {{"*** ITEMS ***"}, {"*** REGIONS ***"}}, 2, {2, 0, 0, 0}, {}},
      {"old with a shared sheet", {{"*** ITEMS ***"}, {"REGIONS"}}, 0, {1, 1, 0, 0}, Mix(1, 1, 0, 0)},
      {"new format with shared sheets", {{"ITEMS"}, {"REGIONS"}, {"TS&TID TRADE"}}, 3, {0, 2, 1, 0}, {}},
      {"second new format", {{"Commodities"}, {"ProcData"}, {"REGIONS"}}, 4, {0, 1, 0, 2}, {}},
      {"shared sheets alone", {{"REGIONS"}}, 0, {0, 1, 0, 0}, Mix(0, 1, 0, 0)},
      {"new with second new", {{"ITEMS"}, {"CommData"}}, 0, {0, 0, 1, 1}, Mix(0, 0, 1, 1)},
      {"delete-items sheet", {{"*** DELETE ITEMS ***"}}, 0, {0, 0, 0, 0}, kNothingRecognised},
      {"a home sheet and others", {{"ZORv6.9-Home"}, {"Notes"}}, 0, {0, 0, 0, 0}, kNothingRecognised},
      {"constraint sheets", {{"Constraints"}, {"ConstrData"}}, 0, {0, 0, 0, 0}, kNothingRecognised},
      {"A1 a number, an error value, empty",
       {{BookCell(5)}, {BookCell::Error("#N/A")}, {BookCell()}, {"TID DATA"}},
       3,
       {0, 0, 1, 0},
       {}},
      {"a hidden sheet counts, a chart sheet is unseen",
       {{"*** TS DATA ***", "hidden"}, {"", "chartsheet"}, {"TS DATA"}},
       0,
       {1, 0, 1, 0},
       Mix(1, 0, 1, 0)},
  };
  for (const auto& c : cases) {
    const std::string path = Build(c.sheets);
    // The bytes are read before the workbook is opened and compared after classification, so a
    // classifier that writes to the user's file fails here.
    const std::string before = testsupport::ReadFile(path);
    const auto book = workbook::Open(path);
    const auto result = ClassifyWorkbook(*book);
    EXPECT_EQ(result.Format, c.format) << c.what;
    EXPECT_EQ(result.Accepted(), c.format != 0) << c.what;
    EXPECT_EQ((std::vector<int>{result.OldFormatCount, result.SharedCount, result.NewFormatCount,
                                result.NewFormatV2Count}),
              c.counts)
        << c.what;
    EXPECT_EQ(result.RefusalLines, c.refusal) << c.what;
    EXPECT_EQ(testsupport::ReadFile(path), before) << c.what;
  }
}

TEST_F(SheetClassification, AHomeSheetIsAnUnrecognisedSheetWithTheHomeText) {
  const struct {
    std::vector<SheetSpec> sheets;
    bool home;
  } cases[] = {
      {{{"ZORv6.9-Home"}, {"TS DATA"}}, true},
      {{{"TS DATA"}}, false},  // after a workbook with a home sheet: the flag is the workbook's own
      {{{"TS DATA"}, {"  ZORv6.9-Home  "}}, true},
      {{{"zorv6.9-home"}, {"TS DATA"}}, false},
      {{{"ZORv6.9-Home2"}, {"TS DATA"}}, false},
      {{{BookCell::Error("#N/A")}, {"TS DATA"}}, false},
  };
  for (const auto& c : cases) {
    // The match is case-sensitive and ends at "-Home", but blanks around the text in A1 are
    // accepted.
    const auto book = workbook::Open(Build(c.sheets));
    EXPECT_EQ(ClassifyWorkbook(*book).HomeSheetPresent, c.home) << c.sheets[0].a1.text << c.sheets.back().a1.text;
  }
  // The version between "ZORv" and "-Home" may be empty. The function itself does not strip
  // blanks, so the padded A1 accepted in the table above must be trimmed before its text is
  // judged.
  EXPECT_TRUE(DataImport::IsHomeSheetText("ZORv-Home"));
  EXPECT_FALSE(DataImport::IsHomeSheetText("ZORv"));
  EXPECT_FALSE(DataImport::IsHomeSheetText(" ZORv6.9-Home"));
}

}  // namespace
