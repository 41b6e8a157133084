#pragma once
// A model database opened by a developer tool as the program opens it, repairs and all, with the
// console standing in for the main window: on a copy in a temporary folder unless in place, with
// the user's settings the open reads and writes kept in that folder, so the user's own are left
// alone, and the family set in the tool's settings as at the program's start.
// What it writes goes under $ZORVEL_HOME, or, when that is not set, under that folder too.
// The tool holds the model the open made and hands it down, with the tool's services (the console
// prompt); the database is closed and the folder removed when the object goes, or when its making
// fails.

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "dbinfo/console_port.h"
#include "dbinfo/console_prompt.h"
#include "services/services.h"
#include "session/main_window_session.h"

namespace dbinfo {

class ToolDatabase {
 public:
  // `tool` names the tool in the message of a file that cannot be copied.
  ToolDatabase(const std::string& tool, const std::string& database, bool inPlace, const std::string& password,
               core::Settings& settings);
  ~ToolDatabase();
  ToolDatabase(const ToolDatabase&) = delete;
  ToolDatabase& operator=(const ToolDatabase&) = delete;

  // False when the program folder cannot be used or the file could not be copied, which has been
  // told; the open was then not tried.
  bool Copied() const { return copied_; }
  bool Opened() const { return session_.CurrentModel() != nullptr; }
  // The opened model; only while Opened().
  database::OpenModel& Model() const { return session_.Model(); }
  // The members the tool provides: the prompt.
  services::Services& Services() { return services_; }

 private:
  // The temporary folder, removed with what it holds when it goes.
  struct OwnFolder {
    std::filesystem::path path;
    ~OwnFolder();
  };

  OwnFolder work_;
  ConsolePrompt prompt_;
  ConsolePort home_;
  session::MainWindowSession session_{prompt_, home_};  // owns the model the open made
  services::Services services_{.prompt = &prompt_};
  bool copied_ = false;
};

}  // namespace dbinfo
