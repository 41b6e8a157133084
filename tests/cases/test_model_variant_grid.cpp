// The model-variant dialog without its window: the grid built from tblSingleVariants, the
// pre-selection from a model description, the objective and discounting options, the composed
// name, description and optimizer with the refused combinations, the checks of OK, the calling
// modes and "Browse...".

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cases/model_variant_grid.h"
#include "variant_test_model.h"

namespace {

using cases::ModelVariantGrid;
using cases::ModelVariantValues;
using cases::VariantBox;
using cases::VariantRowLayout;
using casestest::VariantRow;
using Strings = std::vector<std::string>;

// Turns a row and a position into the single index by which the grid keeps its choices, row after
// row. Positions run from 0 to 3, so row 2, position 1 is 2 * 4 + 1 = 9.
constexpr int Choice(int row, int position) { return row * cases::kVariantPositionCount + position; }

// Gives the selected position of each row, with -1 for a row that has none. If a row had several,
// the last one would be reported.
std::vector<int> SelectedPositions(const ModelVariantGrid& grid) {
  std::vector<int> positions;
  for (int row = 0; row < cases::kVariantRowCount; ++row) {
    int selected = -1;
    for (int p = 0; p < cases::kVariantPositionCount; ++p)
      if (grid.Choice(Choice(row, p)).Selected) selected = p;
    positions.push_back(selected);
  }
  return positions;
}

// Every row 0 to 9 has a choice "-" at position 0, so that a grid left at its defaults names no
// variant at all. Rows 0 to 2, 8 and 9 are check-box rows; the others option rows.
std::vector<VariantRow> RefreshVariants() {
  // Each record holds row, position, name, description, caption, row type and, where given, an
  // optimizer. Several names are chosen for the refusal checks: ABC begins ABCD, row 4 has abc in
  // small letters, and QUIET has "-" as its description but brings an optimizer.
  return {
      {0, 0, "-", "-", "No discrete investments", 1},
      {0, 1, "DSC", "DiscreteInvest", "Discrete Investments (DSC)", 1, "MIP"},
      {1, 0, "-", "-", "No learning", 1},
      {1, 1, "ETL", "ETL", "Endogenous Technology Learning (ETL)", 1, "MIP"},
      {2, 0, "-", "-", "Linear", 1},
      {2, 1, "NLIN", "NonLinear", "Non-linear", 1, "NLP"},
      {3, 0, "-", "-", "None", 0},
      {3, 1, "ABC", "Abc", "Abc", 0},
      {3, 2, "ABCD", "Abcd", "Abcd", 0},
      {3, 3, "SAME", "Same", "Same", 0},
      {4, 0, "-", "-", "None", 0},
      {4, 1, "abc", "Small abc", "Small abc", 0},
      {5, 0, "-", "-", "None", 0},
      {5, 1, "QUIET", "-", "Quiet solver", 0, "CNS"},
      {6, 0, "-", "-", "None", 0},
      {6, 1, "E1", "E1", "E1", 0},
      {7, 0, "-", "-", "None", 0},
      {7, 1, "B7", "B7", "B7", 0},
      {8, 0, "-", "-", "Do not fix", 2},
      {8, 1, "FIXBOH", "FIXBOH", "Fix Initial Periods (FIXBOH)", 2},
      {9, 0, "-", "-", "All at once", 2},
      {9, 1, "TSTEP", "Time-Stepped", "Time-Stepped Solve", 2},
  };
}

// Runs the grid on its own against a test database and a scripted prompt. One grid serves all the
// preparations of a test, so every BeforeShow also has to clear away the state of the one before.
class ModelVariantGridTest : public ::testing::Test {
 protected:
  // Takes the values by reference because BeforeShow may correct the settings in them, and tests
  // look at the result.
  bool Prepare(ModelVariantValues& values) {
    return grid.BeforeShow(model.Opened(), casestest::kProblemColour, values);
  }
  // Starts from settings that match an option, so that just the description decides what the grid
  // selects. The whole member is replaced, which also empties the FIXBOH and time step inputs.
  bool Prepare(const std::string& modelDesc = "") {
    values = {.ModelDesc = modelDesc, .ObjSetting = "AUTO", .DiscountSetting = "0"};
    return Prepare(values);
  }

