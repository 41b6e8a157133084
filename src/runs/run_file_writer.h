#pragma once
// The lines of a file that GAMS reads (data-dictionary files and the other run files): the column
// line model with CR LF line ends and single-byte text, so that columns, and the "first n
// characters" of a text, count the bytes of the file.

#include <string>

#include "core/column_line_writer.h"

namespace runs {

class RunFileWriter : public core::ColumnLineWriter {
 public:
  // `path` names the file in messages; the bytes go to `sink`.
  RunFileWriter(std::string path, Sink sink);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace runs
