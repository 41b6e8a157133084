/*
 * Lays out text by column and passes the encoded bytes to a sink. Text and padding both go through
 * Put, which keeps column_ in step with what was written; EndLine sends the line end straight to
 * the sink and sets the column back to 1.
 */
#include "core/column_line_writer.h"

#include "core/windows1252.h"

namespace core {

ColumnLineWriter::ColumnLineWriter(Sink sink, std::string lineEnd, TextEncoding encoding)
    : sink_(std::move(sink)), lineEnd_(std::move(lineEnd)), encoding_(encoding) {}

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

constexpr std::string_view kBlanks = "                                                                ";

}  // namespace

void ColumnLineWriter::Put(std::string_view utf8) {
  if (utf8.empty()) return;
  if (IsAscii(utf8)) {  // the common case: the same bytes in both encodings, one character each
    column_ += static_cast<int>(utf8.size());
    sink_(utf8);
    return;
  }
  // Characters are counted, not bytes: a two-byte "é" moves the column by one.
  column_ += static_cast<int>(CharacterCount(utf8));
  if (encoding_ == TextEncoding::Windows1252)
    sink_(ToWindows1252(utf8));
  else
    sink_(utf8);
}

ColumnLineWriter& ColumnLineWriter::Write(std::string_view text) {
  Put(text);
  return *this;
}

ColumnLineWriter& ColumnLineWriter::WriteValue(const dao::Value& value) {
  return Write(value.IsNull() ? std::string("Null") : value.ToText());
}

ColumnLineWriter& ColumnLineWriter::Tab(int column) {
  // At column 12, Tab(5) ends the line and then writes four blanks. Put advances column_, which
  // ends the loop below; a gap wider than kBlanks takes several rounds.
  if (column_ > column) EndLine();
  while (column_ < column) Put(kBlanks.substr(0, static_cast<size_t>(column - column_)));
  return *this;
}

ColumnLineWriter& ColumnLineWriter::EndLine() {
  sink_(lineEnd_);
  column_ = 1;
  return *this;
}

}  // namespace core
