/*
 * Gathers the facts about the open model and the settings that data-dictionary writing needs into
 * one DdContext. Most are copied from the model; for the TIMES family, more are read from the
 * database, with item units stored under keys that DdContext::ItemUnit rebuilds for its lookup.
 */
#include "runs/dd_context.h"

#include "core/gams_template.h"
#include "core/settings.h"

namespace runs {

namespace {

void ReadTemplateFacts(dao::Database& db, DdContext& context) {
  // Only the first currency in UnitID order is used; without any row the currency keeps its
  // initial value.
  for (dao::Reader rows = db.OpenReader("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = 'MONY' ORDER BY UnitID");
       rows.Next();) {
    context.currency = std::string(rows.GetText(0));
    break;
  }
  for (dao::Reader rows = db.OpenReader("SELECT Region, Item, UnitComponent, UnitID FROM tblITEMSUNITS "
                                        "WHERE UnitID IS NOT NULL");
       rows.Next();)
    context.itemUnits.emplace(DdFactKey(rows.GetText(0), rows.GetText(1), rows.GetText(2)), rows.GetText(3));
  for (dao::Reader rows = db.OpenReader(
           "SELECT Parameter, GAMSArgs FROM tblPARAMDATA WHERE (GAMSArgs Is Not Null) AND (GroupFlags <> 0)");
       rows.Next();) {
    const std::string parameter(rows.GetText(0));
    // Keeps parameters whose template has an in/out token while their own name does not end in -IN
    // or -OUT.
    if (core::ParseGamsTemplate(rows.GetText(1)).Has(core::GamsTemplateToken::Kind::InOut) &&
        !parameter.ends_with("-IN") && !parameter.ends_with("-OUT"))
      context.directedParameters.push_back(parameter);
  }
  context.fixedLabels = database::FixedLabels::Read(db);
}

}  // namespace

std::string DdFactKey(std::string_view a, std::string_view b, std::string_view c) {
  std::string key;
  AssignDdFactKey(key, a, b, c);
  return key;
}

// Overwrites the caller's string, so one buffer can serve many keys. The separator keeps the parts
// apart: "AB" with "C" and "A" with "BC" give different keys. Only the letters a to z are raised.
void AssignDdFactKey(std::string& key, std::string_view a, std::string_view b, std::string_view c) {
  key.assign(a).append(1, '\x1f').append(b).append(1, '\x1f').append(c);
  // The database compares names without letter case.
  for (char& ch : key)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
}

std::string_view DdContext::ItemUnit(std::string_view region, std::string_view item,
                                     std::string_view unitComponent) const {
  const auto it = itemUnits.find(DdFactKey(region, item, unitComponent));
  // An unknown combination gives an empty view. A found one points into itemUnits, so it must not
  // outlive the context.
  return it == itemUnits.end() ? std::string_view() : std::string_view(it->second);
}

DdContext DdContextOf(const database::OpenModel& model, const core::Settings& settings) {
  DdContext context;
  context.timesFamily = core::IsTimesFamily(settings.Family);
  context.itemNameWidth = model.ItemNameWidth;
  context.parameterWidths = model.gcolDataParamIndexWidth;
  context.dataYears = model.Periods.PeriodYears;
  context.nullTexts = settings.NullMaps;
  context.ieColumn = model.Flags.IEColumn;
  context.biTradeTabAware = model.Flags.BiTradeTabAware;
  context.flexTSLAware = model.Flags.FlexTSLAware;
  context.ruleAware = model.Flags.RATRULEAware;
  context.isGlobalParam = model.Flags.IsGlobalParam;
  context.srcencpSetFlag = model.SrcencpSetFlag;
  context.ruleConstraintSetFlag = model.RuleBasedConstraintSetFlag;
  context.externalRegions = model.gcolExternalRegions.Items();
  // For other families the currency, item units, directed parameters and fixed labels stay at
  // their defaults.
  if (context.timesFamily) ReadTemplateFacts(database::DatabaseOf(model), context);
  return context;
}

}  // namespace runs
