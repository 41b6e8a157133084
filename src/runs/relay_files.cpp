/*
 * Builds the texts of a run's two relay scripts and writes them to the work folder.
 * CreateRunBatchFiles leads: it takes the extension from the run mode, turns the RelayRun into an
 * argument line for Windows and a word list for sh, and calls the two writers in that order. The
 * writers catch their own errors, warn the user and return false, after which the caller gets a
 * second text in errorText. The functions that build text touch no files.
 */
#include "runs/relay_files.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/shell_word.h"
#include "platform/prompt/prompt.h"
#include "runs/run_folders.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

namespace {

using dao::err::kPathFileAccessError;
constexpr const char* kRunScriptStem = "ZOR_RUN";
constexpr const char* kShellScript = "ZOR_RUN.sh";

void TellWriteError(ui::Prompt& prompt, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  prompt.Beep();
  prompt.Say("Error in modRunModelUtils::CreateZorRunBatfile: " + std::to_string(info.number) + " " +
                 info.description,
             ui::Buttons::OK, ui::Icon::Exclamation);
}

// The Windows relay's arguments: the source path, START, the run name, the save folder and the
// save file; then in BAT mode the restart file, in CMD mode '' and STOCH or ''.
std::string WindowsArgumentText(const RelayRun& run, bool batMode) {
  std::string text = run.sourcePath + " START " + run.runName + " " + run.saveFolder + " " + run.saveFile + " ";
  if (batMode) return text + run.restartFile;
  // The '' keeps the restart file's place, so that the stochastic mark stays in the same position:
  // a stochastic run ends in "'' STOCH", another in "'' ''".
  return text + "'' " + (run.stochastic ? "STOCH" : "''");
}

// The sh relay's words, in the order of the Windows relay's arguments, with real paths; an empty
// word stands where the Windows relay writes ''.
std::vector<std::string> ShellWords(const core::Settings& settings, const RelayRun& run) {
  // The save file the Windows relay names, in the save folder of this machine.
  const std::string saveFile = folders::JoinPath(runs::GamsSavePath(settings), folders::GetFileName(run.saveFile));
  // The folders come from the settings, since those in RelayRun are Windows texts. The list has
  // seven words for any run, so each argument keeps its position.
  return {runs::GamsSourcePath(settings), "START", run.runName, runs::GamsSavePath(settings), saveFile, run.restartFile,
          run.stochastic ? "STOCH" : ""};
}

}  // namespace

RunModeFileExtensions RunModeExtensions(const core::Settings& settings) {
  return settings.RunFiles.RunModeIsBat ? RunModeFileExtensions{"BAT", "g01"} : RunModeFileExtensions{"CMD", "gdx"};
}

std::string WindowsFolderText(const std::string& programFolder, const std::string& folderName) {
  return programFolder + "\\" + modUtilities::ReplaceAll(folderName, "/", "\\");
}

std::string WindowsProgramFolderText() { return folders::ProgramRoot(); }

std::string WindowsSaveFileText(const std::string& saveFolder, const std::string& runName,
                                const std::string& basisExtension) {
  // Only the run name is trimmed: folder "W\Save", name " Base " and extension "g01" give
  // "w\save\base.g01".
  return modUtilities::LowerCase(saveFolder + "\\" + modUtilities::TrimBlanks(runName) + "." + basisExtension);
}

std::string ZorRunBatfileText(const std::string& sourcePath, const std::string& scriptFileName,
                              const std::string& argumentText, bool exitLine) {
  // CALL makes control come back to the relay after the script; without it the exit line would not
  // be reached.
  std::string text = "@echo off\r\nCALL " + sourcePath + "\\" + scriptFileName + " " + argumentText + "\r\n";
  if (exitLine) text += "@exit\r\n";
  return text;
}

