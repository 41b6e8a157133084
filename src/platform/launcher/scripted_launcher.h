#pragma once
// A Launcher for tests: starts nothing, records every request and answers from a queue of scripted
// results (success once the queue is empty). A test hands it to the code under test, usually as the
// services' launcher.

#include <deque>
#include <string>
#include <vector>

#include "platform/launcher/launcher.h"

namespace launcher {

class ScriptedLauncher : public Launcher {
 public:
  enum class Kind { Program, Document, Url };
  struct Request {
    Kind kind;
    std::string target;  // the command line, the document's path or the address
    bool operator==(const Request&) const = default;
  };

  ScriptedLauncher() = default;
  ScriptedLauncher(const ScriptedLauncher&) = delete;
  ScriptedLauncher& operator=(const ScriptedLauncher&) = delete;

  // Queues the result of the next request.
  ScriptedLauncher& Answer(Result result);

  const std::vector<Request>& Requests() const { return requests_; }

  Result StartProgram(const std::string& commandLine) override;
  Result OpenDocument(const std::string& path) override;
  Result OpenUrl(const std::string& url) override;

 private:
  Result Record(Kind kind, const std::string& target);

  std::deque<Result> results_;
  std::vector<Request> requests_;
};

}  // namespace launcher
