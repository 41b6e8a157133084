#include "runs/dd_driver.h"

#include <exception>
#include <set>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/quoted_sql_list.h"
#include "filters/rules_work_table.h"
#include "platform/dao/db_error.h"
#include "platform/dao/work_cache.h"
#include "platform/folders/paths.h"
#include "runs/dd_label_gaps.h"
#include "runs/dd_single_file.h"
#include "runs/flex_ts_file.h"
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

// What the driver writes for one run.
struct RunPlan {
  const runs::DdRun& run;
  int number;                        // 1-based
  std::vector<std::string> scenarios;
  std::vector<std::string> regions;  // the run's regions, then the trade file's pseudo-region
};

RunPlan PlanRun(const runs::DdRun& run, int number, bool timesFamily) {
  RunPlan plan{run, number, {}, run.regions};
  if (run.regions.size() > kMaxRegions) throw dao::DbError(kSubscriptOutOfRange, "Subscript out of range");
  if (timesFamily || run.regions.size() > 1) plan.regions.push_back(kTrade);
  std::vector<std::string> fields;
  const int count = ListUtils::SplitFields(run.scenarioList, fields, '+');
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

class Driver {
 public:
  Driver(database::OpenModel& model, const core::Settings& settings, const runs::DdCacheRule& rule,
         const runs::DdContext& context, const runs::DdPresence& presence, runs::DdProgressLine& progressLine,
         core::Progress* progress)
      : model_(model),
        settings_(settings),
        batch_(rule.batchStart.has_value()),
        rule_(rule),
        scope_{database::DatabaseOf(model), context, presence, progressLine},
        progress_(progress) {}

  // False when a file failed or the user asked to stop.
  bool WriteRun(const RunPlan& plan) {
    const runs::DdContext& context = scope_.context;
    const runs::DdRun& run = plan.run;
    if (context.timesFamily && !CreateTIMES_ALL_TS_DDSFile(scope_.db, GamsWorkFile(run.name + "_TS.DDS"), run.name))
      return false;
    std::vector<std::vector<std::string>> ruleConstraints;
    for (const std::string& region : plan.regions) {
      const bool trade = region == kTrade;
      ruleConstraints.push_back(context.ruleAware && !trade ? BuildRuleConstraintList(scope_.db, context, region)
                                                            : std::vector<std::string>{});
      if (!context.timesFamily && context.flexTSLAware && !trade &&
          !CreateFlexTSDDSFile(scope_.db, context, GamsWorkFile(run.name + "_TS_" + region + ".DDS"), run.name,
                               region))
        return false;
      const std::string ruleList = ListUtils::BuildQuotedSqlList(ruleConstraints.back());
      for (size_t s = 0; s < plan.scenarios.size(); ++s)
        if (!WriteDdFileWhenDue(plan, s, region, ruleList)) return false;
    }
    if (context.ruleAware && !WriteDueRulesFiles(plan, ruleConstraints)) return false;
    CreateViraVDTFileTIMES(scope_.db, GamsWorkFile(run.name + ".VDT"), run.description, plan.scenarios, run.regions);
    return true;
  }

 private:
  bool WriteDdFileWhenDue(const RunPlan& plan, size_t scenarioIndex, const std::string& region,
                          const std::string& ruleList) {
    if (scope_.progress.CancelRequested()) return false;
    const std::string path = GamsWorkFile(DdFileName(plan, scenarioIndex, region, batch_));
    const std::string& scenario = plan.scenarios[scenarioIndex];
    // The file system stamps files from a coarser clock than the batch start's, so a file this
    // batch wrote may look older than the batch start: it is never written twice.
    const bool due =
        !writtenInBatch_.contains(path) && runs::IsDdFileDue(scope_.db, rule_, path, region == kTrade, scenario);
    if (due) {
      if (!CreateSingleDDSFile(scope_, path, scenario, region, plan.run.regions, ruleList)) return false;
      if (batch_) writtenInBatch_.insert(path);
    }
    scope_.progress.FileDone();
    return true;
  }

  // False when the items filters could not be resolved (no rules file is then written) or a rules
  // file failed (it and the later ones are left as they were).
  bool WriteDueRulesFiles(const RunPlan& plan, const std::vector<std::vector<std::string>>& ruleConstraints) {
    std::vector<size_t> due;
    for (size_t r = 0; r < plan.run.regions.size(); ++r)
      if (batch_ || rule_.regenerate.ruleBasedDDs || !folders::FileExists(RulesFile(plan, r))) due.push_back(r);
    if (due.empty()) return true;
    std::vector<std::string> dueRegions;
    for (size_t r : due) dueRegions.push_back(plan.run.regions[r]);
    LineProgress resolution(scope_.progress);
    const bool resolved = modRatRule::PopulateTblRulesTemp(scope_.db, model_.Flags.NewGroup, "tblRulesTemp", dueRegions,
                                                           plan.scenarios, {}, progress_ ? &resolution : nullptr);
    scope_.progress.Caption("");
    if (!resolved) return false;
    const std::string caseName = plan.run.name + (plan.run.stochastic ? "-001" : "");
    for (size_t r : due) {
      const runs::RulesRun rules{caseName, plan.scenarios, plan.run.regions[r], ruleConstraints[r]};
      if (!CreateSingleRulesDDSFile(model_, scope_.context, RulesFile(plan, r), rules, scope_.progress)) return false;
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
  std::set<std::string> writtenInBatch_;
};

}  // namespace

bool CreateDDSFilesNew(database::OpenModel& model, const core::Settings& settings, bool batch,
                       const std::vector<runs::DdRun>& runs, const runs::DdRegenerateOptions& regenerate,
                       core::Progress* progress) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    const dao::LargeWorkCache cache(db);
    const runs::DdCacheRule rule{batch ? std::optional(std::chrono::system_clock::now()) : std::nullopt, regenerate};
    runs::DdContext context = runs::DdContextOf(model, settings);
    std::vector<RunPlan> plans;
    long long fileCount = 0;
    for (size_t n = 0; n < runs.size(); ++n) {
      plans.push_back(PlanRun(runs[n], static_cast<int>(n + 1), context.timesFamily));
      fileCount += static_cast<long long>(plans.back().regions.size() * plans.back().scenarios.size());
    }
    for (const RunPlan& plan : plans)
      if (const std::string refusal = runs::LabelGapsRefusal(
              plan.run.name, runs::FindLabelGaps(db, context, plan.scenarios, plan.run.regions));
          !refusal.empty()) {
        core::ShowWarning(refusal);
        return false;
      }
    const runs::DdPresence presence = runs::DdPresence::Load(db);
    runs::DdProgressLine progressLine(progress, fileCount);
    Driver driver(model, settings, rule, context, presence, progressLine, progress);
    for (const RunPlan& plan : plans) {
      // A flow takes its direction from the topology of the run's own scenarios.
      if (context.timesFamily) runs::ReadFlowDirections(db, plan.scenarios, context);
      if (!driver.WriteRun(plan)) return false;
    }
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError("CreateDDSFilesNew", error);
    return false;
  }
}

}  // namespace modRunModelUtils
