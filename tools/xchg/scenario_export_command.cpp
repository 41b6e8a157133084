#include "xchg/scenario_export_command.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "core/collections.h"
#include "core/program_state.h"
#include "database/current_model.h"
#include "exchange/export_workbook_file.h"
#include "exchange/scenario_export.h"
#include "exchange/scenario_file_format.h"
#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"

namespace xchg {

namespace {

// The 1-based index of a model year of the open database.
int PeriodIndex(const std::string& year) {
  const std::vector<std::int32_t>& years = database::Model().Periods.PeriodYears;
  const auto found = std::find(years.begin(), years.end(), std::stoi(year));
  if (found == years.end()) throw std::invalid_argument("export-scenario: " + year + " is no model year");
  return static_cast<int>(found - years.begin()) + 1;
}

CommandResult ExportScenarioCommand(Context&, const std::vector<std::string>& operands) {
  exchange::ExportScenarioSettings settings;
  settings.FinalPeriod = database::Model().Periods.PeriodCount;
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= operands.size()) throw std::invalid_argument(operand + " takes a value");
      return operands[++i];
    };
    if (operand == "--scenario") settings.ScenarioName = value();
    else if (operand == "--regions") settings.Regions = ListUtils::CommaListToCollection(value());
    else if (operand == "--layout") settings.Format = value() == "old" ? exchange::kOldLayout : exchange::kNewLayout;
    else if (operand == "--library") settings.LibraryOperatorInfo = true;
    else if (operand == "--workbook") settings.Mode = 1;
    else if (operand == "--years") {
      const std::string& years = value();
      const size_t dash = years.find('-');
      settings.StartPeriod = PeriodIndex(years.substr(0, dash));
      settings.FinalPeriod = dash == std::string::npos ? settings.StartPeriod : PeriodIndex(years.substr(dash + 1));
    } else if (operand.starts_with("--") || !settings.FilePath.empty())
      throw std::invalid_argument("export-scenario: unknown operand " + operand);
    else settings.FilePath = operand;
  }
  if (settings.FilePath.empty() || settings.ScenarioName.empty() || settings.Regions.empty())
    throw std::invalid_argument("export-scenario takes FILE --scenario S --regions R1,R2");
  if (settings.FinalPeriod < settings.StartPeriod) throw std::invalid_argument("export-scenario: years out of order");
  if (folders::FolderExists(settings.FilePath)) return Refused(folders::FolderNotFileText(settings.FilePath));
  settings.Clock = std::time(nullptr);
  settings.DatabaseFileName = database::Model().ModelDatabasePath;
  settings.ProgramVersion = core::State().ProgramVersion;
  std::unique_ptr<exchange::ExportWorkbookFile> workbook;
  if (settings.Mode != 0) {
    workbook = std::make_unique<exchange::ExportWorkbookFile>(settings.FilePath);
    settings.Workbook = workbook.get();
  }
  CommandResult result;
  result.committed = exchange::clsExportScenario().ExportScenario(settings);
  result.outcome = result.committed ? "complete" : "cancelled";
  result.lines.push_back("file: " + settings.FilePath);
  return result;
}

}  // namespace

void RegisterScenarioExportCommand() { RegisterCommand("export-scenario", ExportScenarioCommand); }

}  // namespace xchg
