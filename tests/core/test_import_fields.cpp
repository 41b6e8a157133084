/*
 * Checks how a line of text is cut into fields, along with the helpers for quotes, delimited lists
 * and strict numbers. SplitFields stores the fields from index 1 on and returns their count, and
 * FieldList turns the two into a plain list. For a misplaced quote, the form with a prompt shows a
 * message and empties the field, while the quiet form keeps the text and reports the field's
 * number.
 */
#include <gtest/gtest.h>

#include "core/import_fields.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/strict_prompt.h"

namespace {

using ListUtils::FieldList;
using ListUtils::SplitFields;
using Fields = std::vector<std::string>;

Fields Split(ui::Prompt& prompt, const std::string& line, char delimiter = '\t', bool keepQuotes = false) {
  Fields fields;
  const int count = SplitFields(prompt, line, fields, delimiter, keepQuotes);
  return FieldList(fields, count);
}

// Just one empty piece is dropped at the end: "A", TAB, TAB keeps the empty field between the
// TABs. A line that is a single blank still has one empty field, whereas an empty line has none.
// Blanks are trimmed outside the quotes and inside them, so " AB " in quotes gives AB.
TEST(SplitFields, CutsTrimsAndDropsAnEmptyLastPiece) {
  const struct {
    std::string line;
    Fields fields;
  } cases[] = {
      {"A\tB\tC", {"A", "B", "C"}},
      {"A\t\tC", {"A", "", "C"}},
      {"A\tB\t", {"A", "B"}},
      {"A\t\t", {"A", ""}},
      {"A\t ", {"A"}},
      {"A \t B", {"A", "B"}},
      {"  A  B ", {"A  B"}},
      {"", {}},
      {" ", {""}},
      {"\t", {""}},
      {"\tA", {"", "A"}},
      {"\"A\"\tB", {"A", "B"}},
      {" \" AB \" \t\"\"", {"AB", ""}},
      {"x\t\"ELC\tGAS\"", {"x", "", ""}},  // a TAB inside quotes still separates: both halves refused
  };
  ui::ScriptedPrompt prompt;
  for (const auto& c : cases) EXPECT_EQ(Split(prompt, c.line), c.fields) << c.line;
  // Both messages come from the last case, one for each half of the quoted text that the TAB cuts
  // apart.
  EXPECT_EQ(prompt.Texts().size(), 2u);
}

TEST(SplitFields, OtherDelimitersAndAControlCharacterThatIsNoBlank) {
  ui::ScriptedPrompt prompt;
  EXPECT_EQ(Split(prompt, "BASE, S1 ,S2", ','), (Fields{"BASE", "S1", "S2"}));
  EXPECT_EQ(Split(prompt, "BASE+S1+", '+'), (Fields{"BASE", "S1"}));
  // Trimming takes blanks and leaves a TAB, which is ordinary text when the comma separates.
  EXPECT_EQ(Split(prompt, "A,\tB", ','), (Fields{"A", "\tB"}));
}

TEST(SplitFields, MisplacedQuotesAreRefusedWithAMessageAndTheSplitGoesOn) {
  ui::ScriptedPrompt prompt;
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  // The pieces are A"B", a lone quote, "AB and C. The first has its quote too late; the next two
  // open one that is never closed, and their messages show the text behind it, which is empty for
  // the lone quote. C is still read.
  EXPECT_EQ(Split(prompt, "A\"B\"\t\"\t\"AB\tC"), (Fields{"", "", "", "C"}));
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{
                                "First quote (\") in field is not at start of field.\r\nA\"B\"",
                                "Second quote (\") in field is not at end of field.\r\n",
                                "Second quote (\") in field is not at end of field.\r\nAB",
                            }));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::None);
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OK);
  EXPECT_TRUE(prompt.Unexpected().empty());
}

