#pragma once
// The program-wide settings that the main window reads once at start-up and writes once at
// shut-down, in the user's settings store: the display options and limits, the run-file options,
// the grid colours, the null mappings of the data dictionary, the text editor and the four default
// folder names. The main window keeps the values in its core::Settings.

#include <array>
#include <string>

#include "core/settings.h"

namespace shell {

// Each reads its values with the defaults of the settings table. A Boolean or number whose stored
// text does not convert takes its default, as a missing one does.
void ReadDisplayOptions(core::ProgramOptions& options);  // text tips, the two selection limits, automatic compaction
bool ReadRunModeIsBat();
bool ReadNameModelVariantsIsNew();
// How many of a run's files are written at the same time ("Run Files", "Jobs"); 0, the default: as
// many as the cores there are.
int ReadRunFileJobs();
void ReadColours(core::ProgramOptions& options);
void ReadNullMappings(core::NullMappings& mappings, bool timesFamily);  // with the defaults of the model family
std::string ReadTextEditorPath();  // empty: text files open with the desktop's default program
// The stored text editor, or while none is stored the one this session offers (empty: text files
// open with the desktop's default program).
std::string TextEditorAtStart();
void ReadDefaultFolderNames(core::FamilyConstants& family);  // the family's default names when none are stored

// The four recent databases, slot 1 first; an empty text for a slot that holds "0".
std::array<std::string, 4> ReadRecentDatabases();

// Writes back everything read above but the default folder names and the recent databases, which
// their own dialogs write.
void WriteHomeSettings(const core::Settings& programSettings);

}  // namespace shell
