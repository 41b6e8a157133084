// The dependency check as the Excel import run makes it: nothing asked when every child is newer
// than its parent; after problems the log offered and the import left to the user; a dependency
// sheet without pairs stops the run.

#include "import_run_test.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/files.h"
#include "support/table_digests.h"

namespace exchangetest {
namespace {

using Strings = std::vector<std::string>;
using ui::Answer;

const std::string kNothingImported = "book.xlsx: 0 records were imported. There were no skipped ZORVEL sheets and no errors.";

class DependencyRun : public ImportRunTest {
 protected:
  // The dialog on S1 with one workbook listed and the dependency check asked for, over a child
  // changed at `childHour` and its parent at noon.
  void Prepare(int childHour, const std::vector<testsupport::BookRow>& sheet) {
    LoadWithWork();
    dialog->cboScenario_Change("S1");
    List({DataBook("book.xlsx")});
    Workbook(DatabaseFolder(), "Child.xlsx", QDateTime(QDate(2026, 1, 1), QTime(childHour, 0)));
    Workbook(DatabaseFolder(), "Parent.xls", QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    testsupport::WorkbookBuilder().Sheet("Dependencies", sheet).Save(folders::JoinPath(DatabaseFolder(), "deps.xlsx"));
    dialog->txtDependencyXLS_Change(" deps.xlsx ");
    dialog->SetCheckDependencyXLS(true);
  }
  static std::vector<testsupport::BookRow> Pairs() {
    return {{"Dependencies"}, {}, {}, {}, {"", "Child", "Parent"}, {"", "", "Missing"}};
  }
};

TEST_F(DependencyRun, NoProblemAsksNothingAndImports) {
  Prepare(13, {{"Dependencies"}, {}, {}, {}, {"", "Child.xls", "Parent"}});
  prompt.Press(Answer::OK);
  Import();
  EXPECT_EQ(prompt.Texts(), Strings{kNothingImported});
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_NE(testsupport::ReadFile(WorkFile("CheckXLSDependency.log")).find("Dependency XLS specifying Child and Parent "
                                                                           "XLS Files: deps.xlsx\n"),
            std::string::npos);
}

TEST_F(DependencyRun, AfterProblemsTheUserDecides) {
  const struct {
    const char* name;
    Answer see, proceed;
    bool imported;
  } cases[] = {
      {"log seen, not imported", Answer::Yes, Answer::No, false},
      {"log not seen, imported", Answer::No, Answer::Yes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompt.Clear();
    calls.clear();
    Prepare(11, Pairs());
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    const size_t opened = launcher.Requests().size();
    prompt.Press(c.see).Press(c.proceed);
    if (c.imported) prompt.Press(Answer::OK);
    Import();
    EXPECT_EQ(prompt.Texts()[0], "2 XLS Dependency problems were detected.\r\nDo you wish to see the "
                                 "CheckXLSDependency logfile?");
    EXPECT_EQ(prompt.Texts()[1], "Proceed with the Import?");
    EXPECT_EQ(prompt.Messages()[1].defaultButton, 2);
    EXPECT_EQ(launcher.Requests().size(), opened + (c.see == Answer::Yes ? 1 : 0));
    if (c.see == Answer::Yes)
      EXPECT_EQ(launcher.Requests().back().target, WorkFile("CheckXLSDependency.log"));
    EXPECT_EQ(calls.size(), c.imported ? 1u : 0u);
    if (!c.imported) {
      EXPECT_EQ(prompt.Texts().size(), 2u);
      EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    }
  }
}

TEST_F(DependencyRun, ASheetWithoutPairsStopsTheRun) {
  Prepare(13, {{"Dependencies", "x", "y"}, {}, {}, {"", "Child", "Parent"}});
  prompt.Press(Answer::OK);
  Import();
  EXPECT_EQ(Shown().title, "Serious problem with Dependency XLS");
  EXPECT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace exchangetest
