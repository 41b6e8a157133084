#pragma once
// The terminal window a model run is shown in. The user's terminal command (the setting "File
// Locations"/TerminalCommand) wins when it is not empty. Otherwise, in a desktop session, the
// desktop's terminal: x-terminal-emulator, or else the program that $TERMINAL names, each given
// "-e" before the command it runs. Without a desktop, or a terminal on it, there is none and the
// run goes in the background. The command's words come before "/bin/sh <relay>".

#include <functional>
#include <string>

namespace launcher {

struct TerminalFacts {
  bool desktop = false;          // a display of a desktop session that windows show on
  std::string terminalVariable;  // $TERMINAL
  // True when the name is a program on the search path (or a path to one).
  std::function<bool(const std::string&)> isProgram;
};

// The terminal command for the user's `setting`; empty for none.
std::string ChooseRunTerminal(const std::string& setting, const TerminalFacts& facts);

// The facts of this session: a display ($DISPLAY or $WAYLAND_DISPLAY) that the program's windows
// show on (not Qt's offscreen or minimal platform), $TERMINAL and the search path.
TerminalFacts SessionTerminalFacts();

}  // namespace launcher