  casestest::VariantTestModel model;
  ModelVariantGrid grid{model.prompt};
  ModelVariantValues values;
};

TEST_F(ModelVariantGridTest, TheTemplatesRowsShowTheirCheckBoxesAndHideEveryEmptyChoice) {
  ASSERT_TRUE(Prepare());
  EXPECT_TRUE(model.prompt.Texts().empty());
  for (int row = 0; row < cases::kVariantRowCount; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    // The template has variants in rows 0 to 2 and in rows 8 and 9; the rows between have no
    // records.
    const bool used = row <= 2 || row >= 8;
    EXPECT_EQ(grid.CheckBox(row).Visible, used);
    // In a check-box row the box speaks for both choices, and an unused row has none, so no choice
    // button is visible in this grid.
    for (int p = 0; p < cases::kVariantPositionCount; ++p) EXPECT_FALSE(grid.Choice(Choice(row, p)).Visible);
    EXPECT_EQ(grid.RowType(row), row <= 2 ? 1 : row >= 8 ? 2 : 0);
    EXPECT_EQ(grid.RowLayout(row), row <= 2   ? VariantRowLayout::WideCheckBox
                                   : row >= 8 ? VariantRowLayout::DesignedCheckBox
                                              : VariantRowLayout::AsDesigned);
  }
  EXPECT_EQ(grid.CheckBox(1).Caption, "Endogenous Technology Learning (ETL)");
  EXPECT_EQ(grid.CheckBox(8).Caption, "Fix Initial Periods (FIXBOH)");
  // A hidden choice still carries its name and caption, from which the result is composed.
  EXPECT_EQ(grid.Choice(Choice(2, 1)).Tag, "STOCH");
  EXPECT_EQ(grid.Choice(Choice(2, 1)).Caption, "Stochastic Programming");
  // Rows without records count as standing at position 0 too.
  EXPECT_EQ(SelectedPositions(grid), std::vector<int>(10, 0));
  EXPECT_EQ(grid.OptimizerText(), "LP");
  EXPECT_EQ(grid.DescriptionText(), "Standard TIMES");

  // An option row shows its choices; an empty caption hides one.
  model.Variants({{4, 0, "-", "-", "None", 0}, {4, 1, "X", "Xdesc", "X choice", 0}, {4, 2, "Y", "Ydesc", "", 0}});
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(grid.RowLayout(4), VariantRowLayout::OptionRow);
  EXPECT_FALSE(grid.CheckBox(4).Visible);
  EXPECT_TRUE(grid.Choice(Choice(4, 0)).Visible);
  EXPECT_TRUE(grid.Choice(Choice(4, 1)).Visible);
  // Position 2 has a record but no caption, and position 3 has no record; both end up hidden.
  EXPECT_FALSE(grid.Choice(Choice(4, 2)).Visible);
  EXPECT_FALSE(grid.Choice(Choice(4, 3)).Visible);
}

TEST_F(ModelVariantGridTest, ACheckBoxRowTicksItsSecondChoiceAndUnticksToItsFirst) {
  ASSERT_TRUE(Prepare());
  // Ticking selects position 1 and takes the selection from position 0, so the row has one choice
  // at a time.
  grid.SetCheckBox(0, true);
  EXPECT_TRUE(grid.Choice(Choice(0, 1)).Selected);
  EXPECT_FALSE(grid.Choice(Choice(0, 0)).Selected);
  EXPECT_EQ(grid.Results().ModelName, "DSC");
  EXPECT_EQ(grid.OptimizerText(), "MIP");
  grid.SetCheckBox(0, false);
  EXPECT_TRUE(grid.Choice(Choice(0, 0)).Selected);
  // With the row back at "-" no variant is named, and the name falls back to TIMES.
  EXPECT_EQ(grid.Results().ModelName, "TIMES");
  EXPECT_EQ(grid.Results().ModelDesc, "Standard TIMES");
}

TEST_F(ModelVariantGridTest, AnIllegalRowTypeIsToldAtTheBuildAndAtEverySelectionInItsRow) {
  // The row's first record has a legal type and the second has 5, which is the one the message
  // reports.
  model.Variants({{3, 0, "-", "-", "None", 0}, {3, 1, "ODD", "Odd", "Odd row", 5}, {4, 0, "-", "-", "None", 0}});
  // Two answers for one preparation: the type is told once while the grid is built and once more
  // when the preparation selects a choice in that row.
  model.prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  ASSERT_TRUE(Prepare());
  const std::string message = "tblSingleVariants construction error: Illegal VariantRowType = 5";
  EXPECT_EQ(model.prompt.Texts(), (Strings{message, message}));
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::None);
  EXPECT_EQ(grid.RowLayout(3), VariantRowLayout::AsDesigned);
  EXPECT_TRUE(grid.Choice(Choice(3, 1)).Visible);

