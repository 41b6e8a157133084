// The workbook dependency check: the pairs read from a dependency workbook, the lookup of names in
// the database folder, the log of every kind of row, and the two questions after problems.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/text_helpers.h"
#include "exchange/xls_dependency_check.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/workbook/workbook.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace exchangetest {
namespace {

namespace fs = std::filesystem;
using testsupport::BookCell;
using testsupport::BookRow;
using Strings = std::vector<std::string>;

// Change times are offsets from this fixed instant, so which of two workbooks is newer does not
// depend on when the test runs.
constexpr std::int64_t kBaseTime = 1767225600;  // 2026-01-01 00:00 UTC

// A dependency sheet: A1 the keyword, rows 2 to 4 notes, then the pairs from row 5.
std::vector<BookRow> DependencySheet(const std::vector<BookRow>& pairs, const std::string& keyword = "Dependencies") {
  // Four fixed rows put pairs[0] on row 5, where the reading begins. Row 1 fills three columns,
  // since a sheet of two yields no pairs.
  std::vector<BookRow> rows = {{keyword, "Child", "Parent"}, {}, {"", "notes"}, {}};
  rows.insert(rows.end(), pairs.begin(), pairs.end());
  return rows;
}

// The inputs hold pointers to the prompt and launcher members, so a test queues its answers before
// the call and looks at the requests after it.
class XlsDependencyCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Work());
    inputs.DependencyText = "deps.xlsx";
    inputs.DatabaseFolder = folder.Path().string() + "/";
    inputs.DependencyWorkbook = inputs.DatabaseFolder + "deps.xlsx";
    inputs.WorkFolder = Work();
    inputs.Prompt = &prompt;
    inputs.Launcher = &launcher;
    // tm counts years from 1900 and months from 0, so this is 2026-03-04 05:06:07. Being fixed, it
    // keeps any time written in the log the same from run to run.
    inputs.LocalNow = [] {
      std::tm now{};
      now.tm_year = 126, now.tm_mon = 2, now.tm_mday = 4, now.tm_hour = 5, now.tm_min = 6, now.tm_sec = 7;
      return now;
    };
  }

  std::string Work() const { return (folder.Path() / "Work").string(); }
  std::string LogPath() const { return Work() + "/CheckXLSDependency.log"; }
  // A workbook of the database folder, last changed `seconds` after the base time.
  void Book(const std::string& name, std::int64_t seconds) {
    const std::string path = folder.File(name);
    testsupport::WriteFile(path, "");
    const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(kBaseTime + seconds));
    // Set after the write, which would otherwise leave the present time on the file. from_sys is
    // needed because file times use file_clock, whose epoch may differ from that of system_clock.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
  }
  void Dependencies(const testsupport::WorkbookBuilder& builder) { builder.Save(inputs.DependencyWorkbook); }
  Strings Pairs(const exchange::WorkbookDependencyCheck& check) {
    Strings pairs;
    for (const exchange::DependencyPair& pair : check.Pairs()) pairs.push_back(pair.Child + "/" + pair.Parent);
    return pairs;
  }

  testsupport::TempDir folder;
  testsupport::StrictPrompt prompt;
  launcher::ScriptedLauncher launcher;
  exchange::XlsDependencyInputs inputs;
};

