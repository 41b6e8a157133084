/*
 * Drives ListUtils::ImportScenario in two ways, as the import-scenario command and as a fuzz
 * target. The command first settles the file, target scenario, layout and regions, each of which
 * can end in a refusal or an exception, then runs the import and builds its result from the
 * outcome and the log file. The fuzz target writes its bytes to a file, imports them into BASE
 * under RunRolledBack and checks the counts, the rows added to tblTDATA and the log. Both can take
 * the layout from the file's first line.
 */
#include "xchg/scenario_import_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/collections.h"
#include "exchange/scenario_file_dialogs.h"
#include "exchange/scenario_import.h"
#include "platform/launcher/scripted_launcher.h"
#include "xchg/answers_prompt.h"
#include "xchg/command_checks.h"
#include "xchg/driver.h"
#include "xchg/fuzz.h"
#include "xchg/fuzz_checks.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

// The layout the first line names: new for a first field "SCENARIO", else old.
int LayoutOfFirstLine(const std::string& path) {
  // Binary mode keeps a carriage return in the line on every platform, which is why the cut below
  // looks for one. A file that cannot be opened leaves the line empty and so counts as old.
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // Cutting at the carriage return as well as the tab lets a first line holding SCENARIO alone
  // match in a file with Windows line ends. With neither present the whole line is the field.
  const std::string first = line.substr(0, line.find_first_of("\t\r"));
  return first == "SCENARIO" ? exchange::kNewLayout : exchange::kOldLayout;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty text, not an error.
  return {std::istreambuf_iterator<char>(in), {}};
}

// `regionList` gets the text of --regions.
ListUtils::ImportScenarioArguments ParseArguments(const std::vector<std::string>& operands, std::string& regionList) {
  // The regions are kept twice: as a collection in the arguments for the import, and as typed in
  // regionList, which RegionsRefusal splits again and quotes when it refuses a name.
  ListUtils::ImportScenarioArguments arguments;
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    // Moves i onto the value, so in FILE --scenario S the S at index 2 is used up at index 1 and
    // is not taken for a second file.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= operands.size()) throw std::invalid_argument(operand + " takes a value");
      return operands[++i];
    };
    if (operand == "--scenario") arguments.Scenario = value();
    else if (operand == "--regions") arguments.Regions = ListUtils::CommaListToCollection(regionList = value());
    else if (operand == "--regions-from-first-line") arguments.RegionsFromFirstLine = true;
    else if (operand == "--single-region") arguments.SingleRegion = true;
    else if (operand == "--strong") arguments.StrongChecking = true;
    else if (operand == "--no-description-question") arguments.NoDescriptionQuestion = true;
    else if (operand == "--layout") arguments.Format = LayoutCode("import-scenario", value());
    else if (operand.starts_with("--") || !arguments.FilePath.empty())
      throw std::invalid_argument("import-scenario: unknown operand " + operand);
    else arguments.FilePath = operand;
  }
  if (arguments.FilePath.empty() || arguments.Scenario.empty())
    throw std::invalid_argument("import-scenario takes FILE --scenario S");
  return arguments;
}

// Why the regions cannot be chosen in the import dialog's Regions..., which offers the regions the
// file names (every region of the database when it names none); they are then spelt as offered.
std::optional<std::string> RegionsRefusal(ui::Prompt& prompt, const database::OpenModel& model,
                                          ListUtils::ImportScenarioArguments& arguments,
                                          const std::string& regionList) {
  // No --regions at all leaves nothing to check, whereas a --regions that yields no names is
  // refused on the next line.
  if (!arguments.Regions) return std::nullopt;
  if (arguments.Regions->empty()) return "the list of --regions is empty";
  const exchange::ScenarioFileExamination examination =
      exchange::ExamineScenarioFile(prompt, arguments.FilePath, model.gcolRegions.Items());
  if (examination.Outcome != exchange::ScenarioFileExamination::Result::Valid) return std::nullopt;  // the import tells
  const auto unnamed = [&](const std::string& name) {
    return "the file " + arguments.FilePath + " names no region " + name;
  };
  std::vector<std::string> names = ListUtils::SplitCommaList(regionList);
  if (const auto refused = ChoiceRefusal("--regions", regionList, names, examination.FileRegions, unnamed)) return refused;
  // Replaces the collection made from the typed text, so that the import gets the names as
  // ChoiceRefusal left them.
  arguments.Regions = names;
  return std::nullopt;
}

