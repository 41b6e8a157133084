/*
 * Upgrades a database step by step so that it can hold a library region, and builds a filter on
 * Cluster6. UpdateTablesForLibraryRegionFacilities calls the step functions in a fixed order; each
 * answers with a FacilityStep, and the first one that is not ok ends the run. Steps that create
 * tables share CreateFacilityTable, which passes over a table that exists, so the sequence can be
 * repeated after a partial run. The outcome is kept in the model's LibraryRegionDatabase flag.
 * UpdateTblLibraryItemsTempForDescription stands apart from that sequence and upgrades one older
 * table.
 */
#include "library/region_facilities.h"

#include <exception>
#include <functional>

#include "core/error_text.h"
#include "core/table_definitions.h"
#include "database/table_copy.h"
#include "library/facility_tables.h"
#include "platform/prompt/prompt.h"
#include "regions/region_creation.h"

namespace modLibraryUtils {

namespace {

constexpr const char* kContact = " Please contact Veltrane!";
constexpr long kOperatorParameterSet = 1073741824;  // bit 30, the flag of P_OPERDATA

// "Error in <where> - Error No. <n>  <description> Please contact Veltrane!"
FacilityStep ContactFailure(const std::string& where, const std::exception& error) {
  // The exception is reduced to a number and a description here, so the steps can report failure
  // as a value and the runner needs no knowledge of exception types.
  const core::ErrorInfo info = core::ErrorOf(error);
  return {false, "Error in " + where + " - Error No. " + std::to_string(info.number) + "  " + info.description +
                     kContact};
}

// "<where> - unexpected error <n> <description>."
FacilityStep UnexpectedFailure(const std::string& where, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return {false, where + " - unexpected error " + std::to_string(info.number) + " " + info.description + "."};
}

// The table with its indexes, unless one of its name exists.
FacilityStep CreateFacilityTable(const database::OpenModel& model, const dao::TableDef& table,
                                 const std::string& procedure) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    // The test goes by name alone: the fields of an existing table are not compared with the
    // definition. An empty FacilityStep means success, because ok starts as true.
    if (db.TableExists(table.name)) return {};
    dao::TransactionGuard transaction(db);
    db.CreateTable(table);
    transaction.Commit();
    return {};
  } catch (const std::exception& error) {
    return ContactFailure("modLibraryUtils::" + procedure, error);
  }
}

}  // namespace

FacilityStep CreateTblLibraryItemsTemp(const database::OpenModel& model) {
  return CreateFacilityTable(model, library::LibraryItemsTempDef(model.ItemNameWidth), "CreateTblLibraryItemsTemp");
}

FacilityStep CreateTblMapOperatorParamsToMarkalParams(const database::OpenModel& model) {
  return CreateFacilityTable(model, library::MapOperatorParamsDef(model.ItemNameWidth),
                             "CreateTblMapOperatorParamsToMarkalParams");
}

// The copy keeps tblParamData's field order (Parameter stays where it is). The engine's field
// properties (Unicode compression) have no counterpart in our layer, so there is nothing to set
// after the copy.
FacilityStep CreateTblParamOperatorParams(const database::OpenModel& model) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    if (db.TableExists(library::kParamOperatorParams)) return {};
    dao::TransactionGuard transaction(db);
    // The definition is copied from tblParamData instead of being spelled out, so the new table
    // follows whatever fields that table has in this database.
    if (modDatabase::CopyDBTable(db, "tblParamData", db, library::kParamOperatorParams))
      transaction.Commit();
    else
      transaction.Rollback();
    // Success is judged by the table being there, not by the result of the copy. The rollback
    // branch also arrives here and then gives the failure message.
    if (!db.TableExists(library::kParamOperatorParams))
      return {false,
              "Error in modLibraryUtils::CreateTblParamOperatorParams - Sub CopyDBTable failed to create "
              "tblParamOperatorParams. Please contact Veltrane!"};
    return {};
  } catch (const std::exception& error) {
    return ContactFailure("modLibraryUtils::CreateTblParamOperatorParams", error);
  }
}

