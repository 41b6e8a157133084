/*
 * Builds the information dialog's texts for one cluster of the current item. GetClusterInfo2 finds
 * the cluster's item position, reads the definitions at that position and the item's data rows,
 * and marks each definition that is to be listed. ParameterInformationTexts then sorts the marked
 * lines into groups and adds caption and legend. The data rows are loaded once before the loop, so
 * the tests for a parameter's data run in memory.
 */
#include "selector/parameter_information.h"

#include "core/line_break.h"
#include "core/quoted_sql_list.h"
#include "core/text_helpers.h"
#include "platform/prompt/prompt.h"
#include "selector/tab_clusters.h"

namespace selector {

namespace {

constexpr size_t kParameterWidth = 20;

std::string ClusterError(const std::string& separator, int cluster, const std::string& component) {
  return "Error in CSelector" + separator + "GetClusterInfo2: Illegal ClusterNo " + std::to_string(cluster) +
         " for Component " + component;
}

std::string Caption(const ApplicabilityInputs& in) {
  std::string item = modUtilities::TrimBlanks(in.item);
  const bool withRegion = !in.TradeTab() && !in.StochasticTab();
  // The item "_" is renamed only on tabs whose caption names a region; the trade and stochastic
  // tabs show the item under its own name.
  if (withRegion && item == "_") item = "Globals";
  const std::string names = in.Results() ? "case(s) " : "scenario(s) ";
  return std::string(in.Results() ? "Results" : "Data") + " Parameter Information for " + item +
         (withRegion ? " for region " + in.region + " and " : " for ") + names +
         ListUtils::BuildQuotedSqlList(in.scenarios, false, true);
}

std::string Legend(const ApplicabilityInputs& in) {
  if (in.Results()) return "Legend: * = results parameter exists, I = illegal";
  if (in.TimeSliceTab()) return "Legend: * = data parameter exists, I = illegal";
  return "Legend: * = data parameter exists, C = compulsory, O = optional, I = illegal, X = missing compulsory";
}

}  // namespace

ParameterInformation ParameterInformationTexts(const ApplicabilityInputs& in, const std::vector<InformationLine>& lines) {
  // Per text (0 time series, 1 time independent) the groups illegal, missing, compulsory, optional.
  std::string groups[2][4];
  for (const InformationLine& line : lines) {
    std::string name = line.parameter;
    // Pads short names so that the descriptions line up; without the test, resize would cut a name
    // longer than 20 characters.
    if (name.size() < kParameterWidth) name.resize(kParameterWidth, ' ');
    // Both 'O' and the blank status fall into group 3, so a tab without compulsory marks lists its
    // illegal parameters first and the others after them.
    const int group = line.status == 'I' ? 0 : line.status == 'X' ? 1 : line.status == 'C' ? 2 : 3;
    // The braces build a text of the two characters; with parentheses the first would be taken as
    // a count. A compulsory parameter with data starts with "*C", two blanks and its padded name.
    groups[line.tid ? 1 : 0][group] += std::string{line.data, line.status} + "  " + name + " " + line.description + kLineBreak;
  }
  ParameterInformation info;
  info.caption = Caption(in);
  for (const std::string& group : groups[0]) info.textTS += group;
  for (const std::string& group : groups[1]) info.textTID += group;
  info.legend = Legend(in);
  return info;
}

std::optional<ParameterInformation> GetClusterInfo2(ui::Prompt& prompt, dao::Database& db,
                                                    const ApplicabilityInputs& in, int cluster) {
  const std::optional<int> position = ClusterItemPosition(db, cluster, in.component);
  if (!position) {
    prompt.Say(ClusterError(".", cluster, in.component), ui::Buttons::OK, ui::Icon::Exclamation);
    return std::nullopt;
  }
  const std::string p = std::to_string(*position);
  int definitionsCluster = cluster;
  std::string definitionsComponent = in.component;
  // On the trade tab the definitions are looked up under component T and the translated cluster
  // number, while p stays the position found for the tab's own cluster.
  if (in.TradeTab()) {
    definitionsComponent = "T";
    if (const std::optional<std::int16_t> parameters = TradeTabParameterCluster(cluster))
      definitionsCluster = *parameters;
    else
      prompt.Say(ClusterError("::", cluster, in.component), ui::Buttons::OK, ui::Icon::Information);
  }
  const std::vector<ParameterRule> rules = ReadParameterRules(
      db,
      {"SELECT * FROM " + DefinitionsTable(in) + " WHERE (Component" + p + "=?) AND (Cluster" + p +
           " = ?) AND (GroupFlags <> 0) ORDER BY Parameter",
       {dao::Value(definitionsComponent), dao::Value(definitionsCluster)}},
      *position);
  dao::BoundSql condition{"Item" + p + " = ?", {dao::Value(in.item)}};
  if (!in.TradeTab() && !in.StochasticTab()) {
    condition.text += " AND Region = ?";
    condition.params.emplace_back(in.region);
  }
  const DataRows rows = DataRows::Read(db, in, condition);

  const bool globalTest = in.isGlobalParamField && !in.TradeTab() && !in.StochasticTab();
  // When this is false, an applicable parameter keeps a blank status but is still listed, with or
  // without data.
  const bool judged = !in.TimeSliceTab() && !in.Results();
  std::vector<InformationLine> lines;
  for (const ParameterRule& rule : rules) {
    const bool hasData = rows.HasParameter(rule.parameter);
    InformationLine line{rule.parameter, rule.description, rule.tid, hasData ? '*' : ' ', ' '};
    if (Applies(rule, in.groupFlags, in.region, globalTest)) {
      if (judged)
        line.status = CompulsoryStatus(rule, in.groupFlags, hasData, [&] {
          // Passed as a function, so the time slices are queried only if CompulsoryStatus calls
          // it.
          return TimeSliceMissing(db, rule, in.region, rows, in.flexTSLAware);
        });
    } else if (hasData) {
      line.status = 'I';
    } else {
      // Neither applicable nor with data, so the parameter gets no line.
      continue;
    }
    lines.push_back(line);
  }
  return ParameterInformationTexts(in, lines);
}

}  // namespace selector
