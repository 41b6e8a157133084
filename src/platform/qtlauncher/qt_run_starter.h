#pragma once
// The run starter of the application. A run's relay is started through the installed setsid
// utility, so that it leads a new session and process group and outlives the program. Its
// standard output and error are appended to ZORRUN.console.log in the working folder; a link at
// that name, or a file known by another name too, is first replaced by an empty log of its own, so
// that the run never appends to another file.
//
// The run is shown in the terminal that launcher::ChooseRunTerminal chooses (the setting "File
// Locations"/TerminalCommand, for example "xterm -hold -e", or the desktop's terminal): the
// command's first word is the program, its other words, then /bin/sh and the relay, the arguments.
// Without a terminal it runs in the background. The program provides it as the services' run
// starter.

#include "platform/launcher/run_starter.h"

namespace launcher {

inline constexpr const char* kRunConsoleLog = "ZORRUN.console.log";

class QtRunStarter : public RunStarter {
 public:
  QtRunStarter() = default;
  QtRunStarter(const QtRunStarter&) = delete;
  QtRunStarter& operator=(const QtRunStarter&) = delete;

  RunStart Start(const std::string& relayPath, const std::string& workingFolder) override;
};

}  // namespace launcher
