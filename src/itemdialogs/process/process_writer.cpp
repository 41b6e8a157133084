/*
 * Writes a process with its topology and PCG inside one savepoint. WriteProcess has the Writer
 * save the item declaration first and the topology second, and commits only when both have
 * finished. The topology step works from the difference between the request's initial and current
 * snapshots; for a copy it first duplicates the origin's rows and adjusts the request, so that the
 * same comparison serves the copy. A failure is shown by the innermost step it happens in and then
 * travels up as Shown, which ends the write without a commit.
 */
#include "itemdialogs/process/process_writer.h"

#include <stdexcept>
#include <vector>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/item_units.h"
#include "items/param_instances.h"
#include "itemdialogs/process/process_ok_chain.h"
#include "items/item_dialog.h"
#include "items/item_rename.h"
#include "items/item_rows.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "regions/scenario_copy.h"
#include "scenarios/item_deletion.h"
#include "trade/trade_records.h"

namespace processes {

namespace {

using modTradeProcessTIMES::AddTidDataRowUnlessPresent;
using modTradeProcessTIMES::SeekTidDataRow;
using modTradeProcessTIMES::TidDataRow;

constexpr const char* kProcess = "T";
constexpr std::int32_t kGroupFlags = 3;

// A procedure's failure, shown by the writer: the text of a WriteFailure as it stands, any other
// error as "Unexpected error in frmAddItemTIMES::<procedure>: <number> <description>". A
// procedure that has shown its own message raises Shown.
struct Shown : std::runtime_error {
  Shown() : std::runtime_error("shown") {}
};

// Steps are nested, and Shown keeps one failure from being reported twice: an error in
// AddTopologyRows is shown under that name, then passes through the enclosing
// UpdateDatabaseForTIMESChanges in silence. Shown is itself a std::exception, so its handler must
// stay ahead of the general one.
template <typename Work>
void Step(ui::Prompt& prompt, const std::string& procedure, Work&& work) {
  try {
    work();
  } catch (const Shown&) {
    throw;
  } catch (const WriteFailure& failure) {
    core::ShowWarning(prompt, failure.what());
    throw Shown();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("frmAddItemTIMES::" + procedure, error));
    throw Shown();
  }
}

// A procedure that shows its own failure and gives false.
void RequireShown(bool done) {
  if (!done) throw Shown();
}

TidDataRow Row(const std::string& parameter, const std::string& region, const std::string& scenario,
               std::array<std::string, 6> items) {
  TidDataRow row;
  row.scenario = scenario;
  row.region = region;
  // "-" fills each position that has no value. Rows are looked up by the same builders that write
  // them, so a placeholder changed here would no longer match the rows already stored.
  row.region2 = "-";
  row.parameter = parameter;
  row.items = std::move(items);
  return row;
}

TidDataRow TopologyRow(const ProcessWriteRequest& r, const std::string& parameter, const std::string& commodity) {
  return Row(parameter, r.region, r.scenario, {r.name, commodity, "-", "-", "-", "-"});
}

TidDataRow GroupMapRow(const ProcessWriteRequest& r, const std::string& member, const std::string& group) {
  // The member stands in Item2 and the group in Item3, the columns from which TickGroupPCGMembers
  // reads the group back.
  return Row("COM_GMAP", r.region, r.scenario, {"-", member, group, "-", "-", "-"});
}

TidDataRow ActivityUnitRow(const ProcessWriteRequest& r, const std::string& pcg) {
  // The process stands in Item1 and its PCG in Item3, where LoadPCGTicks looks for it. The PCG is
  // either a commodity or a "-G" group, and the row itself does not tell which.
  return Row("PRC_ACTUNT", r.region, r.scenario, {r.name, "-", pcg, "-", "-", "-"});
}

bool IsExchangeProcess(const ProcessWriteRequest& r) { return (r.groupFlags & kInterRegionalExchangeFlag) != 0; }

ProcessRows RowsOf(const ProcessWriteRequest& r, const std::string& table) {
  return {table, r.region, r.name, r.scenario};
}

// Works on references, so the request and units must outlive it. CopyProcessData and
// WriteNewTopology change the request, which is why the caller gives it one of its own.
// SaveProcessItem has to be called before UpdateDatabaseForTIMESChanges.
class Writer {
 public:
  Writer(ui::Prompt& prompt, const database::OpenModel& model, ProcessWriteRequest& request, const ProcessUnits& units)
      : prompt_(prompt), model_(model), db_(database::DatabaseOf(model)), r_(request), units_(units) {}

