#include <gtest/gtest.h>

#include <string>

#include "library/child_tests.h"
#include "library/library_check.h"
#include "library_children.h"
#include "library_model.h"
#include "scripted_check.h"

namespace {

using library::LibraryCheck;
using librarytest::Child;
using librarytest::Parent;

// A whole check run with the child item tests only, on parents and children of processes with
// every kind of difference, and commodities whose one child agrees with its parent.
class ChildItemTest : public librarytest::LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"})
        .Region("REGION2")
        .Scenario("HIGH")
        .Scenario("LOW");
    check.clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)); };
    check.tests.parameters = [](LibraryCheck&, const std::string&, bool) {};
    window.script = [](LibraryCheck& c) { c.cmdUpdate_Click(); };
  }
  // Runs the check and gives its log.
  std::string Run() {
    Open();
    prompt.Press(ui::Answer::No);
    check.CheckNormally(Subject(&window));
    return librarytest::ReadFile(WorkFile("libcheck.log"));
  }

  LibraryCheck check;
  librarytest::ScriptedCheckWindow window;
};

TEST_F(ChildItemTest, TheLogListsEachChildThatLostItsParentOrDiffersFromIt) {
  testsupport::ModelFixture& m = model();
  constexpr long kPrc = 1, kEle = 2, kChp = 4, kNoSet = 1L << 30;
  Parent(m, "T", "PP_GAS", kPrc | kEle, "Gas plant");
  Parent(m, "T", "PP_COAL", kPrc | kEle, "Coal plant");
  Parent(m, "T", "PP_NODESC", kPrc, "");
  Parent(m, "E", "GAS", 5, "Natural gas");
  m.Db().Execute("UPDATE tblITEMS SET Description = NULL WHERE Region = '_LIBRARY' AND Item = 'PP_NODESC'");

  for (const char* scenario : {"BASE", "HIGH", "LOW"}) Child(m, "REGION1", "T", "PP_GONE", kPrc, "Gone", scenario);
  Child(m, "REGION1", "T", "PP_GAS", kPrc | kEle, "Gas power plant");
  Child(m, "REGION2", "T", "PP_COAL", kPrc | kEle, "Coal plant");
  Child(m, "REGION2", "T", "PP_COAL", kPrc | kChp, "Coal plant", "HIGH");
  Child(m, "REGION2", "T", "PP_COAL", kNoSet, "Coal plant", "LOW");
  Child(m, "REGION1", "T", "PP_NODESC", kPrc, "Has one");
  Child(m, "REGION2", "T", "PP_BLANK", kPrc, "No parent either");
  m.Db().Execute("DELETE FROM tblSETS WHERE Item = 'PP_BLANK'");
  Child(m, "REGION1", "T", "SHARED", kPrc, "Shared name");
  Parent(m, "E", "SHARED", kPrc, "Shared name");  // a commodity with a process child's name: not its parent
  Child(m, "REGION1", "E", "GAS", 5, "Natural gas");
  // Not children: an unflagged item without a parent, and the parents themselves.
  m.Item("REGION1", "T", "PP_LOCAL", kPrc, "Local");

  EXPECT_EQ(Run(), librarytest::ExpectedFile("child_items.log"));
  EXPECT_EQ(check.controls.progress, "Testing Completed");  // the last step's caption goes with the run
  EXPECT_EQ(check.controls.rows[3].status, library::kStatusErrors);
  EXPECT_EQ(check.controls.rows[1].status, library::kStatusPassed);
  EXPECT_EQ(check.m_nItemErrors, 7);
}

TEST_F(ChildItemTest, EachCheckShowsItsCaptionAndRepaintsBeforeItRuns) {
  std::vector<std::string> painted;
  check.repaint = [&] { painted.push_back(check.controls.progress); };
  check.tests.items = [](LibraryCheck& c, const std::string& component) {
    if (component == "E") library::TestChildItems(c, component);
  };
  Run();
  EXPECT_EQ(painted, (std::vector<std::string>{"Checking Child Has Parent: Commodities",
                                               "Checking Descriptions: Commodities",
                                               "Checking Set Memberships: Commodities"}));
}

}  // namespace
