/*
 * Chooses the command that opens a terminal window for a run. One function gathers the facts of
 * the session, and the other decides from the setting and those facts alone, so the choice can be
 * tried with made-up facts.
 */
#include "platform/launcher/run_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace launcher {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsExecutable(const std::filesystem::path& path) {
  std::error_code error;
  // access also grants X_OK on folders that may be entered, hence the test for a regular file.
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

bool OnSearchPath(const std::string& program) {
  if (program.empty()) return false;
  // As in a shell, a name with a slash is a path and is not searched for.
  if (program.find('/') != std::string::npos) return IsExecutable(program);
  std::istringstream folders(Environment("PATH"));
  std::string folder;
  while (std::getline(folders, folder, ':'))
    if (!folder.empty() && IsExecutable(std::filesystem::path(folder) / program)) return true;
  return false;
}

}  // namespace

std::string ChooseRunTerminal(const std::string& setting, const TerminalFacts& facts) {
  // A setting of blanks alone counts as empty. Any other is returned as it stands, without
  // checking the program or the desktop.
  if (setting.find_first_not_of(" \t") != std::string::npos) return setting;
  if (!facts.desktop) return {};
  if (facts.isProgram("x-terminal-emulator")) return "x-terminal-emulator -e";
  const std::string& named = facts.terminalVariable;
  // $TERMINAL names a program alone; a name with blanks or quotes is left to the setting.
  if (!named.empty() && named.find_first_of(" \t'\"") == std::string::npos && facts.isProgram(named))
    return named + " -e";
  return {};
}

TerminalFacts SessionTerminalFacts() {
  const std::string platform = Environment("QT_QPA_PLATFORM");
  // Qt allows options after a colon, so "offscreen:x" is cut to "offscreen"; without a colon the
  // whole value is kept.
  const std::string platformName = platform.substr(0, platform.find(':'));
  const bool shownNowhere = platformName == "offscreen" || platformName == "minimal";
  const bool display = !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
  return {display && !shownNowhere, Environment("TERMINAL"), OnSearchPath};
}

}  // namespace launcher
