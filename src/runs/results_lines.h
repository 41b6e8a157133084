#pragma once
// A results file read as bytes, one line at a time, without a copy per line: each line is a view
// into a buffer that the next call may reuse. A CR before the line's LF is dropped. And the split of
// a line into its blank-separated words, and the closing line of a complete run's results file.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace runs {

class ResultsLines {
 public:
  ResultsLines() = default;
  ~ResultsLines();
  ResultsLines(const ResultsLines&) = delete;
  ResultsLines& operator=(const ResultsLines&) = delete;

  // False, with the reason in `error`, when the file cannot be opened for reading.
  bool Open(const std::string& path, std::string& error);
  // The next line; False at the end of the file. Raises std::runtime_error when reading fails.
  bool Next(std::string_view& line);
  // The share of the file's bytes handed out so far, 0 to 1.
  double Fraction() const;
  // True once the file's last line was handed out without a line end: the file was cut short.
  bool LastLineCut() const { return lastLineCut_; }
  // Why the file's first 64 KiB show it is no text in UTF-8 or Windows-1252 (folders::WhyNotText),
  // or "": known once the file is open.
  const std::string& WhyNotText() const { return whyNotText_; }
  // Why the file's first 64 KiB show its lines end in a CR alone (folders::WhyNoLineEnds), or "".
  const std::string& WhyNoLineEnds() const { return whyNoLineEnds_; }

 private:
  bool Fill();

  std::FILE* file_ = nullptr;
  std::string path_;
  std::uint64_t size_ = 0, consumed_ = 0;
  std::vector<char> buffer_;
  size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
  bool lastLineCut_ = false;
  std::string whyNotText_;
  std::string whyNoLineEnds_;
};

// The words of a line: the line trimmed of blanks, then the texts between runs of blanks. Only the
// blank separates words: a TAB is part of a word. Words are counted beyond the first kMaxWords, but
// only those are kept.
struct LineWords {
  static constexpr int kMaxWords = 110;
  std::array<std::string_view, kMaxWords> word;  // word[0] is word 1
  int count = 0;
};
void SplitLineIntoWords(std::string_view line, LineWords& words);

// The line a complete run writes last into its results file; a comment line, which the reading of
// the lines skips. A file that does not end with it was not written whole.
inline constexpr const char* kResultsEndLine = "*** END OF RESULTS";
// True when the words are those of kResultsEndLine (blanks around and between them do not count).
bool IsResultsEndLine(const LineWords& words);

}  // namespace runs
