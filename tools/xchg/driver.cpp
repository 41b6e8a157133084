/*
 * Turns one command line into one run of a registered command on a model database, and that run
 * into printed lines and an exit code. Main checks the arguments, descriptor, answers and sidecar
 * first, then makes a work folder, opens the model there, runs the command with a Context and
 * prints its CommandResult. With a sidecar, rows are snapshotted before the command and compared
 * after it. The shared state is the command registry, which has to be filled before the usage text
 * or a lookup reads it. Failures inside a command arrive as exceptions, whose type decides the
 * exit code.
 */
#include "xchg/driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>

#include "core/collections.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "database/model_family.h"
#include "exchange/scenario_file_format.h"
#include "platform/dao/database.h"
#include "platform/dao/db_error.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/root_folder_check.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/settings/user_settings.h"
#include "scengen/sidecar.h"
#include "session/open_database.h"
#include "xchg/answers_prompt.h"
#include "xchg/command_checks.h"
#include "xchg/excel_commands.h"
#include "xchg/fuzz.h"
#include "xchg/model_run_commands.h"
#include "xchg/quiet_port.h"
#include "xchg/region_transfer_command.h"
#include "xchg/scenario_export_command.h"
#include "xchg/scenario_import_command.h"
#include "xchg/sections_reading.h"
#include "xchg/sidecar_rows.h"
#include "xchg/tool_session.h"
#include "xchg/units_commands.h"
#include "xchg/workbook_listing.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

// The map is a local static, built at the first call, so RegisterCommand works however early it is
// called. Being ordered, it also gives the usage text its commands in alphabetical order.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

// Typing `--progress-fd -1` gives this same value and so counts as the option not given, while -2
// goes on to ProgressFdRefusal and is refused there.
constexpr int kNoProgressFd = -1;

// The defaults are what holds when an option is absent. Parse also relies on `database` and
// `command` starting empty, since that is how it tells which positional argument comes next.
struct Arguments {
  std::string database;
  std::string command;
  std::vector<std::string> operands;
  bool inPlace = false;
  bool addOnly = false;
  std::vector<std::string> answers;
  int progressFd = kNoProgressFd;
  long cancelAt = 0;
  std::string expect;
  FuzzOptions fuzz;
};

// Fills `parsed` as it goes, so after a false return it may be half filled and is not to be used.
bool Parse(const std::vector<std::string>& arguments, Arguments& parsed) {
  try {
    for (size_t i = 0; i < arguments.size(); ++i) {
      const std::string& argument = arguments[i];
      // Takes the argument after the option and moves `i` onto it, so the loop's own increment
      // steps past both: with `--seed 7` at positions 2 and 3, the next round starts at 4. A value
      // is taken even when it begins with `--`; an option in last place throws.
      const auto value = [&]() -> const std::string& {
        if (i + 1 >= arguments.size()) throw std::invalid_argument(argument);
        return arguments[++i];
      };
      // The driver's options are recognised at any position, before positional arguments are
      // considered. An unknown `--` option goes to the operands and its value is treated as
      // positional, so it stays beside its option once DATABASE and COMMAND have been read: `m.db
      // import-excel --scenario S a.xlsx` gives the operands `--scenario`, `S`, `a.xlsx`.
      if (argument == "--in-place") parsed.inPlace = true;
      else if (argument == "--add-only") parsed.addOnly = true;
      else if (argument == "--answers") parsed.answers = ListUtils::SplitCommaList(value());  // repeated answers kept
      else if (argument == "--progress-fd") parsed.progressFd = std::stoi(value());
      else if (argument == "--cancel-at") parsed.cancelAt = std::stol(value());
      else if (argument == "--expect") parsed.expect = value();
      else if (argument == "--seed") parsed.fuzz.seed = std::stoull(value());
      else if (argument == "--runs") {
        parsed.fuzz.runs = std::stol(value());
        if (parsed.fuzz.runs < 1) throw std::invalid_argument(argument);  // no run passes nothing
      }
      else if (argument == "--max-bytes") parsed.fuzz.maxBytes = std::stoul(value());
      else if (argument == "--replay") parsed.fuzz.replay = value();
      else if (argument == "--time-limit") parsed.fuzz.timeLimit = static_cast<unsigned>(std::stoul(value()));
      else if (argument.starts_with("--")) parsed.operands.push_back(argument);  // the command's own options
      else if (parsed.database.empty()) parsed.database = argument;
      else if (parsed.command.empty()) parsed.command = argument;
      else parsed.operands.push_back(argument);
    }
  } catch (const std::exception&) {
    // A missing value, text that is no number and a number out of range all end here, and Main
    // answers them alike with the usage text.
    return false;
  }
  return !parsed.database.empty() && !parsed.command.empty();
}

