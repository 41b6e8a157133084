#pragma once
// A RunStarter for tests: starts nothing, records every request and answers from a queue of
// scripted results (a start with process id 0, which names no process, once the queue is empty).
// A test hands it to the code under test, usually as the services' run starter.

#include <deque>
#include <string>
#include <vector>

#include "platform/launcher/run_starter.h"

namespace launcher {

class ScriptedRunStarter : public RunStarter {
 public:
  struct Request {
    std::string relayPath;
    std::string workingFolder;
    bool operator==(const Request&) const = default;
  };

  ScriptedRunStarter() = default;
  ScriptedRunStarter(const ScriptedRunStarter&) = delete;
  ScriptedRunStarter& operator=(const ScriptedRunStarter&) = delete;

  // Queues the result of the next request.
  ScriptedRunStarter& Answer(RunStart result);

  const std::vector<Request>& Requests() const { return requests_; }

  RunStart Start(const std::string& relayPath, const std::string& workingFolder) override;

 private:
  std::deque<RunStart> results_;
  std::vector<Request> requests_;
};

}  // namespace launcher
