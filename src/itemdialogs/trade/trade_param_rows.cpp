/*
 * Brings stored parameter rows into line with the dialog, working on a recordset that the caller
 * has opened. Each operation first checks that it was called for its own parameter, then does its
 * work in a lambda whose errors the reporting wrapper turns into a message and false. The
 * operations over regions loop and hand each region to the single-row operation, which checks and
 * reports again under its own name. All share the recordset's current row: a seek sets it and the
 * edit or delete after it acts on it, so nothing may move the recordset in between.
 */
#include "itemdialogs/trade/trade_param_rows.h"

#include <optional>

#include "core/text_helpers.h"
#include "platform/dao/value.h"
#include "trade/parameter_guard.h"
#include "trade/reported.h"
#include "trade/trade_records.h"

namespace trade {

namespace {

using modTradeProcessTIMES::AddTidDataRowUnlessPresent;
using modTradeProcessTIMES::PrcActuntRow;
using modTradeProcessTIMES::PrcCapactRow;
using modTradeProcessTIMES::SeekTidDataRow;
using modTradeProcessTIMES::TidDataRow;
using modTradeProcessTIMES::TopIreRow;
using modTradeProcessTIMES::TradeLinkFromKey;

// Each operation accepts exactly one of these names and compares it with the parameter it was
// called for.
constexpr const char* kTopIre = "TOP_IRE";
constexpr const char* kCapacity = "PRC_CAPACT";
constexpr const char* kActivityUnit = "PRC_ACTUNT";

// The capacity value of the text to each region's row through `writeRow`, under the procedure's
// name; the first row that fails ends the loop.
using CapacityRowWriter = bool (*)(ui::Prompt&, dao::Recordset&, std::string_view region, std::string_view process,
                                   std::string_view scenario, std::string_view parameter, double value);
// Add and Edit differ only in the row writer passed in, so the conversion of the text and the loop
// are kept here once. The writer's signature has region before process, while this function takes
// process first; all are string views, so a swap would compile unnoticed.
bool WriteCapacityRows(ui::Prompt& prompt, std::string_view procedure, CapacityRowWriter writeRow, dao::Recordset& data,
                       std::string_view process, std::string_view scenario, std::string_view parameter,
                       std::string_view capUnitValue, const std::vector<std::string>& regions) {
  if (!IsParameterOfWriter(prompt, parameter, kCapacity, procedure)) return false;
  // The conversion stands inside the reported step, so that a text that is no number is reported
  // under the calling procedure's name instead of leaving as an exception.
  return ReportedInDialogStep(prompt, procedure, [&] {
    // Converted once, before the loop: a bad text fails before the first row is touched, and it
    // fails even when there are no regions.
    const double value = CapacityValue(capUnitValue);
    for (const std::string& region : regions)
      if (!writeRow(prompt, data, region, process, scenario, parameter, value)) return false;
    // An empty region list also ends here, as a success with nothing written.
    return true;
  });
}

}  // namespace

double CapacityValue(std::string_view capUnitValue) {
  // Trimming comes first so that a text of blanks counts as empty: "   " gives 1, " 2.5 " gives
  // 2.5, and "0" gives 0, because only empty text takes the default.
  const std::string text = modUtilities::TrimBlanks(capUnitValue);
  return text.empty() ? 1 : dao::Value(text).ToDouble();
}

bool AddNewTOP_IREParamInstances(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                 std::string_view scenario, std::string_view parameter,
                                 const std::vector<std::string>& links) {
  if (!IsParameterOfWriter(prompt, parameter, kTopIre, "AddNewTOP_IREParamInstances")) return false;
  return ReportedInDialog(prompt, "AddNewTOP_IREParamInstances", [&] {
    // The row builders take scenario before process, the reverse of this function's own
    // parameters. Links are handled one by one, so a key listed twice finds its row already
    // present the second time.
    for (const std::string& key : links)
      if (const auto link = TradeLinkFromKey(key))
        AddTidDataRowUnlessPresent(data, TopIreRow(scenario, process, *link));
  });
}

bool DeleteTOP_IREParamInstances(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                 std::string_view scenario, std::string_view parameter,
                                 const std::vector<std::string>& links) {
  if (!IsParameterOfWriter(prompt, parameter, kTopIre, "DeleteTOP_IREParamInstances")) return false;
  return ReportedInDialog(prompt, "DeleteTOP_IREParamInstances", [&] {
    for (const std::string& key : links) {
      const auto link = TradeLinkFromKey(key);
      // Delete removes the current row, so it may run only after a seek that found the link's row.
      // Every pass seeks anew and does not depend on where the last delete left the recordset.
      if (link && SeekTidDataRow(data, TopIreRow(scenario, process, *link)))
        data.Delete();
    }
  });
}

bool AddNewPRC_CAPACTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                         std::string_view scenario, std::string_view parameter,
                                         std::string_view capUnitValue, const std::vector<std::string>& regions) {
  // The single-row writer checks the parameter again for each region, which lets it be called on
  // its own as well.
  return WriteCapacityRows(prompt, "AddNewPRC_CAPACTInstancesForRegions", AddNewPRC_CAPACTInstance, data, process,
                           scenario, parameter, capUnitValue, regions);
}

