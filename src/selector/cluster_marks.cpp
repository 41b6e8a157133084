/*
 * Builds a cluster's two-character mark by reading its parameter rules and the selection's data
 * rows, then judging rule by rule. The first illegal or missing parameter settles the status;
 * otherwise one complete compulsory parameter is enough for C. EntryWithMark puts the mark into
 * the entry's text.
 */
#include "selector/cluster_marks.h"

#include "platform/prompt/prompt.h"

namespace selector {

std::string GetClusterGroupInfo(ui::Prompt& prompt, dao::Database& db, const ApplicabilityInputs& in, int cluster,
                                const SelectionCondition& selection) {
  const std::optional<int> position = ClusterItemPosition(db, cluster, in.component);
  if (!position) {
    prompt.Say("Error in CSelector.GetClusterGroupInfo: Illegal ClusterNo " + std::to_string(cluster) +
                   " for Component " + in.component,
               ui::Buttons::OK, ui::Icon::Exclamation);
    return "";
  }
  const std::string p = std::to_string(*position);
  // Zero flags match no compulsory mask, so on the trade tab no parameter gets X or C.
  const std::int32_t flags = in.TradeTab() ? 0 : in.groupFlags;
  const std::vector<ParameterRule> rules = ReadParameterRules(
      db,
      {"SELECT * FROM " + DefinitionsTable(in) + " WHERE (Component" + p + "=?) AND (Cluster" + p +
           " = ?) ORDER BY Parameter",
       {dao::Value(in.component), dao::Value(cluster)}},
      *position);
  dao::BoundSql condition = selection(p);
  condition.text = "Cluster" + p + " = ? AND " + condition.text;
  // The cluster's placeholder was put at the front of the text, so its value must come first in
  // the parameters too.
  condition.params.insert(condition.params.begin(), dao::Value(cluster));
  const DataRows rows = DataRows::Read(db, in, condition);

  const bool judged = !in.Results() && !in.multipleSelected;
  // A time-slice tab can still show I, but its compulsory parameters are not judged.
  const bool judgeCompulsory = judged && !in.TimeSliceTab();
  const bool globalTest = in.isGlobalParamField && judged && !in.TradeTab();
  char stoppedOn = ' ';
  bool anyComplete = false;
  for (const ParameterRule& rule : rules) {
    const bool hasData = rows.HasParameter(rule.parameter);
    char status = ' ';
    if (in.TradeTab() || Applies(rule, flags, in.region, globalTest)) {
      if (judgeCompulsory)
        status = CompulsoryStatus(rule, flags, hasData,
                                  [&] { return TimeSliceMissing(db, rule, in.region, rows, in.flexTSLAware); });
    } else if (hasData) {
      // Data exists for a parameter that does not apply to the item; without data such a parameter
      // is ignored.
      status = 'I';
    }
    if (status == 'C') anyComplete = true;
    if (status == 'I' || status == 'X') {
      stoppedOn = status;
      break;
    }
  }
  char entryStatus = ' ';
  // Results and multiple selections keep a blank status, even when the loop stopped on I.
  if (judged) {
    if (stoppedOn != ' ')
      entryStatus = stoppedOn;
    else if (anyComplete)
      entryStatus = 'C';
    else if (!in.TimeSliceTab())
      entryStatus = 'O';
  }
  return std::string(1, rows.Empty() ? ' ' : '*') + entryStatus;
}

std::string EntryWithMark(const std::string& entry, const std::string& mark) {
  // The mark "*X" turns "  Costs" into "*XCosts"; an empty mark, as returned for an illegal
  // cluster, becomes two blanks.
  std::string twoCharacters = mark.substr(0, 2);
  twoCharacters.resize(2, ' ');
  return twoCharacters + (entry.size() > 2 ? entry.substr(2) : "");
}

}  // namespace selector
