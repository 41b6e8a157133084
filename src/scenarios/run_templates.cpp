/*
 * Makes sure a template file exists in the Gams Source folder and opens it in the text editor. A
 * missing file is replaced by a copy of the default in the same folder, and the user is told. The
 * editor starts only when the file is there. Errors end in a message instead of leaving
 * EditTemplate.
 */
#include "scenarios/run_templates.h"

#include <exception>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/settings.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace ListUtils {

namespace {

constexpr const char* kSettingsAdvice =
    "Check your current File Location settings. If unable to resolve problem, contact Veltrane!";

}  // namespace

// True means that outputPath names a file that was there or has just been copied. The path is
// filled in before the check, so it is set on false as well, and the user has then already seen a
// message.
bool CreateMissingTemplateFromDefault(ui::Prompt& prompt, const std::string& gamsSourceFolder,
                                      const std::string& fileName, std::string& outputPath) {
  const std::string& folder = gamsSourceFolder;
  const std::string folderPath = folders::ProgramPath(folder);
  // The paths are built outside the try block, so an exception here goes to the caller, and
  // EditTemplate catches it.
  outputPath = modUtilities::CombinePath(folderPath, fileName);
  try {
    if (modUtilities::FileExists(outputPath)) return true;
    // The default lies beside the file with "Default" put before its name: run.gms would be copied
    // from Defaultrun.gms.
    const std::string defaultPath = modUtilities::CombinePath(folderPath, "Default" + fileName);
    if (modUtilities::FileExists(defaultPath)) {
      folders::CopyFileComplete(defaultPath, outputPath);
      // Shown only after the copy has returned; if the copy throws, the handler below reports that
      // instead.
      prompt.Say("Your " + fileName + " file was missing from the current Gams Source folder " + folder +
                     "! A new version has been created by copying the default " + fileName + " file.",
                 ui::Buttons::OK, ui::Icon::Exclamation);
      return true;
    }
    prompt.Say("Your " + fileName + " and default " + fileName + " files are both missing from the current Gams " +
                   "Source folder " + folder + ". " + kSettingsAdvice,
               ui::Buttons::OK, ui::Icon::Critical);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Beep();
    prompt.Say("Error in ListUtils CreateMissingTemplateFromDefault: " + std::to_string(info.number) + " " +
                   info.description + ". " + kSettingsAdvice,
               ui::Buttons::OK, ui::Icon::Critical);
  }
  return false;
}

}  // namespace ListUtils

namespace scenarios {

void EditTemplate(const services::Services& services, const core::Settings& settings, const std::string& fileName) {
  try {
    std::string path;
    // Nothing more is said on false, since the function has already explained the failure. The
    // handler below serves exceptions from building the path or starting the editor.
    if (ListUtils::CreateMissingTemplateFromDefault(services.Prompt(), settings.GamsSourceFolder, fileName, path))
      modFormUtilities::DisplayTextEditor(services.Prompt(), services.Launcher(), settings.TextEditorPath, path);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    services.Prompt().Beep();
    services.Prompt().Say("Error in frmHome EditTemplate: " + std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace scenarios