  model.prompt.Press(ui::Answer::OK);
  // The message comes a third time, but the choice is still taken, as the description below shows.
  grid.SelectChoice(Choice(3, 1));
  EXPECT_EQ(model.prompt.Texts().size(), 3u);
  EXPECT_EQ(grid.Results().ModelDesc, "Odd");
}

TEST_F(ModelVariantGridTest, ARecordOutsideTheGridStopsTheBuildThere) {
  const struct {
    VariantRow outside;
    const char* numbers;
  } cases[] = {
      {{0, 4, "P4", "P4", "Fifth choice", 0}, "VariantNo = 0, VariantPos = 4."},
      {{10, 4, "R10", "R10", "Eleventh row", 0}, "VariantNo = 10, VariantPos = 4."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbers);
    std::vector<VariantRow> rows = casestest::TemplateVariants();
    // Appended last, but the table is read by row and position: a record for row 0 still stops the
    // build before row 1 is reached.
    rows.push_back(c.outside);
    model.Variants(rows);
    model.prompt.Clear();
    model.prompt.Press(ui::Answer::OK);
    // Values that a complete preparation would select, show or correct, so that each step not
    // reached can be seen below.
    values = {.ModelDesc = "DiscreteInvest", .FIXBOH = "2010", .ObjSetting = "auto", .DiscountSetting = "0.50"};
    EXPECT_FALSE(Prepare(values));
    EXPECT_EQ(model.prompt.Texts(),
              Strings{std::string("tblSingleVariants construction error for record with ") + c.numbers +
                      "\nEither VariantNo exceeds mnAdditionalVariantFrames = 9, or VariantPos exceeds "
                      "mnAdditionalVariantChoices = 3."});
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::None);
    // Records read before it are built; those after it are not; nothing is hidden or selected.
    EXPECT_EQ(grid.Choice(Choice(0, 1)).Caption, "Discrete Investments (DSC)");
    // With the record at 10, 4 the rows before it have been built; with the one at 0, 4 row 1 was
    // still to come, and its caption is empty.
    const bool rowOneRead = c.outside.no == 10;
    EXPECT_EQ(grid.Choice(Choice(1, 1)).Caption, rowOneRead ? "Endogenous Technology Learning (ETL)" : "");
    // Unused controls are hidden after the build, so at this point those of row 5 are still
    // visible.
    EXPECT_TRUE(grid.Choice(Choice(5, 2)).Visible);
    EXPECT_TRUE(grid.CheckBox(5).Visible);
    // No row has a selection, not even the default position 0.
    EXPECT_EQ(SelectedPositions(grid), std::vector<int>(10, -1));
    // Nothing is selected at all, which is different from button 0 being selected.
    EXPECT_FALSE(grid.SelectedObjective());
    EXPECT_FALSE(grid.SelectedDiscounting());
    EXPECT_EQ(grid.BoxText(VariantBox::FIXBOH), "");
    // The text boxes of the result still show what the design gave them.
    EXPECT_EQ(grid.OptimizerText(), cases::kDesignedOptimizerText);
    EXPECT_EQ(grid.DescriptionText(), cases::kDesignedDescriptionText);
    // A failed preparation leaves the caller's settings as they came in, in small letters and
    // unrounded.
    EXPECT_EQ(values.ObjSetting, "auto");
    EXPECT_EQ(values.DiscountSetting, "0.50");
  }
}

