#pragma once
// The run starter of the application. A run's relay is started through the installed setsid
// utility, so that it leads a new session and process group and outlives the program. Its
// standard output and error are appended to ZORRUN.console.log in the working folder.
//
// When the setting "File Locations"/TerminalCommand is not empty (for example "xterm -hold -e"),
// the run is shown in that terminal: the setting's first word is the program, its other words,
// then /bin/sh and the relay, the arguments. The program provides it as the services' run starter.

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
