/*
 * Reads a results file in blocks, hands out its lines as views into one buffer, and splits such a
 * line into words. Open fills the first block and judges the encoding from it; Next looks for an
 * LF and calls Fill when the buffer holds none. A line, and the words cut from it, must be used
 * before Next is called again.
 */
#include "runs/results_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/folders/paths.h"
#include "platform/folders/text_files.h"

namespace runs {

namespace {

constexpr size_t kChunk = 1 << 20;
constexpr size_t kTextCheckBytes = 1 << 16;  // as much as the other readers of text files check

}  // namespace

ResultsLines::~ResultsLines() {
  if (file_) std::fclose(file_);
}

bool ResultsLines::Open(const std::string& path, std::string& error) {
  path_ = folders::FromStoredPath(path);
  std::error_code sizeError;
  size_ = std::filesystem::file_size(path_, sizeError);  // a folder has no size
  if (sizeError) {
    error = sizeError.message();
    return false;
  }
  file_ = std::fopen(path_.c_str(), "rb");
  if (!file_) {
    error = std::strerror(errno);
    return false;
  }
  buffer_.resize(kChunk);
  Fill();
  const std::string_view first(buffer_.data(), std::min<size_t>(end_, kTextCheckBytes));
  whyNotText_ = folders::WhyNotText(first);
  whyNoLineEnds_ = folders::WhyNoLineEnds(first);
  return true;
}

// Moves the unread bytes to the front before reading more, which is what invalidates earlier
// views.
bool ResultsLines::Fill() {
  if (eof_ || !file_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
  const size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
  if (read == 0) {
    if (std::ferror(file_)) throw std::runtime_error("Cannot read " + path_ + ": " + std::strerror(errno));
    eof_ = true;
    return false;
  }
  end_ += read;
  return true;
}

bool ResultsLines::Next(std::string_view& line) {
  for (size_t searched = begin_;;) {
    const void* lf = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
    if (lf) {
      const size_t at = static_cast<const char*>(lf) - buffer_.data();
      line = std::string_view(buffer_.data() + begin_, at - begin_);
      consumed_ += at + 1 - begin_;
      begin_ = at + 1;
      break;
    }
    // Fill puts the unread bytes at offset 0, so the part already searched ends at their count and
    // only new bytes are looked at.
    searched = end_ - begin_;
    if (!Fill()) {
      if (begin_ == end_) return false;
      line = std::string_view(buffer_.data() + begin_, end_ - begin_);  // a last line without LF
      lastLineCut_ = true;
      consumed_ += end_ - begin_;
      begin_ = end_;
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// An empty file counts as fully read, which avoids a division by zero.
double ResultsLines::Fraction() const { return size_ == 0 ? 1 : static_cast<double>(consumed_) / size_; }

void SplitLineIntoWords(std::string_view line, LineWords& words) {
  words.count = 0;
  size_t at = 0;
  while (true) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size()) return;
    const size_t end = std::min(line.find(' ', at), line.size());
    // The count goes on past the limit, so a line of 120 words is not taken for one of 110.
    if (words.count < LineWords::kMaxWords) words.word[words.count] = line.substr(at, end - at);
    ++words.count;
    at = end;
  }
}

bool IsResultsEndLine(const LineWords& words) {
  static const LineWords kEnd = [] {
    LineWords end;
    SplitLineIntoWords(kResultsEndLine, end);
    return end;
  }();
  // The counts are compared first, because entries beyond words.count may still hold views of an
  // earlier line.
  return words.count == kEnd.count && std::equal(kEnd.word.begin(), kEnd.word.begin() + kEnd.count, words.word.begin());
}

}  // namespace runs