  // A "-G" group of a PCG, or its COM_GMAP rows, were written or removed.
  bool CommodityGroupsChanged() const { return commodityGroupsChanged_; }

  void SaveProcessItem() {
    Step(prompt_, "SaveProcessItem", [&] {
      try {
        WriteItemDeclaration(prompt_, db_, Declaration(),
                             {"frmAddItemTIMES::AddProcessUnits",
                              [&](dao::Database& db, const std::string& item, const std::string& region) {
                                units_.AddProcessUnits(db, item, region);
                              },
                              "frmAddItemTIMES::UpdateChangedProcessUnits",
                              [&](dao::Database& db, const std::string& item, const std::string& region) {
                                units_.UpdateChangedProcessUnits(db, item, region);
                                // This callback has to report success as a value; a failure inside
                                // it leaves as an exception, so reaching this line means success.
                                return true;
                              }});
      } catch (const DeclarationStepFailed& failed) {
        // A failure already shown by the declaration code becomes Shown. Any other is rethrown for
        // the surrounding Step to show.
        if (failed.shown) throw Shown();
        throw;
      }
    });
  }

  void UpdateDatabaseForTIMESChanges() {
    // A move and a copy of the declaration alone are finished once the item is saved. Their
    // topology is not compared or written here.
    if (r_.mode == items::kMoveItem || (r_.mode == items::kCopyItem && r_.copyDeclarationOnly)) return;
    // The copy must be complete before the comparison below, which adds and deletes rows relative
    // to the origin's topology and relies on those rows existing under the new name.
    if (r_.mode == items::kCopyItem) CopyProcessData();
    Step(prompt_, "UpdateDatabaseForTIMESChanges", [&] {
      dao::Recordset data = db_.OpenTable("tblTIDDATA", "PrimaryKey");
      if (r_.mode == items::kNewItem)
        WriteNewTopology(data);
      else if (r_.mode == items::kEditItem || r_.mode == items::kCopyItem)
        WriteChangedTopology(data);
    });
    if (r_.mode != items::kEditItem && r_.mode != items::kCopyItem) return;
    // The clean-up measures parameter rows against the current inputs and outputs, so it follows
    // the topology changes. The retain option leaves these rows in place.
    if (r_.retainParamInstances) return;
    for (const char* table : {"tblTDATA", "tblTIDDATA"})
      Step(prompt_, "DeleteParamInstancesNotMatchingProcessTopology1", [&] {
        DeleteParamInstancesNotMatchingProcessTopology1(prompt_, db_, RowsOf(r_, table), r_.current.inputs,
                                                        r_.current.outputs);
      });
  }

 private:
  ItemDeclaration Declaration() const {
    // Takes only the declaration part out of the request, as a copy, so setting the component does
    // not touch the request.
    ItemDeclaration item = r_;
    item.component = kProcess;
    return item;
  }

