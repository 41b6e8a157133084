#include "runs/dd_driver.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/quoted_sql_list.h"
#include "core/text_helpers.h"
#include "filters/rules_work_table.h"
#include "platform/dao/db_error.h"
#include "platform/dao/work_cache.h"
#include "platform/folders/paths.h"
#include "runs/dd_label_gaps.h"
#include "runs/dd_queries.h"
#include "runs/dd_row_facts.h"
#include "runs/dd_row_gate.h"
#include "runs/dd_side_by_side.h"
#include "runs/dd_single_file.h"
#include "runs/flex_ts_file.h"
#include "runs/kept_files_log.h"
#include "runs/rules_files.h"
#include "runs/run_file_error.h"
#include "runs/run_folders.h"
#include "runs/timeslice_order.h"
#include "runs/vdt_file.h"

namespace modRunModelUtils {

namespace {

constexpr size_t kMaxScenarios = 100;
constexpr size_t kMaxRegions = 299;
using dao::err::kSubscriptOutOfRange;
constexpr const char* kTrade = "TRADE";
constexpr const char* kGlobal = "_GLOBAL";

// What the driver writes for one run.
struct RunPlan {
  const runs::DdRun& run;
  int number;                        // 1-based
  std::vector<std::string> scenarios;
  std::vector<std::string> regions;  // the run's regions, then the trade file's pseudo-region
};

RunPlan PlanRun(ui::Prompt& prompt, const runs::DdRun& run, int number, bool timesFamily) {
  RunPlan plan{run, number, {}, run.regions};
  if (run.regions.size() > kMaxRegions) throw dao::DbError(kSubscriptOutOfRange, "Subscript out of range");
  if (runs::HasTradeFile(timesFamily, run.regions.size())) plan.regions.push_back(kTrade);
  std::vector<std::string> fields;
  const int count = ListUtils::SplitFields(prompt, run.scenarioList, fields, '+');
  if (static_cast<size_t>(count) > kMaxScenarios) throw dao::DbError(kSubscriptOutOfRange, "Subscript out of range");
  plan.scenarios = ListUtils::FieldList(fields, count);
  return plan;
}

// The data-dictionary file's name: the first scenario's file is a .DD, the others' .DDS.
std::string DdFileName(const RunPlan& plan, size_t scenarioIndex, const std::string& region, bool batch) {
  const std::string regionPart = region == kTrade && batch ? kTrade + std::to_string(plan.number) : region;
  return plan.scenarios[scenarioIndex] + "+" + regionPart + (scenarioIndex == 0 ? ".DD" : ".DDS");
}

// The captions of the filters' resolution on the driver's progress line, at its share of files.
class LineProgress : public core::Progress {
 public:
  explicit LineProgress(runs::DdProgressLine& line) : line_(line) {}
  void Show(const std::string& text, double) override { line_.Caption(text); }
  bool CancelRequested() override { return line_.CancelRequested(); }

 private:
  runs::DdProgressLine& line_;
};

// What decides the rows of a run's trade files: the topology of its scenarios and the names they
// declare in its regions and, in each trade file, in _GLOBAL; names are upper case.
struct RunFacts {
  runs::FlowTopology flows;
  std::unordered_set<std::string> names;  // of the regions, and of _GLOBAL in the trade files written
  std::vector<std::unordered_set<std::string>> globalNames;  // by scenario
  // The keys of the rows that the trade files written leave to a later one, by the scenario (its
  // index) whose rows they are.
  std::vector<std::pair<size_t, std::vector<runs::RowKey>>> deferred;
};

// The gates of the rows of one scenario of the run (`origin`) in a trade file.
struct TradeGates {
  TradeGates(const runs::ScenarioFacts& base, const runs::ScenarioFacts& scenario, const RunFacts& facts,
             const std::unordered_set<std::string>& namesToCome, dao::Database& db, const runs::DdContext& context,
             const std::vector<std::string>& scenarios, size_t origin)
      : origin(origin),
        trade(base, scenario, facts.flows, facts.names, namesToCome),
        later(db, context, {scenarios.begin() + static_cast<std::ptrdiff_t>(origin) + 1, scenarios.end()}) {}

  size_t origin;
  runs::TradeRowGate trade;
  runs::LaterRowsOfRun later;
  runs::HandedOnRowGate handedOn{trade, later};
};

class Driver {
 public:
  Driver(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
         const runs::DdCacheRule& rule, const runs::DdContext& context, const runs::DdPresence& presence,
         runs::DdProgressLine& progressLine, core::Progress* progress, std::vector<std::string> regions)
      : model_(model),
        settings_(settings),
        batch_(rule.batchStart.has_value()),
        rule_(rule),
        scope_{prompt, database::DatabaseOf(model), context, presence, progressLine},
        progress_(progress),
        regions_(std::move(regions)) {}

