/*
 * Checks items against the regions that should hold them and writes the topology, commodity group
 * and PRC_ACTUNT rows of a process. CreateProcessPCG works region by region: it keeps the
 * commodities the region holds, settles on one commodity type when there are several, writes a
 * group if more than one is left and records the outcome. Problems come back as message text, and
 * the code relies on an empty message to know that the names it looked up are present. The
 * functions share the run's open recordsets, so a Seek moves the current row for all of them and
 * its fields must be read before the next one.
 */
#include "exchange/excel_import/process_checks.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/windows1252.h"
#include "database/component_lookups.h"
#include "exchange/excel_import/compulsory_parameters.h"
#include "platform/dao/db_error.h"
#include "trade/trade_services.h"

namespace modDatabase {

namespace {

constexpr std::size_t kDescriptionLength = 100;
constexpr std::int32_t kGroupSetFlags = 3;

std::string FailureText(const std::exception& failure) {
  const core::ErrorInfo error = core::ErrorOf(failure);
  return std::to_string(error.number) + " " + error.description;
}

using StoredItem = exchange::ImportRun::StoredItem;

// Whether the region declares the item; the run's tblITEMS recordset is left on the row found, for
// an edit or a read of its other fields.
bool PositionOnItem(exchange::ImportRun& run, const std::string& region, const std::string& item) {
  dao::Recordset& items = run.Items();
  items.Seek("=", {dao::Value(region), dao::Value(item)});
  return !items.NoMatch();
}

// An item that was not found is of no component, so callers can pass a lookup result straight in.
bool IsOfComponent(const std::optional<StoredItem>& item, std::string_view component) {
  return item && item->Component == component;
}

// The process of the region: its stored name when it is a process, else nothing with the message
// appended.
std::optional<std::string> CheckProcess(exchange::ImportRun& run, const std::string& region,
                                        const std::string& process, std::string& message) {
  std::optional<StoredItem> found = run.FindStoredItem(region, process);
  if (!found) {
    message += process + " is not a valid Item Name for Region " + region + ". ";
    return std::nullopt;
  }
  if (found->Component != "T") {
    message += process + " is not a valid Process Item Name for Region " + region + ". ";
    return std::nullopt;
  }
  // The stored name goes back instead of the caller's text, so the rows written from it carry the
  // name as the region's item has it.
  return std::move(found->Name);
}

bool IsTradeProcessInScenario(exchange::ImportRun& run, const std::string& region, const std::string& process) {
  dao::Recordset& sets = run.Sets();
  sets.Seek("=", {dao::Value(run.TargetScenario), dao::Value(region), dao::Value(process)});
  // Only a membership in the target scenario is looked at; without one the process does not count
  // as a trade process.
  return !sets.NoMatch() && modTradeProcessTIMES::IsTradeProcessFlags(
                                static_cast<std::int32_t>(sets.Get("GroupFlags").LongOr()));
}

// Adds a tblTIDDATA row of value 1 in the target scenario; a row with its key already there stays.
void AddDataRow(exchange::ImportRun& run, const std::string& region, const std::string& parameter,
                const std::array<std::string, 3>& firstItems) {
  dao::Recordset& tiddata = run.TIDData();
  try {
    tiddata.AddNew();
    tiddata.Set("Region", dao::Value(region));
    tiddata.Set("Region2", dao::Value("-"));
    // Unused positions hold "-", never an empty text. For COM_GMAP the six items are "-", the
    // member, the group and three times "-".
    for (int n = 1; n <= 6; ++n)
      tiddata.Set("Item" + std::to_string(n), dao::Value(n <= 3 ? firstItems[n - 1] : std::string("-")));
    tiddata.Set("ScenarioName", dao::Value(run.TargetScenario));
    tiddata.Set("Parameter", dao::Value(parameter));
    tiddata.Set("LibraryOperator", dao::Value("N"));
    tiddata.Set("HasComment", dao::Value(false));
    tiddata.Set("Value", dao::Value(1.0));
    tiddata.Update();
  } catch (const dao::DbError& error) {
    // The pending row is cancelled before the error is judged, so the shared recordset is not left
    // in the middle of an AddNew whether the error is swallowed or thrown on.
    exchange::CancelPendingEdit(tiddata);
    if (error.Number() != dao::err::kDuplicateKey) throw;
  }
}

// The item "<process>-G" of component D with its membership and one COM_GMAP row per member; an
// existing group keeps its rows and gets the new description.
void WriteGroup(exchange::ImportRun& run, const std::string& region, const std::string& group,
                const std::string& description, const std::vector<std::string>& members) {
  dao::Recordset& items = run.Items();
  // An existing item keeps its component, as only the description is set for it. CreateRegionPCG
  // has already turned away a name held by anything but a "D" item.
  if (PositionOnItem(run, region, group)) {
    items.Edit();
  } else {
    items.AddNew();
    items.Set("Component", dao::Value("D"));
    items.Set("Region", dao::Value(region));
    items.Set("Item", dao::Value(group));
    items.Set("IsLibraryTechnology", dao::Value(false));
  }
  items.Set("Description", dao::Value(description));
  items.Update();
  run.NoteItemWritten(region, group);
  dao::Recordset& sets = run.Sets();
  sets.Seek("=", {dao::Value(run.TargetScenario), dao::Value(region), dao::Value(group)});
  // A membership already in the target scenario keeps its flags; only a missing one is added.
  if (sets.NoMatch()) {
    sets.AddNew();
    sets.Set("ScenarioName", dao::Value(run.TargetScenario));
    sets.Set("Region", dao::Value(region));
    sets.Set("Item", dao::Value(group));
    sets.Set("GroupFlags", dao::Value(static_cast<long long>(kGroupSetFlags)));
    sets.Update();
  }
  // Members are only added. A repeated run meets its own rows as duplicate keys, which AddDataRow
  // passes over, and rows of former members stay.
  for (const std::string& member : members) AddDataRow(run, region, "COM_GMAP", {"-", member, group});
}

struct SideWords {
  const char* List;
  const char* Process;
};

SideWords SideWordsOf(bool outputBased) {
  // The side changes only the wording of the messages; the rows written are the same for inputs
  // and outputs.
  return outputBased ? SideWords{"CommOUT Commodities", "Output-Based Process"}
                     : SideWords{"CommIN Commodities", "Input-Based Process"};
}

// The commodities that the region holds as commodities, in order.
std::vector<std::string> CommoditiesOfRegion(exchange::ImportRun& run, const std::string& region,
                                             const std::vector<std::string>& commodities) {
  std::vector<std::string> held;
  // Commodities the region lacks are dropped without a message. The caller complains only when
  // none is left, so of two commodities with one unknown the other becomes the PCG by itself.
  for (const std::string& commodity : commodities)
    if (IsOfComponent(run.FindStoredItem(region, commodity), "E")) held.push_back(commodity);
  return held;
}

// One region of CreateProcessPCG: its message, empty when all went well.
std::string CreateRegionPCG(exchange::ImportRun& run, bool pcgFromColumn, const SideWords& words,
                            const std::string& region, const std::string& process,
                            const std::vector<std::string>& commodities, std::string& pcg) {
  const std::string forProcess =
      std::string(words.Process) + " " + process + " for Region " + region + ".  Unable to determine PCG.";
  std::string message;
  const std::optional<std::string> storedProcess = CheckProcess(run, region, process, message);
  // Only commodities of the region may enter its PCG, or its rows would name items it lacks.
  std::vector<std::string> members = CommoditiesOfRegion(run, region, commodities);
  if (members.empty()) message += "No valid " + std::string(words.List) + " have been specified for " + forProcess;
  // CheckProcess adds text whenever it returns nothing, so past this line storedProcess surely
  // holds a name and may be dereferenced. Waiting until here also lets one message report both a
  // bad process and missing commodities.
  if (!message.empty()) return message;

  if (members.size() > 1) {
    // Commodities named through the PRC_ACTUNT column must all share one type or the region gets
    // no PCG. Otherwise one type is chosen and the commodities of other types are left out.
    if (pcgFromColumn) {
      if (!HaveSameCommodityType(run, region, run.TargetScenario, members))
        return "Not all of the " + std::string(words.List) + " that have been specified via PRC_ACTUNT column for " +
               std::string(words.Process) + " " + process + " for Region " + region +
               " have the same same commodity type.  Unable to determine PCG.";
    } else {
      std::string type, untyped;
      members = SelectPcgCommodities(run, region, run.TargetScenario, members, type, untyped);
      if (type == "BAD")
        return "No valid Commodity Types for " + std::string(words.List) + " have been specified for " + forProcess;
      // This is a notice, not a failure: the text is returned at the end, after the group and the
      // PRC_ACTUNT row have been written.
      if (!untyped.empty())
        message = "Commodity Type of PCG specified for " + std::string(words.Process) + " " + process +
                  " for Region " + region + " has been determined to be " + type +
                  ". Be aware that Commodity Type for following " + words.List +
                  " could not be determined: " + untyped;
    }
  }

  // The selection above may have left a single commodity, which is then the PCG itself and needs
  // no group. One NRG and one MAT commodity give the NRG one; two NRG commodities of process P
  // give the group "P-G".
  std::string regionPcg = members.front();
  if (members.size() > 1) {
    regionPcg = *storedProcess + "-G";
    // The name is taken by an item of another kind, which must not become a group.
    if (const std::optional<StoredItem> taken = run.FindStoredItem(region, regionPcg); taken && taken->Component != "D")
      return regionPcg + " is not a Commodity Group in Region " + region + ".  Unable to determine PCG.";
    // Puts the shared recordset on the process so that its description can be read. The text is
    // built before WriteGroup is called, because that moves the recordset to the group's row.
    if (PositionOnItem(run, region, process)) {
      const std::string description =
          "PCG for " + *storedProcess + " (" + run.Items().Get("Description").TextOr() + ")";
      WriteGroup(run, region, regionPcg, core::LeadingCharacters(description, kDescriptionLength), members);
    }
  }
  // Set only when the region got this far. Over several regions the caller receives the PCG of the
  // last one that did, or keeps its old value if none did.
  pcg = regionPcg;
  AddDataRow(run, region, "PRC_ACTUNT", {*storedProcess, "-", pcg});
  return message;
}

}  // namespace

bool ValidateItemInRegion(exchange::ImportRun& run, const std::string& region, const std::string& item,
                          const std::string& component, std::string& message) {
  // The message is empty exactly when the result is True; an exception is turned into text and a
  // False, so none from the lookup reaches the caller.
  message.clear();
  try {
    const std::optional<StoredItem> found = run.FindStoredItem(region, item);
    if (!found) {
      message = item + " is not a valid Item Name for Region " + region + ". ";
      return false;
    }
    if (found->Component == component) return true;
    message = item + " is not a valid " + basGlob::GetComponentPlural(run.Model, component) + " Item Name for Region " +
              region + ". ";
  } catch (const std::exception& failure) {
    message = "Unexpected error checking whether (" + region + "," + item + ") is a valid " +
              basGlob::GetComponentPlural(run.Model, component) + ": " + FailureText(failure) + ".";
  }
  return false;
}

void AddTopologyRows(exchange::ImportRun& run, const std::vector<std::string>& regions, const std::string& parameter,
                     const std::string& process, const std::string& commodity, std::string& message) {
  message.clear();
  for (const std::string& region : regions) {
    try {
      const std::optional<std::string> storedProcess = CheckProcess(run, region, process, message);
      if (storedProcess && IsTradeProcessInScenario(run, region, process)) return;
      const std::optional<StoredItem> storedCommodity = run.FindStoredItem(region, commodity);
      if (!storedCommodity)
        message += commodity + " is not a valid Item Name for Region " + region + ".";
      else if (storedCommodity->Component != "E")
        message += commodity + " is not a valid Commodity Item Name for Region " + region + ".";
      // An empty message proves that both lookups succeeded, since each failure above adds text,
      // so both optionals can be dereferenced.
      if (message.empty()) AddDataRow(run, region, parameter, {*storedProcess, storedCommodity->Name, "-"});
    } catch (const std::exception& failure) {
      message = "Error creating " + parameter + " for (" + region + "," + process + "," + commodity +
                ") : " + FailureText(failure) + ".";
    }
    // The first region with a problem ends the work. Rows already added for the regions before it
    // are not taken back here.
    if (!message.empty()) return;
  }
}

void CreateProcessPCG(exchange::ImportRun& run, bool pcgFromColumn, bool outputBased,
                      const std::vector<std::string>& regions, const std::string& process,
                      const std::vector<std::string>& commodities, std::string& pcg, std::string& message) {
  const SideWords words = SideWordsOf(outputBased);
  message.clear();
  const auto add = [&message](const std::string& text) {
    if (!text.empty()) message += (message.empty() ? "" : " ") + text;
  };
  // A region's message does not stop the loop: the next regions are still tried and their texts
  // are joined with a blank between them. Only an exception ends it early.
  for (const std::string& region : regions) {
    try {
      add(CreateRegionPCG(run, pcgFromColumn, words, region, process, commodities, pcg));
    } catch (const std::exception& failure) {
      add("Error creating PRC_ACTUNT and/or COM_GMAP for (" + region + "," + process + ") : " +
          FailureText(failure) + ".");
      return;
    }
  }
}

std::vector<std::string> SelectPcgCommodities(exchange::ImportRun& run, const std::string& region,
                                              const std::string& scenario, const std::vector<std::string>& commodities,
                                              std::string& type, std::string& untyped) {
  static const std::array<std::string, 5> kPcgTypeOrder = {"DEM", "NRG", "MAT", "ENV", "FIN"};
  untyped.clear();
  std::vector<std::string> types;
  for (const std::string& commodity : commodities) {
    // types runs parallel to commodities, one entry for each, and the selection at the end pairs
    // them by index. An entry has to be added even for a commodity without a known type.
    types.push_back(GetCommodityType(run, scenario, region, commodity));
    if (std::find(kPcgTypeOrder.begin(), kPcgTypeOrder.end(), types.back()) == kPcgTypeOrder.end())
      untyped += (untyped.empty() ? "" : ", ") + commodity;
  }
  type = "BAD";
  // The first type in the order that occurs at all wins, however few commodities have it. With
  // types NRG, NRG, DEM and BAD the result is DEM with one commodity, and the last one is listed
  // in untyped.
  for (const std::string& candidate : kPcgTypeOrder) {
    if (std::find(types.begin(), types.end(), candidate) != types.end()) {
      type = candidate;
      break;
    }
  }
  std::vector<std::string> chosen;
  if (type == "BAD") return chosen;
  for (std::size_t i = 0; i < commodities.size(); ++i)
    if (types[i] == type) chosen.push_back(commodities[i]);
  return chosen;
}

bool HaveSameCommodityType(exchange::ImportRun& run, const std::string& region, const std::string& scenario,
                           const std::vector<std::string>& commodities) {
  // An empty list has nothing that differs, and the check also keeps front() from being called on
  // it.
  if (commodities.empty()) return true;
  const std::string first = GetCommodityType(run, scenario, region, commodities.front());
  for (std::size_t i = 1; i < commodities.size(); ++i)
    if (GetCommodityType(run, scenario, region, commodities[i]) != first) return false;
  return true;
}

std::string GetCommodityType(exchange::ImportRun& run, const std::string& scenario, const std::string& region,
                             const std::string& commodity) {
  // The component has to be tested first, since the flags of other items are not commodity types:
  // a group written by WriteGroup has flags 3, which would be read as DEM.
  if (!IsOfComponent(run.FindStoredItem(region, commodity), "E")) return "BAD";
  dao::Recordset& sets = run.Sets();
  sets.Seek("=", {dao::Value(scenario), dao::Value(region), dao::Value(commodity)});
  // A membership in the given scenario decides even when its flags name no type; the wider lookup
  // below is made only when there is no such row.
  if (!sets.NoMatch()) return GetCommodityTypeFromGroupFlags(static_cast<std::int32_t>(sets.Get("GroupFlags").LongOr()));
  const std::int32_t flags = modNewImportExcel::FindItemGroupFlags(run, scenario, region, commodity);
  return flags > 0 ? GetCommodityTypeFromGroupFlags(flags) : "BAD";
}

std::string GetCommodityTypeFromGroupFlags(std::int32_t groupFlags) {
  // The order matters when several bits are set: flags 6 give 6 / 4 = 1, which is odd, so the
  // answer is NRG although the DEM bit is set too. Flags 1 match no entry and give "BAD".
  static const std::pair<std::int32_t, const char*> kTypeBits[] = {
      {4, "NRG"}, {2, "DEM"}, {8, "ENV"}, {16, "MAT"}, {32, "FIN"}};
  for (const auto& [bit, type] : kTypeBits)
    if ((groupFlags / bit) % 2 != 0) return type;
  return "BAD";
}

int DetermineTypeOfTechnologyParam(const exchange::ImportRun& run, const std::string& parameter) {
  const exchange::ParameterDefinition* definition = run.Parameters().Find(parameter);
  if (!definition) {
    core::ShowWarning(run.Prompt, core::LogicErrorText("modDatabaseV2::DetermineTypeOfTechnologyParam") +
                                      " Please contact Veltrane!");
    return kNoCommodity;
  }
  // Any InOut value other than "A", "I" or "O" ends as no commodity, the same answer as for an
  // unknown parameter but without a warning.
  if (definition->InOut == "A") return kInputOrOutput;
  if (definition->InOut == "I") return kInput;
  if (definition->InOut == "O") return kOutput;
  return kNoCommodity;
}

}  // namespace modDatabase
