#pragma once
// Where the run files go on this machine: the folders of the program root that the program state
// names (the GAMS source folder with the GAMS-side scripts and templates, the GAMS work folder
// where every run file is written, and its save folder).

#include <string>

namespace runs {

std::string GamsSourcePath();
std::string GamsWorkPath();
std::string GamsSavePath();
// A file in the GAMS work folder.
std::string GamsWorkFile(const std::string& name);

}  // namespace runs