CommandResult ImportScenarioCommand(Context& context, const std::vector<std::string>& operands) {
  std::string regionList;
  ListUtils::ImportScenarioArguments arguments = ParseArguments(operands, regionList);
  // Comes before the steps that read the file, its first line for the layout and its regions for
  // RegionsRefusal.
  if (const auto refused = InputFileRefusal(arguments.FilePath)) return Refused(*refused);
  if (const auto refused = TargetScenarioRefusal(context.model, arguments.Scenario, false)) return Refused(*refused);
  // The operands are searched again because Format alone does not tell whether --layout was given.
  // The order is --layout, then a nonzero context.layout, then the first line of the file.
  if (std::find(operands.begin(), operands.end(), "--layout") == operands.end())
    arguments.Format = context.layout != 0 ? context.layout : LayoutOfFirstLine(arguments.FilePath);
  if (const auto refused = RegionsRefusal(context.services.Prompt(), context.model, arguments, regionList))
    return Refused(*refused);
  arguments.LogPath = (fs::path(context.workFolder) / "ImportScenario.log").string();
  arguments.Progress = &context.progress;
  arguments.Family = context.settings.Family;
  arguments.TextEditor = context.settings.TextEditorPath;
  arguments.Launcher = context.services.launcher;
  CommandResult result;
  context.progress.Event("begin");
  const ListUtils::ImportScenarioOutcome outcome =
      ListUtils::ImportScenario(context.services.Prompt(), context.model, arguments);
  context.progress.Event("end");
  result.committed = outcome.Committed;
  result.outcome = outcome.Committed ? "committed" : outcome.Reason == "fatal" ? "fatal" : outcome.Reason;
  // After a fatal end counts is false, though the three numbers below are still copied.
  result.counts = outcome.Reason != "fatal";
  result.good = outcome.Good;
  result.bad = outcome.Bad;
  result.records = outcome.Records;
  // Read from the path the outcome reports, not from the one asked for above.
  result.log = FileText(outcome.LogPath);
  result.lines.push_back("regions: " + ListUtils::JoinWithCommas(outcome.Regions));
  // Stands unless an uncommitted run has "Fatal error" in its log. Then the text from there to the
  // end of that line, after the file path, takes its place; when no newline follows, the length is
  // oversized and substr stops at the end of the log.
  result.reason = outcome.Reason;
  // A fatal error of the file is the cause also when the run found no region to import first.
  if (const size_t fatal = result.log.find("Fatal error"); !outcome.Committed && fatal != std::string::npos)
    result.reason = arguments.FilePath + ": " + result.log.substr(fatal, result.log.find('\n', fatal) - fatal);
  return result;
}

}  // namespace

int ImportScenarioFuzzTarget(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = FuzzScratchFolder();
  const std::string input = WriteFuzzInput("input.imp", data, size);
  RunRolledBack({}, [&](dao::Database& db, AnswersPrompt& prompt) {
    // Taken before the import so that the growth of tblTDATA can be measured after it.
    const TableContents before = ContentsOf(db, {"tblTDATA"});
    ListUtils::ImportScenarioArguments arguments;
    arguments.Format = LayoutOfFirstLine(input);
    arguments.FilePath = input;
    arguments.LogPath = (folder / "ImportScenario.log").string();
    arguments.Scenario = "BASE";
    arguments.RegionsFromFirstLine = true;
    arguments.Family = FuzzSettings().Family;
    arguments.TextEditor = FuzzSettings().TextEditorPath;
    // Lives in the callback because the arguments hold only its address, which must stay valid
    // through the import.
    launcher::ScriptedLauncher launches;  // a log the answers ask to see is noted, not opened
    arguments.Launcher = &launches;
    const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, FuzzModel(), arguments);
    Require(outcome.Good >= 0 && outcome.Bad >= 0, "counts are not negative");
    // With 100 rows before and 103 after, Good must be at least 3; a larger Good passes, since
    // only rows without a counted record break the rule.
    Require(ContentsOf(db, {"tblTDATA"}).at("tblTDATA").first - before.at("tblTDATA").first <= outcome.Good,
            "each time-series row added is a record counted good");
    if (!fs::exists(arguments.LogPath)) throw std::logic_error("broken invariant: the log is put under its name");
  });
  // The return value carries no verdict: a missing log, for one, leaves the callback as an
  // exception.
  return 0;
}

// The command function is local to this file, so registering it under its name is how the driver
// reaches it.
void RegisterScenarioImportCommand() { RegisterCommand("import-scenario", ImportScenarioCommand); }

}  // namespace xchg
