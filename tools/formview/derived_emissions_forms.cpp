// The derived emissions browse window that formview shows, on the copy of the database it opened:
// the filler first gives REGION1's PPCOAL in BASE commodity flows (coal in, gas by activity with a
// CF row, electricity out) and emission factors of CO2 and NOX on those commodities, then shows the
// window, which fills the derived tables. The argument is "<mode>:<item>!<region>": modes 1, 3, 5
// and 7 show that item, modes 0, 2, 4 and 6 a selection of it in that region.

#include <string>
#include <vector>

#include "database/grid_column_widths.h"
#include "diagram/forms/frm_browse_params_in_spread.h"
#include "formview/form_registry.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"

namespace {

struct Flow {
  const char* parameter;
  const char* item1;
  const char* item2;
  const char* item3;
  double first;  // the first period's value; each later period adds a tenth of it
};

constexpr Flow kFlows[] = {
    {"INP(ENT)c", "PPCOAL", "COA", "-", 100}, {"MA(ENT)", "PPCOAL", "GAS", "-", 0.2},
    {"CF", "PPCOAL", "-", "-", 0.8},          {"OUT(ENC)p", "PPCOAL", "ELC", "-", 35},
    {"ENV_ENT", "-", "CO2", "COA", 94.6},     {"ENV_ENT", "-", "NOX", "COA", 0.3},
    {"ENV_ENT", "-", "CO2", "GAS", 56.1},     {"ENV_ENT", "-", "CO2", "ELC", 2},
};

void AddFlows(const database::OpenModel& model) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string>& periods = model.Periods.PeriodColumnNames;
  std::string columns = "Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName";
  std::string marks = "'REGION1', '-', ?, ?, ?, ?, '-', '-', '-', 'BASE'";
  for (const std::string& period : periods) {
    columns += ", " + dao::QuoteIdent(period);
    marks += ", ?";
  }
  dao::TransactionGuard transaction(db);
  for (const Flow& flow : kFlows) {
    dao::Params params{dao::Value(flow.parameter), dao::Value(flow.item1), dao::Value(flow.item2), dao::Value(flow.item3)};
    for (size_t p = 0; p < periods.size(); ++p) params.emplace_back(flow.first * (1 + 0.1 * static_cast<double>(p)));
    db.Execute("DELETE FROM tblTDATA WHERE Region = 'REGION1' AND Region2 = '-' AND Parameter = ? AND Item1 = ? "
               "AND Item2 = ? AND Item3 = ? AND Item4 = '-' AND Item5 = '-' AND Item6 = '-' AND ScenarioName = 'BASE'",
               {params[0], params[1], params[2], params[3]});
    db.Execute("INSERT INTO tblTDATA (" + columns + ") VALUES (" + marks + ")", params);
  }
  transaction.Commit();
}

void ShowBrowseParamsInSpread(formview::FormContext& context, const std::string& argument) {
  const std::string given = argument.empty() ? "1:PPCOAL!REGION1" : argument;
  const size_t colon = given.find(':');
  const size_t bang = given.find('!');
  const long mode = colon == std::string::npos ? 1 : std::stol(given.substr(0, colon));
  const size_t itemStart = colon == std::string::npos ? 0 : colon + 1;
  const std::string item = given.substr(itemStart, bang == std::string::npos ? std::string::npos : bang - itemStart);
  const std::string region = bang == std::string::npos ? "REGION1" : given.substr(bang + 1);
  AddFlows(context.model);
  // The widths, as the main window loads them at start-up.
  ListUtils::LoadGridColumnWidths(context.settings.gdColWidths, &context.model, 1);
  frmBrowseParamsInSpread window(context.services.Prompt(), context.model, context.settings, context.selection);
  window.BeforeShow();
  window.SetBrowseParamsInSpreadMode(mode);
  window.SetItemSelected(item);
  window.SetRegionSelected(region);
  window.RegionsSelected({region});
  const char* column = mode == 0 ? "Item1" : mode == 6 ? "Item2" : "Item3";
  window.SetRegionItemsForSpreadRecordSource(
      {"((Region=?AND (" + std::string(column) + " IN (?))))", {dao::Value(region), dao::Value(item)}});
  window.exec();
}

[[maybe_unused]] const bool derivedEmissionsFormsRegistered = formview::RegisterForms({
    {"frmBrowseParamsInSpread", "<mode>:<item>!<region> (default 1:PPCOAL!REGION1)", ShowBrowseParamsInSpread},
});

}  // namespace
