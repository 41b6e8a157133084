/*
 * Copies statements out of DD and RUN files by searching lines of text, and reads single results
 * back. The two extractors share one path: test that the file exists, load its lines, find the
 * statement and write the copy as a work file. What the user can put right, a missing file or
 * statement, comes back as false with a message, while failed reads and writes are thrown.
 * GetStringFromFile stands apart and puts its failures, a failed read among them, into its error
 * text.
 */
#include "newdb/dd_text_extraction.h"

#include <stdexcept>
#include <vector>

#include "core/text_helpers.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/text_files.h"

namespace newdb {

namespace {

bool IsCommentLine(std::string_view line) { return !line.empty() && line.front() == '*'; }

std::string BaseName(const std::string& path) { return folders::GetFileBaseNameToFirstDot(path); }

// The lines of a file that exists; a file that cannot be read raises.
std::vector<std::string> ReadLines(const std::string& path) {
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(path, text, error)) throw std::runtime_error("Unable to read file " + path + ": " + error);
  // These are views into the local `text`, so they are copied into strings before the function
  // returns.
  const std::vector<std::string_view> lines = folders::SplitLines(text);
  return {lines.begin(), lines.end()};
}

void WriteWorkFile(const std::string& workFolder, const std::string& name, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  const std::string path = folders::JoinPath(workFolder, name + ".ZOR");
  std::string error;
  if (!folders::WriteWholeFile(path, text, error))
    throw std::runtime_error("Unable to write file " + path + ": " + error);
}

// The index of the first non-comment line whose upper-case form holds the search text.
size_t FindStatement(const std::vector<std::string>& lines, const std::string& search) {
  // `search` must already be in upper case, since only the line is converted. The number of lines
  // is returned when nothing matches, and callers compare with it before they index.
  for (size_t i = 0; i < lines.size(); ++i)
    if (!IsCommentLine(lines[i]) && modUtilities::UpperCase(lines[i]).find(search) != std::string::npos) return i;
  return lines.size();
}

}  // namespace

std::int16_t CountSlashes(std::string_view line) {
  const size_t first = line.find('/');
  if (first == std::string_view::npos) return 0;
  return line.find('/', first + 1) == std::string_view::npos ? 1 : 2;
}

bool ExtractSetToWorkFile(const std::string& workFolder, const std::string& filePath, const std::string& setName,
                          std::string& message) {
  const std::string name = modUtilities::UpperCase(setName);
  if (!modUtilities::FileExists(filePath)) {
    message = "File " + BaseName(filePath) + " does not exist.";
    return false;
  }
  const std::vector<std::string> lines = ReadLines(filePath);
  const size_t found = FindStatement(lines, "SET " + name);
  if (found == lines.size()) {
    message = "File " + BaseName(filePath) + " does not contain the string 'SET " + name + "'.";
    return false;
  }
  std::vector<std::string> copied = {lines[found]};
  // The first line counts too: "SET REG / R1 /;" has both slashes and the loop is not entered.
  // Spread over "SET REG /", "R1" and "/;" the count goes 1, 1, 2. One slash followed by a line
  // with two gives 3, which ends the loop but is refused below.
  int slashes = CountSlashes(lines[found]);
  for (size_t i = found + 1; i < lines.size() && slashes < 2; ++i) {
    if (IsCommentLine(lines[i])) continue;
    const std::string upper = modUtilities::UpperCase(lines[i]);
    // Leaves before the line is copied, so the next statement stays out of the work file and its
    // slashes cannot complete the count of a list that was never closed.
    if (upper.find("SET ") != std::string::npos || upper.find("PARAMETER") != std::string::npos) break;
    copied.push_back(lines[i]);
    slashes += CountSlashes(lines[i]);
  }
  WriteWorkFile(workFolder, setName, copied);
  if (slashes == 2) return true;
  message = "File " + BaseName(filePath) + " contains the string 'SET " + name + "', " +
            "but does not appear to contain valid GAMS syntax defining the set members.";
  return false;
}

bool ExtractParameterToWorkFile(const std::string& workFolder, const std::string& filePath,
                                const std::string& parameterName, std::string& message) {
  const std::string name = modUtilities::UpperCase(parameterName);
  if (!modUtilities::FileExists(filePath)) {
    message = "File " + BaseName(filePath) + " does not exist.";
    return false;
  }
  const std::vector<std::string> lines = ReadLines(filePath);
  const size_t found = FindStatement(lines, name);
  if (found == lines.size()) {
    message = "File " + BaseName(filePath) + " does not contain the parameter '" + name + "'.";
    return false;
  }
  WriteWorkFile(workFolder, parameterName, {lines[found]});
  return true;
}

std::string GetStringFromFile(const std::string& workPath, bool isSet, const std::string& name,
                              const std::string& fileName, std::string& errorText) {
  // An empty result is also what an empty list gives, so callers must look at `errorText` to tell
  // the two apart; it has to start out empty.
  errorText.clear();
  const std::string key = isSet ? "SET " + name : name + "=";
  const std::string path = folders::JoinPath(workPath, fileName);
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(path, text, error)) {
    errorText = "Unable to read file " + path + ": " + error;
    return "";
  }
  for (const std::string_view line : folders::SplitLines(text)) {
    // The first line with the key decides: if its delimiters are missing, the error is returned
    // without trying later lines.
    if (line.find(key) == std::string::npos) continue;
    // The value lies after the opening delimiter and before the closing one; a closing delimiter
    // before the opening one leaves nothing between them.
    const std::string_view open = isSet ? "/ " : "=";
    const std::string_view close = isSet ? "/;" : ";";
    const size_t start = line.find(open);
    const size_t end = line.find(close);
    if (start == std::string::npos || end == std::string::npos || end < start) {
      errorText = isSet ? "Unable to find initial '/ ' or final '/;' following '" + key + "' in file " + path
                        : "Unable to find trailing ';' following '" + key + "' in file " + path;
      return "";
    }
    // Skipping one character passes the "/" or "="; the blank of "/ " is left to the trim. In "SET
    // ALL_REG / R1, R2 /;" start is 12 and end is 21, so the 8 characters from 13 on are taken and
    // trimmed to "R1, R2".
    return modUtilities::TrimBlanks(line.substr(start + 1, end - start - 1));
  }
  errorText = "Unable to find '" + key + "' in file " + path;
  return "";
}

}  // namespace newdb