TEST(SplitFields, KeepQuotesStoresFieldsAsWrittenWithoutMessages) {
  ui::ScriptedPrompt prompt;
  // The blanks around a field are trimmed even when its quotes are kept.
  EXPECT_EQ(Split(prompt, " \"A\" \tA\"B\"\t\"", '\t', true), (Fields{"\"A\"", "A\"B\"", "\""}));
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST(SplitFields, TheQuietFormHandsMisplacedQuotesToTheCaller) {
  const struct {
    std::string line;
    Fields fields;
    std::vector<int> misplaced;
  } cases[] = {
      {"\"A\"\tB", {"A", "B"}, {}},
      {"A\"B\"\t\"\t \"AB \tC", {"A\"B\"", "\"", "\"AB", "C"}, {1, 2, 3}},
      {"RESID\t\"say \"hi\"\"", {"RESID", "\"say \"hi\"\""}, {2}},
      {"", {}, {}},
  };
  testsupport::StrictPrompt prompt;
  // The list starts with a stray 99 and is reused for all cases, so the call has to clear it even
  // when no quote is misplaced.
  std::vector<int> misplaced{99};
  for (const auto& c : cases) {
    Fields fields;
    const int count = SplitFields(c.line, fields, '\t', misplaced);
    EXPECT_EQ(FieldList(fields, count), c.fields) << c.line;
    EXPECT_EQ(misplaced, c.misplaced) << c.line;
  }
}

TEST(SplitFields, AShorterRecordNeverShowsTheFieldsOfTheOneBefore) {
  ui::ScriptedPrompt prompt;
  Fields fields(3);
  // Four fields need the indexes 1 to 4, so the vector grows from 3 to 5 elements.
  EXPECT_EQ(SplitFields(prompt, "A\tB\tC\tD", fields, '\t'), 4);
  EXPECT_EQ(fields.size(), 5u);
  EXPECT_EQ(SplitFields(prompt, "X", fields, '\t'), 1);
  // The vector keeps its size, but the places behind the new count are emptied, so B, C and D do
  // not linger.
  EXPECT_EQ(fields, (Fields{"", "X", "", "", ""}));
}

// With ' as the quote, a double quote is ordinary text and stays. A misplaced quote empties the
// result here too.
TEST(StripQuotes, TheGivenQuoteOnly) {
  ui::ScriptedPrompt prompt;
  EXPECT_EQ(ListUtils::StripQuotes(prompt, "'ELC'", '\''), "ELC");
  EXPECT_EQ(ListUtils::StripQuotes(prompt, "ELC", '\''), "ELC");
  EXPECT_EQ(ListUtils::StripQuotes(prompt, "\"ELC\"", '\''), "\"ELC\"");
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(ListUtils::StripQuotes(prompt, "E'LC", '\''), "");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"First quote (') in field is not at start of field.\r\nE'LC"});
}

// The result is the position counted from 1, or 0 when the member is missing: in ELC, TAB, GAS,
// TAB the second member starts at 5. A member counts only with its delimiter behind it, so a last
// GAS without one is not found. A line break also delimits, which puts GAS at 6 behind ELC and its
// two characters. Upper and lower case differ.
TEST(DelimitedLists, MembersAreFoundWholeOnly) {
  const std::string tabList = "ELC\tGAS\t";
  EXPECT_EQ(ListUtils::FindInTabList(tabList, "ELC"), 1);
  EXPECT_EQ(ListUtils::FindInTabList(tabList, "GAS"), 5);
  EXPECT_EQ(ListUtils::FindInTabList(tabList, "EL"), 0);
  EXPECT_EQ(ListUtils::FindInTabList("ELC\tGAS", "GAS"), 0);
  EXPECT_EQ(ListUtils::FindInTabList("ELC\r\nGAS\r\n", "GAS"), 6);
  EXPECT_EQ(ListUtils::FindInTabList(tabList, "elc"), 0);

  // The last member of a plus list needs no + behind it. S is refused, although S1 and S2 begin
  // with it.
  for (const char* member : {"BASE", "S1", "S2"}) EXPECT_GT(ListUtils::FindInPlusList("BASE+S1+S2", member), 0) << member;
  EXPECT_EQ(ListUtils::FindInPlusList("BASE+S1+S2", "S"), 0);
  EXPECT_EQ(ListUtils::FindInPlusList("BASE+S1+S2", "base"), 0);
}

// Numbers as the data and run files write them, and whole numbers (years, counts): anything else is
// no number, never the number a text begins with.
TEST(StrictNumbers, OnlyTheWholeTextInItsFormIsANumber) {
  // The two readers part on form and range: 99999999999 is a plain number but too large for an
  // int, and .5 is no whole number. 1e309 exceeds a double and is refused, not read as infinity.
  struct Case {
    const char* text;
    std::optional<double> plain;
    std::optional<int> whole;
  } cases[] = {
      {"2005", 2005, 2005},
      {"-3", -3, -3},
      {"+1.5e-3", 0.0015, std::nullopt},
      {".5", 0.5, std::nullopt},
      {"-0", 0, 0},
      {"", std::nullopt, std::nullopt},
      {" 2005", std::nullopt, std::nullopt},
      {"1 5", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt},
      {"NaN", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"1e309", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"&H10", std::nullopt, std::nullopt},
      {"1d5", std::nullopt, std::nullopt},
      {"2005x", std::nullopt, std::nullopt},
      {"99999999999", 99999999999.0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListUtils::ReadPlainNumber(c.text), c.plain) << c.text;
    EXPECT_EQ(ListUtils::ReadWholeNumber(c.text), c.whole) << c.text;
  }
}

}  // namespace
