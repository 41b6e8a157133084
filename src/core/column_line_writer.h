#pragma once
// The line model of the program's column-laid-out text files (printouts, data-dictionary files):
// a line is a sequence of text items and tabs to columns. A text item is written unchanged, with
// nothing before or after it; a tab to column n (columns count from 1) pads the line with blanks
// up to column n, adds nothing when the next character would land exactly on n, and, when the line
// already reaches beyond n, ends the line and pads the next one to n. A line ends only when the
// caller ends it or a tab does. The caller chooses the line end and the encoding; columns count
// characters, which in the single-byte encoding are the bytes written.

#include <functional>
#include <string>
#include <string_view>

#include "platform/dao/value.h"

namespace core {

enum class TextEncoding { Utf8, Windows1252 };

class ColumnLineWriter {
 public:
  // Receives the encoded bytes, in order, as they are written.
  using Sink = std::function<void(std::string_view bytes)>;

  ColumnLineWriter(Sink sink, std::string lineEnd, TextEncoding encoding);

  // A text item, given as UTF-8.
  ColumnLineWriter& Write(std::string_view text);
  // A value as a text item; Null is written "Null".
  ColumnLineWriter& WriteValue(const dao::Value& value);
  ColumnLineWriter& Tab(int column);
  ColumnLineWriter& EndLine();

  // The column the next character lands in (1 at the start of a line).
  int NextColumn() const { return column_; }

 private:
  void Put(std::string_view utf8);

  Sink sink_;
  std::string lineEnd_;
  TextEncoding encoding_;
  int column_ = 1;
};

}  // namespace core