TEST_F(ModelVariantGridTest, TheModelDescriptionSelectsItsVariants) {
  // An empty description and the name of the standard model mean the same: every row at its
  // default.
  for (const char* description : {"", "Standard TIMES"}) {
    SCOPED_TRACE(description);
    ASSERT_TRUE(Prepare(description));
    EXPECT_EQ(SelectedPositions(grid), std::vector<int>(10, 0));
    EXPECT_TRUE(model.prompt.Texts().empty());
  }

  ASSERT_TRUE(Prepare("DiscreteInvest + Stochastic"));
  // DiscreteInvest is position 1 of row 0 and Stochastic position 1 of row 2; the rows not named
  // go to 0.
  EXPECT_EQ(SelectedPositions(grid), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(grid.CheckBox(0).Ticked);
  EXPECT_FALSE(grid.CheckBox(1).Ticked);
  EXPECT_TRUE(grid.CheckBox(2).Ticked);
  // Names are joined by a bare plus, descriptions by a plus with a blank on either side.
  EXPECT_EQ(grid.Results().ModelName, "DSC+STOCH");
  EXPECT_EQ(grid.Results().ModelDesc, "DiscreteInvest + Stochastic");
  // DSC brings MIP and the stochastic variant LP, and the two are listed together.
  EXPECT_EQ(grid.OptimizerText(), "LP + MIP");

  model.prompt.Press(ui::Answer::OK);
  // Written without blanks around the plus, it is still split into three parts. The standard name
  // selects nothing, Stochastic selects row 2, and the unknown part is reported and skipped.
  ASSERT_TRUE(Prepare("Standard TIMES+Stochastic+Bogus"));
  EXPECT_EQ(model.prompt.Texts(),
            Strings{"Corrupt Variant Description of 'Bogus' will be ignored. Please respecify the Model Variants for "
                    "this Case!"});
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(SelectedPositions(grid), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));

  // A variant that cannot be clicked is still selected by the description.
  model.Db().Execute("UPDATE tblSingleVariants SET Available = 0 WHERE VariantName = 'DSC'");
  ASSERT_TRUE(Prepare("DiscreteInvest"));
  EXPECT_TRUE(grid.Choice(Choice(0, 1)).Selected);
  EXPECT_TRUE(grid.CheckBox(0).Ticked);
  // The box is ticked but locked: a stored choice is shown, though the user could not make it now.
  EXPECT_FALSE(grid.CheckBox(0).Enabled);
}

// Settings are compared as exact text. "auto" is not "AUTO" and "0.50" is not "0.5", so both fall
// to button 0 and are rewritten as "AUTO" and "0"; an empty setting goes the same way.
TEST_F(ModelVariantGridTest, ObjectiveAndDiscountingSettingsThatMatchNoOptionAreCorrectedInPlace) {
  const struct {
    const char* obj;
    const char* discount;
    int objButton;
    int discountButton;
    const char* objAfter;
    const char* discountAfter;
  } cases[] = {
      {"auto", "0.50", 0, 0, "AUTO", "0"},
      {"MOD", "1.0", 2, 2, "MOD", "1.0"},
      {"LIN", "0.5", 4, 1, "LIN", "0.5"},
      {"", "", 0, 0, "AUTO", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.obj) + " " + c.discount);
    // The description is left out, so the model is the standard one and just the settings vary.
    values = {.ObjSetting = c.obj, .DiscountSetting = c.discount};
    ASSERT_TRUE(Prepare(values));
    EXPECT_EQ(grid.SelectedObjective(), c.objButton);
    EXPECT_EQ(grid.SelectedDiscounting(), c.discountButton);
    // Checked in the caller's values as well as in the grid's results, as both must carry the
    // corrected text.
    EXPECT_EQ(values.ObjSetting, c.objAfter);
    EXPECT_EQ(values.DiscountSetting, c.discountAfter);
    EXPECT_EQ(grid.Results().ObjSetting, c.objAfter);
    EXPECT_EQ(grid.Results().DiscountSetting, c.discountAfter);
  }
  // A later choice goes to the results: objective button 3 stands for ALT and discounting button 1
  // for 0.5.
  grid.SelectObjective(3);
  grid.SelectDiscounting(1);
  EXPECT_EQ(grid.Results().ObjSetting, "ALT");
  EXPECT_EQ(grid.Results().DiscountSetting, "0.5");
}

