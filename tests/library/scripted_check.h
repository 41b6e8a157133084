#pragma once
// The scripted library check dialog of the tests, and the files the check writes, read back whole.

#include <fstream>
#include <sstream>
#include <string>

#include "support/scripted_check_window.h"

namespace librarytest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file of tests/library/expected.
inline std::string ExpectedFile(const std::string& name) {
  return ReadFile(std::string(std::getenv("ZORVEL_SOURCE_DIR")) + "/tests/library/expected/" + name);
}

using testsupport::ScriptedCheckWindow;

}  // namespace librarytest