// Returns the usage exit code so that a caller can print and leave in one statement. `fuzz` is
// written out by hand because Main runs it without looking in the registry.
int Usage(std::ostream& out) {
  out << "usage: xchg DATABASE COMMAND [OPERANDS] [--in-place] [--answers yes,no,...] [--progress-fd N] "
         "[--cancel-at R] [--expect SIDECAR] [--add-only]\n"
         "       xchg DATABASE fuzz TARGET|all [--seed S] [--runs N] [--max-bytes B] [--time-limit SECONDS] "
         "[--replay FILE]\n"
         "       xchg fuzz --list\n"
         "       xchg workbook FILE [--cells]\n"
         "commands: fuzz";
  for (const auto& [name, command] : Commands()) out << ", " << name;
  out << "\n";
  return kUsage;
}

// Progress is read line by line, so a caption with line breaks would look like several events.
// Each break becomes one space and the length stays the same.
std::string OneLineOfText(const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? ' ' : c;
  return line;
}

// The differences between the sidecar and what the command did, one line each.
std::vector<std::string> Differences(const scengen::Sidecar& expected, const CommandResult& result) {
  std::vector<std::string> differences;
  // The sidecar tells only fatal from not fatal: committed, rolled back, cancelled and refused all
  // count as not fatal here.
  const bool fatal = result.outcome == "fatal";
  if (expected.fatal != fatal)
    differences.push_back("outcome: expected " + std::string(expected.fatal ? "fatal" : "not fatal") + ", got " +
                          result.outcome);
  // Skipped for a command that leaves `counts` false, whose zeros would otherwise be reported as
  // differences.
  if (result.counts && expected.good != result.good)
    differences.push_back("good: expected " + std::to_string(expected.good) + ", got " + std::to_string(result.good));
  if (result.counts && expected.bad != result.bad)
    differences.push_back("bad: expected " + std::to_string(expected.bad) + ", got " + std::to_string(result.bad));
  // Each expected text is looked for anywhere in the log, so order is not checked and one
  // occurrence satisfies a repeated entry.
  for (const scengen::ExpectedEntry& entry : expected.log)
    if (result.log.find(entry.first) == std::string::npos) differences.push_back("log: missing \"" + entry.first + "\"");
  return differences;
}

// Reads a scenario file section by section inside a transaction that is rolled back whatever the
// outcome. `committed` therefore means here that the read ran to its end, which gives exit code 0.
CommandResult SectionsCommand(Context& context, const std::vector<std::string>& operands) {
  CommandResult result;
  if (operands.size() != 1) throw std::invalid_argument("sections takes one FILE");
  if (const auto refused = InputFileRefusal(operands[0])) return Refused(*refused);
  const std::string logPath = (fs::path(context.workFolder) / "ImportScenario.log").string();
  // The sidecar's layout wins; 0 means none was given, and the layout is then worked out from the
  // file.
  const int format = context.layout != 0 ? context.layout : LayoutOfFile(operands[0]);
  exchange::ImportRun run(context.services.Prompt(), context.model,
                          {.Format = format,
                           .TargetScenario = "BASE",
                           .LogPath = logPath,
                           .Progress = &context.progress,
                           .Family = context.settings.Family});
  run.Sections = exchange::ScenarioFileSections(run.Format);
  std::string error;
  if (!run.OpenInput(operands[0], error)) throw std::runtime_error(error);
  // The sink keeps a pointer into the local `run` and outlives it, so Follow(nullptr) below has to
  // come before this function returns.
  context.progress.Follow(&run.RecordNumber);
  context.progress.Event("begin");
  context.db.BeginTrans();
  const bool fatal = ReadSections(run, result.lines);
  context.db.Rollback();
  context.progress.Event("end");
  context.progress.Follow(nullptr);
  // Fatal is tested first, so a run both fatal and cancelled is reported as fatal.
  result.outcome = fatal ? "fatal" : run.Cancelled ? "cancelled" : "complete";
  result.committed = !fatal && !run.Cancelled;
  result.records = run.RecordNumber;
  // The log is read back from its file, so it has to be closed first.
  if (!run.CloseLog(error)) throw std::runtime_error(error);
  std::ifstream in(logPath, std::ios::binary);
  result.log.assign(std::istreambuf_iterator<char>(in), {});
  // The first line of the log serves as the reason; a log without a line break is taken whole.
  if (fatal) result.reason = operands[0] + ": " + result.log.substr(0, result.log.find('\n'));
  return result;
}

}  // namespace