  void ShowKeptFiles() const { keptFiles_.Show(scope_.prompt); }

  // False when a file failed or the user asked to stop.
  bool WriteRun(const RunPlan& plan) {
    const runs::DdContext& context = scope_.context;
    const runs::DdRun& run = plan.run;
    if (context.timesFamily &&
        !CreateTIMES_ALL_TS_DDSFile(scope_.prompt, scope_.db, GamsWorkFile(run.name + "_TS.DDS"), run.name))
      return false;
    std::optional<RunFacts> runFacts;
    if (context.timesFamily) {
      runFacts.emplace(RunFacts{runs::FlowTopology::Read(scope_.db, plan.scenarios), {}, {}, {}});
      for (const std::string& scenario : plan.scenarios) {
        FactsOf(scenario).names.CollectNames(run.regions, runFacts->names);
        runs::DeclaredNames::Read(scope_.db, scenario, {kGlobal}, true)
            .CollectNames({kGlobal}, runFacts->globalNames.emplace_back());
      }
    }
    // The region files first, side by side: each depends on nothing the run writes.
    std::vector<std::vector<std::string>> ruleConstraints;
    std::vector<runs::DdFileJob> regionFiles;
    for (const std::string& region : run.regions) {
      ruleConstraints.push_back(context.ruleAware ? BuildRuleConstraintList(scope_.prompt, scope_.db, context, region)
                                                  : std::vector<std::string>{});
      if (!context.timesFamily && context.flexTSLAware &&
          !CreateFlexTSDDSFile(scope_.prompt, scope_.db, context, GamsWorkFile(run.name + "_TS_" + region + ".DDS"),
                               run.name, region))
        return false;
      const std::string ruleList = ListUtils::BuildQuotedSqlList(ruleConstraints.back());
      for (size_t s = 0; s < plan.scenarios.size(); ++s)
        if (!PlanDdFile(plan, s, region, RegionFileWriter(plan, s, region, ruleList, runFacts.has_value()),
                        regionFiles))
          return false;
    }
    if (!runs::WriteFilesSideBySide(scope_, regionFiles,
                                    runs::SideBySideCount(settings_.RunFiles.Jobs, regionFiles.size())))
      return false;
    // The trade files read the lists of the region files, and each the deferred rows of the one before.
    if (plan.regions.size() > run.regions.size())
      for (size_t s = 0; s < plan.scenarios.size(); ++s)
        if (!(runFacts ? WriteTradeFile(plan, s, *runFacts) : WriteDdFileWhenDue(plan, s, kTrade, "", {})))
          return false;
    if (context.ruleAware && !WriteDueRulesFiles(plan, ruleConstraints)) return false;
    CreateViraVDTFileTIMES(scope_.prompt, scope_.db, GamsWorkFile(run.name + ".VDT"), run.description, plan.scenarios,
                           run.regions);
    return true;
  }

 private:
  // Writes a data-dictionary file at the path it is handed, through the scope it is handed.
  using FileWriting = std::function<bool(const runs::DdWriteScope& scope, const std::string& path)>;

  // A region's file of the scenario; with `gated` (the TIMES family) it writes the rows that BASE
  // and the scenario give all they need, and lists the others.
  FileWriting RegionFileWriter(const RunPlan& plan, size_t scenarioIndex, const std::string& region,
                               const std::string& ruleList, bool gated) {
    const runs::ScenarioFacts* base = gated ? &FactsOf(plan.scenarios.front()) : nullptr;
    const runs::ScenarioFacts* own = gated ? &FactsOf(plan.scenarios[scenarioIndex]) : nullptr;
    return [&plan, scenarioIndex, region, ruleList, base, own](const runs::DdWriteScope& scope,
                                                                const std::string& path) {
      const std::string& scenario = plan.scenarios[scenarioIndex];
      if (!base) return CreateSingleDDSFile(scope, path, scenario, region, plan.run.regions, ruleList);
      const runs::RegionalRowGate gate(*base, *own);
      return CreateSingleDDSFile(scope, path, scenario, region, plan.run.regions, ruleList,
                                 {&gate, &gate.HandedOn(), {}});
    };
  }

