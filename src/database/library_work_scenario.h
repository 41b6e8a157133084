#pragma once
// The scenario "_TMPSCEN" in which the technology library does its work; it is never listed, and
// between two operations it holds no rows.

#include <functional>
#include <optional>
#include <string>

#include "core/error_text.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

inline constexpr const char* kWorkScenario = "_TMPSCEN";

// Adds "_TMPSCEN" to tblScenarios, not selected, when the database lacks it. Failures reach the caller.
void AddTmpScenIfMissing(dao::Database& db);

// One linked instance of a technology whose local commodity (Item2) changes in a scenario: its
// data rows in tblTIDDATA or tblTDATA with these index items.
struct CommodityChange {
  bool timeIndependent = false;
  std::string parameter;
  std::string region;
  std::string technology;
  std::string oldCommodity;
  std::string newCommodity;
  std::string item3 = "-";
  std::string item4 = "-";
};

// The warning of a change that could not be made, titled "Error Updating Parameter Instance": for a
// duplicate key (3022) "Unable to update parameter instance: " and the instance before and after,
// else "<procedure> - unexpected error <number> <description>" and the same two lines.
void ShowCommodityChangeError(ui::Prompt& prompt, const std::string& procedure, const core::ErrorInfo& error,
                              const CommodityChange& change);

// A rewrite of the local commodities of a scenario's linked instances, staged through _TMPSCEN so
// that instances may exchange their commodities without colliding. The rewrite is one savepoint
// of the caller's transaction on the model database it is given: it starts only while _TMPSCEN is empty, every
// instance is staged in a savepoint of its own, and Finish moves every staged row back. Leaving it
// without Finish (an error, a mismatch the caller found) undoes the whole rewrite, so no row is
// ever left in _TMPSCEN.
//
//   basGlob::StagedCommodityRewrite rewrite(prompt, db, scenario, technology);
//   for (const basGlob::CommodityChange& change : changes)
//     if (auto error = rewrite.Stage(change)) Report(change, *error);  // that instance kept its commodity
//   rewrite.Finish();
class StagedCommodityRewrite {
 public:
  // When _TMPSCEN holds rows of an unfinished operation, names them and asks whether to discard them
  // (title "Unfinished Library Operation", No by default): No throws core::ReportedFailure with
  // nothing written; Yes deletes them as the rewrite's first step (an undone rewrite brings them back).
  StagedCommodityRewrite(ui::Prompt& prompt, dao::Database& db, std::string scenario, const std::string& subject);
  ~StagedCommodityRewrite();
  StagedCommodityRewrite(const StagedCommodityRewrite&) = delete;
  StagedCommodityRewrite& operator=(const StagedCommodityRewrite&) = delete;

  // Deletes the scenario's plain local row ("N") of the new commodity and moves the rows of the old
  // commodity into _TMPSCEN under the new one; then runs `alongside`, the caller's own writes for
  // the instance. Nothing of the instance stays when any of it fails: the error is returned for
  // the caller to report (3022 for a duplicate key) and the instance keeps its commodity.
  std::optional<core::ErrorInfo> Stage(const CommodityChange& change, const std::function<void()>& alongside = {});

  // Moves every staged row back into the scenario and keeps the rewrite. When that fails, the
  // whole rewrite is undone and the error thrown.
  void Finish();

 private:
  dao::Database& db_;
  std::string scenario_;
  bool open_ = false;
};

}  // namespace basGlob