TEST_F(XlsDependencyCheck, PairsAreReadFromTheFirstDependenciesSheet) {
  // Placed after a row whose child and parent are both blank, where the reading stops, so it must
  // not turn up among the pairs. A row with just one blank name is kept: a blank child with 2020
  // gives "/2020".
  const BookRow unread = {"", "Unread", "Unread"};
  const struct {
    const char* name;
    testsupport::WorkbookBuilder book;
    bool read;
    Strings pairs;
  } cases[] = {
      {"names as the check keeps them",
       testsupport::WorkbookBuilder()
           .Sheet("Notes", {{"dependencies"}, {}, {}, {}, {"", "Wrong", "Sheet"}})
           .Sheet("Deps", DependencySheet({{"", " Base.xls ", "My.Model.xls"},
                                           {"", "", 2020},
                                           {"", "", ""},
                                           unread})),
       true,
       {"Base/My", "/2020"}},
      {"an error value is its text", testsupport::WorkbookBuilder().Sheet("D", DependencySheet({{"", "Kid", BookCell::Error("#N/A")}})),
       true, {"Kid/#N/A"}},
      {"four rows only", testsupport::WorkbookBuilder().Sheet("D", {{"Dependencies", "", "x"}, {}, {}, {"", "a", "b"}}),
       false, {}},
      {"two columns only",
       testsupport::WorkbookBuilder().Sheet("D", {{"Dependencies", "Child"}, {}, {}, {}, {"", "Kid"}, {"", "Kid2"}}),
       false, {}},
      {"keyword in lower case", testsupport::WorkbookBuilder().Sheet("D", DependencySheet({{"", "a", "b"}}, "dependencies")),
       false, {}},
      {"no pair", testsupport::WorkbookBuilder().Sheet("D", DependencySheet({{"", "", " "}, unread})), false, {}},
  };
  // The expected pairs show how names are kept: outer blanks go and the name is cut at its first
  // dot, so " Base.xls " gives Base and "My.Model.xls" gives My. The keyword is matched with its
  // letter case, so the Notes sheet is passed over for Deps.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dependencies(c.book);
    exchange::WorkbookDependencyCheck check;
    EXPECT_EQ(check.GetChildAndParentXLSInfo(inputs), c.read);
    EXPECT_EQ(Pairs(check), c.pairs);
  }

  // Any number of pairs.
  std::vector<BookRow> many;
  for (int i = 1; i <= 150; ++i) many.push_back({"", "Child" + std::to_string(i), "Parent"});
  Dependencies(testsupport::WorkbookBuilder().Sheet("Dependencies", DependencySheet(many)));
  exchange::WorkbookDependencyCheck check;
  ASSERT_TRUE(check.GetChildAndParentXLSInfo(inputs));
  ASSERT_EQ(check.Pairs().size(), 150u);
  EXPECT_EQ(check.Pairs().back().Child, "Child150");
  // The folder holds none of these children nor the parent. A row with both names missing counts
  // as one problem, which gives 150 and not 300. The answers are queued in the order of the
  // questions: the log, then the import.
  prompt.Press(ui::Answer::No).Press(ui::Answer::No);
  EXPECT_FALSE(check.CheckXLSDependencyAndProceed(inputs));
  EXPECT_EQ(prompt.Texts()[0], "150 XLS Dependency problems were detected.\r\nDo you wish to see the CheckXLSDependency "
                               "logfile?");

  // A file that is no workbook: the reading's own message.
  testsupport::WriteFile(inputs.DependencyWorkbook, "not a workbook");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(check.GetChildAndParentXLSInfo(inputs));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in subroutine GetChildAndParentXLSInfo: 0 "))
      << prompt.Texts()[0];
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::None);
  // The same check held 150 pairs before; a failed reading leaves none of them behind.
  EXPECT_TRUE(check.Pairs().empty());
}

TEST_F(XlsDependencyCheck, NamesAreLookedUpAsNameXlsAndOneMoreCharacter) {
  // The extension is .xls with at most one character after it, in any letter case: base2.XLSX
  // answers to BASE2, while Long.xlsxx has one character too many.
  for (const char* name : {"Base.xlsx", "base2.XLSX", "My.xlsm", "2020.xlsx", "Dup.xls", "Dup.xlsx", "Long.xlsxx",
                           "Text.txt"})
    Book(name, 0);
  // A folder named like a workbook must not be found as one.
  fs::create_directory(folder.File("Sub.xls"));
  // The constructor takes the listing, so the files have to exist before this line.
  const exchange::DependencyFolder listed(inputs.DatabaseFolder);
  const struct {
    const char* name;
    bool found, ambiguous;
  } cases[] = {
      {"Base", true, false}, {"BASE2", true, false}, {"My", true, false},  {"2020", true, false},
      {"Dup", false, true},  {"Long", false, false}, {"Text", false, false}, {"Sub", false, false},
      {"Bas", false, false},
  };
  for (const auto& c : cases) {
    const exchange::WorkbookLookup lookup = listed.Find(c.name);
    EXPECT_EQ(lookup.Found, c.found) << c.name;
    // Dup fits both Dup.xls and Dup.xlsx, so it is reported as ambiguous and not as found.
    EXPECT_EQ(lookup.Ambiguous, c.ambiguous) << c.name;
  }
  // Listed once: a workbook added later is not seen.
  Book("Later.xls", 0);
  EXPECT_FALSE(listed.Find("Later").Found);
}

