/*
 * Checks what the data dictionary import needs and builds the argument lists of its two runs.
 * CheckImportTIMES_GAMS_DDInputs first tests that folders and files exist, then extracts symbols
 * from the DD and RUN files into work files; it stops at the first problem and returns the
 * message, its title and the button to focus. The remaining functions derive names and arguments
 * from their parameters alone.
 */
#include "newdb/gamsdd/dd_import_inputs.h"

#include "core/gams_source_files.h"
#include "core/line_break.h"
#include "newdb/dd_text_extraction.h"
#include "platform/folders/paths.h"

namespace newdb {

namespace {

// One row describes one symbol to extract: the file it comes from, whether it is a set or a
// parameter, and the pieces of text from which its failure message is put together.
struct Extraction {
  bool fromDD;           // else from the RUN file
  bool isSet;            // else a parameter
  const char* name;
  const char* findWhat;  // "SET DATAYEAR" as the message names it
  const char* fileWords; // how the message names the file
  const char* titleWords;
};

// The rows are tried in this order, so the first that fails decides the message. fileWords and
// titleWords end with a space because the file name is appended directly to them.
constexpr Extraction kExtractions[] = {
    {true, true, "DATAYEAR", "SET DATAYEAR", "within TIMES GAMS DD ", "SET DATAYEAR problem within TIMES GAMS DD "},
    {false, true, "ALL_TS", "SET ALL_TS", "within the RUN File ", "SET ALL_TS problem within RUN file "},
    {false, true, "MILESTONYR", "SET MILESTONYR", "within TIMES RUN file ", "SET MILESTONYR problem within RUN file "},
    {false, false, "G_DYEAR", "G_DYEAR", "within TIMES RUN file ", "G_DYEAR problem within RUN file "},
};

}  // namespace

std::optional<InputProblem> CheckImportTIMES_GAMS_DDInputs(const std::string& sourcePath,
                                                           const std::string& workPath, const std::string& ddText,
                                                           const std::string& runText) {
  // Problems with the source folder leave the focus at None, as choosing another DD or RUN file
  // would not put them right.
  if (!folders::FolderExists(sourcePath))
    return InputProblem{"GAMS Source Folder " + sourcePath + " does not exist." + kLineBreak + kLineBreak +
                            "Please use 'Tools, File Locations' to specify a valid GAMS Source Folder and try again!",
                        "GAMS Source Folder does not exist"};
  // Both scripts are tested before returning, so that one message can name both; the two spaces
  // before the second name keep them apart.
  std::string missing;
  if (!folders::FileExists(folders::JoinPath(sourcePath, core::kImportDDScript1))) missing = core::kImportDDScript1;
  if (!folders::FileExists(folders::JoinPath(sourcePath, core::kImportDDScript2))) missing += std::string("  ") + core::kImportDDScript2;
  if (!missing.empty())
    return InputProblem{"GAMS Source Folder " + sourcePath + " does not contain file(s):" + kLineBreak + "    " + missing +
                            kLineBreak + "needed to carry out Import TIMES GAMS DD." + kLineBreak + kLineBreak +
                            "Please contact Veltrane to obtain an update for the files in your GAMS Source Folder.",
                        "GAMS Source Folder does not contain file(s) " + missing};
  if (!folders::FileExists(ddText))
    return InputProblem{"the TIMES GAMS DD " + ddText + " does not exist or is not accessible." + kLineBreak +
                            "Please select another file!",
                        "TIMES GAMS DD " + folders::GetFileBaseName(ddText) + " does not exist", InputFocus::BrowseDD};
  if (!folders::FileExists(runText))
    return InputProblem{"the RUN File " + runText + " does not exist or is not accessible." + kLineBreak +
                            "Please select another file!",
                        "RUN file " + folders::GetFileBaseName(runText) + " does not exist", InputFocus::BrowseRun};
  // Reached just when both files exist. The extractions write as they go, so when the third row
  // fails, the work files of the first two stay in the work folder.
  for (const Extraction& e : kExtractions) {
    const std::string& file = e.fromDD ? ddText : runText;
    std::string message;
    const bool found = e.isSet ? ExtractSetToWorkFile(workPath, file, e.name, message)
                               : ExtractParameterToWorkFile(workPath, file, e.name, message);
    if (found) continue;
    const std::string rectify = e.fromDD ? "Please either rectify the problem for this TIMES GAMS DD, or specify an "
                                           "alternate TIMES GAMS DD."
                                         : "Please either rectify the problem for this RUN File, or specify an "
                                           "alternate RUN File.";
    // The extraction's own message stands in the middle, between what was looked for and the
    // advice. The title carries just the base name of the file, while the text gives it as
    // entered.
    return InputProblem{"in trying to find " + std::string(e.findWhat) + " " + e.fileWords + file +
                            " the following problem arose:" + kLineBreak + kLineBreak + message + kLineBreak + kLineBreak + rectify,
                        e.titleWords + folders::GetFileBaseName(file),
                        e.fromDD ? InputFocus::BrowseDD : InputFocus::BrowseRun};
  }
  return std::nullopt;
}

// The cut is at the first dot, not the last: "model.v1.dd" gives "model".
std::string IMPNameOf(const std::string& ddFile) { return folders::GetFileBaseNameToFirstDot(ddFile); }

std::string DDFolderOf(const std::string& ddFile) {
  std::string folder = folders::GetFolderOfPath(ddFile);
  // The test for empty comes first because back() on an empty string is undefined. A folder that
  // already ends with "/" is left alone, so the slash is not doubled.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::vector<std::string> Run1Arguments(const std::string& ddFile, const std::string& sourcePath,
                                       const std::string& ddFolder) {
  // The same three values open and close the list of run 2, which puts its own options between
  // them.
  return {ddFile, sourcePath, ddFolder};
}

std::vector<std::string> Run2Arguments(const std::string& ddFile, const std::string& impName,
                                       const std::string& scenario, bool sparse, int digits,
                                       const std::string& sourcePath, const std::string& ddFolder) {
  // The order is fixed, as the run takes its arguments by position. For scenario "BASE", a sparse
  // import and 6 digits, arguments 3 to 5 are YES, YES and 6; the comparison is case-sensitive, so
  // "Base" gives NO.
  return {ddFile, impName, scenario == "BASE" ? "YES" : "NO", sparse ? "YES" : "NO", std::to_string(digits),
          sourcePath, ddFolder};
}

}  // namespace newdb
