#pragma once
// Who reaches for a current object: the open model through an accessor (database::Model(),
// CurrentModel(), ModelDatabase(), ModelDatabaseIsOpen(), ParamDataRecordset()) or a setter
// (database::SetCurrentModel), or an accessor of the settings or the selection by the names they once
// had (core::State, scenarios::CurrentSelection), so that none comes back. The window or tool that
// opens a model owns it through its session and hands it down; the logic takes what it needs as
// parameters, and a test opens its model in a session of its own.

#include <filesystem>
#include <set>
#include <string>

namespace currentobjects {

// Every .h and .cpp under `root` that calls one of the accessors or the setter, as paths relative
// to `root`.
std::set<std::string> AccessorCallers(const std::filesystem::path& root);

// The paths listed in `listFile`, one a line; blank lines and lines starting with '#' are skipped.
std::set<std::string> ReadList(const std::filesystem::path& listFile);

}  // namespace currentobjects