  // The origin's parameter rows of every process cluster at item position 1, then the copy's own
  // group in place of the origin's; from here on the copy is the origin's topology being edited.
  void CopyProcessData() {
    std::vector<std::int16_t> clusters;
    {
      dao::Reader rows = db_.OpenReader(
          "SELECT ClusterNo FROM tblCLUSTERS WHERE TabComponent = 'T' AND ClusterItemPosNum = 1 ORDER BY ClusterNo");
      while (rows.Next()) clusters.push_back(static_cast<std::int16_t>(rows.Get(0).ToLong()));
    }
    for (const std::int16_t cluster : clusters) {
      RequireShown(basGlob::Copy_tblTDATA2(prompt_, model_, "1", cluster, r_.oldScenario, r_.scenario,
                                           r_.oldItem, r_.name, r_.region, r_.region));
      RequireShown(basGlob::Copy_tblTIDDATA2(prompt_, model_, "1", cluster, r_.oldScenario, r_.scenario,
                                             r_.oldItem, r_.name, r_.region, r_.region));
    }
    Step(prompt_, "UpdateDatabaseForTIMESChanges", [&] {
      // Only a PCG of several members has a group named after the origin. If P1 is copied to P2
      // with members A and B, P2-G is created with its own map rows, and the copy's rows that
      // named P1-G now name P2-G. A single commodity PCG goes by the commodity's name and suits
      // the copy unchanged. The initial members are used because the copied rows still describe
      // the origin.
      if (r_.initial.pcgMembers.size() > 1) {
        const std::string group = MakeGroupPCGName(r_.name);
        AddPCGGroupItem(group);
        {
          // The block closes this recordset before ReplacePCGInParamInstances works on the same
          // table.
          dao::Recordset data = db_.OpenTable("tblTIDDATA", "PrimaryKey");
          AddCOM_GMAPRows(data, r_.initial.pcgMembers, group);
        }
        for (const char* table : {"tblTDATA", "tblTIDDATA"})
          ReplacePCGInParamInstances(db_, RowsOf(r_, table), r_.initial.pcgName, group);
        commodityGroupsChanged_ = true;
        // The initial PCG is now the copy's own group, so WriteChangedTopology compares against
        // what has just been stored.
        r_.initial.pcgName = group;
      }
      // With old and new name equal, WriteChangedTopology treats the copy as a process that was
      // not renamed and leaves the origin's group alone. Equal descriptions keep it from rewriting
      // the group item that was just made.
      r_.oldItem = r_.name;
      r_.oldDescription = r_.description;
    });
  }

  void WriteNewTopology(dao::Recordset& data) {
    AddTopologyRows(data, "TOP-IN", r_.current.inputs);
    AddTopologyRows(data, "TOP-OUT", r_.current.outputs);
    if (r_.current.pcgMembers.size() > 1) {
      AddPCGGroupItem(r_.current.pcgName);
      AddCOM_GMAPRows(data, r_.current.pcgMembers, r_.current.pcgName);
      commodityGroupsChanged_ = true;
    }
    // CheckPCGRules lets an exchange process through without a PCG, and its PRC_ACTUNT row then
    // names "NRG".
    if (r_.current.pcgName.empty() && IsExchangeProcess(r_)) r_.current.pcgName = "NRG";
    AddPRC_ACTUNTInstance(data, r_.current.pcgName);
  }