  // The run's trade file of the scenario: its own rows, then those that the lists of the scenario's
  // region files leave to it, then those that the earlier trade files leave to it. The constraints
  // of _GLOBAL that the scenario declares (in this file, before its data) join the run's names; a
  // row naming one that a later scenario declares is left to that scenario's trade file.
  bool WriteTradeFile(const RunPlan& plan, size_t scenarioIndex, RunFacts& runFacts) {
    const std::vector<std::string>& scenarios = plan.scenarios;
    runFacts.names.insert(runFacts.globalNames[scenarioIndex].begin(), runFacts.globalNames[scenarioIndex].end());
    std::unordered_set<std::string> namesToCome;
    for (size_t later = scenarioIndex + 1; later < scenarios.size(); ++later)
      namesToCome.insert(runFacts.globalNames[later].begin(), runFacts.globalNames[later].end());
    std::vector<runs::RowKey> handedOn;
    for (const std::string& region : plan.run.regions)
      for (runs::RowKey& key : runs::ReadHandedOnList(GamsWorkFile(DdFileName(plan, scenarioIndex, region, batch_))))
        handedOn.push_back(std::move(key));
    std::deque<TradeGates> gates;  // they refer to each other: not moved
    const auto gatesOf = [&](size_t origin) -> const TradeGates& {
      return gates.emplace_back(FactsOf(scenarios.front()), FactsOf(scenarios[origin]), runFacts, namesToCome,
                                scope_.db, scope_.context, scenarios, origin);
    };
    const TradeGates& own = gatesOf(scenarioIndex);
    runs::DdFileRows rows{&own.trade, nullptr, {{scenarios[scenarioIndex], &handedOn, &own.handedOn}}};
    const auto earlier = std::move(runFacts.deferred);
    runFacts.deferred.clear();
    for (const auto& [origin, keys] : earlier)
      rows.handedOn.push_back({scenarios[origin], &keys, &gatesOf(origin).handedOn});
    if (!WriteDdFileWhenDue(plan, scenarioIndex, kTrade, "", rows)) return false;
    for (const TradeGates& written : gates)
      if (!written.trade.Deferred().empty()) runFacts.deferred.emplace_back(written.origin, written.trade.Deferred());
    return true;
  }

  bool WriteDdFileWhenDue(const RunPlan& plan, size_t scenarioIndex, const std::string& region,
                          const std::string& ruleList, const runs::DdFileRows& rows) {
    const auto write = [&](const runs::DdWriteScope& scope, const std::string& path) {
      return CreateSingleDDSFile(scope, path, plan.scenarios[scenarioIndex], region, plan.run.regions, ruleList, rows);
    };
    std::vector<runs::DdFileJob> due;
    return PlanDdFile(plan, scenarioIndex, region, write, due) && runs::WriteFilesSideBySide(scope_, due, 1);
  }

  // Notes what becomes of the file of the scenario in the region: one to write goes to `due`, to
  // be written by `write`; a kept one is done. False when the user asked to stop.
  bool PlanDdFile(const RunPlan& plan, size_t scenarioIndex, const std::string& region, const FileWriting& write,
                  std::vector<runs::DdFileJob>& due) {
    if (scope_.progress.CancelRequested()) return false;
    const std::string path = GamsWorkFile(DdFileName(plan, scenarioIndex, region, batch_));
    const std::string& scenario = plan.scenarios[scenarioIndex];
    // The file system stamps files from a coarser clock than the batch start's, so a file this
    // batch wrote may look older than the batch start: it is never written twice. A region's file
    // of another scenario than BASE takes names and directions from BASE too.
    const std::string base = scope_.context.timesFamily ? plan.scenarios.front() : std::string();
    if (!writtenInBatch_.contains(path)) {
      const runs::FileFate fate = runs::DdFileFate(scope_.db, rule_, path, region == kTrade, scenario, base);
      keptFiles_.Note(path, fate);
      if (fate.Written()) {
        if (batch_) writtenInBatch_.insert(path);
        due.push_back({path, [write, path](const runs::DdWriteScope& scope) { return write(scope, path); }});
        return true;
      }
    }
    scope_.progress.FileDone();
    return true;
  }

  // The facts of the scenario in the regions of the call's runs, read once per call.
  const runs::ScenarioFacts& FactsOf(const std::string& scenario) {
    const std::string key = modUtilities::UpperCase(scenario);
    if (const auto found = facts_.find(key); found != facts_.end()) return found->second;
    return facts_.emplace(key, runs::ScenarioFacts{runs::FlowTopology::Read(scope_.db, {scenario}),
                                                   runs::DeclaredNames::Read(scope_.db, scenario, regions_)})
        .first->second;
  }

