#pragma once
// Opening documents and text files in other programs, through the launcher the caller hands;
// failures are told to the user through the caller's prompt.

#include <string>

namespace launcher {
class Launcher;
}
namespace ui {
class Prompt;
}

namespace modFormUtilities {

// The page offered when the desktop has no program for PDF files.
inline constexpr const char* kPdfReaderDownloadPage = "https://get.adobe.com/reader/";

// Opens a document, normally a PDF manual, with the desktop's default program. An empty path does
// nothing.
void DisplayPDFReader(ui::Prompt& prompt, launcher::Launcher& launcher, const std::string& path);

// Opens a text file in the user's text editor: the `editor` command (the settings' TextEditorPath)
// followed by the quoted path, or, when no editor is set, the desktop's default program for the file.
void DisplayTextEditor(ui::Prompt& prompt, launcher::Launcher& launcher, const std::string& editor,
                       const std::string& path = {});

}  // namespace modFormUtilities