// `committed` and `counts` keep their false defaults, so a refusal ends in exit code 1 and its
// zero counts are not held against a sidecar.
CommandResult Refused(const std::string& reason) {
  CommandResult result;
  result.outcome = "refused";
  result.reason = reason;
  return result;
}

// The number starts 15 characters after the match, the length of the searched text: `Record count
// = 250` sets `shown_` to 250. A caption without that text leaves the last number standing, and
// CancelRequested uses it when no record is followed.
void ProgressSink::Show(const std::string& caption, double) {
  if (const size_t at = caption.find("Record count = "); at != std::string::npos)
    shown_ = std::strtol(caption.c_str() + at + 15, nullptr, 10);
  Event("caption: " + OneLineOfText(caption));
}

// Text and line break go out in a single unbuffered write, so a reader sees the event while the
// command is still running.
void ProgressSink::Event(const std::string& event) {
  if (fd_ < 0) return;
  const std::string line = event + "\n";
  [[maybe_unused]] const auto written = ::write(fd_, line.data(), line.size());
}

namespace {

// Why the file did not open as a database of ours, or empty when it does (the open sequence then
// refused it and said why in its own messages).
std::string WhyNotADatabase(const std::string& path) {
  // Opens the file a second time, read-only, just to learn the error number that the session's
  // open does not return. Errors other than DbError pass through to the caller.
  try {
    dao::Database::Open(path, dao::OpenMode::ReadOnly)->Close();
    return {};
  } catch (const dao::DbError& error) {
    switch (error.Number()) {
      case dao::err::kFileNotFound: return path + ": no such file";
      case dao::err::kNotADatabase: return path + " is not a model database";
      case dao::err::kFileInUse:
      case dao::err::kFileLocked: return path + " is held by another program";
      default: return path + ": " + error.Description();
    }
  }
}

// The file the open is given: the database itself in place, else its copy in the work folder.
std::string WorkingFile(const std::string& database, bool inPlace, const std::string& workFolder) {
  // Keeps the file's own name: `/data/model.db` with the folder `/tmp/xchg-41` gives
  // `/tmp/xchg-41/model.db`. OpenModel and Main each work the path out through this function, so
  // they agree on it.
  return inPlace ? database : (fs::path(workFolder) / fs::path(database).filename()).string();
}

}  // namespace

database::OpenModel* OpenModel(session::MainWindowSession& session, const std::string& database, bool inPlace,
                               const std::string& workFolder, std::ostream& out) {
  if (const std::string problem = folders::PrepareProgramRoot(); !problem.empty()) {
    out << "reason: " << problem << "\n";
    return nullptr;
  }
  // Tested before the copy, so a folder given as the database gets its own message and not a copy
  // error.
  if (folders::FolderExists(database)) {
    out << "reason: " << folders::FolderNotFileText(database) << "\n";
    return nullptr;
  }
  const std::string path = WorkingFile(database, inPlace, workFolder);
  if (!inPlace) {
    std::string error;
    if (!folders::CopyAsNewFile(database, path, error)) {
      out << "reason: could not copy " << database << ": " << error << "\n";
      return nullptr;
    }
  }
  // The family, the settings folder and the minimum version are set before OpenDatabase so that
  // the open runs under them.
  core::Settings& settings = session.Home().ProgramSettings();
  modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  settings::UseFolder(workFolder);
  settings.MinDatabaseVersion = "6.3";
  session::OpenDatabase(session, path);
  // Success is read from the session. The probe for a reason runs only after a failed open.
  if (session.IsOpen()) return &session.Model();
  const std::string why = WhyNotADatabase(path);
  const std::string reason = why.empty() ? "the database was refused by its open (its messages follow)" : why;
  // The reason names the working copy, which the user never typed, so its path is replaced by the
  // one given. In place the two are equal and nothing changes.
  out << "reason: " << modUtilities::ReplaceAll(reason, path, database) << "\n";
  return nullptr;
}

