#pragma once
// Starting a model run: the relay script of a run is started with /bin/sh and left running. The run
// outlives the program and leads its own session and process group, so that it can be signalled as
// a whole. The Qt run starter does it; ScriptedRunStarter stands in for it in tests.

#include <cstdint>
#include <string>

namespace launcher {

struct RunStart {
  std::int64_t pid = 0;  // the started process, leader of its session and process group
  std::string error;     // what failed; empty when the run was started
  bool inTerminal = false;  // shown in a terminal window, where Ctrl-C stops it; else in the background

  bool Ok() const { return error.empty(); }
};

class RunStarter {
 public:
  virtual ~RunStarter() = default;

  // Starts "/bin/sh <relay>" with the working folder as its current folder, without waiting for it.
  // The program's own current folder never changes.
  virtual RunStart Start(const std::string& relayPath, const std::string& workingFolder) = 0;
};

// Interrupts a started run as Ctrl-C in its terminal would: SIGINT to every process of its group.
// False when no process of the group is left to signal.
bool InterruptRunGroup(std::int64_t groupId);

}  // namespace launcher
