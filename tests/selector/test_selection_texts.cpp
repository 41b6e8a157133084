/*
 * These tests pin down the exact wording and number formatting that the selector shows: the label
 * of the current item, values fitted to a column, and the messages about selection and row limits.
 * The functions under test take plain values and return text, so each test compares literals and
 * needs neither a database nor a form.
 */
#include <gtest/gtest.h>

#include <string>

#include "selector/selection_texts.h"

namespace {

TEST(ItemLabel, NamesTheItemOrCountsTheSelection) {
  struct Case {
    selector::ItemLabelFacts facts;
    std::string caption;
  };
  // All selected wins over several selected, since the first case sets both. The description is
  // trimmed before use, as " Constraint " shows, and the process label puts its item on a second
  // line. Without rows the caption is empty even though a component is given.
  const Case cases[] = {
      {{.hasRows = true, .allSelected = true, .multipleSelected = true, .count = 12}, "All 12 items selected"},
      {{.hasRows = true, .multipleSelected = true, .count = 3}, "3 items selected"},
      {{.hasRows = true, .count = 1, .component = "C", .description = " Constraint ", .item = "UC1"},
       "Current Constraint:   UC1"},
      {{.hasRows = true, .count = 1, .component = "T", .description = "Process", .item = "PP1"},
       "Current Process:\n   PP1"},
      {{.hasRows = false, .component = "T", .description = "Process"}, ""},
  };
  for (const Case& each : cases) EXPECT_EQ(selector::ItemLabelCaption(each.facts), each.caption);
}

TEST(FormatValueForWidth, FitsTheColumnOrGoesScientific) {
  struct Case {
    dao::Value value;
    int width;
    std::string text;
  };
  // The text may take one character less than the width: width 8 cuts a description to 7. A number
  // loses only decimals that way, so 1234567.891 becomes 1234567; when its whole part alone is too
  // long, as with the 8 digits of 15000000, it goes scientific, because cutting digits there would
  // change its size.
  const Case cases[] = {
      {dao::Value::Null(), 8, "Null"},
      {dao::Value("  short "), 8, "short"},
      {dao::Value("a description too long"), 8, "a descr"},
      {dao::Value(15000000.0), 8, "1.50E+07"},
      {dao::Value(10000000), 8, "1.00E+07"},
      {dao::Value(1234567.891), 8, "1234567"},  // below 10^7: cut
      {dao::Value(42), 8, "42"},
      // The item data printout's year columns: at most ten characters.
      {dao::Value(3.14159265358979), 11, "3.14159265"},
      {dao::Value(12345678901.0), 11, "1.23E+10"},
      {dao::Value(9999999999.0), 11, "9999999999"},
      {dao::Value(-123456789.012), 11, "-123456789"},
      {dao::Value::Null(), 11, "Null"},
  };
  for (const Case& each : cases) EXPECT_EQ(selector::FormatValueForWidth(each.value, each.width), each.text) << each.text;
}

TEST(SelectionMessages, WordTheLimitsAndTheRowsQuestion) {
  // The flag picks the 'Select All' wording, and 3001 is the first count above the limit of 3000.
  const selector::MessageText absolute = selector::AbsoluteSelectLimitMessage(true, 3001);
  EXPECT_EQ(absolute.title, "Too many Items selected in Items listview by 'Select All'");
  EXPECT_EQ(absolute.text,
            "'Select All' for the Items listview will result in 3001 Items being selected.\nThis exceeds ZORVEL's "
            "absolute limit of 3000 Items.\n\nPlease specify a filter for the Items listview to reduce the number of "
            "Items and then try again.");
  // Without the flag the text speaks of the current multi-select. The limit passed last appears
  // twice in the message, so both places must follow it.
  const selector::MessageText prompt = selector::SelectLimitPrompt(false, 501, 500);
  EXPECT_EQ(prompt.title, "Maximum Items to Select without Prompt Value Exceeded");
  EXPECT_EQ(prompt.text,
            "Current Multi-Select for the Items listview will result in 501 Items being selected.\nThis exceeds the "
            "'Maximum Items to Select without Prompt' value of 500 Items.\n(To alter this value of 500, invoke 'Tools, "
            "Options...' from the menu bar.)\n\nWould you like to make a new multi-select for the Items listview to "
            "reduce the number of Items and then try again?");

  // The part common to all three prompts; the caller's question, here Q?, comes last.
  const std::string tail = " value of 1000 rows.\n(To alter this value, invoke 'Tools, Options...' from the menu "
                           "bar.)\n\nQ?";
  // A count of zero drops its kind of row from the sentence.
  EXPECT_EQ(selector::RowsToDisplayPrompt(1500, 0, 1000, "Q?").text,
            "You are about to display 1500 Time Series Row(s).\nThis exceeds the 'Maximum Rows to Display without "
            "Prompt'" + tail);
  EXPECT_EQ(selector::RowsToDisplayPrompt(0, 1200, 1000, "Q?").text,
            "You are about to display 1200 Time Independent Row(s).\nThis exceeds the 'Maximum Rows to Display "
            "without Prompt'" + tail);
  // Neither 800 nor 700 passes 1000, but their sum of 1500 does, hence "This total exceeds".
  EXPECT_EQ(selector::RowsToDisplayPrompt(800, 700, 1000, "Q?").text,
            "You are about to display 800 Time Series Row(s) and 700 Time Independent Row(s).\nThis total exceeds "
            "the 'Maximum Rows to Display without Prompt'" + tail);
}

}  // namespace
