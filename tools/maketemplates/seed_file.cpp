/*
 * Turns seed text into a SeedFile in one pass. ReadSeedFile loads the bytes, ParseSeedText cuts
 * them into lines, SplitTabs cuts a line into raw cells and DecodeCell resolves the escapes of
 * data rows. Cells are split before they are decoded, so an escaped TAB cannot separate cells. The
 * first problem throws a SourceError, so a caller gets a whole file or none.
 */
#include "maketemplates/seed_file.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace maketemplates {

namespace {

// The result has at least one part: "a", TAB, TAB, "b" gives three with an empty middle one, and a
// TAB at the end adds an empty last cell. The parts are views into the line's text and must not
// outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    parts.push_back(line.substr(start, tab - start));
  parts.push_back(line.substr(start));
  return parts;
}

Cell DecodeCell(std::string_view raw, const SeedFile& file, int line) {
  if (raw == "\\N") return std::nullopt;
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      text += raw[i];
      continue;
    }
    // A backslash that ends the cell gives '\0' here and so is refused as an unknown escape.
    const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
    switch (next) {
      case 't':
        text += '\t';
        break;
      case 'n':
        text += '\n';
        break;
      case '\\':
        text += '\\';
        break;
      default:
        throw SourceError(file.Where(line) + "unknown escape in \"" + std::string(raw) +
                          "\" (a cell may use \\t, \\n, \\\\, or be \\N alone)");
    }
    // Skips the escape's second character; the loop's own step passes the backslash.
    ++i;
  }
  return text;
}

}  // namespace

std::string SeedFile::Where(int line) const { return path.string() + ":" + std::to_string(line) + ": "; }

SeedFile ParseSeedText(const std::string& text, const std::filesystem::path& path) {
  SeedFile file;
  file.path = path;
  bool haveHeader = false;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    // After a last line without a line end this is one past the size, which ends the loop.
    start = end + 1;
    ++lineNumber;
    // Skipped lines are counted already, so messages give the line's true place in the file.
    if (line.empty() || line.front() == '#') continue;
    if (line.find('\r') != std::string_view::npos)
      throw SourceError(file.Where(lineNumber) + "carriage return (seed files have LF line ends)");
    const auto raw = SplitTabs(line);
    if (!haveHeader) {
      for (auto name : raw) {
        if (name.empty()) throw SourceError(file.Where(lineNumber) + "empty field name in the header");
        file.header.emplace_back(name);
      }
      haveHeader = true;
      continue;
    }
    if (raw.size() != file.header.size())
      throw SourceError(file.Where(lineNumber) + std::to_string(raw.size()) + " cells where the header names " +
                        std::to_string(file.header.size()) + " fields");
    SeedRow row;
    row.line = lineNumber;
    for (auto cell : raw) row.cells.push_back(DecodeCell(cell, file, lineNumber));
    file.rows.push_back(std::move(row));
  }
  if (!haveHeader) throw SourceError(path.string() + ": no header line");
  return file;
}

SeedFile ReadSeedFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseSeedText(text.str(), path);
}

}  // namespace maketemplates