// A name registered again replaces the earlier command. One registered as `fuzz` would not be
// reached, as Main tests for that word first.
void RegisterCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

void RegisterBuiltInCommands() {
  RegisterCommand("sections", SectionsCommand);
  RegisterUnitsCommands();
  RegisterExcelCommands();
  RegisterScenarioImportCommand();
  RegisterScenarioExportCommand();
  RegisterModelRunCommands();
  RegisterRegionTransferCommand();
}

// The fuzz loop's runs: the larger of the command line's and ZORVEL_FUZZ_RUNS, which lets a longer
// run raise the count of the test suite's short ones.
long FuzzRuns(long runs) {
  // With 1000 runs asked for, a variable of 50000 gives 50000 and one of 10 leaves 1000. Text that
  // is no number reads as 0 and changes nothing.
  const char* raised = std::getenv("ZORVEL_FUZZ_RUNS");
  return raised ? std::max(runs, std::strtol(raised, nullptr, 10)) : runs;
}

namespace {

// Why progress may not be written into the descriptor: it must be one the tool was started with
// (a number not open then would by now be one of the tool's own files), and none of the files the
// command names (the model database, the sidecar, its operands).
std::optional<std::string> ProgressFdRefusal(const Arguments& arguments) {
  const int fd = arguments.progressFd;
  const std::string option = "--progress-fd " + std::to_string(fd) + ": ";
  struct stat open {};
  // fstat doubles as the test for an open descriptor, since it fails on a number that is not one.
  if (fd < 0 || ::fstat(fd, &open) != 0) return option + "the descriptor " + std::to_string(fd) + " is not open";
  std::vector<std::string> named = arguments.operands;
  named.push_back(arguments.database);
  named.push_back(arguments.expect);
  for (const std::string& path : named) {
    struct stat file {};
    // Device and inode are compared, not paths, so a link or another spelling of the same file is
    // caught too. Operands that are options or names normally fail stat and are passed over.
    if (!path.empty() && ::stat(path.c_str(), &file) == 0 && file.st_dev == open.st_dev && file.st_ino == open.st_ino)
      return option + "it is open on " + path + ", which the command works on";
  }
  return std::nullopt;
}

}  // namespace

