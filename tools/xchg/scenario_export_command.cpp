/*
 * Fills one ExportScenarioSettings from the operands and the open model and hands it to
 * clsExportScenario. Operand faults, unknown model years among them, throw std::invalid_argument
 * during parsing. Scenario and region names are checked against the model afterwards, and these
 * and an output file that may not be written end in a Refused result. With --workbook an
 * ExportWorkbookFile is made as well and lent to the settings for the length of the export.
 */
#include "xchg/scenario_export_command.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "core/collections.h"
#include "exchange/export_workbook_file.h"
#include "exchange/scenario_export.h"
#include "exchange/scenario_file_format.h"
#include "platform/folders/file_writer.h"
#include "scenarios/scenario_combo_entries.h"
#include "xchg/command_checks.h"

namespace xchg {

namespace {

// The 1-based index of a model year among the model's years.
int PeriodIndex(const std::vector<std::int32_t>& years, const std::string& year) {
  std::int32_t number = 0;
  // The whole text must be one number: 2010x stops before its end, and an empty or overflowing
  // text sets error. Each of these ends as years.end() and so in the same exception as a year the
  // model lacks.
  const auto [end, error] = std::from_chars(year.data(), year.data() + year.size(), number);
  const auto found = error == std::errc() && end == year.data() + year.size()
                         ? std::find(years.begin(), years.end(), number)
                         : years.end();
  if (found == years.end()) throw std::invalid_argument("export-scenario: " + year + " is no model year");
  // With model years 2005, 2010 and 2015, the text 2010 is found at offset 1 and gives 2.
  return static_cast<int>(found - years.begin()) + 1;
}

// Why the dialog could not be set to export the scenario of these regions: its scenario box
// offers every scenario but _DELETED and _TMPSCEN, its region picker every region but "-". The
// names are then spelt as offered.
std::optional<std::string> ChoicesRefusal(database::OpenModel& model, std::string& scenario,
                                          const std::string& regionList, std::vector<std::string>& regions) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string> scenarios =  // the names alone: no padding
      scenarios::ScenarioComboEntriesOf(db, database::kDefaultItemNameWidth, "", {}, false, false).names;
  // ChoiceRefusal works on a list, so the one scenario goes in as a list of one and is read back
  // from its front.
  std::vector<std::string> names{scenario};
  // The lambda words the refusal of a name that is not offered: one that tblScenarios holds exists
  // but is kept from export, any other does not exist.
  if (const auto refused = ChoiceRefusal("--scenario", scenario, names, scenarios, [&](const std::string& name) {
        return TableHolds(db, "tblScenarios", "ScenarioName", name) ? "the scenario " + name + " is never exported"
                                                                      : "there is no scenario " + name;
      }))
    return refused;
  // scenario refers to the caller's setting, so the export itself runs with the offered spelling.
  scenario = names.front();
  return ChoiceRefusal("--regions", regionList, regions, model.gcolRegions.Items(),
                       [](const std::string& name) { return "there is no region " + name; });
}

CommandResult ExportScenarioCommand(Context& context, const std::vector<std::string>& operands) {
  exchange::ExportScenarioSettings settings;
  const std::vector<std::int32_t>& years = context.model.Periods.PeriodYears;
  // Without --years the export runs to the last period; StartPeriod keeps the default of the
  // settings type.
  settings.FinalPeriod = context.model.Periods.PeriodCount;
  std::string regionList;
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    // Steps the loop past the value, so that it is not taken for FILE on the next turn.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= operands.size()) throw std::invalid_argument(operand + " takes a value");
      return operands[++i];
    };
    if (operand == "--scenario") settings.ScenarioName = value();
    else if (operand == "--regions") regionList = value();
    else if (operand == "--layout") settings.Format = LayoutCode("export-scenario", value());
    else if (operand == "--library") settings.LibraryOperatorInfo = true;
    else if (operand == "--workbook") settings.Mode = 1;
    else if (operand == "--years") {
      const std::string& span = value();
      const size_t dash = span.find('-');
      // Without a dash substr takes the whole text, and a single year becomes both start and end.
      // With years 2005, 2010 and 2015, 2005-2010 gives 1 and 2, while 2010- leaves an empty
      // second year and throws.
      settings.StartPeriod = PeriodIndex(years, span.substr(0, dash));
      settings.FinalPeriod =
          dash == std::string::npos ? settings.StartPeriod : PeriodIndex(years, span.substr(dash + 1));
    } else if (operand.starts_with("--") || !settings.FilePath.empty())
      throw std::invalid_argument("export-scenario: unknown operand " + operand);
    else settings.FilePath = operand;
  }
  if (settings.FilePath.empty() || settings.ScenarioName.empty() || regionList.empty())
    throw std::invalid_argument("export-scenario takes FILE --scenario S --regions R1,R2");
  // Compares period positions, not years: with those same years 2015-2005 gives 3 and 1 and is
  // refused, while 2010-2010 passes as one period.
  if (settings.FinalPeriod < settings.StartPeriod) throw std::invalid_argument("export-scenario: years out of order");
  std::vector<std::string> regions = ListUtils::SplitCommaList(regionList);
  if (const auto refused = ChoicesRefusal(context.model, settings.ScenarioName, regionList, regions))
    return Refused(*refused);
  // Must follow ChoicesRefusal, which respells the regions in place.
  settings.Regions = regions;
  if (const auto refused = folders::WriteRefusal(settings.FilePath, context.modelFiles)) return Refused(*refused);
  settings.Clock = std::time(nullptr);
  settings.DatabaseFileName = context.model.ModelDatabasePath;
  settings.ProgramVersion = context.settings.ProgramVersion;
  // Declared outside the branch because settings gets only a raw pointer, and the workbook must
  // outlive the ExportScenario call.
  std::unique_ptr<exchange::ExportWorkbookFile> workbook;
  if (settings.Mode != 0) {
    workbook = std::make_unique<exchange::ExportWorkbookFile>(settings.FilePath, context.services.Launcher());
    settings.Workbook = workbook.get();
  }
  CommandResult result;
  result.committed = exchange::clsExportScenario().ExportScenario(context.services.Prompt(), context.model, settings);
  result.outcome = result.committed ? "complete" : "cancelled";
  // The path is listed for a cancelled export too.
  result.lines.push_back("file: " + settings.FilePath);
  return result;
}

}  // namespace

void RegisterScenarioExportCommand() { RegisterCommand("export-scenario", ExportScenarioCommand); }

}  // namespace xchg