// Walks through the rules of composition. Names follow the row order, not the order of choosing:
// row 2 and then row 0 gives DSC+NLIN. A refused pair counts in either order, but as whole names
// in exact letters, so ABC refuses neither ABCD nor abc. A pair that names SAME twice refuses a
// combination in which SAME occurs once.
TEST_F(ModelVariantGridTest, TheChosenVariantsMakeTheNameDescriptionAndOptimizer) {
  model.Variants(RefreshVariants());
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> chosen;  // (row, position)
    std::vector<std::pair<std::string, std::string>> refused;
    const char* name;
    const char* description;
    const char* optimizer;
    bool supported;
  } cases[] = {
      {"every tag -", {}, {}, "TIMES", "Standard TIMES", "LP", true},
      {"DSC with ETL", {{0, 1}, {1, 1}}, {}, "DSC+ETL", "DiscreteInvest + ETL", "MIP", true},
      {"two optimizers", {{2, 1}, {0, 1}}, {}, "DSC+NLIN", "DiscreteInvest + NonLinear", "MIP + NLP", true},
      {"a name without description", {{5, 1}}, {}, "TIMES", "Standard TIMES", "CNS", true},
      {"a pair in column order", {{0, 1}, {1, 1}}, {{"DSC", "ETL"}}, "DSC+ETL", "DiscreteInvest + ETL", "MIP", false},
      {"a pair in reverse order", {{0, 1}, {1, 1}}, {{"ETL", "DSC"}}, "DSC+ETL", "DiscreteInvest + ETL", "MIP", false},
      {"a pair of a later row", {{0, 1}, {3, 1}}, {{"ABC", "DSC"}}, "DSC+ABC", "DiscreteInvest + Abc", "LP + MIP", false},
      {"a name that only begins with one", {{0, 1}, {3, 2}}, {{"ABC", "DSC"}}, "DSC+ABCD", "DiscreteInvest + Abcd",
       "LP + MIP", true},
      {"a name in other letters", {{0, 1}, {4, 1}}, {{"ABC", "DSC"}}, "DSC+abc", "DiscreteInvest + Small abc", "LP + MIP",
       true},
      {"a pair of equal names", {{3, 3}, {6, 1}}, {{"SAME", "SAME"}}, "SAME+E1", "Same + E1", "LP", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the preparation of each case, with an empty list for those that refuse nothing.
    model.RefusedPairs(c.refused);
    // Brings all rows back to position 0, so that no case inherits the choices of the one before.
    ASSERT_TRUE(Prepare());
    for (const auto& [row, position] : c.chosen) grid.SelectChoice(Choice(row, position));
    // For QUIET the "-" in its description leaves the standard name, while its optimizer CNS is
    // still used.
    EXPECT_EQ(grid.Results().ModelName, c.name);
    EXPECT_EQ(grid.Results().ModelDesc, c.description);
    EXPECT_EQ(grid.Results().ModelOptimizer, c.optimizer);
    EXPECT_EQ(grid.OptimizerText(), c.optimizer);
    EXPECT_EQ(grid.OKEnabled(), c.supported);
    // The refusal is added to the text on display alone; the description in the results stays
    // without it.
    EXPECT_EQ(grid.DescriptionText(), c.supported ? std::string(c.description)
                                                  : c.description + std::string(": Combination of Model Variants not allowed."));
    EXPECT_EQ(grid.DescriptionBackColour(), c.supported ? cases::kWhiteBackColour : casestest::kProblemColour);
  }
  // A refused combination is shown in the window and by the disabled OK, without a message to
  // answer.
  EXPECT_TRUE(model.prompt.Texts().empty());

  // The default choice of one of the pair's rows lifts the refusal.
  model.RefusedPairs({{"DSC", "ETL"}});
  ASSERT_TRUE(Prepare());
  grid.SetCheckBox(0, true);
  grid.SetCheckBox(1, true);
  ASSERT_FALSE(grid.OKEnabled());
  // Back at its default, row 1 gives no name to the pair, so DSC stands alone and is allowed.
  grid.SetCheckBox(1, false);
  EXPECT_TRUE(grid.OKEnabled());
  EXPECT_EQ(grid.DescriptionText(), "DiscreteInvest");
  EXPECT_EQ(grid.DescriptionBackColour(), cases::kWhiteBackColour);
}