// Both tables must exist before this runs, which is why it comes after the two steps that create
// them. It has no handler of its own: an exception passes to the caller, while an ordinary failure
// comes back through step.message.
FacilityStep CreateOperatorParamsRelationship(const database::OpenModel& model) {
  FacilityStep step;
  step.ok = modDatabase::CreateOneToOneRelationshipBetweenTables(
      database::DatabaseOf(model), library::kParamOperatorParams, "Parameter", library::kMapOperatorParams,
      "OperatorParameter", step.message);
  return step;
}

// The period columns are those of the model at the moment of creation. A table that already exists
// keeps the columns it has, even if the model's periods have changed since.
FacilityStep CreateTblMarkalToOperatorParameterTorTIDDataTemp(const database::OpenModel& model, bool timeIndependent) {
  return CreateFacilityTable(model,
                             library::OperatorParameterDataTempDef(timeIndependent, model.ItemNameWidth,
                                                                   model.ScenarioNameWidth,
                                                                   model.Periods.PeriodColumnNames),
                             "CreateTblMarkalToOperatorParameterTorTIDDataTemp");
}

FacilityStep AddNewOperatorParamGroupToTblGroups(const database::OpenModel& model) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    // The lookup makes a repeated run harmless: once the group has a row, nothing is inserted and
    // that row is not updated.
    if (!db.Scalar("SELECT [Group] FROM tblGroups WHERE [Group] = 'P_OPERDATA'").IsEmpty()) return {};
    db.Execute(
        "INSERT INTO tblGroups (Component, [Group], Description, ShortDesc, Flag, RegionInDD, GamsArgs, "
        "DisplayToUser, GroupOrder, NewGroup) VALUES ('P', 'P_OPERDATA', '[Operator Parameters]', "
        "'Operator Parameter', ?, 0, NULL, 1, 1699, 'P_OPERDATA')",
        {kOperatorParameterSet});
    return {};
  } catch (const std::exception& error) {
    return UnexpectedFailure("modLibraryUtils::AddNewOperatorParamGroupToTblGroups", error);
  }
}

// The operator-parameter set may follow set 1 (the bit set, not added: a second run leaves it),
// nothing may follow set 1 with it, and sets 2 and 4 may follow set 2.
FacilityStep EditParameterRowInTblCreateItem(const database::OpenModel& model) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    // The three statements share one transaction, so the selection rules for component P are not
    // committed with just some of them changed.
    dao::TransactionGuard transaction(db);
    // With FlagsNext at 6 the result is 1073741830, and a second run gives the same. Adding
    // instead would reach 2147483654 on that second run, beyond a signed 32-bit integer.
    db.Execute("UPDATE tblCreateItem SET FlagsNext = FlagsNext | ? WHERE Component = 'P' AND FlagsSelected = 1",
               {kOperatorParameterSet});
    // The key is bit 30 together with bit 0, 1073741825, which stands for both sets selected at
    // once. ?1 is used twice but bound once, so the inserted key and the one tested for cannot
    // differ.
    db.Execute(
        "INSERT INTO tblCreateItem (Component, FlagsSelected, FlagsNext, FlagsNext2, FlagsNext3) "
        "SELECT 'P', ?1, 0, 0, 0 WHERE NOT EXISTS "
        "(SELECT 1 FROM tblCreateItem WHERE Component = 'P' AND FlagsSelected = ?1)",
        {kOperatorParameterSet + 1});
    // This assigns 6 (2 + 4) outright and replaces any earlier value, unlike the OR above;
    // repeating it changes nothing further.
    db.Execute("UPDATE tblCreateItem SET FlagsNext = 6 WHERE Component = 'P' AND FlagsSelected = 2");
    transaction.Commit();
    return {};
  } catch (const std::exception& error) {
    return UnexpectedFailure("modLibraryUtils::EditParameterRowInTblCreateItem", error);
  }
}

// Unlike the other steps, this one takes the model as non-const, since AddNewRegionToDatabase
// receives it that way. The failure text is written straight into step.message.
FacilityStep AddLibraryRegion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  FacilityStep step;
  step.ok = modGlobalRegionUtils::AddNewRegionToDatabase(prompt, model, timesFamily, step.message, "_LIBRARY",
                                                         "Special Library region", "");
  return step;
}