TEST_F(XlsDependencyCheck, TheLogHasARowForEveryPairAndTheUserDecides) {
  Book("Base.xlsx", 200);
  Book("Parent1.xls", 100);
  Book("Parent2.xlsm", 200);
  Book("Old.xls", 50);
  Book("Dup.xls", 10);
  Book("Dup.xlsx", 10);
  // Longer than the 45 characters to which the log pads a name, to cover a name that overruns its
  // column.
  const std::string longName(50, 'L');
  // Of the ten rows only the first is in order: Base at 200 is newer than Parent1 at 100. Among
  // the others, Old at 50 is older than Parent1, Dup stands for two files, Missing for none, and
  // the sixth row has no parent. The ninth is wrong on both sides but counts once, which leaves 9
  // problems.
  Dependencies(testsupport::WorkbookBuilder().Sheet(
      "Dependencies", DependencySheet({{"", "Base.xls", "Parent1"},
                                       {"", "", "Parent2"},
                                       {"", "Old", "PARENT1.xlsb"},
                                       {"", "Base", "Dup"},
                                       {"", "Base", "Missing"},
                                       {"", "Base", ""},
                                       {"", "Dup", "Parent1"},
                                       {"", "Missing", "Parent1"},
                                       {"", "Missing", "Dup"},
                                       {"", longName, "Parent1"}})));
  exchange::WorkbookDependencyCheck check;
  ASSERT_TRUE(check.GetChildAndParentXLSInfo(inputs));
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::No);
  EXPECT_FALSE(check.CheckXLSDependencyAndProceed(inputs));
  // The temporary folder's path can differ between runs, so a fixed text replaces it before the
  // comparison.
  const std::string log =
      modUtilities::ReplaceAll(testsupport::ReadFile(LogPath()), inputs.DatabaseFolder, "<database folder>/");
  const std::string golden = testsupport::SourceFolder() + "/tests/exchange/golden/CheckXLSDependency.log";
  // With the variable set, the golden file is first rewritten from this log, so the comparison
  // below then holds by itself.
  if (std::getenv("ZORVEL_UPDATE_GOLDEN")) testsupport::WriteFile(golden, log);
  EXPECT_EQ(log, testsupport::ReadFile(golden));
  EXPECT_EQ(prompt.Texts()[0], "9 XLS Dependency problems were detected.\r\nDo you wish to see the CheckXLSDependency "
                               "logfile?");
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 1);
  EXPECT_EQ(prompt.Texts()[1], "Proceed with the Import?");
  EXPECT_EQ(prompt.Messages()[1].defaultButton, 2);
  EXPECT_EQ(launcher.Requests(),
            (std::vector<launcher::ScriptedLauncher::Request>{{launcher::ScriptedLauncher::Kind::Document, LogPath()}}));

  // No to the log and Yes to go on.
  prompt.Clear();
  prompt.Press(ui::Answer::No).Press(ui::Answer::Yes);
  EXPECT_TRUE(check.CheckXLSDependencyAndProceed(inputs));
  // The launcher was not cleared, so the one request is still that of the first round: No opened
  // nothing more.
  EXPECT_EQ(launcher.Requests().size(), 1u);
}

TEST_F(XlsDependencyCheck, NoProblemAsksNothing) {
  Book("Child.xlsx", 1);
  Book("Parent.xls", 0);
  Dependencies(testsupport::WorkbookBuilder().Sheet("Dependencies", DependencySheet({{"", "Child", "Parent"}})));
  exchange::WorkbookDependencyCheck check;
  ASSERT_TRUE(check.GetChildAndParentXLSInfo(inputs));
  EXPECT_TRUE(check.CheckXLSDependencyAndProceed(inputs));
  // Names are padded to 45 characters: 5 + 40 for Child, 6 + 39 for Parent. ends_with also shows
  // that nothing follows the last row.
  EXPECT_TRUE(testsupport::ReadFile(LogPath()).ends_with("Child" + std::string(40, ' ') + "Parent" +
                                                         std::string(39, ' ') + "OK\n"));

  // A folder that cannot be listed: an error line, counted as a problem with each row's own.
  inputs.DatabaseFolder = folder.File("gone") + "/";
  prompt.Press(ui::Answer::No).Press(ui::Answer::No);
  EXPECT_FALSE(check.CheckXLSDependencyAndProceed(inputs));
  // One problem for the folder and one for the single pair: 1 + 1 = 2.
  EXPECT_TRUE(prompt.Texts()[0].starts_with("2 XLS Dependency problems were detected."));
  EXPECT_NE(testsupport::ReadFile(LogPath()).find("\nUnexpected error in subroutine CheckXLSDependencyAndProceed: "),
            std::string::npos);
}

}  // namespace
}  // namespace exchangetest
