#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/column_line_writer.h"
#include "core/number_text.h"
#include "core/windows1252.h"

namespace {

struct Tab {
  int column;
};
struct End {};
using Step = std::variant<std::string, dao::Value, Tab, End>;

// What the steps write, with "|" as the line end so that blanks at a line's end show.
std::string Written(const std::vector<Step>& steps) {
  std::string out;
  core::ColumnLineWriter writer([&](std::string_view bytes) { out += bytes; }, "|", core::TextEncoding::Utf8);
  for (const Step& step : steps) {
    if (const auto* text = std::get_if<std::string>(&step)) writer.Write(*text);
    if (const auto* value = std::get_if<dao::Value>(&step)) writer.WriteValue(*value);
    if (const auto* tab = std::get_if<Tab>(&step)) writer.Tab(tab->column);
    if (std::holds_alternative<End>(step)) writer.EndLine();
  }
  return out;
}

TEST(ColumnLineWriter, TabsPadEndOrOverflowTheLine) {
  const std::string ten = "ABCDEFGHIJ";
  const std::string twentyOne = "ABCDEFGHIJKLMNOPQRSTU";
  const struct {
    std::vector<Step> steps;
    std::string expected;
  } cases[] = {
      {{Tab{5}, std::string("x")}, "    x"},                                      // padding from the start
      {{std::string("ab"), Tab{3}, std::string("c")}, "abc"},                     // lands exactly on the column
      {{std::string("abcd"), Tab{3}, std::string("c")}, "abcd|  c"},              // beyond it: next line
      {{std::string("abc"), Tab{3}, std::string("d")}, "abc|  d"},                // one past it
      {{std::string("a"), std::string("b"), Tab{4}, std::string("c")}, "ab c"},   // several writes on a line
      {{Tab{1}, std::string("x")}, "x"},                                          // column 1 of a new line
      {{std::string("x"), Tab{1}, std::string("y")}, "x|y"},                     // column 1 ends a begun line
      {{std::string("x"), End{}, Tab{3}, std::string("y")}, "x|  y"},
      {{ten, Tab{11}, std::string("*")}, ten + "*"},                              // 10 characters before 11
      {{ten + "K", Tab{11}, std::string("*")}, ten + "K|          *"},            // 11 characters before 11
      {{twentyOne, Tab{22}, std::string("*")}, twentyOne + "*"},
      {{twentyOne + "V", Tab{22}, std::string("*")}, twentyOne + "V|" + std::string(21, ' ') + "*"},
      {{dao::Value::Null(), Tab{6}, dao::Value("x")}, "Null x"},
      {{std::string("a"), Tab{4}, End{}}, "a  |"},                                // trailing blanks stay
  };
  for (const auto& c : cases) EXPECT_EQ(Written(c.steps), c.expected) << c.expected;
}

TEST(ColumnLineWriter, ColumnsCountCharactersInEitherEncoding) {
  std::string utf8, codePage;
  core::ColumnLineWriter toUtf8([&](std::string_view bytes) { utf8 += bytes; }, "\n", core::TextEncoding::Utf8);
  core::ColumnLineWriter toCodePage([&](std::string_view bytes) { codePage += bytes; }, "\r\n",
                                    core::TextEncoding::Windows1252);
  for (core::ColumnLineWriter* writer : {&toUtf8, &toCodePage}) {
    writer->Write("Café €5 Ω").Tab(12).Write("|").EndLine();
    EXPECT_EQ(writer->NextColumn(), 1);
  }
  EXPECT_EQ(utf8, "Café €5 Ω  |\n");
  EXPECT_EQ(codePage, "Caf\xE9 \x80" "5 ?  |\r\n");
}

TEST(Windows1252, CodePageBytesAndCharacterCounts) {
  const struct {
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"plain", "plain"},
      {"\xC3\xA9\xC3\xBF", "\xE9\xFF"},           // Latin-1 range
      {"\xE2\x80\x9C\xE2\x84\xA2", "\x93\x99"},   // quotes and trade mark from the 0x80 row
      {"\xC2\x81", "?"},                          // a control character the code page has no byte for
      {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "??"},     // outside the code page, one "?" per character
      {"a\xFF" "b\xC3", "a?b?"},                   // bytes that are not UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::ToWindows1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(core::CharacterCount(c.utf8), c.bytes.size()) << c.utf8;
  }
  EXPECT_EQ(core::LeadingCharacters("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
  EXPECT_EQ(core::LeadingCharacters("short", 50), "short");
}

TEST(PrintedNumberText, BlankBeforeAndAfterNoLeadingZero) {
  const struct {
    double number;
    const char* text;
  } cases[] = {
      {0.05, " .05 "}, {-0.5, "-.5 "}, {2005, " 2005 "}, {0, " 0 "}, {-3, "-3 "},
      {10.25, " 10.25 "}, {99999999999999.0, " 99999999999999 "}, {1.5e-7, " 1.5E-07 "},
  };
  for (const auto& c : cases) EXPECT_EQ(core::PrintedNumberText(c.number), c.text) << c.number;
}

}  // namespace
