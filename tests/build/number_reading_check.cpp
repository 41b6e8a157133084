/*
 * Walks the reader folders line by line, drops each line's trailing comment, and collects the
 * text-to-number calls left in the code. Because the result is a set of file and call name,
 * several calls of one function in a file make one entry.
 */
#include "number_reading_check.h"

#include <fstream>
#include <regex>

namespace numberreading {

namespace fs = std::filesystem;

// The closing nullptr is what ends the loop in TextToNumberCalls, so new folders go before it.
const char* const kReaderFolders[] = {"src/exchange", "src/filters/file", "src/newdb", "src/runs", "tools/ddimport",
                                      nullptr};

namespace {

// The one reader of a record's values.
constexpr const char* kTheReader = "src/core/import_fields.cpp";

// The group leaves out the parenthesis: "text.toInt (&ok)" is recorded as "toInt".
const std::regex kCall(
    R"((std::sto(?:d|f|ld|i|l|ll|ul|ull)|\bstrto(?:d|f|ld|l|ll|ul|ull)|\bato(?:f|i|l|ll)|\bfrom_chars|\btoDouble|\btoInt|\btoLong|\btoFloat|\bLeadingNumber)\s*\()");

// The line without a trailing // comment (one outside a string literal).
std::string WithoutComment(const std::string& line) {
  // A quote after a backslash does not end the string, and a "//" inside one, as in "a//b", cuts
  // nothing.
  bool inString = false;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) inString = !inString;
    if (!inString && line[i] == '/' && line[i + 1] == '/') return line.substr(0, i);
  }
  return line;
}

}  // namespace

std::set<std::string> TextToNumberCalls(const fs::path& sourceRoot) {
  std::set<std::string> found;
  for (const char* const* folder = kReaderFolders; *folder; ++folder) {
    if (!fs::exists(sourceRoot / *folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot / *folder)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
      const std::string file = fs::relative(path, sourceRoot).generic_string();
      if (file == kTheReader || file.find("/forms/") != std::string::npos) continue;
      std::ifstream in(path, std::ios::binary);
      for (std::string line; std::getline(in, line);) {
        // Kept in a named variable because the regex iterator points into it for the whole loop.
        const std::string code = WithoutComment(line);
        for (std::sregex_iterator call(code.begin(), code.end(), kCall), end; call != end; ++call)
          found.insert(file + ": " + (*call)[1].str());
      }
    }
  }
  return found;
}

}  // namespace numberreading
