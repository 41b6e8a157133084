#pragma once
// One import record: a line of a sectioned text file, or a worksheet row with its cells joined by
// TAB, with its fields. Splitting never shows a message: a record of too many fields, or with a
// double quote out of place, carries the fact for its reader to reject it (Problem).

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// Fields a record may have; a longer record is rejected whole.
inline constexpr int kMaxRecordFields = 109;

struct ImportRecord {
  std::string Text;                 // as read, without its line end
  std::vector<std::string> Fields;  // Fields[1] .. Fields[Count]; entry 0 unused
  int Count = 0;
  std::vector<int> MisplacedQuotes;  // numbers of the fields kept as read because of a quote

  // Whether the record holds `n` fields: n read, the last of them perhaps the empty piece after a
  // TAB that ends the line (blanks aside), which the cut does not count; or n read and such an
  // empty piece behind them, as a spreadsheet saved as text writes it.
  bool HoldsFields(int n) const;
  // Field k, "" beyond the fields read.
  const std::string& Field(int k) const;
  void SetField(int k, std::string text);
  // Whether it is the record of the keyword: the keyword, then nothing but empty fields.
  bool IsKeyword(std::string_view keyword) const;
  // A comment field: its text as read, without an enclosing pair of double quotes.
  std::string CommentField(int k) const;
  // Why the record is rejected before it is looked at: "more than 109 fields", or "misplaced
  // quote in field <k>" for the first such field that is not the comment field (0 when the record
  // has none). Empty when nothing is wrong.
  std::string Problem(int commentField = 0) const;
};

// The record of a line: the text kept as read, fields cut at TAB, trimmed, enclosing double
// quotes removed.
void SplitRecord(std::string_view line, ImportRecord& record);

}  // namespace exchange
