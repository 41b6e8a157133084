#pragma once
// The inputs of the data dictionary import: the checks made before each run (which also write the
// .ZOR work files for the scripts), the names taken from the DD file and the arguments of the two
// runs.

#include <optional>
#include <string>
#include <vector>

namespace newdb {

// Where the focus goes after a failed check: the Browse button of the file at fault, or nowhere.
enum class InputFocus { None, BrowseDD, BrowseRun };

struct InputProblem {
  std::string message;
  std::string title;
  InputFocus focus = InputFocus::None;
};

// Checks, in order, the GAMS source folder and its two scripts, the DD and RUN files (their texts as
// the boxes hold them, not trimmed), and extracts SET DATAYEAR from the DD and SET ALL_TS, SET
// MILESTONYR and G_DYEAR from the RUN file into the work folder. The first failure is returned.
std::optional<InputProblem> CheckImportTIMES_GAMS_DDInputs(const std::string& sourcePath,
                                                           const std::string& workPath, const std::string& ddText,
                                                           const std::string& runText);

// The name of the scenario file of run 2: the DD's file name cut at its first ".".
std::string IMPNameOf(const std::string& ddFile);
// The DD's folder, ending with "/".
std::string DDFolderOf(const std::string& ddFile);

std::vector<std::string> Run1Arguments(const std::string& ddFile, const std::string& sourcePath,
                                       const std::string& ddFolder);
// Argument 3 is YES when the target is exactly BASE, else NO; argument 4 YES for a sparse import.
std::vector<std::string> Run2Arguments(const std::string& ddFile, const std::string& impName,
                                       const std::string& scenario, bool sparse, int digits,
                                       const std::string& sourcePath, const std::string& ddFolder);

}  // namespace newdb
