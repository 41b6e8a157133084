#pragma once
// Text files read one line at a time, for files too long to hold whole: an imported scenario file.
// Such files are written through folders::FileWriter (file_writer.h).

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace folders {

// Reads a text file line by line with one line in memory. A line ends at LF, a CR before it
// dropped; each line comes back as UTF-8, read as Windows-1252 when its bytes are no valid UTF-8.
// A leading byte-order mark is dropped.
class LineReader {
 public:
  // False, with the reason in `error`, when the file cannot be opened.
  bool Open(const std::string& path, std::string& error);
  bool AtEnd();
  // The next line, False (and `line` unchanged) at the end of the file.
  bool ReadLine(std::string& line);
  // The share of the file's bytes read so far, 0 to 1.
  double Fraction();
  // Why the file's first 64 KiB show it is no text in UTF-8 or Windows-1252 (WhyNotText), or "".
  const std::string& WhyNotText() const { return whyNotText_; }
  // Why the file's first 64 KiB show its lines end in a CR alone (WhyNoLineEnds), or "".
  const std::string& WhyNoLineEnds() const { return whyNoLineEnds_; }

 private:
  std::ifstream in_;
  std::string whyNotText_;
  std::string whyNoLineEnds_;
  std::uintmax_t size_ = 0;
  std::string bytes_;
};

}  // namespace folders