std::string ZorRunShellText(const std::string& folderPath, const std::string& sourcePath,
                            const std::string& scriptFileName, const std::vector<std::string>& words,
                            bool exitLine) {
  // When the folder change fails, the relay stops with status 1 instead of running the script
  // elsewhere. Naming /bin/sh means the script needs no execute permission.
  std::string text = "#!/bin/sh\ncd " + launcher::ShellWord(folderPath) + " || exit 1\n/bin/sh " +
                     launcher::ShellWord(folders::JoinPath(sourcePath, scriptFileName));
  for (const std::string& word : words) text += " " + launcher::ShellWord(word);
  text += "\n";
  // $? is the status of the script called just above, so no command may come between them.
  if (exitLine) text += "exit $?\n";
  return text;
}

bool CreateZorRunBatfile(ui::Prompt& prompt, const core::Settings& settings, const std::string& folderName,
                         const std::string& fileName, const std::string& scriptFileName,
                         const std::string& argumentText, bool exitLine,
                         const std::vector<folders::FileInUse>& kept) {
  try {
    const std::string sourcePath = WindowsFolderText(WindowsProgramFolderText(), settings.GamsSourceFolder);
    // Two path forms meet here: sourcePath is text for the relay's content, while the file itself
    // is opened by its real path.
    runs::WholeRunFile file(folders::JoinPath(folders::ProgramPath(folderName), fileName), kept);
    file.Lines().Write(ZorRunBatfileText(sourcePath, scriptFileName, argumentText, exitLine));
    file.Commit();
    return true;
  } catch (const std::exception& error) {
    TellWriteError(prompt, error);
    return false;
  }
}

bool CreateZorRunShellFile(ui::Prompt& prompt, const core::Settings& settings, const std::string& folderName,
                           const std::string& fileName, const std::string& scriptFileName,
                           const std::vector<std::string>& words, bool exitLine,
                           const std::vector<folders::FileInUse>& kept) {
  try {
    const std::string folder = folders::ProgramPath(folderName);
    const std::string path = folders::JoinPath(folder, fileName);
    std::string error;
    // This writer reports failure by its result, so the error is raised here to reach the same
    // warning as the others.
    if (!folders::WriteWholeFile(
            path, ZorRunShellText(folder, runs::GamsSourcePath(settings), scriptFileName, words, exitLine), error,
            kept))
      throw dao::DbError(kPathFileAccessError, "Path/File access error (" + path + ": " + error + ")", path);
    return true;
  } catch (const std::exception& error) {
    TellWriteError(prompt, error);
    return false;
  }
}

bool CreateRunBatchFiles(ui::Prompt& prompt, const core::Settings& settings, const RelayRun& run,
                         std::string& errorText, std::string& shellRelayPath,
                         const std::vector<folders::FileInUse>& kept) {
  // Cleared first so that no text or path of an earlier run remains when this one fails.
  errorText.clear();
  shellRelayPath.clear();
  const std::string extension = RunModeExtensions(settings).RelayFileExtension;
  // Refused before a file is written; batch number 2 in CMD mode names ZORREG_MG2.CMD and
  // ZORREG_RW2.CMD.
  if (run.multiRegion) {
    errorText = " because unable to create batch/command files ZORREG_MG" + run.batchNumber + "." + extension +
                " and ZORREG_RW" + run.batchNumber + "." + extension + " needed for running model!";
    return false;
  }
  const std::string& workFolder = settings.GamsWorkFolder;
  const std::string shellName = folders::ChangeExtension(run.relayFileName, ".sh");
  // The sh relay is tried only after the Windows one succeeded; if it fails, the Windows relay
  // stays in the folder.
  if (!CreateZorRunBatfile(prompt, settings, workFolder, run.relayFileName,
                           std::string(kRunScriptStem) + "." + extension,
                           WindowsArgumentText(run, settings.RunFiles.RunModeIsBat), run.exitLine, kept) ||
      !CreateZorRunShellFile(prompt, settings, workFolder, shellName, kShellScript, ShellWords(settings, run),
                             run.exitLine, kept)) {
    errorText = " because unable to create batch/command file " + run.relayFileName + " needed for running model!";
    return false;
  }
  // Set only after both writers succeeded, so the path stays empty whenever false is returned.
  shellRelayPath = runs::GamsWorkFile(settings, shellName);
  return true;
}

}  // namespace modRunModelUtils