  // A rules file kept from an earlier run serves only when it was written for the run's scenarios
  // and region and none of them changed since; otherwise it is written again.
  runs::FileFate RulesFileFate(const std::string& path, const runs::RulesRun& rules) {
    if (batch_ || rule_.regenerate.ruleBasedDDs || !folders::FileExists(path)) return {};
    std::string misfit = KeptRulesFileMisfit(scope_.db, path, rules);
    if (misfit.empty()) return {runs::FileFate::Kind::UseKept, {}};
    return {runs::FileFate::Kind::WriteAgain, std::move(misfit)};
  }

  // False when the items filters could not be resolved (no rules file is then written) or a rules
  // file failed (it and the later ones are left as they were).
  bool WriteDueRulesFiles(const RunPlan& plan, const std::vector<std::vector<std::string>>& ruleConstraints) {
    const std::string caseName = plan.run.name + (plan.run.stochastic ? "-001" : "");
    const auto rulesOf = [&](size_t r) {
      return runs::RulesRun{caseName, plan.scenarios, plan.run.regions[r], ruleConstraints[r]};
    };
    std::vector<runs::FileFate> fates;
    std::vector<std::string> dueRegions;
    for (size_t r = 0; r < plan.run.regions.size(); ++r) {
      fates.push_back(RulesFileFate(RulesFile(plan, r), rulesOf(r)));
      if (fates.back().Written()) dueRegions.push_back(plan.run.regions[r]);
    }
    if (!dueRegions.empty()) {
      LineProgress resolution(scope_.progress);
      const bool resolved =
          modRatRule::PopulateTblRulesTemp(scope_.prompt, scope_.db, model_.Flags.NewGroup, "tblRulesTemp",
                                           dueRegions, plan.scenarios, {}, progress_ ? &resolution : nullptr);
      scope_.progress.Caption("");
      if (!resolved) return false;
    }
    for (size_t r = 0; r < plan.run.regions.size(); ++r) {
      if (fates[r].Written() && !CreateSingleRulesDDSFile(scope_.prompt, model_, scope_.context, RulesFile(plan, r),
                                                          rulesOf(r), scope_.progress))
        return false;
      keptFiles_.Note(RulesFile(plan, r), fates[r]);
    }
    return true;
  }

  std::string RulesFile(const RunPlan& plan, size_t region) const {
    return GamsWorkFile(plan.run.name + "_RULES+" + plan.run.regions[region] + ".DDS");
  }

  std::string GamsWorkFile(const std::string& name) const { return runs::GamsWorkFile(settings_, name); }

  database::OpenModel& model_;
  const core::Settings& settings_;
  bool batch_;
  runs::DdCacheRule rule_;
  runs::DdWriteScope scope_;
  core::Progress* progress_;
  std::vector<std::string> regions_;  // of every run of the call
  std::set<std::string> writtenInBatch_;
  std::map<std::string, runs::ScenarioFacts> facts_;  // by scenario, upper case
  runs::KeptFilesLog keptFiles_;
};

}  // namespace

bool CreateDDSFilesNew(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings, bool batch,
                       const std::vector<runs::DdRun>& runs, const runs::DdRegenerateOptions& regenerate,
                       core::Progress* progress, std::string* refusal) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    const dao::LargeWorkCache cache(db);
    const runs::DdCacheRule rule{batch ? std::optional(std::chrono::system_clock::now()) : std::nullopt, regenerate};
    const runs::DdContext context = runs::DdContextOf(model, settings);
    std::vector<RunPlan> plans;
    long long fileCount = 0;
    for (size_t n = 0; n < runs.size(); ++n) {
      plans.push_back(PlanRun(prompt, runs[n], static_cast<int>(n + 1), context.timesFamily));
      fileCount += static_cast<long long>(plans.back().regions.size() * plans.back().scenarios.size());
    }
    for (const RunPlan& plan : plans)
      if (std::string gaps = runs::LabelGapsRefusal(plan.run.name,
                                                   runs::FindLabelGaps(db, context, plan.scenarios, plan.run.regions));
          !gaps.empty()) {
        core::ShowWarning(prompt, gaps);
        if (refusal) *refusal = std::move(gaps);
        return false;
      }
    const runs::DdPresence presence = runs::DdPresence::Load(db);
    runs::DdProgressLine progressLine(progress, fileCount);
    std::vector<std::string> regions;
    for (const runs::DdRun& run : runs) regions.insert(regions.end(), run.regions.begin(), run.regions.end());
    Driver driver(prompt, model, settings, rule, context, presence, progressLine, progress, std::move(regions));
    for (const RunPlan& plan : plans)
      if (!driver.WriteRun(plan)) return false;
    driver.ShowKeptFiles();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "CreateDDSFilesNew", error);
    return false;
  }
}

}  // namespace modRunModelUtils