TEST_F(ModelVariantGridTest, AnUnreadablePairsTableIsToldAndRefusesNothing) {
  model.Db().Execute("DROP TABLE tblUnsupportedVariantCombinations");
  // One answer is enough, as the preparation checks the combination once.
  model.prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(Prepare());
  ASSERT_EQ(model.prompt.Texts().size(), 1u);
  EXPECT_TRUE(model.prompt.Texts()[0].starts_with(
      "Unexpected error in frmModelVariantSpec::SupportedCombinationOfVariants: "))
      << model.prompt.Texts()[0];
  // When the pairs cannot be read the combination counts as allowed, so the user can still press
  // OK.
  EXPECT_TRUE(grid.OKEnabled());
  EXPECT_EQ(grid.DescriptionText(), "Standard TIMES");
}

TEST_F(ModelVariantGridTest, OkRefusesAnIncompleteFixbohOrTimeSteppedRow) {
  std::vector<std::pair<bool, std::string>> told;
  // Notes each call the grid makes to the run dialog's restart option. It holds a reference to the
  // list above, which must therefore live as long as it does.
  const cases::RestartOptionPort restart = [&told](bool specified, const std::string& file) {
    told.emplace_back(specified, file);
  };
  const struct {
    const char* what;
    int row;
    // The meaning depends on the row: year and restart file for row 8, time step and overlap for
    // row 9.
    std::string first, second;
    const char* message;
    VariantBox box;
  } refusals[] = {
      {"no year", 8, " ", "base", "If FIXBOH model variant is selected, then 'Fix Up To' value must be specified.",
       VariantBox::FIXBOH},
      {"no restart file", 8, "2010", "  ", "If FIXBOH model variant is selected, then 'Restart GDX File' must be specified.",
       VariantBox::FIXBOHRestartFile},
      {"no time step", 9, "", "1", "If Time-Stepped model variant is selected, then TimeStep must be specified.",
       VariantBox::TimeStep},
      {"no overlap", 9, "5", "", "If Time-Stepped model variant is selected, then Overlap must be specified.",
       VariantBox::Overlap},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    ASSERT_TRUE(Prepare());
    // The row has to be ticked for its inputs to be demanded at all.
    grid.SetCheckBox(refusal.row, true);
    const bool fixboh = refusal.row == cases::kFixbohVariantRow;
    grid.SetBoxText(fixboh ? VariantBox::FIXBOH : VariantBox::TimeStep, refusal.first);
    grid.SetBoxText(fixboh ? VariantBox::FIXBOHRestartFile : VariantBox::Overlap, refusal.second);
    // Forgets the messages of the previous case, since the checks below expect exactly one.
    model.prompt.Clear();
    model.prompt.Press(ui::Answer::OK);
    // A refusal comes back as the box that has to be filled, so that the window can put the focus
    // there; no value means OK went through.
    const std::optional<cases::VariantInputRefusal> refused = grid.cmdOK_Click(restart);
    ASSERT_TRUE(refused);
    // Blanks do not count as input: " " as the year and "  " as the file are refused like empty
    // text.
    EXPECT_EQ(refused->box, refusal.box);
    EXPECT_EQ(model.prompt.Texts(), Strings{refusal.message});
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Information);
    EXPECT_FALSE(grid.OKPressed());
  }
  // A refused OK leaves the run dialog's restart option alone.
  EXPECT_TRUE(told.empty());
}

