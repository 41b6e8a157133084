#pragma once
// Who reaches for the current objects: the open model (database::Model(), CurrentModel(),
// ModelDatabase(), ModelDatabaseIsOpen(), ParamDataRecordset()), or an accessor of the settings or the selection by the
// names they once had (core::State, scenarios::CurrentSelection), so that none comes back. Only the
// open and close sequences, the main window and the program's start hand them out; the logic takes
// what it needs as parameters.

#include <filesystem>
#include <set>
#include <string>

namespace currentobjects {

// The folders under src/ whose files may call the accessors.
inline const std::set<std::string> kAllowedFolders = {"app", "session", "shell"};

// Every .h and .cpp under `srcRoot` outside the allowed folders (and the accessors' own files)
// that calls one of the accessors, as paths relative to `srcRoot`.
std::set<std::string> CallersOutsideTheShell(const std::filesystem::path& srcRoot);

// The folders under tests/ whose tests may make a model the program's open model: the tests of the
// code that reads it, the support that opens it for them, and the checks themselves.
inline const std::set<std::string> kTestFoldersThatOpen = {"app", "session", "shell", "support", "build"};

// Every .h and .cpp under `testsRoot` outside those folders that opens the program's model
// (OpenedModel, OpenModelFile, OpenModelOn, OpenModelTest, SetCurrentModel) or calls an accessor,
// as paths relative to `testsRoot`.
std::set<std::string> TestsOpeningTheProgramsModel(const std::filesystem::path& testsRoot);

// The paths listed in `listFile`, one a line; blank lines and lines starting with '#' are skipped.
std::set<std::string> ReadList(const std::filesystem::path& listFile);

}  // namespace currentobjects
