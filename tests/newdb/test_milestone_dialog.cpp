/*
 * Exercises the milestone years dialog through its grid, its click methods and the prompt. The
 * grid has a column for each model year with a tick, a B and an E, plus one rule. Loading fills it
 * from MilestoneYearsBandE; OK and saving the defaults run the rule to complete B and E, then
 * write the grid back to that list. A failed check or a refused question keeps the dialog open and
 * requests the focus, which TakeFocus hands over. An entry is twelve digits, year, B and E, and
 * the last one holds the rule as 9901, 9902 or 9903.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/open_model.h"
#include "newdb/milestone_dialog.h"
#include "newdb/milestone_rules.h"
#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/strict_prompt.h"

namespace {

using newdb::BandERule;
using newdb::MilestoneCell;
using newdb::MilestoneRow;
using newdb::MilestoneYearsDialog;
using List = std::vector<std::string>;

// The failed checks below rely on positions in this list: 2010 is column 2 and 2015 is column 3.
const std::vector<int> kModelYears = {2005, 2006, 2010, 2015, 2020, 2030};

size_t ColumnOf(const MilestoneYearsDialog& dialog, int year) {
  const auto& columns = dialog.Grid().columns;
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].year == year) return i;
  // An unknown year throws and so fails the test, instead of returning an index that points past
  // the columns.
  throw std::invalid_argument("no model year " + std::to_string(year));
}

// A dialog over the model years with the given years ticked and their B and E typed.
struct Typed {
  int year;
  std::string b = "";
  std::string e = "";
};
// Loading comes first because it sets up the columns; with no entries handed in, it leaves them
// unticked and without a rule. The values then go straight into the grid, without running any
// click code.
MilestoneYearsDialog DialogWith(ui::Prompt& prompt, BandERule rule, const std::vector<Typed>& typed,
                                const std::vector<int>& modelYears = kModelYears) {
  MilestoneYearsDialog dialog(prompt);
  dialog.Load(modelYears);
  for (const Typed& t : typed) {
    newdb::MilestoneYearColumn& column = dialog.Grid().columns[ColumnOf(dialog, t.year)];
    column.ticked = true;
    column.b = t.b;
    column.e = t.e;
  }
  dialog.Grid().rule = rule;
  return dialog;
}

// Year, B and E of every ticked year.
List TickedEntries(const MilestoneYearsDialog& dialog) {
  List entries;
  for (const auto& column : dialog.Grid().columns)
    if (column.ticked) entries.push_back(std::to_string(column.year) + "-" + column.b + "-" + column.e);
  return entries;
}

TEST(MilestoneDialog, EachModeHasItsCaptionAndButtons) {
  testsupport::StrictPrompt prompt;
  struct Case {
    int mode;
    std::string caption;
    bool defaultButtons;
  };
  // Modes 1 and 5 leave the case name out of the caption, and of these modes only 5 hides the
  // default buttons.
  const Case cases[] = {
      {0, "Milestone Years, B and E for Case 'RUN1' are displayed in Edit mode.", true},
      {1, "Milestone Years, B and E for the New Case are displayed in Edit mode.", true},
      {2, "Milestone Years, B and E for the Copy of Case 'RUN1' are displayed in Edit mode.", true},
      {3, "Milestone Years, B and E for Case 'RUN1' are displayed in Edit mode.", true},
      {5, "Default Milestone Years, B and E stored in Database are displayed in Edit mode.", false},
  };
  for (const Case& c : cases) {
    MilestoneYearsDialog dialog(prompt);
    dialog.CallingMode = c.mode;
    dialog.CaseName = "RUN1";
    EXPECT_EQ(dialog.ModeCaption(), c.caption) << c.mode;
    EXPECT_EQ(dialog.DefaultButtonsShown(), c.defaultButtons) << c.mode;
  }
}

TEST(MilestoneDialog, LoadingTicksTheModelYearsOfTheEntriesAndSelectsTheRule) {
  testsupport::StrictPrompt prompt;
  struct Case {
    const char* name;
    List entries;
    List ticked;
    BandERule rule;
  };
  // Years are matched to the columns from left to right, each search going on from the last match.
  // The final entry is read as the rule and not as a year, so without a rule entry the one for
  // 2010 is lost and the rule is None.
  const Case cases[] = {
      {"in order", {"200520032007", "201020082012", "990200000000"}, {"2005-2003-2007", "2010-2008-2012"},
       BandERule::ETSAP},
      // 2005 stands left of the 2015 matched before it: it is not looked for there.
      {"out of year order", {"201520132017", "200520032007", "203020262035", "990100000000"},
       {"2015-2013-2017", "2030-2026-2035"}, BandERule::Halfway},
      {"a year that is no model year", {"200520032007", "201220112013", "990100000000"}, {"2005-2003-2007"},
       BandERule::Halfway},
      {"no option entry", {"200520032007", "201020082012"}, {"2005-2003-2007"}, BandERule::None},
      {"9904 reads as 9903", {"200520032007", "990400000000"}, {"2005-2003-2007"}, BandERule::Alternative},
      {"nothing", {}, {}, BandERule::None},
  };
  for (const Case& c : cases) {
    MilestoneYearsDialog dialog(prompt);
    dialog.MilestoneYearsBandE = c.entries;
    dialog.Load(kModelYears);
    EXPECT_EQ(TickedEntries(dialog), c.ticked) << c.name;
    EXPECT_EQ(dialog.Grid().rule, c.rule) << c.name;
    EXPECT_TRUE(dialog.Cancel) << c.name;
  }
}

TEST(MilestoneDialog, ACellReadsAsItsLeadingNumberWithHalvesToEven) {
  // Text with no leading number reads as 0, which is why an empty first B is later refused as too
  // small. Halves go to the even neighbour: 2012.5 down to 2012, 2013.5 up to 2014.
  const std::pair<const char*, long long> cases[] = {{"2010", 2010}, {"2012.5", 2012}, {"2013.5", 2014},
                                                     {"2010abc", 2010}, {"", 0},          {"abc", 0},
                                                     {" 2007", 2007}};
  for (const auto& [text, number] : cases) EXPECT_EQ(newdb::CellNumber(text), number) << text;
}

TEST(MilestoneDialog, TheHalfwayRuleFillsTheInnerBoundaries) {
  testsupport::StrictPrompt prompt;
  // Each inner E is the floored mean of two neighbouring years, and the next B is one later: 2010
  // and 2015 give 2012.5, so E is 2012 and B 2013. Only the first B and the last E are typed.
  MilestoneYearsDialog dialog =
      DialogWith(prompt, BandERule::Halfway, {{2006, "2005"}, {2010}, {2015}, {2020}, {2030, "", "2035"}},
                 {2006, 2010, 2015, 2020, 2030});
  EXPECT_TRUE(dialog.AutoGenerateSucceeded());
  EXPECT_EQ(TickedEntries(dialog), (List{"2006-2005-2008", "2010-2009-2012", "2015-2013-2017", "2020-2018-2025",
                                         "2030-2026-2035"}));

  MilestoneYearsDialog two = DialogWith(prompt, BandERule::Halfway, {{2010, "2008"}, {2015, "", "2017"}});
  EXPECT_TRUE(two.AutoGenerateSucceeded());
  EXPECT_EQ(TickedEntries(two), (List{"2010-2008-2012", "2015-2013-2017"}));
}

TEST(MilestoneDialog, TheEtsapRulePicksTheEvenestPeriods) {
  testsupport::StrictPrompt prompt;  // the busy cursor
  // Each year must be the floor of (B+E)/2, which leaves two possible E, e0 = 2M-B and e1 = e0+1.
  // For 2010 with B 2008 these are 2012 and 2013, and the second is taken here. The last year has
  // B 2027, and 2*2027 = 4054 exceeds 2030+2020+1 = 4051, so it ends in 2034 rather than 2033.
  MilestoneYearsDialog dialog = DialogWith(prompt, BandERule::ETSAP, {{2005, "2003"}, {2010}, {2020}, {2030}});
  EXPECT_TRUE(dialog.AutoGenerateSucceeded());
  EXPECT_EQ(TickedEntries(dialog), (List{"2005-2003-2007", "2010-2008-2013", "2020-2014-2026", "2030-2027-2034"}));
  const auto solution = newdb::EtsapEndingYears(2003, {2005, 2010, 2020, 2030});
  ASSERT_TRUE(solution);
  // The mean length is 8, so the squared differences are 9, 4, 25 and 0, which add up to 38. The
  // score is held multiplied by the number of years, here 4.
  EXPECT_EQ(solution->scaledScore, 38 * 4);  // lengths 5, 6, 13 and 8: score 38

  // One year: both ending years have the year in the middle; e0 wins.
  EXPECT_EQ(newdb::EtsapEndingYears(2003, {2005})->endYears, (std::vector<long long>{2007}));
  // The last year takes e1 when 2B > M(n) + M(n-1) + 1: B 2028 gives 2033, not 2032.
  EXPECT_EQ(newdb::EtsapEndingYears(2013, {2020, 2030})->endYears, (std::vector<long long>{2027, 2033}));
}

TEST(MilestoneDialog, AnEtsapRuleWithoutSolutionIsToldAndWritesNothing) {
  testsupport::StrictPrompt prompt;
  prompt.Press(ui::Answer::OK);
  // With B 2000 the year 2005 could end only in 2010 or 2011, both past the next milestone year
  // 2006, so there is no solution.
  MilestoneYearsDialog dialog = DialogWith(prompt, BandERule::ETSAP, {{2005, "2000"}, {2006}});
  dialog.cmdAutoGenerateBandE_Click();
  EXPECT_TRUE(dialog.GenerationFailed());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Unable to calculate B and E from First B for selected Milestone Years.\n\nThere is no solution for the "
            "First B and Milestone Years that you have specified, please specify a different First B and/or "
            "different Milestone Years and try again.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  // The failure leaves the typed entries as they were and sends the focus to the first B, the one
  // boundary this rule takes from the user.
  EXPECT_EQ(TickedEntries(dialog), (List{"2005-2000-", "2006--"}));
  const auto focus = dialog.TakeFocus();
  ASSERT_TRUE(focus && focus->activeCell);
  EXPECT_EQ(*focus->activeCell, (MilestoneCell{ColumnOf(dialog, 2005), MilestoneRow::B}));
}

TEST(MilestoneDialog, TheAlternativeRuleAsksWhenTheEtsapConditionFails) {
  const std::string question =
      "Auto-generation has been successful, but these B and E do not satisfy the official ETSAP condition.\n\n"
      "For Milestone Year 2010, Floor((B+E)/2) has the value 2011 (<> 2010).\n\n"
      "Do you want to proceed with these B and E?";
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    testsupport::StrictPrompt prompt;
    prompt.Press(answer);
    // Each B after the first is the previous E plus 1. For 2010 that gives B 2008 with E 2014,
    // whose mean is 2011; the other three years meet the condition, 2030 by flooring 2030.5.
    MilestoneYearsDialog dialog =
        DialogWith(prompt, BandERule::Alternative,
                   {{2005, "2003", "2007"}, {2010, "", "2014"}, {2020, "", "2025"}, {2030, "", "2035"}});
    const bool closes = dialog.cmdOK_Click();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, question);
    EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);  // No
    // The computed B stay in the grid whichever answer is given.
    EXPECT_EQ(TickedEntries(dialog),
              (List{"2005-2003-2007", "2010-2008-2014", "2020-2015-2025", "2030-2026-2035"}));
    if (answer == ui::Answer::Yes) {
      EXPECT_TRUE(closes);
      EXPECT_FALSE(dialog.Cancel);
      EXPECT_EQ(dialog.MilestoneYearsBandE, (List{"200520032007", "201020082014", "202020152025", "203020262035",
                                                  "990300000000"}));
    } else {
      EXPECT_FALSE(closes);
      EXPECT_TRUE(dialog.Cancel);
      // The focus goes to the E of the failing year, because under this rule its B follows from
      // the year before.
      const auto focus = dialog.TakeFocus();
      ASSERT_TRUE(focus && focus->activeCell);
      EXPECT_EQ(*focus->activeCell, (MilestoneCell{ColumnOf(dialog, 2010), MilestoneRow::E}));
    }
  }
}

TEST(MilestoneDialog, FailedChecksTellTheRuleAndTheCellAtFault) {
  struct Case {
    const char* name;
    BandERule rule;
    std::vector<Typed> typed;
    std::string message;
    std::optional<MilestoneCell> active;
  };
  const std::string halfway = "Unable to calculate B and E from First B and Last E for selected Milestone Years.\n\n";
  const std::string alternative = "Unable to calculate B from First B and Every E for selected Milestone Years.\n\n";
  // The first B must lie between 1900 and its year, and the last E may not pass 2200. An inner E
  // under the Alternative rule must reach its own year and stop before the next one, so 2010
  // allows up to 2014 here. Halfway failures put the focus on the first B even when the last E is
  // refused, whereas Alternative points to the refused E.
  const Case cases[] = {
      {"nothing ticked", BandERule::Halfway, {},
       halfway + "You must check at least one of the Allowable Milestone Years.", std::nullopt},
      {"an empty first B", BandERule::Halfway, {{2010, "", "2012"}},
       halfway + "The First Beginning Year value of 0 is too small. Please specify a value that is >= 1900.",
       MilestoneCell{2, MilestoneRow::B}},
      {"a first B after its year", BandERule::Halfway, {{2010, "2011", "2012"}},
       halfway + "The First Beginning Year value of 2011 is too big. Please specify a value that is <= the First "
                 "Milestone Year (2010).",
       MilestoneCell{2, MilestoneRow::B}},
      {"a last E beyond 2200", BandERule::Halfway, {{2010, "2008"}, {2015, "", "2201"}},
       halfway + "The Last Ending Year value of 2201 is too big. Please specify a value that is <= 2200.",
       MilestoneCell{2, MilestoneRow::B}},
      {"a last E before its year", BandERule::Halfway, {{2010, "2008"}, {2015, "", "2014"}},
       halfway + "The Last Ending Year value of 2014 is too small. Please specify a value that is >= the Last "
                 "Milestone Year (2015).",
       MilestoneCell{2, MilestoneRow::B}},
      {"an E before its year", BandERule::Alternative, {{2010, "2008", "2009"}, {2015, "", "2017"}},
       alternative + "The Ending Year value of 2009 is too small. Please specify a value that is >= 2010.",
       MilestoneCell{2, MilestoneRow::E}},
      {"an E reaching the next year", BandERule::Alternative, {{2010, "2008", "2015"}, {2015, "", "2017"}},
       alternative + "The Ending Year value of 2015 is too big. Please specify a value that is <= 2014.",
       MilestoneCell{2, MilestoneRow::E}},
      {"the last E beyond 2200", BandERule::Alternative, {{2010, "2008", "2012"}, {2015, "", "2300"}},
       alternative + "The Last Ending Year value of 2300 is too big. Please specify a value that is <= 2200.",
       MilestoneCell{3, MilestoneRow::E}},
      {"one year's E is a last E", BandERule::Alternative, {{2010, "2008", "2201"}},
       alternative + "The Last Ending Year value of 2201 is too big. Please specify a value that is <= 2200.",
       MilestoneCell{2, MilestoneRow::E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::StrictPrompt prompt;
    prompt.Press(ui::Answer::OK);
    MilestoneYearsDialog dialog = DialogWith(prompt, c.rule, c.typed);
    const List before = TickedEntries(dialog);
    EXPECT_FALSE(dialog.cmdOK_Click());
    EXPECT_TRUE(dialog.GenerationFailed());
    EXPECT_TRUE(dialog.Cancel);
    ASSERT_EQ(prompt.Texts(), List{c.message});
    EXPECT_EQ(TickedEntries(dialog), before);
    const auto focus = dialog.TakeFocus();
    // With no year ticked there is still a focus request, but it names no cell.
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->activeCell, c.active);
  }
}

TEST(MilestoneDialog, ASuccessAfterAFailureLetsOKClose) {
  testsupport::StrictPrompt prompt;
  prompt.Press(ui::Answer::OK);
  // 1800 is below the lower limit of 1900, so the first OK fails.
  MilestoneYearsDialog dialog = DialogWith(prompt, BandERule::Halfway, {{2010, "1800"}, {2015, "", "2017"}});
  EXPECT_FALSE(dialog.cmdOK_Click());
  dialog.Grid().columns[ColumnOf(dialog, 2010)].b = "2008";
  // A successful run clears the failed state left by the first attempt, and the boundary between
  // the two years comes out as 2012 and 2013.
  dialog.cmdAutoGenerateBandE_Click();
  EXPECT_FALSE(dialog.GenerationFailed());
  EXPECT_TRUE(dialog.cmdOK_Click());
  EXPECT_FALSE(dialog.Cancel);
  EXPECT_EQ(dialog.MilestoneYearsBandE, (List{"201020082012", "201520132017", "990100000000"}));
}

TEST(MilestoneDialog, WithoutARuleOKAndSaveAsDefaultAskForOne) {
  testsupport::StrictPrompt prompt;
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  MilestoneYearsDialog dialog = DialogWith(prompt, BandERule::None, {{2010, "2008", "2012"}});
  // A marker text that would be replaced if either button wrote the grid back.
  dialog.MilestoneYearsBandE = {"handed in"};
  EXPECT_FALSE(dialog.cmdOK_Click());
  const database::OpenModel untouched;  // the refusal comes before the model is read
  dialog.cmdSaveAsDefaultMYears_Click(untouched);
  EXPECT_EQ(prompt.Texts(), List(2, "Please select one of the Beginning Year and Ending Year options."));
  EXPECT_EQ(dialog.MilestoneYearsBandE, List{"handed in"});
  EXPECT_TRUE(dialog.Cancel);
}

TEST(MilestoneDialog, ClearEmptiesBAndEAndKeepsTicksAndRule) {
  testsupport::StrictPrompt prompt;
  MilestoneYearsDialog dialog =
      DialogWith(prompt, BandERule::ETSAP, {{2005, "2003", "2007"}, {2010, "2008", "2012"}});
  dialog.cmdClearBandE_Click();
  EXPECT_EQ(TickedEntries(dialog), (List{"2005--", "2010--"}));
  EXPECT_EQ(dialog.Grid().rule, BandERule::ETSAP);
}

TEST(MilestoneDialog, UntickingEmptiesTheYearsBAndE) {
  testsupport::StrictPrompt prompt;
  MilestoneYearsDialog dialog = DialogWith(prompt, BandERule::Halfway, {{2010, "2008", "2012"}});
  // Unticking does the emptying; ticking again does not bring the old B and E back.
  newdb::SetYearTicked(dialog.Grid(), ColumnOf(dialog, 2010), false);
  newdb::SetYearTicked(dialog.Grid(), ColumnOf(dialog, 2010), true);
  EXPECT_EQ(TickedEntries(dialog), List{"2010--"});
}

TEST(MilestoneDialog, ARuleClickGoesToTheFirstB) {
  testsupport::StrictPrompt prompt;
  MilestoneYearsDialog dialog = DialogWith(prompt, BandERule::None, {{2015}, {2030}});
  // The first B is that of the first ticked year, 2015 here, not of the first column.
  dialog.RuleClicked(BandERule::Alternative);
  EXPECT_EQ(dialog.Grid().rule, BandERule::Alternative);
  const auto focus = dialog.TakeFocus();
  ASSERT_TRUE(focus && focus->activeCell);
  EXPECT_EQ(*focus->activeCell, (MilestoneCell{ColumnOf(dialog, 2015), MilestoneRow::B}));
  // Taking the focus request also removes it, so a second call returns nothing.
  EXPECT_FALSE(dialog.TakeFocus());
}

TEST(MilestoneDialog, SaveAsDefaultStoresTheGridAndLoadDefaultReadsItBack) {
  const testsupport::HandedModel model;
  const database::OpenModel& opened = model.Model();
  testsupport::StrictPrompt prompt;
  prompt.Press(ui::Answer::OK);

  // Saving runs the rule first: E of 2010 becomes (2010+2020)/2 = 2015 and B of 2020 becomes 2016.
  MilestoneYearsDialog saving = DialogWith(prompt, BandERule::Halfway, {{2010, "2008"}, {2020, "", "2024"}});
  saving.cmdSaveAsDefaultMYears_Click(opened);
  EXPECT_EQ(prompt.Texts(), List{"Current Milestone Years, B and E have been saved as Defaults for this database."});
  const List saved = {"201020082015", "202020162024", "990100000000"};
  EXPECT_EQ(saving.MilestoneYearsBandE, saved);
  // Saving the defaults updates the entries but does not accept the dialog.
  EXPECT_TRUE(saving.Cancel);

  // This dialog starts with another year and another rule, so the checks below show that loading
  // the defaults replaces the whole grid and does not add to it.
  MilestoneYearsDialog loading = DialogWith(prompt, BandERule::ETSAP, {{2005, "2003", "2007"}});
  loading.cmdLoadDefaultMYears_Click(opened);
  EXPECT_EQ(loading.MilestoneYearsBandE, saved);
  EXPECT_EQ(TickedEntries(loading), (List{"2010-2008-2015", "2020-2016-2024"}));
  EXPECT_EQ(loading.Grid().rule, BandERule::Halfway);
}

}  // namespace
