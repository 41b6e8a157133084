/*
 * Collects rowids in a memory buffer, writes each full buffer to a temporary file and reads blocks
 * back by position. The calls run in order: Append for each place, Finish, then Read.
 */
#include "grid/row_order_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace grid {

namespace {

constexpr size_t kBufferedPlaces = 8192;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string("The order of the grid's rows cannot be kept: ") + what + ": " +
                           std::strerror(errno));
}

}  // namespace

RowOrderFile::RowOrderFile() : file_(std::tmpfile()) {
  if (!file_) Fail("no temporary file");
  buffer_.reserve(kBufferedPlaces);
}

void RowOrderFile::Append(long long rowid) {
  buffer_.push_back(rowid);
  ++places_;
  if (buffer_.size() == kBufferedPlaces) Flush();
}

void RowOrderFile::Flush() {
  if (buffer_.empty()) return;
  if (std::fwrite(buffer_.data(), sizeof(long long), buffer_.size(), file_.get()) != buffer_.size()) Fail("writing");
  buffer_.clear();
}

void RowOrderFile::Finish() {
  Flush();
  // Read uses the file descriptor and bypasses the stream's own buffer, so places still held there
  // must reach the file first.
  if (std::fflush(file_.get()) != 0) Fail("writing");
  buffer_.shrink_to_fit();
}

std::vector<long long> RowOrderFile::Read(long long first, long long count) const {
  std::vector<long long> ids(static_cast<size_t>(count), -1);
  const size_t bytes = ids.size() * sizeof(long long);
  // Places count from 0: first 100 and count 50 read 50 rowids from 100 rowids into the file. A
  // short read throws.
  const ssize_t read = ::pread(fileno(file_.get()), ids.data(), bytes, static_cast<off_t>(first * sizeof(long long)));
  if (read != static_cast<ssize_t>(bytes)) Fail("reading");
  return ids;
}

}  // namespace grid
