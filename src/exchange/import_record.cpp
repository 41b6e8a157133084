/*
 * Cuts a line at TAB into numbered fields and answers what readers ask of them. SplitRecord sets
 * text, count, fields and misplaced quotes together; SetField changes the fields alone, so Count,
 * HoldsFields and Problem go on describing the line as read.
 */
#include "exchange/import_record.h"

#include <algorithm>

#include "core/import_fields.h"

namespace exchange {

bool ImportRecord::HoldsFields(int n) const {
  if (Count == n) return true;
  const size_t last = Text.find_last_not_of(' ');
  // With n = 3, a line of a, TAB, b, TAB has Count 2 and ends in a TAB, so it passes; without the
  // last TAB it does not.
  return Count == n - 1 && last != std::string::npos && Text[last] == '\t';
}

const std::string& ImportRecord::Field(int k) const {
  static const std::string kNone;
  return k >= 1 && k < static_cast<int>(Fields.size()) ? Fields[static_cast<size_t>(k)] : kNone;
}

void ImportRecord::SetField(int k, std::string text) {
  if (static_cast<int>(Fields.size()) <= k) Fields.resize(static_cast<size_t>(k) + 1);
  Fields[static_cast<size_t>(k)] = std::move(text);
}

bool ImportRecord::IsKeyword(std::string_view keyword) const {
  return ListUtils::IsKeywordRecord(Fields, Count, keyword);
}

std::string ImportRecord::CommentField(int k) const {
  const std::string& text = Field(k);
  const bool keptAsRead = std::find(MisplacedQuotes.begin(), MisplacedQuotes.end(), k) != MisplacedQuotes.end();
  // The length test keeps a lone quote from being taken for a pair.
  if (keptAsRead && text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

std::string ImportRecord::Problem(int commentField) const {
  if (Count > kMaxRecordFields) return "more than " + std::to_string(kMaxRecordFields) + " fields";
  // Fields number from 1, so a commentField of 0 excuses none.
  const auto misplaced = std::find_if(MisplacedQuotes.begin(), MisplacedQuotes.end(),
                                      [commentField](int k) { return k != commentField; });
  if (misplaced == MisplacedQuotes.end()) return {};
  return "misplaced quote in field " + std::to_string(*misplaced);
}

void SplitRecord(std::string_view line, ImportRecord& record) {
  record.Text.assign(line);
  record.Count = ListUtils::SplitFields(line, record.Fields, '\t', record.MisplacedQuotes);
}

}  // namespace exchange

