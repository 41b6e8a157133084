#pragma once
// Starting other programs: a program from a command line, without waiting for it, and a document
// or web page with the desktop's default program. The Qt launcher does it; ScriptedLauncher stands
// in for it in tests. Failures come back as a result the caller turns into its own message.

#include <string>

namespace launcher {

enum class Failure {
  None,
  FileNotFound,  // the program or the document does not exist
  PathNotFound,  // the document's folder does not exist
  NoProgram,     // the desktop has no program to open the document or page with
  Other,
};

struct Result {
  Failure failure = Failure::None;
  // The old system's number for the failure, for messages that show one: 53 for a program that is
  // not found; 2, 3 and 31 for a document not found, a folder not found and no program to open it.
  int number = 0;
  std::string description;

  bool Ok() const { return failure == Failure::None; }
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Starts the command line's program with its arguments and returns at once. The program is the
  // command line's first word, or its longest leading run of words that names a program, so that
  // an unquoted program path holding blanks works; arguments in double quotes keep their blanks.
  virtual Result StartProgram(const std::string& commandLine) = 0;
  // Opens a local file with the desktop's default program for it.
  virtual Result OpenDocument(const std::string& path) = 0;
  // Opens a web page in the desktop's browser.
  virtual Result OpenUrl(const std::string& url) = 0;
};

}  // namespace launcher
