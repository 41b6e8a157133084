// The examination of the listed workbooks before an import: refused entries, the sheets that name
// no usable regions, the regions each kind of sheet names, the layout code, and what a later
// examination of the same workbooks keeps.

#include <optional>

#include "import_run_test.h"
#include "core/text_helpers.h"
#include "support/files.h"

namespace exchangetest {
namespace {

using Strings = std::vector<std::string>;
using Builder = testsupport::WorkbookBuilder;

class Examination : public ImportRunTest {};

TEST_F(Examination, RefusedWorkbooksAndWhatEachKindOfSheetNames) {
  const struct {
    const char* name;
    std::vector<std::optional<Builder>> books;  // none: an empty entry
    bool missingSecond = false;                 // the second entry names no file
    std::string message;                        // "<title>|<text>" with <1>, <2> the paths; "" for none
    Strings regions = {};
    // The code expected where no REGIONS sheet takes part; the last case overrides it with 3.
    int layout = 2;
  } cases[] = {
      {"an empty entry", {Builder().Sheet("A", {{"TS DATA", "R1"}}), std::nullopt}, false,
       "Invalid Excel File|File '' in position 2 is not a valid Excel File!"},
      {"a missing file", {Builder().Sheet("A", {{"TS DATA", "R1"}}), Builder()}, true,
       "Invalid Excel File|File '<2>' in position 2 does not exist or is not accessible!"},
      {"only a regions sheet", {Builder().Sheet("Reg", {{"REGIONS", "R1"}})}, false,
       "Serious Problems with Import XLS|No Headers recognized by ZORVEL were found in file '<1>'."},
      {"regions missing or invalid in B1",
       {Builder()
            .Sheet("A", {{" TS DATA "}})
            .Sheet("B", {{"ITEMS", "R 1"}})
            .Sheet("C", {{"TID TRADE", "R1,REGION1234X"}})
            .Sheet("D", {{"*** TS DATA ***", "R1,R2"}})
            .Sheet("E", {{"TS DATA", "R1,"}})
            .Sheet("F", {{"ProcData", "R2"}})},
       false,
       "Serious Problems with Import XLS|In file '<1>', the following sheets are missing Region in cell B1, or have "
       "an invalid RegionList in cell B1:\r\n\r\n   TS DATA  sheet (A)\r\n  ITEMS sheet (B)\r\n  TID TRADE sheet "
       "(C)\r\n  *** TS DATA *** sheet (D)\r\n  TS DATA sheet (E)"},
      {"old regions and trade sheets name their regions in row 1",
       {Builder()
            .Sheet("Reg", {{"*** REGIONS ***", "r2", "R1", "", "R9"}, {"Region:", "R2"}, {"Sets:"}})
            .Sheet("Trade", {{"*** TS TRADE ***", "R1", "R3"}, {"IRE_PRICE", "x"}})
            .Sheet("Items", {{"*** ITEMS ***", " r1 "}, {"Item:", "P1"}})},
       false, "", {"R2", "R1", "R3"}},
      {"a REGIONS sheet of the second workbook turns the code to 3",
       {Builder().Sheet("A", {{"TS DATA", "R1, R2"}, {"R1", "COM_PROJ"}}),
        Builder().Sheet("B", {{"REGIONS", "R3"}}).Sheet("C", {{"Commodities", "r1,_GLOBAL"}})},
       false, "", {"R1", "R2", "R3", "_GLOBAL"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a newly loaded dialog, so regions found by an earlier case cannot fill
    // in for missing ones.
    LoadWithWork();
    Strings paths;
    for (size_t i = 0; i < c.books.size(); ++i) {
      const std::string name = "book" + std::to_string(i + 1) + ".xlsx";
      // No builder gives an empty path. For the missing file a path is listed without creating the
      // file, and the builder at that position is not used.
      if (!c.books[i]) paths.push_back("");
      else if (c.missingSecond && i == 1) paths.push_back(otherFolder.File("missing.xlsx"));
      else paths.push_back(Book(name, *c.books[i]));
    }
    List(paths);
    // A press is queued only where a message is expected; the successful cases ask nothing.
    if (!c.message.empty()) prompt.Press(ui::Answer::OK);

    EXPECT_EQ(dialog->ExamineExcelFiles(), c.message.empty());

    if (!c.message.empty()) {
      // The part after the bar is the text. Its <1> and <2> are replaced here because the paths of
      // the books are known only at run time.
      std::string text = c.message.substr(c.message.find('|') + 1);
      for (size_t i = 0; i < paths.size(); ++i)
        text = modUtilities::ReplaceAll(text, "<" + std::to_string(i + 1) + ">", paths[i]);
      // Stops the test before back() is called on an empty list.
      ASSERT_FALSE(prompt.Messages().empty());
      EXPECT_EQ(prompt.Messages().back().title, c.message.substr(0, c.message.find('|')));
      EXPECT_EQ(prompt.Messages().back().text, text);
      EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
      EXPECT_TRUE(State().FoundRegions.empty());
    } else {
      EXPECT_EQ(State().FoundRegions, c.regions);
      // After a first examination all regions found are also selected.
      EXPECT_EQ(State().SelectedRegions, c.regions);
      EXPECT_EQ(State().LayoutCode, c.layout);
      EXPECT_EQ(State().ImportMarks, std::vector<bool>(paths.size(), true));
    }
    // Old messages would otherwise satisfy the check for a message in the next case.
    prompt.Clear();
  }
}

// Up and Dn, and the regions narrowed in the picker, leave the examination as it was: the
// workbooks are not read again (the first, now no workbook, would be refused).
TEST_F(Examination, TheSameWorkbooksAreNotReadAgainAndTheNarrowedRegionsStay) {
  LoadWithWork();
  const std::string first = DataBook("first.xlsx", "R1,R2");
  const std::string second =
      Book("second.xlsx", Builder().Sheet("Reg", {{"REGIONS", "R2"}}).Sheet("D", {{"TS DATA", "R2"}}));
  List({first, second});
  pickRegions = [](const exchange::ImportRegionChoice& choice) {
    EXPECT_EQ(choice.offered, (Strings{"R1", "R2"}));
    return std::optional<Strings>(Strings{"R2"});
  };
  // Opens the picker and so makes the first examination, while both files are still readable. The
  // rewrite of the first file has to come after it.
  dialog->cmdRegions_Click();
  ASSERT_EQ(State().SelectedRegions, Strings{"R2"});
  testsupport::WriteFile(first, "no workbook");
  dialog->lvExcelFiles_Click(0);
  dialog->cmdMoveDown_Click();

  EXPECT_TRUE(dialog->ExamineExcelFiles());

  EXPECT_EQ(dialog->WorkbookPaths(), (Strings{second, first}));
  EXPECT_EQ(State().SelectedRegions, Strings{"R2"});
  // Narrowing changes the selection alone; R1 is still known as found and can be offered again.
  EXPECT_EQ(State().FoundRegions, (Strings{"R1", "R2"}));
  // The code comes from the REGIONS sheet of the second workbook and holds although that workbook
  // is now first.
  EXPECT_EQ(State().LayoutCode, 3);
}

}  // namespace
}  // namespace exchangetest