TEST_F(ModelVariantGridTest, OkInTheRunDialogsModeSetsItsRestartOptionFromRowEight) {
  std::vector<std::pair<bool, std::string>> told;
  const cases::RestartOptionPort restart = [&told](bool specified, const std::string& file) {
    told.emplace_back(specified, file);
  };
  // The blanks around the values show which of them are trimmed on the way to the results.
  values = {.ModelDesc = "FIXBOH + Time-Stepped", .FIXBOH = " 2015 ", .FIXBOHRestartFile = " MyRun ",
            .TimeStep = " 5", .Overlap = "2 ", .ObjSetting = "AUTO", .DiscountSetting = "0"};
  ASSERT_TRUE(Prepare(values));
  // Put into small letters already on loading, while the blanks stay in the box until OK.
  EXPECT_EQ(grid.BoxText(VariantBox::FIXBOHRestartFile), " myrun ");
  // False means that no box was refused, so OK was accepted.
  EXPECT_FALSE(grid.cmdOK_Click(restart));
  EXPECT_TRUE(grid.OKPressed());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], std::make_pair(true, std::string("myrun")));
  const ModelVariantValues& results = grid.Results();
  EXPECT_EQ(results.ModelName, "FIXBOH+TSTEP");
  EXPECT_EQ(results.ModelDesc, "FIXBOH + Time-Stepped");
  // Year and restart file are trimmed by OK; time step and overlap below are passed on as typed.
  EXPECT_EQ(results.FIXBOH, "2015");
  EXPECT_EQ(results.FIXBOHRestartFile, "myrun");
  EXPECT_EQ(results.TimeStep, " 5");
  EXPECT_EQ(results.Overlap, "2 ");

  // Unticked rows give empty inputs whatever was typed, and the run dialog solves from scratch.
  told.clear();
  // The caller's values still hold the original inputs, since OK writes its outcome to the grid's
  // results.
  ASSERT_TRUE(Prepare(values));
  grid.SetCheckBox(8, false);
  // Unticking empties the inputs of the row, and ticking it again does not bring them back.
  EXPECT_EQ(grid.BoxText(VariantBox::FIXBOH), "");
  EXPECT_EQ(grid.BoxText(VariantBox::FIXBOHRestartFile), "");
  grid.SetCheckBox(8, true);
  EXPECT_EQ(grid.BoxText(VariantBox::FIXBOH), "");
  grid.SetCheckBox(8, false);
  grid.SetCheckBox(9, false);
  // Text put into the boxes of unticked rows must not reach the results, so both rows get some
  // before OK.
  grid.SetBoxText(VariantBox::TimeStep, "4");
  grid.SetBoxText(VariantBox::FIXBOH, "2020");
  EXPECT_FALSE(grid.cmdOK_Click(restart));
  // OK still calls the run dialog, this time to say that there is no restart file; leaving the
  // call out would keep an earlier one in force.
  EXPECT_EQ(told, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
  EXPECT_EQ(grid.Results().FIXBOH, "");
  EXPECT_EQ(grid.Results().TimeStep, "");
  EXPECT_EQ(grid.Results().Overlap, "");
  EXPECT_EQ(grid.Results().ModelName, "TIMES");

  // Other callers have no restart option to set.
  told.clear();
  // Until here the grid had its initial mode, that of the run dialog.
  grid.CallingMode = cases::kEditCaseVariantMode;
  ASSERT_TRUE(Prepare(values));
  EXPECT_FALSE(grid.cmdOK_Click(restart));
  EXPECT_TRUE(told.empty());
}

