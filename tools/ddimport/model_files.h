#pragma once
// The files of a TIMES model that `newdb` makes a database of: those imported into BASE, the RUN
// file's sets read beside every file, and, from a model folder, the scenario files that each go
// into a scenario of their own. Also the name such a scenario takes.

#include <set>
#include <string>
#include <vector>

namespace ddimport {

struct ModelFiles {
  std::vector<std::string> base;       // into BASE, in this order
  std::vector<std::string> runSets;    // read first by every conversion (--with, ts.dd, milestonyr.dd)
  std::vector<std::string> scenarios;  // each into a new scenario, by file name
  bool fromFolder = false;             // a folder was given: every file is the others' context
};

// Adds a folder: its base.dd and syssettings.dd into BASE, its ts.dd and milestonyr.dd as run sets,
// every other .dd file as a scenario file. A folder without a .dd file, or without base.dd, is
// refused ("<folder> holds no .dd file", "<folder> holds no base.dd").
void AddModelFolder(const std::string& folder, ModelFiles& files);

// The files that a conversion of `file` reads first: the run sets, then, from a folder, every other
// file of the model (BASE's files, then the scenario files), else the BASE files named before it.
std::vector<std::string> ContextOf(const ModelFiles& files, const std::string& file);

// The scenario of a scenario file: its name without ".dd" in upper case, every character that a
// scenario name cannot hold (other than A-Z, 0-9, "_" and "-") replaced by "_", a name of digits
// only led by "_", cut to `width`, and made unique among `taken` (upper case) by a number at its end.
std::string ScenarioNameOf(const std::string& file, size_t width, const std::set<std::string>& taken);

}  // namespace ddimport
