#pragma once
// Reading the TIMES rows of the templates: the index template of a GAMSArgs text, and the source
// files of templates/tools/times that the rows are checked against.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "maketemplates/seed_file.h"

namespace templatetests {

// "ACT_BND(R,Y,1,4,6)": the TIMES symbol and one token per TIMES index; a text without "(" has no
// tokens.
struct GamsArgs {
  std::string symbol;
  std::vector<std::string> tokens;
};

inline GamsArgs ParseGamsArgs(const std::string& text) {
  GamsArgs args;
  const size_t open = text.find('(');
  args.symbol = text.substr(0, open);
  if (open == std::string::npos) return args;
  if (text.back() != ')') throw std::invalid_argument("no closing parenthesis in " + text);
  const std::string inner = text.substr(open + 1, text.size() - open - 2);
  size_t start = 0;
  for (size_t comma = inner.find(',');; comma = inner.find(',', start)) {
    args.tokens.push_back(inner.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return args;
}

// A source file of templates/tools/times, as rows of name -> cell.
inline maketemplates::SeedFile ReadTimesSource(const std::string& relativePath) {
  const char* source = std::getenv("ZORVEL_SOURCE_DIR");
  if (!source || !*source) throw std::runtime_error("ZORVEL_SOURCE_DIR is not set (run the tests through ctest)");
  return maketemplates::ReadSeedFile(std::string(source) + "/templates/tools/times/" + relativePath);
}

inline std::string CellOf(const maketemplates::SeedFile& file, const maketemplates::SeedRow& row,
                          const std::string& field) {
  for (size_t i = 0; i < file.header.size(); ++i)
    if (file.header[i] == field) return row.cells[i].value_or("");
  throw std::invalid_argument(file.path.string() + " has no field " + field);
}

}  // namespace templatetests
