#include "file_writes_check.h"

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace filewrites {

namespace fs = std::filesystem;

namespace {

// What opens a file for writing, as it is told in the list, and how it is found in a line.
struct Road {
  const char* name;
  std::regex pattern;
  bool readsStrings = false;  // the pattern reads a string of the code (fopen's mode)
};

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads = {
      {"std::ofstream", std::regex(R"(\b(std::)?w?ofstream\b)")},
      {"std::fstream", std::regex(R"(\bstd::w?fstream\b)")},
      {"fopen for writing", std::regex(R"(\bfopen\s*\([^;]*"[^"]*[wa+][^"]*")"), true},
      {"QSaveFile", std::regex(R"(\bQSaveFile\b)")},
      {"a device opened for writing", std::regex(R"(\b(QIODevice|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append)\b)")},
      {"open for writing", std::regex(R"(\bO_(WRONLY|RDWR|CREAT)\b)")},
      {"copy_file", std::regex(R"(\bcopy_file\s*\()")},
      {"QFile::copy", std::regex(R"(\bQFile::copy\s*\()")},
      {"a zip archive opened for writing", std::regex(R"(\bZIP_(CREATE|TRUNCATE)\b)")},
      // but into the writer's temporary file (FileWriter::TemporaryPath)
      {"a workbook made by the xlsx library", std::regex(R"(\bworkbook_new(_opt)?\s*\((?![^;]*\bTemporaryPath\(\)))")},
      {"a temporary file made", std::regex(R"(\b(mkstemp|tmpfile)\s*\()")},
      {"a process's output file", std::regex(R"(\bsetStandard(Output|Error)File\b)")},
  };
  return roads;
}

// The line without its comments, and with the text of its strings (`strings`) or without it, so that
// a mode string is read and a word in a message does not count.
std::string Code(const std::string& line, bool& inBlockComment, bool strings) {
  std::string code;
  bool inString = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inBlockComment) {
      if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') inBlockComment = false, ++i;
      continue;
    }
    if (inString) {
      if (c == '\\' && i + 1 < line.size()) {
        if (strings) code += line.substr(i, 2);
        ++i;
      } else if (c == '"') {
        code += c;
        inString = false;
      } else if (strings) {
        code += c;
      }
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
      inBlockComment = true;
      ++i;
      continue;
    }
    if (c == '\'') {  // a character literal, such as '"', is no string
      const size_t end = line.find('\'', i + (i + 1 < line.size() && line[i + 1] == '\\' ? 3 : 2));
      if (end != std::string::npos) {
        code += line.substr(i, end - i + 1);
        i = end;
        continue;
      }
    }
    if (c == '"') inString = true;
    code += c;
  }
  return code;
}

bool Excepted(const std::string& relative) {
  return relative.starts_with("src/platform/dao/") || relative == "src/platform/folders/file_writer.cpp";
}

}  // namespace

std::set<std::string> WritingRoads(const fs::path& sourceRoot) {
  std::set<std::string> found;
  for (const char* top : {"src", "tools"}) {
    if (!fs::is_directory(sourceRoot / top)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot / top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::string relative = entry.path().lexically_relative(sourceRoot).generic_string();
      if (Excepted(relative)) continue;
      std::ifstream in(entry.path());
      bool inBlockComment = false;
      for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#include")) continue;
        bool stillInComment = inBlockComment;
        const std::string withStrings = Code(line, stillInComment, true);
        const std::string code = Code(line, inBlockComment, false);
        for (const Road& road : Roads())
          if (std::regex_search(road.readsStrings ? withStrings : code, road.pattern))
            found.insert(relative + ": " + road.name);
      }
    }
  }
  return found;
}

}  // namespace filewrites
