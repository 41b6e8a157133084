/*
 * Looks for labels that cannot be written by walking each row through its parameter's parsed
 * template, without writing anything. FindLabelGaps parses the templates once, then queries both
 * data tables for each scenario and file region, and CheckRow sorts what it finds into the three
 * sets of LabelGaps. As these are sets, a gap met in several scenarios is named once, and the
 * names come sorted. LabelGapsRefusal turns them into the text of the warning.
 */
#include "runs/dd_label_gaps.h"

#include <map>

#include "core/gams_template.h"
#include "runs/dd_queries.h"

namespace runs {

namespace {

using Kind = core::GamsTemplateToken::Kind;

constexpr size_t kNamesShown = 20;

// The length check keeps a bare "<>" from counting as a placeholder.
bool IsPlaceholder(const std::string& item) { return item.size() > 2 && item.front() == '<' && item.back() == '>'; }

// The templates of the parameters that the files write, by parameter.
std::map<std::string, core::GamsTemplate> WrittenTemplates(dao::Database& db) {
  std::map<std::string, core::GamsTemplate> templates;
  for (dao::Reader rows = db.OpenReader(
           "SELECT Parameter, GAMSArgs FROM tblPARAMDATA WHERE (GAMSArgs Is Not Null) AND (GroupFlags <> 0)");
       rows.Next();)
    if (core::GamsTemplate layout = core::ParseGamsTemplate(rows.GetText(1)); layout.HasTemplate())
      templates.emplace(rows.GetText(0), std::move(layout));
  return templates;
}

// The parameters whose every row asks for a label the model may lack: a unit, or the money unit
// when there is none.
std::vector<std::string> ParametersAskingForUnits(const std::map<std::string, core::GamsTemplate>& templates,
                                                  bool withoutMoneyUnit) {
  // With a money unit only the templates with a unit token are listed; without one those with a
  // currency token are too, since each of their rows then has a gap.
  std::vector<std::string> parameters;
  for (const auto& [parameter, layout] : templates)
    if (layout.Has(Kind::Unit) || (withoutMoneyUnit && layout.Has(Kind::Currency)))
      parameters.push_back(parameter);
  return parameters;
}

// One row can add to all three sets, as each token is tested by itself.
void CheckRow(const DdContext& context, const core::GamsTemplate& layout, const dao::Reader& row, LabelGaps& gaps) {
  const std::string parameter(row.GetText(0));
  const std::string region(row.GetText(2));
  // Template positions count from 1 and the region is column 2, so item 1 is column 3.
  const auto item = [&](int position) { return std::string(row.GetText(2 + position)); };
  std::string written;
  bool placeholder = false;
  for (const core::GamsTemplateToken& token : layout.tokens) {
    if (token.kind == Kind::Currency && context.currency.empty()) gaps.currencyParameters.insert(parameter);
    if (token.kind == Kind::Unit && context.ItemUnit(region, item(token.position), token.label).empty())
      gaps.unitlessItems.insert(item(token.position) + " in region " + region + " (" + token.label + ")");
    if (token.kind == Kind::Item) {
      // The items are joined in the order of the template's tokens, not of the columns, so the
      // warning shows the row as its file would.
      written += (written.empty() ? "" : ".") + item(token.position);
      placeholder = placeholder || IsPlaceholder(item(token.position));
    }
  }
  if (placeholder) gaps.placeholderRows.insert(parameter + " in region " + region + ": " + written);
}

// "<title>: <names>." with at most kNamesShown names.
std::string NamesLine(const std::string& title, const std::set<std::string>& names) {
  std::string line = title + ": ";
  size_t shown = 0;
  for (const std::string& name : names) {
    if (shown == kNamesShown) {
      // Of 23 names the first 20 are listed, followed by ", and 3 more".
      line += ", and " + std::to_string(names.size() - kNamesShown) + " more";
      break;
    }
    line += (shown++ == 0 ? "" : ", ") + name;
  }
  return line + ".";
}

}  // namespace

LabelGaps FindLabelGaps(dao::Database& db, const DdContext& context, const std::vector<std::string>& scenarios,
                        const std::vector<std::string>& regions) {
  LabelGaps gaps;
  // An empty result lets the run go on.
  if (!context.timesFamily) return gaps;
  const std::map<std::string, core::GamsTemplate> templates = WrittenTemplates(db);
  const std::vector<std::string> parameters = ParametersAskingForUnits(templates, context.currency.empty());
  std::vector<std::string> fileRegions = regions;
  // TRADE joins only the list that is looped over; the region condition still gets the run's own
  // regions.
  fileRegions.push_back("TRADE");
  for (const std::string& scenario : scenarios)
    for (const std::string& region : fileRegions)
      for (const char* table : {"tblTIDData", "tblTData"}) {
        const BoundSql query = modRunModelUtils::BuildLabelCheckSQL(
            table, BuildRegionCondition(context, region, regions), scenario, parameters, region != "TRADE");
        for (dao::Reader rows = db.OpenReader(query.text, query.params); rows.Next();)
          if (const auto layout = templates.find(std::string(rows.GetText(0))); layout != templates.end())
            CheckRow(context, layout->second, rows, gaps);
      }
  return gaps;
}

std::string LabelGapsRefusal(const std::string& runName, const LabelGaps& gaps) {
  // The empty text stands for a run without gaps, so a caller can test the text alone.
  if (gaps.Empty()) return "";
  std::string text = "The files of the run " + runName + " were not written: TIMES would not read labels of these rows.";
  if (!gaps.currencyParameters.empty())
    text += "\n" + NamesLine("Parameters whose currency is the money unit (a unit of MONY), which the model lacks",
                             gaps.currencyParameters);
  if (!gaps.unitlessItems.empty())
    text += "\n" + NamesLine("Items without the unit that their rows name", gaps.unitlessItems);
  if (!gaps.placeholderRows.empty())
    text += "\n" + NamesLine("Rows that still hold a placeholder", gaps.placeholderRows);
  return text;
}

}  // namespace runs