void UpdateTablesForLibraryRegionFacilities(ui::Prompt& prompt, database::OpenModel& state, bool timesFamily) {
  // Order matters: the relationship needs the map table and tblParamOperatorParams from the two
  // steps before it. The entries are lambdas, so nothing runs until the loop reaches them, and a
  // failure leaves the later steps untouched. They capture by reference and must not outlive this
  // call.
  const std::function<FacilityStep()> steps[] = {
      [&] { return CreateTblLibraryItemsTemp(state); },
      [&] { return CreateTblMapOperatorParamsToMarkalParams(state); },
      [&] { return CreateTblParamOperatorParams(state); },
      [&] { return CreateOperatorParamsRelationship(state); },
      [&] { return CreateTblMarkalToOperatorParameterTorTIDDataTemp(state, false); },
      [&] { return CreateTblMarkalToOperatorParameterTorTIDDataTemp(state, true); },
      [&] { return AddNewOperatorParamGroupToTblGroups(state); },
      [&] { return EditParameterRowInTblCreateItem(state); },
      [&] { return AddLibraryRegion(prompt, state, timesFamily); },
  };
  try {
    for (const std::function<FacilityStep()>& step : steps) {
      const FacilityStep outcome = step();
      if (outcome.ok) continue;
      core::ShowWarning(prompt, "Abnormal exit from modLibraryUtils::UpdateTablesForLibraryRegionFacilities - " +
                                    outcome.message + kContact);
      state.LibraryRegionDatabase = false;
      return;
    }
  } catch (const std::exception& error) {
    // Most steps turn their own exceptions into a FacilityStep. Those that get here come from code
    // outside such handlers, for example the relationship and region steps.
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "modLibraryUtils::UpdateTablesForLibraryRegionFacilities - unexpected error " +
                                  std::to_string(info.number) + " " + info.description + kContact);
    return;
  }
  // Reached only after every step has returned ok, so the flag below is not set for a partly
  // upgraded database.
  prompt.Say("This ZORVEL-TIMES database is now aware of Library Region Facilities.", ui::Buttons::OK,
             ui::Icon::Information);
  state.LibraryRegionDatabase = true;
}

void UpdateTblLibraryItemsTempForDescription(ui::Prompt& prompt, const database::OpenModel& model) {
  try {
    dao::Database& db = database::DatabaseOf(model);
    // Without the table there is nothing to upgrade, and with the field present the work is done
    // already. This makes the call cheap enough to repeat at each open.
    if (!db.TableExists(library::kLibraryItemsTemp) || db.FieldExists(library::kLibraryItemsTemp, "Description"))
      return;
    // The rows already there take an empty description before the field becomes required.
    dao::TransactionGuard transaction(db);
    db.AppendField(library::kLibraryItemsTemp, core::TextField("Description", 50, false));
    db.Execute("UPDATE tblLibraryItemsTemp SET Description = ''");
    // The definition is read back after the field was appended, so it contains Description, and
    // the other fields go into the rebuild as they stand. Reading it earlier would leave the loop
    // with no field to mark as required.
    dao::TableDef table = db.GetTableDef(library::kLibraryItemsTemp);
    for (dao::FieldDef& field : table.fields)
      if (field.name == "Description") field.required = true;
    db.RebuildTable(library::kLibraryItemsTemp, table);
    transaction.Commit();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error in basGlob::UpdateTblLibraryItemsTempForDescription: " +
                                  std::to_string(info.number) + " " + info.description);
  }
}

// The trailing space lets the text be followed directly by more SQL. Under SQL's null rules a row
// whose Cluster6 is null satisfies neither form, so the two conditions do not cover the whole
// table between them.
std::string GetCluster6Condition(bool cluster6Is41) {
  return cluster6Is41 ? "(tblPARAMDATA.Cluster6 = 41) " : "(tblPARAMDATA.Cluster6 <> 41) ";
}

}  // namespace modLibraryUtils
