/*
 * Decides whether a data-dictionary file must be written by comparing its file time with the batch
 * start or with the scenarios' modify dates. DdFileFate applies the rules in order, and the first
 * that fits settles the matter.
 */
#include "runs/dd_cache_rule.h"

#include <ctime>
#include <filesystem>

#include "database/scenario_dates.h"
#include "platform/folders/paths.h"

namespace runs {

namespace {

namespace fs = std::filesystem;

Instant FileTime(const std::string& path) {
  return std::chrono::time_point_cast<Instant::duration>(
      std::chrono::file_clock::to_sys(fs::last_write_time(folders::FromStoredPath(path))));
}

// A date of the database, in local time, as an instant.
Instant LocalInstant(const dao::DateTime& date) {
  std::tm local{};
  // The C structure counts years from 1900 and months from 0, so March 2024 is stored as 124 and
  // 2.
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = date.hour;
  local.tm_min = date.minute;
  local.tm_sec = date.second;
  // Lets mktime work out whether daylight saving time applied on that date.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

std::string ChangedSinceWritten(dao::Database& db, const std::string& path, const std::vector<std::string>& scenarios) {
  // A file written at 10:00:05.7 counts as 10:00:05, so a change stored as 10:00:05 makes it out
  // of date.
  const Instant written = std::chrono::floor<std::chrono::seconds>(FileTime(path));
  for (const std::string& scenario : scenarios)
    if (written <= LocalInstant(basGlob::GetScenarioModifyDate(db, scenario)))
      return "scenario '" + scenario + "' changed since it was written";
  return "";
}

FileFate DdFileFate(dao::Database& db, const DdCacheRule& rule, const std::string& path, bool tradeFile,
                    std::string_view scenario, std::string_view baseScenario) {
  using Kind = FileFate::Kind;
  if (tradeFile || !folders::FileExists(path)) return {};
  // In a batch the regenerate options and scenario dates are not consulted.
  if (rule.batchStart) return {FileTime(path) < *rule.batchStart ? Kind::Write : Kind::UseKept, {}};
  const bool base = scenario == "BASE";
  if (base ? rule.regenerate.baseDD : rule.regenerate.nonBaseDDs) return {};
  std::vector<std::string> scenarios{std::string(scenario)};
  if (!base && !baseScenario.empty()) scenarios.emplace_back(baseScenario);
  std::string why = ChangedSinceWritten(db, path, scenarios);
  return {why.empty() ? Kind::UseKept : Kind::WriteAgain, std::move(why)};
}

}  // namespace runs