bool AddNewPRC_CAPACTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region,
                              std::string_view process, std::string_view scenario, std::string_view parameter,
                              double value) {
  if (!IsParameterOfWriter(prompt, parameter, kCapacity, "AddNewPRC_CAPACTInstance")) return false;
  // The value matters only when the row is missing; a stored row keeps its own value, unlike in
  // EditPRC_CAPACTInstance.
  return ReportedInDialog(prompt, "AddNewPRC_CAPACTInstance",
                          [&] { AddTidDataRowUnlessPresent(data, PrcCapactRow(scenario, process, region, value)); });
}

bool EditPRC_CAPACTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                       std::string_view scenario, std::string_view parameter,
                                       std::string_view capUnitValue, const std::vector<std::string>& regions) {
  return WriteCapacityRows(prompt, "EditPRC_CAPACTInstancesForRegions", EditPRC_CAPACTInstance, data, process, scenario,
                           parameter, capUnitValue, regions);
}

bool EditPRC_CAPACTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region, std::string_view process,
                            std::string_view scenario, std::string_view parameter, double value) {
  if (!IsParameterOfWriter(prompt, parameter, kCapacity, "EditPRC_CAPACTInstance")) return false;
  return ReportedInDialog(prompt, "EditPRC_CAPACTInstance", [&] {
    // The same row serves as the key for the seek and as the content to add when the seek finds
    // nothing.
    const TidDataRow row = PrcCapactRow(scenario, process, region, value);
    if (!SeekTidDataRow(data, row)) {
      AddTidDataRowUnlessPresent(data, row);
      return;
    }
    // Null is tested before the conversion and counts as different. The comparison is exact: with
    // 1 stored and 1 wanted the row is not written at all, with 1 stored and 2.5 wanted it is.
    const dao::Value stored = data.Get("Value");
    if (!stored.IsNull() && stored.ToDouble() == value) return;
    // In DAO a field can be set only between Edit and Update, and without Update the new value is
    // lost.
    data.Edit();
    data.Set("Value", dao::Value(value));
    data.Update();
  });
}

bool EditPRC_ACTUNTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                       std::string_view scenario, std::string_view parameter,
                                       const std::vector<std::string>& regions, const GroupsByRegion& oldGroups,
                                       const GroupsByRegion& newGroups) {
  if (!IsParameterOfWriter(prompt, parameter, kActivityUnit, "EditPRC_ACTUNTInstancesForRegions")) return false;
  return ReportedInDialogStep(prompt, "EditPRC_ACTUNTInstancesForRegions", [&] {
    for (const std::string& region : regions) {
      // A region with no old group is normal and is passed on as empty text, whereas a missing new
      // group is a failure. The conditional makes a temporary string that lives until the call
      // returns, so the string view made from it stays valid.
      const std::string* oldGroup = oldGroups.Find(region);
      if (!EditPRC_ACTUNTInstance(prompt, data, region, process, scenario, parameter, oldGroup ? *oldGroup : "",
                                  newGroups.Item(region)))
        return false;
    }
    return true;
  });
}

bool EditPRC_ACTUNTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region, std::string_view process,
                            std::string_view scenario, std::string_view parameter, std::string_view oldGroup,
                            std::string_view newGroup) {
  if (!IsParameterOfWriter(prompt, parameter, kActivityUnit, "EditPRC_ACTUNTInstance")) return false;
  return ReportedInDialog(prompt, "EditPRC_ACTUNTInstance", [&] {
    // The seek uses the old group, as the group is part of the row looked for. With old group A
    // and new group B, a stored A row becomes B; if there is no A row, a B row is added unless one
    // is present.
    if (!SeekTidDataRow(data, PrcActuntRow(scenario, process, region, oldGroup))) {
      AddTidDataRowUnlessPresent(data, PrcActuntRow(scenario, process, region, newGroup));
      return;
    }
    // Tested only after the seek, so that a missing row is still added when the group has not
    // changed.
    if (oldGroup == newGroup) return;
    data.Edit();
    data.Set("Item3", dao::Value(newGroup));
    data.Update();
  });
}

}  // namespace trade
