/*
 * Writes the year-fraction and parent rows of one time slice into tblTIDDATA, for a single region
 * or for a list of regions. Each public function opens the table through OnAttributeRows and hands
 * the recordset to CreateRows or EditOrCreateRows, once or in a loop over AllRegions. The first
 * false ends the work and is passed up. No transaction is opened here, so rows written before a
 * failure stay until the caller rolls back.
 */
#include "timeslices/time_slice_attributes.h"

#include <optional>
#include <vector>

#include "platform/dao/recordset.h"
#include "timeslices/attribute_rows.h"
#include "timeslices/parent_lookups.h"
#include "timeslices/warned_failure.h"

namespace timeslices {

namespace {

// An empty name and kNoParent both mean that there is no parent. The callers then skip the
// TS_PARENT writer and still count the step as done.
bool IsParent(const std::string& parent) { return !parent.empty() && parent != modNewTimeSliceTIMES::kNoParent; }

// The model's internal regions but _GLOBAL, then "-".
std::vector<std::string> AllRegions(const database::OpenModel& model) {
  // Internal regions R1, _GLOBAL and _LIBRARY give R1, _LIBRARY, "-". The "-" is added even when
  // the model has no internal regions.
  std::vector<std::string> regions;
  for (const auto& entry : model.gcolInternalRegions)
    if (entry.item != "_GLOBAL") regions.push_back(entry.item);
  regions.push_back("-");
  return regions;
}

bool CreateRows(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region, const std::string& slice,
                const std::string& scenario, const std::string& parent) {
  // The year fraction comes first, and its failure stops the parent row from being tried. The
  // closing false marks a new slice, whose value is not kept.
  return modNewTimeSliceTIMES::CreateGYRFRInstance(prompt, tidData, region, slice, scenario, false) &&
         (!IsParent(parent) ||
          modNewTimeSliceTIMES::CreateTSPARENTInstance(prompt, tidData, region, slice, parent, scenario));
}

bool EditOrCreateRows(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region, const std::string& slice,
                      const std::string& scenario, const std::string& iniParent, const std::string& curParent) {
  // The closing true keeps the year fraction of an existing slice. Whether the parent writer runs
  // depends on the new parent alone; the former one is just handed to it.
  return modNewTimeSliceTIMES::CreateGYRFRInstance(prompt, tidData, region, slice, scenario, true) &&
         (!IsParent(curParent) || modNewTimeSliceTIMES::EditOrCreateTSPARENTInstance(prompt, tidData, region, slice,
                                                                                     iniParent, curParent, scenario));
}

// The work on tblTIDDATA opened with its primary key; a failure to open it is warned of as `where`'s.
template <typename Work>
bool OnAttributeRows(ui::Prompt& prompt, dao::Database& db, const char* where, Work&& work) {
  // The recordset is opened inside the RunOrWarn lambda but must outlive it, hence the optional
  // that is filled there.
  std::optional<dao::Recordset> tidData;
  if (!modNewTimeSliceTIMES::RunOrWarn(prompt, where, "", [&] {
        tidData.emplace(db.OpenTable("tblTIDDATA", "PrimaryKey"));
        return true;
      }))
    return false;
  // Runs outside RunOrWarn, so a writer that has already warned and returned false does not cause
  // a second message here.
  return work(*tidData);
}

}  // namespace

bool CreateGYRFRandTSPARENT(ui::Prompt& prompt, dao::Database& db, const std::string& region, const std::string& slice,
                            const std::string& scenario, const std::string& parent) {
  return OnAttributeRows(prompt, db, "CSelector::CreateGYRFRandTSPARENT", [&](dao::Recordset& tidData) {
    return CreateRows(prompt, tidData, region, slice, scenario, parent);
  });
}

bool CreateGYRFRandTSPARENTInAllRegions(ui::Prompt& prompt, const database::OpenModel& model, const std::string& slice,
                                        const std::string& scenario, const std::string& parent) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string> regions = AllRegions(model);
  return OnAttributeRows(prompt, db, "CSelector::CreateGYRFRandTSPARENTInAllRegions", [&](dao::Recordset& tidData) {
    // A failure in the third region leaves the rows of the first two written, so the caller needs
    // a transaction around the call. All regions share the one open recordset.
    for (const std::string& region : regions)
      if (!CreateRows(prompt, tidData, region, slice, scenario, parent)) return false;
    return true;
  });
}

bool EditOrCreateGYRFRandTSPARENT(ui::Prompt& prompt, dao::Database& db, const std::string& region,
                                  const std::string& slice, const std::string& scenario, const std::string& iniParent,
                                  const std::string& curParent) {
  // The former and the current parent are both text, so the compiler would not notice a swap:
  // iniParent goes before curParent throughout.
  return OnAttributeRows(prompt, db, "CSelector::EditOrCreateGYRFRandTSPARENT", [&](dao::Recordset& tidData) {
    return EditOrCreateRows(prompt, tidData, region, slice, scenario, iniParent, curParent);
  });
}

bool EditOrCreateGYRFRandTSPARENTInAllRegions(ui::Prompt& prompt, const database::OpenModel& model,
                                              const std::string& slice, const std::string& scenario,
                                              const std::string& iniParent, const std::string& curParent) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string> regions = AllRegions(model);
  return OnAttributeRows(prompt, db, "CSelector::EditOrCreateGYRFRandTSPARENTInAllRegions",
                         [&](dao::Recordset& tidData) {
                           // Stops at the first region that fails, like the creating variant, with
                           // the earlier regions already changed.
                           for (const std::string& region : regions)
                             if (!EditOrCreateRows(prompt, tidData, region, slice, scenario, iniParent, curParent))
                               return false;
                           return true;
                         });
}

}  // namespace timeslices
