#pragma once
// Reading a run's results file into the results tables: every data line is looked up by its first
// word in tblGAMSTOZORVEL and becomes one row of tblTRESULTS (time series, one value per milestone
// year) or tblTIDRESULTS (one value); lines that cannot be stored are collected with their reasons.
// The case's earlier results go and the new rows come in one transaction, with the status
// "Imported..." of every case the file fills: a failure or a cancel leaves all of it as it was. A
// file of which no line is accepted replaces nothing: the earlier results stay and the cases are
// marked "Not Imported...". So does a file that a run did not write whole: one whose last line has
// no line end, or that does not end with the closing line kResultsEndLine.

#include <string>
#include <vector>

#include "core/progress.h"
#include "platform/dao/database.h"
#include "runs/milestone_years.h"
#include "runs/results_lines.h"

namespace runs {

// The extension of a run's results file, <case>.ZOT in the GAMS work folder.
inline constexpr const char* kResultsExtension = "ZOT";

// The case whose results are imported, and for a stochastic case its stem: the file is named
// after the stem and its lines fill the stem's cases.
struct ImportTarget {
  std::string caseName;
  std::string stem;  // empty for a plain case

  bool Stochastic() const { return !stem.empty(); }
  // What the results file and the error file are named after.
  const std::string& RunName() const { return Stochastic() ? stem : caseName; }
  // "Case C1" or "Stochastic Cases S-*".
  std::string Label() const;
};

struct ImportOutcome {
  long long imported = 0;
  long long rejected = 0;
  // The file was read and the tables now hold its rows: false when it could not be opened, when
  // it was refused whole, when no line of it was accepted, when the user cancelled, or when a
  // failure undid the import.
  bool replaced = false;
  bool cancelled = false;
  // Why the file was refused whole: it could not be opened, or it was cut short or lacks the
  // closing line of a complete run; then also the one entry of the error text.
  std::string refusal;
  // One entry per rejected line (the reason, "Line: " and the line), or the one entry of a file
  // that could not be opened. Lines end with LF.
  std::string errorText;
  // The cases now marked "Imported..." in case-name order.
  std::vector<std::string> filledCases;
  // The cases whose earlier results were kept because no line of the file was accepted, now
  // marked "Not Imported...".
  std::vector<std::string> keptCases;

  // True when nothing was rejected.
  bool Verdict() const { return errorText.empty(); }
  // "<n> records imported.", the refusal, or "Records imported <n>, not imported <m>."; the last
  // two followed, when the file replaced nothing, by the note that the earlier results are kept.
  std::string Message() const;
};

// Replaces the results of the target's case, or of every case of its stem, by the rows of the
// file. `milestoneYears` are the case's (for a stem those of <stem>-001); the i-th of them fills
// the results period column found for it, each searched after the column of the one before.
// Progress is shown at most ten times a second; a cancel rolls everything back. Shows nothing;
// database failures other than a rejected line raise after the rollback.
ImportOutcome ImportResults(dao::Database& db, const std::string& file, const ImportTarget& target,
                            const modRunModelUtils::MilestoneYearList& milestoneYears, core::Progress* progress);

// ImportResults with the milestone years of the target's case (for a stem those of <stem>-001). When
// they are the database default computed now, it is stored only once the file replaced the results:
// a refused file leaves every table as it was.
ImportOutcome ImportCaseResults(ui::Prompt& prompt, const database::OpenModel& model, const std::string& file,
                                const ImportTarget& target, core::Progress* progress);

// Deletes the results rows of the cases in blocks, showing the counts after each; false when the
// user cancelled (the caller rolls back). Call it inside a transaction.
bool DeleteResultsOfCase(dao::Database& db, const std::vector<std::string>& cases, const std::string& label,
                         core::Progress* progress);

// The cases a stochastic stem's file fills: every case of the stem when <stem>-001 runs a
// stochastic model (its ModelDesc contains "Stochastic" or its ModelName "-SRISK"), else the case.
std::vector<std::string> CasesFilledByStem(dao::Database& db, const ImportTarget& target);

}  // namespace runs
