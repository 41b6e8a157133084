/*
 * Opens PDF and text files in outside programs and tells the user when that fails. Both routines
 * ask the launcher to start something, return silently on success and otherwise choose a message
 * by the kind of failure. Nothing is returned, so callers cannot learn whether the file was
 * opened.
 */
#include "core/external_viewers.h"

#include "core/error_text.h"
#include "platform/launcher/launcher.h"
#include "platform/prompt/prompt.h"

namespace modFormUtilities {

namespace {

using launcher::Failure;

// Serves both the document and the download page, so the procedure named in the text is the same
// for either failure.
void ShowPdfFailure(ui::Prompt& prompt, const launcher::Result& result) {
  core::ShowWarning(prompt, "Unexpected error in modFormUtilities::DisplayPDFReader\nError No. " +
                                std::to_string(result.number) + " - " + result.description +
                                "\nPlease contact Veltrane!");
}

std::string EditorNotFoundText(const std::string& editor) {
  return "Text editor " + editor + " not found! " + "Use File Locations on the Tools menu to specify a text editor. " +
         "\n\n" + "On Linux, a desktop text editor is usually found in /usr/bin, such as /usr/bin/gedit, /usr/bin/kate or "
         "/usr/bin/mousepad. " +
         "\n" + "While none is specified, the program takes at its start the editor that VISUAL or EDITOR names, "
         "else a desktop text editor it finds, unless the desktop opens text files itself.";
}

}  // namespace

void DisplayPDFReader(ui::Prompt& prompt, launcher::Launcher& launcher, const std::string& path) {
  // An empty path is ignored without any message.
  if (path.empty()) return;
  const launcher::Result result = launcher.OpenDocument(path);
  switch (result.failure) {
    case Failure::None:
      return;
    case Failure::FileNotFound:
      prompt.Say("Unable to find the file '" + path + "'.", ui::Buttons::OK, ui::Icon::None, "File not found");
      return;
    case Failure::PathNotFound:
      prompt.Say("Unable to find the path for file '" + path + "'.", ui::Buttons::OK, ui::Icon::None, "Path not found");
      return;
    // Without a reader the user is offered a download page, and answering No ends the matter
    // quietly. The document is not tried again after the page opens, so the user has to ask for it
    // once more.
    case Failure::NoProgram:
      if (prompt.Say("It appears that you do not have a PDF reader installed. Do you want to download Adobe Reader now?",
                     ui::Buttons::YesNo, ui::Icon::Question, "Download Adobe Reader?") == ui::Answer::Yes) {
        const launcher::Result download = launcher.OpenUrl(kPdfReaderDownloadPage);
        // The page itself may fail to open; this reports the second result, not the one that led
        // here.
        if (!download.Ok()) ShowPdfFailure(prompt, download);
      }
      return;
    case Failure::Other:
      ShowPdfFailure(prompt, result);
      return;
  }
}

void DisplayTextEditor(ui::Prompt& prompt, launcher::Launcher& launcher, const std::string& editor,
                       const std::string& path) {
  const bool useEditor = !editor.empty();
  const launcher::Result result =
      useEditor ? launcher.StartProgram(editor + " \"" + path + "\"") : launcher.OpenDocument(path);
  if (result.Ok()) return;
  // No editor to start: the configured one is missing, or none is configured and the desktop has none.
  if (result.failure == (useEditor ? Failure::FileNotFound : Failure::NoProgram)) {
    core::ShowWarning(prompt, EditorNotFoundText(editor));
    return;
  }
  // The remaining failures end here. With no editor configured that includes FileNotFound, which
  // then concerns the document itself, so advice about choosing an editor would mislead.
  prompt.Say("Error in modFormUtilities::DisplayTextEditor: " + std::to_string(result.number) + " " +
             result.description);
}

}  // namespace modFormUtilities