TEST_F(ModelVariantGridTest, EachCallingModeHasItsTitleLine) {
  const std::string start = "TIMES Model Variants and Objective Function Options for ";
  const std::string caption = "Model Variant and Objective Function Specification";
  // Mode 3 reads the same as mode 0. Mode 6 gets a general sentence in which <CaseName> stands
  // literally and is not replaced.
  const struct {
    int mode;
    std::string title;
    std::string caption;
  } modes[] = {
      {0, start + "Case 'C1' are displayed in Edit mode.", caption},
      {1, start + "the New Case are displayed in Edit mode.", caption},
      {2, start + "the Copy of Case 'C1' are displayed in Edit mode.", caption},
      {3, start + "Case 'C1' are displayed in Edit mode.", caption},
      {4, start + "Case 'C1' are displayed in Browse mode. The only action available is clicking on [Close] to exit.",
       caption},
      {5, "Default TIMES Model Variants and Objective Function Options stored in Database are displayed in Edit mode.",
       "Default " + caption},
      {6, start + "case <CaseName> are displayed in Edit/Browse mode. Some combinations of Model Variants are not permitted.",
       caption},
  };
  // Set once for all modes; the titles for a new case and for the stored defaults make no use of
  // it.
  grid.CaseName = "C1";
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    // No preparation is needed: title, caption and button text follow from the mode and the case
    // name alone.
    grid.CallingMode = m.mode;
    EXPECT_EQ(grid.TitleLine(), m.title);
    EXPECT_EQ(grid.WindowCaption(), m.caption);
    EXPECT_EQ(grid.BrowseOnly(), m.mode == 4);
    EXPECT_EQ(grid.CancelCaption(), m.mode == 4 ? "Close" : "Cancel");
  }
}

TEST_F(ModelVariantGridTest, BrowseTakesTheChosenFilesBaseNameInLowerCase) {
  ASSERT_TRUE(Prepare());
  // A name already in the box is offered to the file dialog as its starting name, checked further
  // down.
  grid.SetBoxText(VariantBox::FIXBOHRestartFile, "old");
  model.prompt.Text("/data/X/My.Restart.GDX");
  grid.cmdMoreFiles_Click("/root/Gams_WrkTI/gamssave");
  // Folder, everything from the first dot on and capital letters are dropped: "My.Restart.GDX"
  // becomes "my".
  EXPECT_EQ(grid.BoxText(VariantBox::FIXBOHRestartFile), "my");
  // The results follow the box at once, although row 8 is not ticked and OK has not been pressed.
  EXPECT_EQ(grid.Results().FIXBOHRestartFile, "my");
  ASSERT_EQ(model.prompt.FileDialogs().size(), 1u);
  const ui::FileDialog& dialog = model.prompt.FileDialogs()[0];
  EXPECT_EQ(dialog.title, "Select GAMS Restart GDX File");
  // The folder is the one passed in by the caller; the grid does not work it out itself.
  EXPECT_EQ(dialog.folder, "/root/Gams_WrkTI/gamssave");
  EXPECT_EQ(dialog.fileName, "old");
  // Each filter is its label and its pattern with a bar between them.
  EXPECT_EQ(dialog.filters, (Strings{"Restart GDX Files (*.gdx)|*.gdx", "All Files (*.*)|*.*"}));
  EXPECT_TRUE(dialog.refuseReadOnly);

  // A cancelled file dialog gives no path, and the name chosen before has to stay.
  model.prompt.Text(std::nullopt);
  grid.cmdMoreFiles_Click("/root/Gams_WrkTI/gamssave");
  EXPECT_EQ(grid.BoxText(VariantBox::FIXBOHRestartFile), "my");
}

}  // namespace
