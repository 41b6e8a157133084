/*
 * Passes the three kinds of request through one recorder, which logs the request and then takes
 * the oldest queued answer.
 */
#include "platform/launcher/scripted_launcher.h"

namespace launcher {

// Returns the object itself so that answers can be chained in the order they will be given.
ScriptedLauncher& ScriptedLauncher::Answer(Result result) {
  results_.push_back(std::move(result));
  return *this;
}

Result ScriptedLauncher::Record(Kind kind, const std::string& target) {
  requests_.push_back({kind, target});
  // A default Result has Failure::None and so counts as success.
  if (results_.empty()) return {};
  Result result = results_.front();
  results_.pop_front();
  return result;
}

Result ScriptedLauncher::StartProgram(const std::string& commandLine) { return Record(Kind::Program, commandLine); }
Result ScriptedLauncher::OpenDocument(const std::string& path) { return Record(Kind::Document, path); }
Result ScriptedLauncher::OpenUrl(const std::string& url) { return Record(Kind::Url, url); }

}  // namespace launcher
