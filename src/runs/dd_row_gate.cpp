/*
 * Decides for each data row whether a file writes it, and with which flow direction, leaves it out
 * with a note of the reason, or passes it on. The regional gate tests names and flows against BASE
 * and the row's scenario, and records the keys of rows it cannot settle. The trade gate tests
 * names against those known so far and those still to come, and can fall back on the flows of the
 * whole run. The gate for handed-on rows asks the trade gate and reports what it admits to later_.
 * Admit is const, yet these gates record keys or rows as they go, so each call counts.
 */
#include "runs/dd_row_gate.h"

#include "core/text_helpers.h"

namespace runs {

namespace {

using Verdict = Admission::Verdict;

Admission Of(Verdict verdict) {
  Admission admission;
  admission.verdict = verdict;
  return admission;
}

// Leaves the verdict at its default and sets the direction alone.
Admission Towards(std::string_view direction) {
  Admission admission;
  admission.direction = direction;
  return admission;
}

bool IsNamedComponent(const std::string& component) {
  return component == "T" || component == "E" || component == "D" || component == "C";
}

// "-" and "_" stand for an unused position, so they are not checked against the declared names.
bool HoldsAName(std::string_view item) { return item != "-" && item != "_" && !item.empty(); }

// The commodity whose direction the block's IO token takes; "" when the template names none.
std::string_view FlowCommodity(const DataBlock& block, const ParamDataRow& row) {
  // inOutItem counts from 1, with 0 for none: 2 reads items[1].
  return block.inOutItem == 0 ? std::string_view() : std::string_view(row.items[static_cast<size_t>(block.inOutItem - 1)]);
}

std::string FlowText(const DataBlock& block, const ParamDataRow& row) {
  const std::string_view commodity = FlowCommodity(block, row);
  return row.parameter + " in region " + row.region + ", process " + row.items[0] + ", commodity " +
         (commodity.empty() ? std::string("(none named)") : std::string(commodity));
}

// The direction a parameter's name gives its flow, "" for none.
std::string_view NamedDirection(const ParamDataRow& row) {
  if (row.parameter.ends_with("-IN")) return "IN";
  if (row.parameter.ends_with("-OUT")) return "OUT";
  return {};
}

// The directions that BASE and the row's scenario give the flow.
std::vector<std::string> OwnDirections(const ScenarioFacts& base, const ScenarioFacts& scenario, const DataBlock& block,
                                       const ParamDataRow& row) {
  return DirectionsOfBoth(base.flows, scenario.flows, row.region, row.items[0], FlowCommodity(block, row));
}

// Takes the one direction that `directions` give; both leave the row out; none is nullopt.
std::optional<Admission> Directed(const std::vector<std::string>& directions, const DataBlock& block,
                                  const ParamDataRow& row, LeftOutRows& leftOut) {
  // nullopt lets the caller try its next source of directions, whereas a conflict is final: the
  // caller returns it as it stands and looks no further.
  if (directions.empty()) return std::nullopt;
  Admission admission;
  if (directions.size() > 1) {
    leftOut.Note(LeftOutReason::BothDirections, FlowText(block, row));
    admission.verdict = Verdict::LeftOut;
  } else {
    admission.direction = directions.front();
  }
  return admission;
}

}  // namespace

// The views point into the row's items, so they hold only while the row is unchanged. In the TIMES
// form an item that the template does not write is not returned, and so cannot keep the row out.
std::vector<std::string_view> NamedItems(const DataBlock& block, const ParamDataRow& row) {
  std::vector<std::string_view> items;
  const auto named = [&](int position) {
    const size_t p = static_cast<size_t>(position - 1);
    if (IsNamedComponent(row.components[p]) && HoldsAName(row.items[p])) items.push_back(row.items[p]);
  };
  if (block.TimesForm()) {
    for (const core::GamsTemplateToken& token : block.layout.tokens)
      if (token.kind == core::GamsTemplateToken::Kind::Item) named(token.position);
  } else {
    for (int position = 1; position <= 6; ++position) named(position);
  }
  return items;
}

std::string RowText(const DataBlock& block, const ParamDataRow& row) {
  std::string items;
  const auto add = [&](const std::string& item) { items += (items.empty() ? "" : ".") + item; };
  if (block.TimesForm()) {
    // Items come in the template's order with placeholders kept; the other form drops them, so A,
    // -, B reads "A.B".
    for (const core::GamsTemplateToken& token : block.layout.tokens)
      if (token.kind == core::GamsTemplateToken::Kind::Item) add(row.items[static_cast<size_t>(token.position - 1)]);
  } else {
    for (const std::string& item : row.items)
      if (HoldsAName(item)) add(item);
  }
  return row.parameter + " in region " + row.region + ": " + items;
}

bool LeftOutForAForeignLabel(const DdContext& context, const DataBlock& block, const ParamDataRow& row,
                             LeftOutRows& leftOut) {
  if (!block.TimesForm()) return false;
  for (const core::GamsTemplateToken& token : block.layout.tokens) {
    if (token.kind != core::GamsTemplateToken::Kind::Item) continue;
    const size_t p = static_cast<size_t>(token.position - 1);
    // The first item that does not fit settles the row, so it is noted once however many labels
    // are foreign.
    if (!context.fixedLabels.Fit(row.parameter, token.position, row.components[p], row.items[p])) {
      leftOut.Note(LeftOutReason::NotAMember, RowText(block, row));
      return true;
    }
  }
  return false;
}

// Checks no names and reads no topology: a block with a direction relies on the parameter's name
// ending in -IN or -OUT, and without that the row is left out.
Admission EveryRowGate::Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const {
  Admission admission;
  if (!block.inOut) return admission;
  admission.direction = NamedDirection(row);
  if (admission.direction.empty()) {
    leftOut.Note(LeftOutReason::Undirected, FlowText(block, row));
    admission.verdict = Verdict::LeftOut;
  }
  return admission;
}

Admission RegionalRowGate::Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const {
  Admission admission = Decide(block, row, leftOut);
  // Only an Elsewhere row is recorded. One left out for having both directions has been noted
  // already and is not handed on.
  if (admission.verdict == Verdict::Elsewhere) handedOn_.push_back(KeyOf(row));
  return admission;
}

// Names come before direction, so a row with an undeclared item is passed on without any note
// about its flow. A direction in the parameter's name wins over the topology, and a flow with no
// direction here is passed on, not refused.
Admission RegionalRowGate::Decide(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const {
  for (const std::string_view item : NamedItems(block, row))
    if (!base_.names.Has(row.region, item) && !scenario_.names.Has(row.region, item)) return Of(Verdict::Elsewhere);
  if (!block.inOut) return {};
  if (const std::string_view named = NamedDirection(row); !named.empty()) return Towards(named);
  if (std::optional<Admission> directed = Directed(OwnDirections(base_, scenario_, block, row), block, row, leftOut))
    return *directed;
  return Of(Verdict::Elsewhere);
}

Admission TradeRowGate::Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const {
  // A name still to come does not end the loop, since a later item may be in neither set. With one
  // item to come and the next unknown, the row is left out at once and not deferred.
  bool toCome = false;
  for (const std::string_view item : NamedItems(block, row)) {
    // Both sets are asked with the upper-case name, so they must hold their names in upper case.
    const std::string name = modUtilities::UpperCase(item);
    if (names_.contains(name)) continue;
    if (!namesToCome_.contains(name)) {
      leftOut.Note(LeftOutReason::Undeclared, RowText(block, row));
      return Of(Verdict::LeftOut);
    }
    toCome = true;
  }
  if (toCome) {
    // Deferring comes before the direction tests, so a row that waits for a name gets no direction
    // note yet.
    deferred_.push_back(KeyOf(row));
    return Of(Verdict::Elsewhere);
  }
  if (!block.inOut) return {};
  if (const std::string_view named = NamedDirection(row); !named.empty()) return Towards(named);
  if (std::optional<Admission> directed = Directed(OwnDirections(base_, scenario_, block, row), block, row, leftOut))
    return *directed;
  // The run's flows count only when BASE and the scenario give none: if those say IN, an OUT
  // elsewhere in the run makes no conflict.
  if (std::optional<Admission> directed = Directed(
          runFlows_.Directions(row.region, row.items[0], FlowCommodity(block, row)), block, row, leftOut))
    return *directed;
  leftOut.Note(LeftOutReason::Undirected, FlowText(block, row));
  return Of(Verdict::LeftOut);
}

Admission HandedOnRowGate::Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const {
  Admission admission = trade_.Admit(block, row, leftOut);
  // later_ hears only of rows admitted for writing, together with the direction chosen; deferred
  // and left-out rows are not reported to it.
  if (admission.verdict == Verdict::Write) later_.Given(row, admission);
  return admission;
}

}  // namespace runs
