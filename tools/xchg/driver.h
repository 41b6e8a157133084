#pragma once
// The headless exchange driver: opens a model database as the program does (a copy unless told
// --in-place, settings in a temporary store), runs one exchange command with scripted answers,
// and prints what the command did as `outcome:`, `reason:`, `good:`, `bad:`, `records:` and
// `log:` lines, a `dialog:` line per message shown, and a `launch:` line per file it would have
// opened in another program (the log the user asked to see). With --expect SIDECAR the file is read in the
// sidecar's layout and the outcome, counts and log are compared with it.
//
// Exit codes: 0 committed (or a read-only command passed), 1 not committed, 2 usage, 3 a question
// without a scripted answer, 4 an unexpected error, 5 a difference from the --expect sidecar.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/folders/files_in_use.h"
#include "services/services.h"
#include "session/main_window_session.h"
#include "xchg/command_checks.h"

namespace xchg {

enum ExitCode { kCommitted = 0, kNotCommitted = 1, kUsage = 2, kUnscripted = 3, kUnexpected = 4, kMismatch = 5 };

// The progress display of the driver: each caption and the transaction's `begin` and `end` as a
// line to a file descriptor (none: -1); it asks to cancel once the command's record number reaches
// the cancel point (0: never).
class ProgressSink : public core::Progress {
 public:
  ProgressSink(int fd, long cancelAt) : fd_(fd), cancelAt_(cancelAt) {}
  void Show(const std::string& caption, double fraction) override;
  bool CancelRequested() override { return cancelAt_ > 0 && (record_ ? *record_ : shown_) >= cancelAt_; }
  void Event(const std::string& event);
  // The record number the command counts; without one, the "Record count = " of the last caption.
  void Follow(const long* record) { record_ = record; }

 private:
  int fd_;
  long cancelAt_;
  const long* record_ = nullptr;
  long shown_ = 0;
};

struct CommandResult {
  std::string outcome;  // "committed", "rolled back", "complete", "fatal", "cancelled"
  bool committed = false;
  bool counts = false;  // good and bad mean something for this command
  std::string reason;
  long good = 0;
  long bad = 0;
  long records = 0;
  std::string log;                 // the command's log
  std::vector<std::string> lines;  // the command's own output lines
};

// A command that refused before it wrote anything: outcome "refused" and the reason.
CommandResult Refused(const std::string& reason);

// What a command works on: the model the driver opened, its database, and the driver's services
// (the scripted prompt, the launcher that notes what it would open; a command that shows the main
// window's lists provides a home page of its own while it runs).
struct Context {
  database::OpenModel& model;
  dao::Database& db;
  services::Services& services;
  const core::Settings& settings;
  ProgressSink& progress;
  std::string workFolder;
  int layout = 0;  // the layout the --expect sidecar names (2 old, 3 new); 0: told by the file
  bool addOnly = false;  // --add-only: rows the database has stay as they are
  // The model database as given, the working copy the command works on (the same file in place)
  // and the --expect sidecar: no command writes over them.
  std::vector<folders::FileInUse> modelFiles = {};
};

using Command = std::function<CommandResult(Context&, const std::vector<std::string>& arguments)>;

// Commands are registered by name; later exchange work adds its own.
void RegisterCommand(const std::string& name, Command command);
void RegisterBuiltInCommands();

// Opens the database (a copy in the work folder unless in place) in the session as the program
// does, the user's settings in the work folder and the family set in the settings of the session's
// window as at the program's start: the opened model, which the session owns until it closes it;
// null, with the reason on `out`, when it did not open.
database::OpenModel* OpenModel(session::MainWindowSession& session, const std::string& database, bool inPlace,
                               const std::string& workFolder, std::ostream& out);

// Runs the driver with its command line; writes the report to `out`.
int Main(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace xchg
