#pragma once
// Where the run files go on this machine: the folders of the program root that the settings name
// (the GAMS source folder with the GAMS-side scripts and templates, the GAMS work folder where every
// run file is written, and its save folder).

#include <string>

#include "core/settings.h"

namespace runs {

std::string GamsSourcePath(const core::Settings& settings);
std::string GamsWorkPath(const core::Settings& settings);
std::string GamsSavePath(const core::Settings& settings);
// A file in the GAMS work folder.
std::string GamsWorkFile(const core::Settings& settings, const std::string& name);

}  // namespace runs
