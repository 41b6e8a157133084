/*
 * Adds, changes and deletes the tblTIDData rows that describe a trade process: its links, its
 * capacity factor and its activity-unit group. Each writer first checks that it was given the
 * parameter it is made for, then works inside a wrapper that reports failures. The versions for
 * several regions call the version for one region in turn and stop at the first false. All of them
 * move the current record of the caller's recordset, and none starts or ends a transaction, so
 * undoing a partly done list is left to the caller.
 */
#include "trade/dialog/trade_param_rows.h"

#include <optional>

#include "core/text_helpers.h"
#include "platform/dao/value.h"
#include "trade/parameter_guard.h"
#include "trade/reported.h"
#include "trade/trade_records.h"

namespace trade {

namespace {

using modTradeProcessTIMES::TidDataRow;

constexpr const char* kTopIre = "TOP_IRE";
constexpr const char* kCapacity = "PRC_CAPACT";
constexpr const char* kActivityUnit = "PRC_ACTUNT";

// Runs `write` for each region in order; the first that fails ends the loop.
template <typename Write>
bool ForEachRegion(const std::vector<std::string>& regions, Write&& write) {
  // Regions after the failing one are not touched, while those before it keep their changes.
  for (const std::string& region : regions)
    if (!write(region)) return false;
  return true;
}

}  // namespace

double CapacityValue(std::string_view capUnitValue) {
  const std::string text = modUtilities::TrimBlanks(capUnitValue);
  // A blank unit means a factor of 1; " 2.5 " is trimmed and gives 2.5.
  return text.empty() ? 1 : dao::Value(text).ToDouble();
}

bool AddNewTOP_IREParamInstances(dao::Recordset& data, std::string_view process, std::string_view scenario,
                                 std::string_view parameter, const std::vector<std::string>& links) {
  if (!IsParameterOfWriter(parameter, kTopIre, "AddNewTOP_IREParamInstances")) return false;
  return ReportedInDialog("AddNewTOP_IREParamInstances", [&] {
    for (const std::string& key : links)
      if (const auto link = modTradeProcessTIMES::TradeLinkFromKey(key))
        modTradeProcessTIMES::AddTidDataRowUnlessPresent(data, modTradeProcessTIMES::TopIreRow(scenario, process, *link));
  });
}

bool DeleteTOP_IREParamInstances(dao::Recordset& data, std::string_view process, std::string_view scenario,
                                 std::string_view parameter, const std::vector<std::string>& links) {
  if (!IsParameterOfWriter(parameter, kTopIre, "DeleteTOP_IREParamInstances")) return false;
  return ReportedInDialog("DeleteTOP_IREParamInstances", [&] {
    for (const std::string& key : links) {
      const auto link = modTradeProcessTIMES::TradeLinkFromKey(key);
      // The order of the two tests matters: the link is dereferenced only when the key parsed, and
      // Delete acts on the record the seek has just found. A link without a row is no failure, so
      // deleting the same list twice succeeds.
      if (link && modTradeProcessTIMES::SeekTidDataRow(data, modTradeProcessTIMES::TopIreRow(scenario, process, *link)))
        data.Delete();
    }
  });
}

bool AddNewPRC_CAPACTInstancesForRegions(dao::Recordset& data, std::string_view process, std::string_view scenario,
                                         std::string_view parameter, std::string_view capUnitValue,
                                         const std::vector<std::string>& regions) {
  if (!IsParameterOfWriter(parameter, kCapacity, "AddNewPRC_CAPACTInstancesForRegions")) return false;
  return ReportedInDialogStep("AddNewPRC_CAPACTInstancesForRegions", [&] {
    // The text is converted once, before the first region and inside the wrapper, so a failing
    // conversion is reported with no row written.
    const double value = CapacityValue(capUnitValue);
    return ForEachRegion(regions, [&](const std::string& region) {
      return AddNewPRC_CAPACTInstance(data, region, process, scenario, parameter, value);
    });
  });
}

bool AddNewPRC_CAPACTInstance(dao::Recordset& data, std::string_view region, std::string_view process,
                              std::string_view scenario, std::string_view parameter, double value) {
  if (!IsParameterOfWriter(parameter, kCapacity, "AddNewPRC_CAPACTInstance")) return false;
  return ReportedInDialog("AddNewPRC_CAPACTInstance", [&] {
    // A region that already has a capacity row keeps its stored value, even if `value` differs;
    // changing it is the task of EditPRC_CAPACTInstance.
    modTradeProcessTIMES::AddTidDataRowUnlessPresent(data,
                                                     modTradeProcessTIMES::PrcCapactRow(scenario, process, region, value));
  });
}

bool EditPRC_CAPACTInstancesForRegions(dao::Recordset& data, std::string_view process, std::string_view scenario,
                                       std::string_view parameter, std::string_view capUnitValue,
                                       const std::vector<std::string>& regions) {
  if (!IsParameterOfWriter(parameter, kCapacity, "EditPRC_CAPACTInstancesForRegions")) return false;
  return ReportedInDialogStep("EditPRC_CAPACTInstancesForRegions", [&] {
    // A blank unit becomes 1 here too, so clearing the field resets the stored factor to 1 and
    // does not remove the row.
    const double value = CapacityValue(capUnitValue);
    return ForEachRegion(regions, [&](const std::string& region) {
      return EditPRC_CAPACTInstance(data, region, process, scenario, parameter, value);
    });
  });
}

bool EditPRC_CAPACTInstance(dao::Recordset& data, std::string_view region, std::string_view process,
                            std::string_view scenario, std::string_view parameter, double value) {
  if (!IsParameterOfWriter(parameter, kCapacity, "EditPRC_CAPACTInstance")) return false;
  return ReportedInDialog("EditPRC_CAPACTInstance", [&] {
    const TidDataRow row = modTradeProcessTIMES::PrcCapactRow(scenario, process, region, value);
    // A region without a row gets one, so the caller may pass regions new to the process along
    // with the old ones.
    if (!modTradeProcessTIMES::SeekTidDataRow(data, row)) {
      modTradeProcessTIMES::AddTidDataRowUnlessPresent(data, row);
      return;
    }
    const dao::Value stored = data.Get("Value");
    // The row is written only if its value changes: stored 1 against 1 returns here, while stored
    // 1 against 2.5, or a null, goes on to the update. The null test comes first so that a null is
    // not converted to a number.
    if (!stored.IsNull() && stored.ToDouble() == value) return;
    // Edit applies to the record the seek found, so nothing may move the recordset between the
    // two.
    data.Edit();
    data.Set("Value", dao::Value(value));
    data.Update();
  });
}

bool EditPRC_ACTUNTInstancesForRegions(dao::Recordset& data, std::string_view process, std::string_view scenario,
                                       std::string_view parameter, const std::vector<std::string>& regions,
                                       const GroupsByRegion& oldGroups, const GroupsByRegion& newGroups) {
  if (!IsParameterOfWriter(parameter, kActivityUnit, "EditPRC_ACTUNTInstancesForRegions")) return false;
  return ReportedInDialogStep("EditPRC_ACTUNTInstancesForRegions", [&] {
    return ForEachRegion(regions, [&](const std::string& region) {
      // The two maps are read differently: a region may lack an old group, which then counts as
      // "", but it must have a new one, since Item treats a missing entry as a failure.
      const std::string* oldGroup = oldGroups.Find(region);
      // The conditional makes a temporary string that lives until the call returns, long enough
      // for the view parameter; the callee must not keep that view.
      return EditPRC_ACTUNTInstance(data, region, process, scenario, parameter, oldGroup ? *oldGroup : "",
                                    newGroups.Item(region));
    });
  });
}

bool EditPRC_ACTUNTInstance(dao::Recordset& data, std::string_view region, std::string_view process,
                            std::string_view scenario, std::string_view parameter, std::string_view oldGroup,
                            std::string_view newGroup) {
  if (!IsParameterOfWriter(parameter, kActivityUnit, "EditPRC_ACTUNTInstance")) return false;
  return ReportedInDialog("EditPRC_ACTUNTInstance", [&] {
    // The seek uses the old group, so `oldGroup` must be the one stored, not the one wanted. With
    // "" for a region that had none, the seek normally misses and the new row is added.
    if (!modTradeProcessTIMES::SeekTidDataRow(data,
                                              modTradeProcessTIMES::PrcActuntRow(scenario, process, region, oldGroup))) {
      modTradeProcessTIMES::AddTidDataRowUnlessPresent(data,
                                                       modTradeProcessTIMES::PrcActuntRow(scenario, process, region, newGroup));
      return;
    }
    // This test follows the seek on purpose: with equal groups an existing row stays untouched,
    // but a missing one has already been added above.
    if (oldGroup == newGroup) return;
    data.Edit();
    // Going from ELC to GAS rewrites Item3 in the found row, the column the stored groups are read
    // from, so the row's other columns survive.
    data.Set("Item3", dao::Value(newGroup));
    data.Update();
  });
}

}  // namespace trade