  void WriteChangedTopology(dao::Recordset& data) {
    using ListUtils::CollectionDifference;
    // Only differences are written. With inputs A and B before and B and C now, C is added, A is
    // deleted and the row of B is not touched.
    AddTopologyRows(data, "TOP-IN", CollectionDifference(r_.current.inputs, r_.initial.inputs));
    AddTopologyRows(data, "TOP-OUT", CollectionDifference(r_.current.outputs, r_.initial.outputs));
    DeleteTopologyRows(data, "TOP-IN", CollectionDifference(r_.initial.inputs, r_.current.inputs));
    DeleteTopologyRows(data, "TOP-OUT", CollectionDifference(r_.initial.outputs, r_.current.outputs));
    // The member counts choose the case: one member means the PCG is that commodity, more than one
    // means a "-G" group, and none is possible for an exchange process or one without commodities.
    const size_t nI = r_.initial.pcgMembers.size();
    const size_t nC = r_.current.pcgMembers.size();
    const std::string& iniPCG = r_.initial.pcgName;
    const std::string& curPCG = r_.current.pcgName;
    const ProcessRows timeSeries = RowsOf(r_, "tblTDATA");
    if (nC == 1 && nI <= 1) {
      EditPRC_ACTUNTInstance(data, iniPCG, curPCG);
      ReplacePCGInParamInstances(db_, timeSeries, iniPCG, curPCG);
    } else if (nC > 1 && nI <= 1) {
      // The group item and its map rows are written before PRC_ACTUNT and the parameter rows are
      // pointed at the group.
      AddPCGGroupItem(curPCG);
      AddCOM_GMAPRows(data, r_.current.pcgMembers, curPCG);
      commodityGroupsChanged_ = true;
      EditPRC_ACTUNTInstance(data, iniPCG, curPCG);
      ReplacePCGInParamInstances(db_, timeSeries, iniPCG, curPCG);
    } else if (nC == 1 && nI > 1) {
      EditPRC_ACTUNTInstance(data, iniPCG, curPCG);
      // The FLO_SHAR and FLO_SUM rows are deleted before the replacement. Afterwards they would
      // name the single commodity and no longer be found under the old group.
      DeleteParamInstancesWithTruePCG(db_, timeSeries, iniPCG, {"FLO_SHAR", "FLO_SUM"});
      ReplacePCGInParamInstances(db_, timeSeries, iniPCG, curPCG);
      // Comes last, because it counts the rows that still name the old group.
      RemoveOldGroup(iniPCG, curPCG);
    } else if (nC > 1 && nI > 1) {
      // A process that keeps its name, which includes each copy, only has its own rows pointed at
      // the current PCG. For a renamed process the group itself is renamed: P1 to P2 turns the
      // item row P1-G into P2-G, and the other tables follow.
      if (r_.oldItem == r_.name) {
        EditPRC_ACTUNTInstance(data, iniPCG, curPCG);
        ReplacePCGInParamInstances(db_, timeSeries, iniPCG, curPCG);
      } else {
        EditPCGGroupItem(iniPCG, curPCG);
        if (iniPCG != curPCG)
          RequireShown(
              modDatabase::RenameRegionItemInAllTables(prompt_, db_, kGroup, r_.region, iniPCG, curPCG));
      }
      // Both calls use the current group name, so for a renamed process they must follow the
      // rename above. Members A and B changed to B and C add the map row of C and delete that of
      // A.
      AddCOM_GMAPRows(data, CollectionDifference(r_.current.pcgMembers, r_.initial.pcgMembers), curPCG);
      DeleteCOM_GMAPRows(data, CollectionDifference(r_.initial.pcgMembers, r_.current.pcgMembers), curPCG);
      // The group's description is built from the process's, so a new process description is
      // carried over to it. The rename branch has already done this through its own
      // EditPCGGroupItem.
      if (r_.oldItem == r_.name && r_.oldDescription != r_.description) EditPCGGroupItem(iniPCG, curPCG);
      commodityGroupsChanged_ = true;
    } else if (nC == 0 && nI == 0) {
      // A process without a group before and after (the placeholder for all processes): nothing.
    } else if (!IsExchangeProcess(r_)) {
      // What remains is a PCG that had members and now has none, which is accepted for an exchange
      // process only.
      prompt_.Say("frmAddItemTIMES::UpdateDatabaseForTIMESChanges - Commodity Group problem 1.");
    }
  }

  // The group that stopped being the PCG leaves the scenario, and tblITEMS when nothing uses it,
  // unless rows of the process still name it: they could not take the new PCG because rows naming
  // it exist already.
  void RemoveOldGroup(const std::string& oldGroup, const std::string& newPCG) {
    long long left = 0;
    // The count means something only after PRC_ACTUNT and the parameter rows have been redirected;
    // before that, the process's own PRC_ACTUNT row would still be counted.
    for (const char* table : {"tblTDATA", "tblTIDDATA"}) left += CountRowsNamingPCG(db_, RowsOf(r_, table), oldGroup);
    if (left > 0) {
      // This is a warning and not a failure: nothing is raised, so the rest of the write goes on
      // and the old group stays.
      core::ShowWarning(prompt_, std::to_string(left) + " parameter rows of process " + r_.name + " in region " +
                                     r_.region + " still name " + oldGroup + ", because rows naming " + newPCG +
                                     " in its place exist already. " + oldGroup +
                                     " is kept; merge or delete these rows.");
      return;
    }
    // The group leaves this scenario first; until then its own rows here could count as a use and
    // keep the item.
    ListUtils::DeleteItemFromScenario(db_, r_.scenario, oldGroup, r_.region, false, false);
    ListUtils::DeleteItemIfUnused(db_, oldGroup, r_.region);
    commodityGroupsChanged_ = true;
  }

  void AddTopologyRows(dao::Recordset& data, const std::string& parameter, const std::vector<std::string>& commodities) {
    Step(prompt_, "AddTopologyRows", [&] {
      for (const std::string& commodity : commodities)
        AddTidDataRowUnlessPresent(data, TopologyRow(r_, parameter, commodity));
    });
  }

