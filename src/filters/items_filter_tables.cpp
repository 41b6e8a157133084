/*
 * Builds the work tables of the items filters and carries older databases over to the present
 * filter names, texts and columns. Small functions return the table layouts, which the public
 * procedures hand to the database. The two data conversions answer only true or false, so that
 * their caller can roll back the new tables together with the texts and cells. The public
 * procedures turn exceptions into a message, either shown to the user or handed back as text.
 */
#include "filters/items_filter_tables.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/error_text.h"
#include "core/table_definitions.h"
#include "core/text_helpers.h"
#include "filters/filter_failure.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

namespace {

void ReportFailure(ui::Prompt& prompt, const char* procedure, const std::exception& error) {
  filters::ShowFilterFailure(prompt, std::string("Unexpected error in modItemsFilterManagement::") + procedure + " - ",
                             error, false);
}

// Filter texts of older databases name the commodity work tables; the queries name them by alias.
bool ReplaceCommodityTableNamesInFilters(dao::Database& database) {
  try {
    struct Replacement {
      const char* column;
      bool input, output;
    };
    // The entries must stand in the column order of the SELECT and the UPDATE below, since the
    // loop pairs them by index. Texts numbered 2 are searched for the input table, those numbered
    // 3 for the output table, and those numbered 4 for both.
    constexpr Replacement kColumns[] = {{"IncFilter2", true, false}, {"ExcFilter2", true, false},
                                        {"IncFilter3", false, true}, {"ExcFilter3", false, true},
                                        {"IncFilter4", true, true},  {"ExcFilter4", true, true}};
    // The rows are collected before the first update, so the table is not changed while it is
    // being read.
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;  // key, new texts
    for (dao::Reader filters = database.OpenReader(
             "SELECT Region, Item, IncFilter2, ExcFilter2, IncFilter3, ExcFilter3, IncFilter4, ExcFilter4 "
             "FROM tblItemsFilters");
         filters.Next();) {
      std::vector<std::string> texts;
      for (int i = 0; i < 6; ++i) {
        // Columns 0 and 1 are the key, so text i is column 2 + i: IncFilter4, at index 4, comes
        // from column 6. A null is written back as an empty text.
        std::string text = filters.IsNull(2 + i) ? "" : std::string(filters.GetText(2 + i));
        if (kColumns[i].input) text = modUtilities::ReplaceAll(text, "tblInputCommoditiesTemp", "INPCOM");
        if (kColumns[i].output) text = modUtilities::ReplaceAll(text, "tblOutputCommoditiesTemp", "OUTCOM");
        texts.push_back(std::move(text));
      }
      // The region follows the six texts as the seventh value, and the item is added as the eighth
      // at binding, which is the order of the placeholders in the UPDATE.
      texts.emplace_back(filters.GetText(0));
      rows.emplace_back(std::string(filters.GetText(1)), std::move(texts));
    }
    dao::Statement update = database.Prepare(
        "UPDATE tblItemsFilters SET IncFilter2 = ?, ExcFilter2 = ?, IncFilter3 = ?, ExcFilter3 = ?, IncFilter4 = ?, "
        "ExcFilter4 = ? WHERE Region = ? AND Item = ?");
    for (const auto& [item, texts] : rows) {
      dao::Params values(texts.begin(), texts.end());
      values.emplace_back(item);
      update.BindAll(values);
      update.Run();
    }
    return true;
  } catch (const std::exception&) {
    // The cause is dropped here; false makes the caller roll back and show one warning that serves
    // both conversions.
    return false;
  }
}

// Older databases keep the output commodity name criterion in column 5.
bool MoveFilterCellsColumn5To7(dao::Database& database) {
  try {
    // A second run would also move cells put in column 5 since the first. The caller's test for
    // Description2 prevents that once an upgrade has been committed.
    database.Execute("UPDATE tblItemsFiltersCells SET Col = 7 WHERE Col = 5");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

dao::TableDef ItemsFilterApplyTable(const database::OpenModel& state) {
  dao::TableDef table;
  table.name = "tblItemsFilterApplyTemp";
  table.fields = {
      core::TextField("Component", 1, true),     core::TextField("ScenarioOrCaseName", state.ScenarioNameWidth, true),
      core::TextField("Region", 10, true),       core::TextField("Item", state.ItemNameWidth, true),
      core::TextField("Description", 100, true), core::YesNoField("IsLibraryTechnology", true),
      core::LongField("GroupFlags", true)};
  // Component is not part of the key, so a scenario, region and item can occur once, whatever the
  // component.
  table.indexes = {core::PrimaryKeyOn({"ScenarioOrCaseName", "Region", "Item"})};
  return table;
}

// Shared by the input and output tables. Description2 is also the mark of an upgraded database
// that UpdateDatabaseForEnhancedProcessItemsFilters looks for, so renaming it here would make the
// upgrade run again.
dao::TableDef CommoditiesTable(const database::OpenModel& state, const char* name) {
  dao::TableDef table;
  table.name = name;
  table.fields = {core::TextField("Region", 10, false),
                  core::TextField("Item1", state.ItemNameWidth, false),
                  core::TextField("Item2", state.ItemNameWidth, false),
                  core::TextField("ScenarioName", state.ScenarioNameWidth, false),
                  core::TextField("Description2", 100, true),
                  core::LongField("GroupFlags2", true)};
  for (const char* indexed : {"Description2", "GroupFlags2"}) table.indexes.push_back({indexed, {indexed}});
  return table;
}

dao::TableDef RulesTable(int itemWidth, std::string_view name) {
  dao::TableDef table;
  table.name = std::string(name);
  table.fields = {core::TextField("Region", 10, true), core::TextField("TechFilter", itemWidth, true),
                  core::TextField("Technology", itemWidth, true)};
  // Allows one row per region, filter and process.
  table.indexes = {core::PrimaryKeyOn({"Region", "TechFilter", "Technology"})};
  return table;
}

}  // namespace

// Nothing is returned, so a caller cannot tell a failure from success; only the user sees the
// message.
void AddTblItemsFilterApplyTempToDatabase(ui::Prompt& prompt, const database::OpenModel& model) {
  try {
    core::CreateTableIfMissing(database::DatabaseOf(model), ItemsFilterApplyTable(model));
  } catch (const std::exception& error) {
    ReportFailure(prompt, "AddTblItemsFilterApplyTempToDatabase", error);
  }
}

void Replace_ALLTECHby_ALLPROC(ui::Prompt& prompt, dao::Database& database) {
  try {
    dao::Recordset cells = database.OpenTable("tblItemsFiltersCells", "PrimaryKey");
    // The values are matched against the primary key of the cells in its field order. This one
    // cell stands for the whole default filter: whether it exists chooses between renaming the old
    // filter and removing it.
    cells.Seek("=", {dao::Value("-"), dao::Value("_ALLPROC"), dao::Value(1), dao::Value(3), dao::Value(true)});
    const bool defaultPresent = !cells.NoMatch();
    cells.Close();
    dao::TransactionGuard transaction(database);
    if (!defaultPresent) {
      // There is no default filter yet, so the old one takes over its name in all four tables.
      // Where the old name does not occur, the updates match no rows and change nothing.
      database.Execute("UPDATE tblITEMS SET Item = '_ALLPROC', Description = 'All Processes' "
                       "WHERE Component = '1' AND Item = '_ALLTECH'");
      database.Execute("UPDATE tblItemsFilters SET Item = '_ALLPROC', Description = 'All Processes' "
                       "WHERE Component = '1' AND Item = '_ALLTECH'");
      database.Execute("UPDATE tblItemsFiltersCells SET Item = '_ALLPROC' WHERE Item = '_ALLTECH'");
      database.Execute("UPDATE tblTDATA SET Item3 = '_ALLPROC' WHERE Item3 = '_ALLTECH'");
    } else {
      // The surplus old filter goes; its rule rows are handed to the default filter, except where
      // the default filter already has a row of the same key, which is kept.
      database.Execute("UPDATE tblTDATA SET Item3 = '_ALLPROC' WHERE Item3 = '_ALLTECH'", {}, dao::ExecOption::NoFail);
      database.Execute("DELETE FROM tblITEMS WHERE Component = '1' AND Item = '_ALLTECH'");
      database.Execute("DELETE FROM tblItemsFilters WHERE Component = '1' AND Item = '_ALLTECH'");
      database.Execute("DELETE FROM tblItemsFiltersCells WHERE Item = '_ALLTECH'");
      // Must come after the update of the same table. If _ALLTECH has two rule rows and _ALLPROC
      // already holds the key of one, the update renames the other and passes over the first,
      // which still reads _ALLTECH and is deleted here.
      database.Execute("DELETE FROM tblTDATA WHERE Item3 = '_ALLTECH'");
    }
    // An exception before this point undoes the earlier statements too, so the name is not left
    // replaced in some tables only.
    transaction.Commit();
  } catch (const std::exception& error) {
    ReportFailure(prompt, "Replace_ALLTECHby_ALLPROC", error);
  }
}

bool UpdateDatabaseForEnhancedProcessItemsFilters(ui::Prompt& prompt, const database::OpenModel& model) {
  try {
    dao::Database& database = database::DatabaseOf(model);
    // The field marks a database already upgraded, so the usual case ends here with neither a
    // transaction nor a message.
    if (database.FieldExists("tblInputCommoditiesTemp", "Description2")) return true;
    dao::TransactionGuard transaction(database);
    for (const char* name : {"tblInputCommoditiesTemp", "tblOutputCommoditiesTemp"}) {
      // The tables are made anew rather than altered, so the work rows they held are lost. A
      // rollback also takes Description2 away again, which is what lets a later call retry.
      if (database.TableExists(name)) database.DropTable(name);
      database.CreateTable(CommoditiesTable(model, name));
    }
    // The cells are not touched when the texts have failed, and a false from either undoes both
    // steps along with the new tables.
    if (!ReplaceCommodityTableNamesInFilters(database) || !MoveFilterCellsColumn5To7(database)) {
      // Done before the warning, so the transaction does not stay open while the message waits for
      // the user.
      transaction.Rollback();
      core::ShowWarning(
          prompt,
          "Errors were detected while trying to update the current ZORVEL-TIMES database to provide Enhanced Process "
          "Items Filters, and no updating was carried out.");
      return false;
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    ReportFailure(prompt, "UpdateDatabaseForEnhancedProcessItemsFilters", error);
    return false;
  }
  // Stands after the commit and outside the try block: success is announced only once the changes
  // are stored, and an exception from the prompt is not reported as a failed upgrade.
  prompt.Say("The current ZORVEL-TIMES database has been updated to provide Enhanced Process Items Filters.",
             ui::Buttons::OK, ui::Icon::Information);
  return true;
}

// `message` is written only on failure and keeps its earlier content otherwise, so callers must go
// by `success`.
void CreateTblRulesTempXXXIfNotExist(const database::OpenModel& model, std::string_view table, bool& success,
                                     std::string& message) {
  try {
    core::CreateTableIfMissing(database::DatabaseOf(model), RulesTable(model.ItemNameWidth, table));
    success = true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    success = false;
    message = "Unexpected error in basGlob::CreateTblRulesTempXXXIfNotExist - Error No. " +
              std::to_string(info.number) + "  " + info.description + " Please contact Veltrane!";
  }
}

}  // namespace modItemsFilterManagement
