#pragma once
// The program-wide settings that the main window reads once at start-up and writes once at
// shut-down, in the user's settings store: the display options and limits, the run-file options,
// the grid colours, the null mappings of the data dictionary, the text editor and the four default
// folder names. Values live in core::State().

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// Each reads its values with the defaults of the settings table. A Boolean or number whose stored
// text does not convert takes its default, as a missing one does.
void ReadDisplayOptions();    // text tips, the two selection limits, automatic compaction
bool ReadRunModeIsBat();
bool ReadNameModelVariantsIsNew();
void ReadColours();
void ReadNullMappings();      // with the defaults of the model family
void ReadTextEditorPath();    // empty: text files open with the desktop's default program
void ReadDefaultFolderNames();  // the family's default names when none are stored

// The four recent databases, slot 1 first; an empty text for a slot that holds "0".
std::array<std::string, 4> ReadRecentDatabases();

// Writes back everything read above but the default folder names and the recent databases, which
// their own dialogs write.
void WriteHomeSettings();

}  // namespace shell
