#pragma once
// The relay files of a run: small scripts in the GAMS work folder that call the GAMS-side script
// ZOR_RUN of the GAMS source folder with the run's arguments. The Windows relay (ZORRUN.BAT or
// ZORRUN.CMD, by the run mode) is written as it always was, naming the folders as that system
// would; beside it the sh relay (ZORRUN.sh) holds the same steps for this machine, with real
// paths, and is the one the run starter starts.

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/folders/files_in_use.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

// The extensions of the relay file and of the basis save file in the settings' run mode: "BAT" and
// "g01" in BAT mode (RunModeIsBat), else "CMD" and "gdx".
struct RunModeFileExtensions {
  std::string RelayFileExtension;
  std::string BasisFileExtension;
};
RunModeFileExtensions RunModeExtensions(const core::Settings& settings);

// A folder under the program folder as the Windows relay names it: the program folder text, "\"
// and the folder name with every "/" written "\".
std::string WindowsFolderText(const std::string& programFolder, const std::string& folderName);
// The program folder as the Windows relays of this program name it.
std::string WindowsProgramFolderText();
// The save file of a single run as the Windows relay names it: the save folder, "\", the trimmed
// run name and the basis extension, all in lower case.
std::string WindowsSaveFileText(const std::string& saveFolder, const std::string& runName,
                                const std::string& basisExtension);

// The Windows relay's text: "@echo off", the CALL of the script in the source path with the
// argument text, and "@exit" when asked; each line ends with CR LF.
std::string ZorRunBatfileText(const std::string& sourcePath, const std::string& scriptFileName,
                              const std::string& argumentText, bool exitLine);
// The sh relay's text: a change to the folder it stands in, the call of the script of the GAMS
// source folder with the words, and "exit $?" when asked; every path and word a quoted shell word,
// each line ending with LF.
std::string ZorRunShellText(const std::string& folderPath, const std::string& sourcePath,
                            const std::string& scriptFileName, const std::vector<std::string>& words,
                            bool exitLine);

// Writes the Windows relay <file name> into the folder of that name under the program folder,
// calling the script of the settings' GAMS source folder. An older file is replaced, never one of
// `kept` (the model's files) under any name. False after a beep and a warning when the file could
// not be written.
bool CreateZorRunBatfile(ui::Prompt& prompt, const core::Settings& settings, const std::string& folderName,
                         const std::string& fileName, const std::string& scriptFileName,
                         const std::string& argumentText, bool exitLine,
                         const std::vector<folders::FileInUse>& kept);
// The same for the sh relay, the script's arguments given as words.
bool CreateZorRunShellFile(ui::Prompt& prompt, const core::Settings& settings, const std::string& folderName,
                           const std::string& fileName, const std::string& scriptFileName,
                           const std::vector<std::string>& words, bool exitLine,
                           const std::vector<folders::FileInUse>& kept);

// One run's relay: what the run launch or a batch hands over. The source path, save folder and
// save file are the Windows relay's texts.
struct RelayRun {
  std::string batchNumber;   // empty for a single run
  std::string relayFileName; // ZORRUN.CMD, or ZORRUN<n>.CMD for run n of a batch
  bool multiRegion = false;  // the other family's multi-region run
  bool stochastic = false;
  std::string runName;
  std::vector<std::string> regions;
  std::string sourcePath;
  std::string saveFile;
  std::string saveFolder;
  std::string restartFile;  // empty for a single run
  bool exitLine = true;     // a single run's relay ends with an exit; a batch's do not
};

// Writes the run's Windows relay and, beside it, its sh relay (the relay file name with the
// extension "sh"), whose path goes to `shellRelayPath`. False when either could not be written, or
// for a multi-region run of the other family, which is not provided; `errorText` then says which
// files were not made, for the caller to put its own words in front. The relays go to the
// settings' GAMS work folder, in the settings' run mode, never over one of `kept`.
bool CreateRunBatchFiles(ui::Prompt& prompt, const core::Settings& settings, const RelayRun& run,
                         std::string& errorText, std::string& shellRelayPath,
                         const std::vector<folders::FileInUse>& kept);

}  // namespace modRunModelUtils
