#pragma once
// Which data rows a data-dictionary file writes. GAMS reads a run's files in the order its run
// control file includes them, every region's files (BASE's first, then each scenario's in run
// order) before the trade files, and refuses a label that the files read so far have not declared.
// So that a file is the same whichever run includes it (a file of a region is shared by the runs
// and kept between them), a region's file writes a row only when its own scenario and BASE declare
// every item the row names in the region and give its flow a direction; it lists the others at its
// end, and the run's trade file of the scenario, which GAMS reads after every region's files and
// which is written for each run anew, writes them when the run's scenarios give what they need.

#include <string>
#include <unordered_set>
#include <vector>

#include "runs/dd_data_lines.h"
#include "runs/dd_left_out.h"
#include "runs/dd_row_facts.h"
#include "runs/dd_rows.h"

namespace runs {

struct Admission {
  enum class Verdict {
    Write,
    Elsewhere,  // another file writes the row, or names it
    LeftOut,    // noted
  };
  Verdict verdict = Verdict::Write;
  std::string direction;  // the label of a block's IO token
  // Of a row written in a later file than its scenario's own: the years, and the option code, that
  // a later scenario's row of the same key gives; they are left to that row.
  std::vector<bool> yearsGivenLater;
  bool optionCodeGivenLater = false;
};

class DdRowGate {
 public:
  virtual ~DdRowGate() = default;
  // Whether the row of the block is written; a row left out is noted in `leftOut`.
  virtual Admission Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const = 0;
};

// Writes every row, a flow in the direction that the parameter's name gives (-IN, -OUT) or, without
// one, none: its row is noted as undirected. For the files whose names another check keeps
// declared (the rules files), and for the other family, whose rows have no IO token.
class EveryRowGate : public DdRowGate {
 public:
  Admission Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const override;
};
inline const EveryRowGate kEveryRow;

// The rows of a region's file of a scenario: the names that BASE and the scenario declare in the
// region and the directions of their topology. A row whose flow they give both directions is left
// out; one that needs another scenario is Elsewhere, and its key kept (HandedOn).
class RegionalRowGate : public DdRowGate {
 public:
  RegionalRowGate(const ScenarioFacts& base, const ScenarioFacts& scenario) : base_(base), scenario_(scenario) {}
  Admission Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const override;
  const std::vector<RowKey>& HandedOn() const { return handedOn_; }

 private:
  Admission Decide(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const;

  const ScenarioFacts& base_;
  const ScenarioFacts& scenario_;
  mutable std::vector<RowKey> handedOn_;
};

// The rows of a run's trade file of a scenario, of that scenario or an earlier one (`scenario`): every
// item a row names must be one of `names` (upper case): declared by a scenario of the run in one of
// its regions, or, a constraint of _GLOBAL, by the file's scenario or an earlier one. A row naming
// a constraint that a later scenario's trade file declares (`namesToCome`) is Elsewhere, and its
// key kept (Deferred) for that file. A flow takes its direction from BASE and the scenario, else
// from the run's scenarios (`runFlows`).
class TradeRowGate : public DdRowGate {
 public:
  TradeRowGate(const ScenarioFacts& base, const ScenarioFacts& scenario, const FlowTopology& runFlows,
               const std::unordered_set<std::string>& names, const std::unordered_set<std::string>& namesToCome)
      : base_(base), scenario_(scenario), runFlows_(runFlows), names_(names), namesToCome_(namesToCome) {}
  Admission Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const override;
  const std::vector<RowKey>& Deferred() const { return deferred_; }

 private:
  const ScenarioFacts& base_;
  const ScenarioFacts& scenario_;
  const FlowTopology& runFlows_;
  const std::unordered_set<std::string>& names_;
  const std::unordered_set<std::string>& namesToCome_;
  mutable std::vector<RowKey> deferred_;
};

// What a later scenario of the run gives of the key of a row: a row written in a trade file comes
// after every region's file, so that it would replace what a later scenario's row gave there.
class LaterRows {
 public:
  virtual ~LaterRows() = default;
  // A time-independent row whose entry a later row gives becomes Elsewhere; a time-series row gets
  // the years and the option code that later rows give.
  virtual void Given(const ParamDataRow& row, Admission& admission) const = 0;
};

// The rows that a scenario's region files leave to the trade file: the trade file's gate decides,
// and an entry that a later scenario's row gives is left to that row.
class HandedOnRowGate : public DdRowGate {
 public:
  HandedOnRowGate(const DdRowGate& trade, const LaterRows& later) : trade_(trade), later_(later) {}
  Admission Admit(const DataBlock& block, const ParamDataRow& row, LeftOutRows& leftOut) const override;

 private:
  const DdRowGate& trade_;
  const LaterRows& later_;
};

// The items a row names where GAMS checks them against a set of names: at its template's item
// positions (without a template, at the positions that hold a name) those of a process, a
// commodity, a commodity group or a constraint.
std::vector<std::string_view> NamedItems(const DataBlock& block, const ParamDataRow& row);

// "<parameter> in region <region>: <the items the row writes, joined by '.'>".
std::string RowText(const DataBlock& block, const ParamDataRow& row);

// True, the row noted, when the block's template writes a label of the row where TIMES fixes the
// members of the set and the label is none of them: no file writes the row.
bool LeftOutForAForeignLabel(const DdContext& context, const DataBlock& block, const ParamDataRow& row,
                             LeftOutRows& leftOut);

}  // namespace runs