int Main(const std::vector<std::string>& argumentList, std::ostream& out) {
  if (!argumentList.empty() && argumentList.front() == "workbook")  // needs no database
    return ListWorkbook({argumentList.begin() + 1, argumentList.end()}, out);
  if (argumentList == std::vector<std::string>{"fuzz", "--list"}) {
    for (const std::string& name : FuzzTargetNames()) out << name << "\n";
    return kCommitted;
  }
  // Comes before Parse because every usage text from here on lists the registry.
  RegisterBuiltInCommands();
  Arguments arguments;
  if (!Parse(argumentList, arguments)) return Usage(out);
  if (arguments.command != "fuzz" && !Commands().contains(arguments.command)) return Usage(out);
  // Has to run before the sidecar and the model are opened, while an open number can still only be
  // one the tool was started with.
  if (arguments.progressFd != kNoProgressFd) {
    if (const auto refused = ProgressFdRefusal(arguments)) {
      out << "reason: " << *refused << "\n";
      return kUsage;
    }
  }
  AnswersPrompt prompt;
  if (!prompt.SetAnswers(arguments.answers)) return Usage(out);
  scengen::Sidecar expected;
  if (!arguments.expect.empty()) {
    std::ifstream in(arguments.expect, std::ios::binary);
    std::string error;
    if (!scengen::Sidecar::FromJson({std::istreambuf_iterator<char>(in), {}}, expected, error)) {
      out << "reason: " << error << "\n";
      return kUsage;
    }
  }

  if (const std::string problem = folders::PrepareProgramRoot(); !problem.empty()) {
    out << "reason: " << problem << "\n";
    return kNotCommitted;
  }
  // The process id in the name keeps runs going on at the same time out of each other's folder.
  const fs::path work = fs::temp_directory_path() / ("xchg-" + std::to_string(::getpid()));
  fs::create_directories(work);
  AnswersPrompt openPrompt;  // what the open shows is not the command's
  core::Settings settings;
  ToolSession session{openPrompt, settings};
  int code = kUnexpected;
  if (database::OpenModel* model =
          OpenModel(session.Session(), arguments.database, arguments.inPlace, work.string(), out)) {
    launcher::ScriptedLauncher launches;  // a log the user asks to see is noted, not opened
    services::Services services{.prompt = &prompt, .launcher = &launches};
    try {
      services::RequireProvided(services, {"Prompt", "Launcher"});
      if (arguments.command == "fuzz") {
        FuzzOptions options = arguments.fuzz;
        if (arguments.operands.size() != 1) throw std::invalid_argument("fuzz takes one TARGET");
        options.target = arguments.operands[0];
        options.runs = FuzzRuns(options.runs);
        options.outFolder = ".";
        code = RunFuzz(*model, settings, options, out);
      } else {
        ProgressSink progress(arguments.progressFd, arguments.cancelAt);
        Context context{*model, database::DatabaseOf(*model), services, settings, progress, work.string()};
        context.addOnly = arguments.addOnly;
        context.modelFiles = {{arguments.database, "the model database"},
                              {WorkingFile(arguments.database, arguments.inPlace, work.string()),
                               "the working copy of the model database"}};
        if (!arguments.expect.empty()) context.modelFiles.push_back({arguments.expect, "the sidecar"});
        // Any layout in the sidecar other than `old` is taken as the new one. Without a sidecar it
        // stays 0.
        if (!arguments.expect.empty())
          context.layout = expected.layout == "old" ? exchange::kOldLayout : exchange::kNewLayout;
        // Has to be taken before the command runs, as it is the base that the rows afterwards are
        // compared with.
        const RowSnapshot before = SnapshotRows(context.db, expected);
        // Indexing cannot add an empty entry here: Main has already turned away names that are not
        // registered.
        CommandResult result = Commands()[arguments.command](context, arguments.operands);
        // A command that stopped without a reason of its own stopped at the warning it showed.
        if (!result.committed && result.reason.empty()) result.reason = prompt.FirstWarning();
        for (const std::string& line : result.lines) out << line << "\n";
        out << "outcome: " << result.outcome << "\nreason: " << result.reason << "\ngood: " << result.good
            << "\nbad: " << result.bad << "\nrecords: " << result.records << "\n";
        std::string logLine;
        for (std::istringstream log(result.log); std::getline(log, logLine);) out << "log: " << logLine << "\n";
        code = result.committed ? kCommitted : kNotCommitted;
        // Rows are compared only for a committed result; any other is judged by outcome, counts
        // and log. A difference replaces the exit code, but a match does not improve it: an
        // expected fatal run still returns 1.
        if (!arguments.expect.empty()) {
          std::vector<std::string> differences = Differences(expected, result);
          if (result.committed)
            for (std::string& rows : RowDifferences(expected, before, SnapshotRowsAfter(context.model, expected, before)))
              differences.push_back(std::move(rows));
          for (const std::string& difference : differences) out << "difference: " << difference << "\n";
          if (!differences.empty()) code = kMismatch;
        }
      }
    } catch (const std::invalid_argument& error) {
      // Has to stand before the handler for std::exception, its base class, or a wrong operand
      // would end as code 4 and not as usage.
      out << "reason: " << error.what() << "\n";
      code = kUsage;
    } catch (const std::exception& error) {
      out << "outcome: error\nreason: " << error.what() << "\n";
      code = kUnexpected;
    }
    for (const std::string& line : prompt.DialogLines()) out << line << "\n";
    for (const launcher::ScriptedLauncher::Request& request : launches.Requests()) out << "launch: " << request.target << "\n";
    // A question without a scripted answer outranks every other code, a mismatch included, except
    // usage.
    if (prompt.Unscripted() && code != kUsage) code = kUnscripted;
    // The session owns the model and has the working copy open, so it closes before the folder is
    // removed.
    session.Close();
  } else {
    code = kNotCommitted;
    // The open's messages name the copy it was given; the user knows the file by its own name.
    const std::string copy = WorkingFile(arguments.database, arguments.inPlace, work.string());
    for (const std::string& line : openPrompt.DialogLines())
      out << modUtilities::ReplaceAll(line, copy, arguments.database) << "\n";
  }
  // The error_code form does not throw when removal fails, so a leftover folder does not change
  // the exit code.
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return code;
}

}  // namespace xchg