  void DeleteTopologyRows(dao::Recordset& data, const std::string& parameter,
                          const std::vector<std::string>& commodities) {
    // Seeking places the recordset on the row that Delete then removes. A row that is already gone
    // is passed over without an error.
    Step(prompt_, "DeleteTopologyRows", [&] {
      for (const std::string& commodity : commodities)
        if (SeekTidDataRow(data, TopologyRow(r_, parameter, commodity))) data.Delete();
    });
  }

  void AddCOM_GMAPRows(dao::Recordset& data, const std::vector<std::string>& members, const std::string& group) {
    Step(prompt_, "AddCOM_GMAPRows", [&] {
      for (const std::string& member : members) AddTidDataRowUnlessPresent(data, GroupMapRow(r_, member, group));
    });
  }

  void DeleteCOM_GMAPRows(dao::Recordset& data, const std::vector<std::string>& members, const std::string& group) {
    Step(prompt_, "DeleteCOM_GMAPRows", [&] {
      for (const std::string& member : members)
        if (SeekTidDataRow(data, GroupMapRow(r_, member, group))) data.Delete();
    });
  }

  void EditPRC_ACTUNTInstance(dao::Recordset& data, const std::string& oldPCG, const std::string& newPCG) {
    // A successful seek leaves the recordset on the PRC_ACTUNT row that Edit changes below, so
    // nothing may move it in between. When there is no row for the old PCG, one is added for the
    // new PCG.
    if (!SeekTidDataRow(data, ActivityUnitRow(r_, oldPCG))) {
      AddPRC_ACTUNTInstance(data, newPCG);
      return;
    }
    if (oldPCG == newPCG) return;
    Step(prompt_, "EditPRC_ACTUNTInstance", [&] {
      data.Edit();
      data.Set("Item3", dao::Value(newPCG));
      data.Update();
    });
  }

  void AddPRC_ACTUNTInstance(dao::Recordset& data, const std::string& pcg) {
    Step(prompt_, "AddPRC_ACTUNTInstance", [&] { AddTidDataRowUnlessPresent(data, ActivityUnitRow(r_, pcg)); });
  }

  // An existing group item keeps its row and units.
  void AddPCGGroupItem(const std::string& group) {
    Step(prompt_, "AddPCGGroupItem", [&] {
      // Units are written only when the item row is new. The set row is added in either case,
      // because it belongs to the scenario, and a group known from another scenario may still lack
      // one here.
      if (modDatabase::AddTblItemsRow(db_, kGroup, group, r_.region, PCGGroupDescription(group, r_.description), false))
        basGlob::UpdateTblItemsUnits(db_, true, group, r_.region, "COMM", units_.Activity().CurrentUnitID());
      modDatabase::AddTblSetsRow(db_, r_.scenario, group, r_.region, kGroupFlags);
    });
  }

  void EditPCGGroupItem(const std::string& oldGroup, const std::string& group) {
    Step(prompt_, "EditPCGGroupItem", [&] {
      // The row is found by the old group name and given the new one. The two are the same when
      // only the description has changed.
      Require(modDatabase::EditTblItems(prompt_, db_, oldGroup, kGroup, group, r_.region,
                                        PCGGroupDescription(group, r_.description), false),
              "The item row of " + oldGroup);
    });
  }

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  dao::Database& db_;
  ProcessWriteRequest& r_;
  const ProcessUnits& units_;
  bool commodityGroupsChanged_ = false;
};

}  // namespace

std::optional<ProcessWritten> WriteProcess(ui::Prompt& prompt, const database::OpenModel& model,
                                           ProcessWriteRequest request, const ProcessUnits& units) {
  try {
    dao::TransactionGuard savepoint(database::DatabaseOf(model));
    Writer writer(prompt, model, request, units);
    writer.SaveProcessItem();
    writer.UpdateDatabaseForTIMESChanges();
    // The commit is a step of its own, so a failure in it is shown like any other and also gives
    // no result.
    Step(prompt, "cmdOK_Click", [&] { savepoint.Commit(); });
    return ProcessWritten{writer.CommodityGroupsChanged()};
  } catch (const Shown&) {
    // Only failures already shown end here. Any other exception, such as one from reading the
    // clusters outside a Step, goes on to the caller.
    return std::nullopt;
  }
}

}  // namespace processes
