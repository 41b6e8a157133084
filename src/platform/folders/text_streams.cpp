/*
 * Reads a file through one binary stream, a line at a time. Open samples the start of the file for
 * the two text checks, then goes back so that reading begins at the first character. Encoding is
 * decided separately for each line, unlike in ReadTextFile.
 */
#include "platform/folders/text_streams.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"
#include "platform/folders/text_files.h"

namespace folders {

bool LineReader::Open(const std::string& path, std::string& error) {
  const std::filesystem::path file(FromStoredPath(path));
  if (FolderExists(path)) {
    error = FolderNotFileText(path);
    return false;
  }
  in_.open(file, std::ios::binary);
  if (!in_) {
    error = std::strerror(errno);
    return false;
  }
  std::error_code sizeError;
  size_ = std::filesystem::file_size(file, sizeError);
  std::string first(size_t{1} << 16, '\0');
  in_.read(first.data(), static_cast<std::streamsize>(first.size()));
  first.resize(static_cast<size_t>(in_.gcount()));
  whyNotText_ = folders::WhyNotText(first);
  whyNoLineEnds_ = folders::WhyNoLineEnds(first);
  // A file shorter than the sample leaves the stream in a failed state, in which seekg would do
  // nothing.
  in_.clear();
  in_.seekg(first.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  return true;
}

bool LineReader::AtEnd() { return !in_.is_open() || in_.peek() == std::char_traits<char>::eof(); }

bool LineReader::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  std::getline(in_, bytes_);
  if (!bytes_.empty() && bytes_.back() == '\r') bytes_.pop_back();
  line = DecodeText(bytes_);
  return true;
}

double LineReader::Fraction() {
  // The early return avoids dividing by zero for an empty file and calling tellg at the end, where
  // it may give -1.
  if (size_ == 0 || AtEnd()) return 1;
  return static_cast<double>(in_.tellg()) / static_cast<double>(size_);
}

}  // namespace folders
