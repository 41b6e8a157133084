#pragma once
// The order of a record source's rows, one rowid per place, kept in an unnamed temporary file
// rather than in memory: a selection of millions of rows costs the grid no more memory than one
// of thousands. Written once, in place order; read a block of places at a time.

#include <cstdio>
#include <memory>
#include <vector>

namespace grid {

class RowOrderFile {
 public:
  // An empty order; raises std::runtime_error when no temporary file can be made.
  RowOrderFile();

  // Appends the rowid of the next place (-1 for a place without a row).
  void Append(long long rowid);
  // Ends the writing: every appended place can be read from now on.
  void Finish();
  // The rowids of places first .. first + count - 1.
  std::vector<long long> Read(long long first, long long count) const;
  long long Places() const { return places_; }
  // The memory the order holds (its write buffer).
  long long HeldBytes() const { return static_cast<long long>(buffer_.capacity() * sizeof(long long)); }

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  void Flush();

  std::unique_ptr<std::FILE, Close> file_;
  std::vector<long long> buffer_;
  long long places_ = 0;
};

}  // namespace grid
