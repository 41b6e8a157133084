#pragma once
// One seed file of the template source: UTF-8 text, LF line ends, TAB-separated cells. Lines that
// begin with "#" are comments and empty lines are skipped; the first other line names the fields,
// every later line is one row with as many cells as the header. In a cell "\N" alone is Null, and
// "\t", "\n" and "\\" stand for TAB, line break and backslash.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace maketemplates {

// A problem in the template source, its message beginning with the file and line it concerns.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A cell: nullopt for "\N"; otherwise its text with the escapes resolved (empty for an empty cell).
using Cell = std::optional<std::string>;

struct SeedRow {
  int line = 0;
  std::vector<Cell> cells;
};

struct SeedFile {
  std::filesystem::path path;
  std::vector<std::string> header;
  std::vector<SeedRow> rows;

  // "<file>:<line>: " for messages about a row.
  std::string Where(int line) const;
};

SeedFile ParseSeedText(const std::string& text, const std::filesystem::path& path);
SeedFile ReadSeedFile(const std::filesystem::path& path);

}  // namespace maketemplates
