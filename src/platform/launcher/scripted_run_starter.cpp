/*
 * Logs each start and replies with the queued results, oldest first.
 */
#include "platform/launcher/scripted_run_starter.h"

namespace launcher {

ScriptedRunStarter& ScriptedRunStarter::Answer(RunStart result) {
  results_.push_back(std::move(result));
  return *this;
}

RunStart ScriptedRunStarter::Start(const std::string& relayPath, const std::string& workingFolder) {
  requests_.push_back({relayPath, workingFolder});
  // A default RunStart has no error text, so Ok() holds although its pid is 0.
  if (results_.empty()) return {};
  RunStart result = results_.front();
  results_.pop_front();
  return result;
}

}  // namespace launcher
