/*
 * Creates, edits and deletes items filters and tells whether a filter or a name is in use.
 * CreateFilter (for New and Copy) and EditItemsFilter go through StoreCells, which writes the
 * criteria grids to tblItemsFiltersCells and then has BuildTexts derive eight condition texts from
 * the stored rows. Those texts go into the definition row, so the cells must be written first,
 * under the name the filter will end up with. A command that returns before Commit leaves its
 * TransactionGuard uncommitted, which undoes the cells with the rest. The in-use queries change
 * nothing, and the commands do not call them: a caller that wants to warn has to ask first.
 */
#include "filters/items_filter_commands.h"

#include <exception>
#include <optional>

#include "core/error_text.h"
#include "database/component_lookups.h"
#include "filters/filter_failure.h"
#include "filters/items_filter_cells.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modItemsFilterManagement {

namespace {

using modRatRule::kItemsFilterRegion;
constexpr const char* kOperatorMapTable = "tblMapOperatorParamsToTIMESParams";
// The old engine's duplicate values in an index (3022) or in a key of a new row (3399).
constexpr int kDuplicateInIndex = 3399;
// The rule-based constraint rows: data rows whose parameter holds an items filter in Item3.
constexpr const char* kRuleRowsOf = " AND Parameter IN (SELECT Parameter FROM tblPARAMDATA WHERE Component3 = '1')";

// The mapping table need not exist in a database, so each statement that names it runs only after
// this test. Without the test, a missing table would make the statement raise and cost the command
// its whole transaction.
bool HasOperatorMap(dao::Database& db) { return db.TableExists(kOperatorMapTable); }

// The eight condition texts of the filter's stored cells; none after the builder's message.
std::optional<std::array<std::string, 8>> BuildTexts(ui::Prompt& prompt, dao::Database& db, bool newGroup,
                                                     const std::string& name) {
  // The builder reads the cells back from the database, so both sides must be stored under `name`
  // before this runs. It is called once per side, and a failure on either side gives no texts at
  // all rather than half a set.
  std::array<std::string, 4> included, excluded;
  if (!modRatRule::BuildFilter1_To_Filter4(prompt, db, newGroup, kItemsFilterRegion, name, true, included))
    return std::nullopt;
  if (!modRatRule::BuildFilter1_To_Filter4(prompt, db, newGroup, kItemsFilterRegion, name, false, excluded))
    return std::nullopt;
  std::array<std::string, 8> texts;
  // Included parts take places 0 to 3 and excluded parts 4 to 7, the order of IncFilter1 to
  // ExcFilter4 in the INSERT and UPDATE that bind them by position. Part 2 of the excluded side (i
  // = 1) lands in texts[5] and so in ExcFilter2.
  for (int i = 0; i < 4; ++i) {
    texts[i] = included[i];
    texts[4 + i] = excluded[i];
  }
  return texts;
}

// Replaces the filter's cells by the grids (under `name`) and builds their texts.
std::optional<std::array<std::string, 8>> StoreCells(ui::Prompt& prompt, const database::OpenModel& model,
                                                     const filters::CriteriaGrid& included,
                                                     const filters::CriteriaGrid& excluded, const std::string& oldName,
                                                     const std::string& name) {
  dao::Database& db = database::DatabaseOf(model);
  // The delete goes by the old name and the inserts below by the new one, so a rename moves the
  // cells. When the name stays the same, this clears cells that the new grid leaves empty; they
  // would otherwise survive and still enter the texts.
  db.Execute("DELETE FROM tblItemsFiltersCells WHERE Region = ? AND Item = ?", {dao::Value(kItemsFilterRegion), oldName});
  if (!SaveSpreadContents(prompt, db, included, true, kItemsFilterRegion, name)) return std::nullopt;
  if (!SaveSpreadContents(prompt, db, excluded, false, kItemsFilterRegion, name)) return std::nullopt;
  return BuildTexts(prompt, db, model.Flags.NewGroup, name);
}

// Translates a duplicate-key error, under either of two numbers, into advice to choose another
// name; other errors go to the general failure message behind `prefix`. Only the commands that
// write a name use it; the deletes call ShowFilterFailure directly.
void ShowCommandFailure(ui::Prompt& prompt, std::string_view prefix, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  if (info.number == dao::err::kDuplicateKey || info.number == kDuplicateInIndex)
    core::ShowWarning(
        prompt,
        "The Items Filter Name you have chosen is already being used. Please choose a different Name and try again.",
        "Items Filter Name Already Being Used");
  else
    filters::ShowFilterFailure(prompt, prefix, error, false);
}

// Creates the filter (New and Copy): cells, texts, definition row, items and BASE set rows.
bool CreateFilter(ui::Prompt& prompt, const database::OpenModel& model, std::string_view failurePrefix,
                  const filters::CriteriaGrid& included, const filters::CriteriaGrid& excluded, const std::string& name,
                  const std::string& description, const std::string& comment) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // The guard opens before StoreCells because that call already deletes and inserts cells. If
    // the texts cannot be built, the return below skips Commit and the filter leaves no cells
    // behind.
    dao::TransactionGuard transaction(db);
    const auto texts = StoreCells(prompt, model, included, excluded, name, name);
    if (!texts) return false;
    // Bound by position: name, description and comment fill the first three markers, then the
    // eight texts, eleven values in all. A column added to the INSERT needs its value at the
    // matching place here.
    dao::Params values{dao::Value(name), dao::Value(description), dao::Value(comment)};
    for (const std::string& text : *texts) values.emplace_back(text);
    db.Execute(
        "INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags, ModifyDate, Comment, "
        "IncFilter1, IncFilter2, IncFilter3, IncFilter4, ExcFilter1, ExcFilter2, ExcFilter3, ExcFilter4) "
        "VALUES ('-', ?, '1', ?, 1, NOW(), ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
    // Selecting from tblRegions writes one row per region, so three regions give three items with
    // the same name and description. The component '1' is the one DeleteItemsFilterAll later
    // selects by.
    db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
               "SELECT '1', Region, ?, ?, 0 FROM tblRegions",
               {dao::Value(name), dao::Value(description)});
    // Takes its regions from the same table as the items above, so each new item gets a matching
    // BASE row.
    db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', Region, ?, 1 FROM tblRegions",
               {dao::Value(name)});
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    ShowCommandFailure(prompt, failurePrefix, error);
    return false;
  }
}

// The first column of the rows joined by ", " into `list`; false, the list untouched, for no row.
bool ListRows(dao::Reader rows, std::string& list) {
  // The text is collected apart from `list`, so a read that raises halfway leaves the caller's
  // text as it was. Rows "A" and "B" give "A, B"; a Null is tested for first and adds an empty
  // text.
  std::string found;
  while (rows.Next()) found += (found.empty() ? "" : ", ") + std::string(rows.IsNull(0) ? "" : rows.GetText(0));
  if (found.empty()) return false;
  list = found;
  return true;
}

}  // namespace

bool NewItemsFilter(ui::Prompt& prompt, const database::OpenModel& model, const filters::CriteriaGrid& included,
                    const filters::CriteriaGrid& excluded, const std::string& name, const std::string& description,
                    const std::string& comment) {
  return CreateFilter(prompt, model,
                      "Unexpected error in modItemsFilterManagement::NewItemsFilter trying to add new Items Filter - ",
                      included, excluded, name, description, comment);
}

bool CopyItemsFilter(ui::Prompt& prompt, const database::OpenModel& model, const filters::CriteriaGrid& included,
                     const filters::CriteriaGrid& excluded, const std::string& copiedName, const std::string& name,
                     const std::string& description, const std::string& comment) {
  return CreateFilter(prompt, model,
                      "Unexpected error in modItemsFilterManagement::CopyItemsFilter trying to add new Items Filter - ",
                      included, excluded, name, description, comment);
}

bool EditItemsFilter(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily,
                     const filters::CriteriaGrid& included, const filters::CriteriaGrid& excluded,
                     const std::string& oldName, const std::string& newName, const std::string& description,
                     const std::string& comment) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // An exact comparison, so "Coal" to "coal" counts as a rename and writes the new spelling to
    // the tables that name the filter.
    const bool rename = oldName != newName;
    // This clause adds a leading marker to both UPDATE statements below. The new name must
    // therefore be the first value in each list, and only when the clause is present.
    const std::string renameClause = rename ? "Item = ?, " : "";
    dao::TransactionGuard transaction(db);
    const auto texts = StoreCells(prompt, model, included, excluded, oldName, newName);
    if (!texts) return false;

    // The order follows the markers: new name if renaming, description, comment, eight texts, then
    // the old name for the WHERE. That makes twelve values for a rename and eleven otherwise.
    dao::Params values;
    if (rename) values.emplace_back(newName);
    values.insert(values.end(), {dao::Value(description), dao::Value(comment)});
    for (const std::string& text : *texts) values.emplace_back(text);
    values.emplace_back(oldName);
    db.Execute("UPDATE tblItemsFilters SET " + renameClause +
                   "Description = ?, ModifyDate = NOW(), Comment = ?, IncFilter1 = ?, IncFilter2 = ?, IncFilter3 = ?, "
                   "IncFilter4 = ?, ExcFilter1 = ?, ExcFilter2 = ?, ExcFilter3 = ?, ExcFilter4 = ? "
                   "WHERE Region = '-' AND Item = ?",
               values);
    dao::Params items;
    if (rename) items.emplace_back(newName);
    items.insert(items.end(), {dao::Value(description), dao::Value(oldName)});
    // The WHERE still uses the old name, as the rows carry it until this statement runs. It names
    // no region, so the filter's items change in all regions at once.
    db.Execute("UPDATE tblITEMS SET " + renameClause + "Description = ? WHERE Item = ?", items);
    // Rule rows and mappings refer to the filter by its name text, so only a rename touches them.
    // The Parameter test in kRuleRowsOf matters because Item3 of other parameters may hold the
    // same text with another meaning.
    if (rename && timesFamily)
      db.Execute(std::string("UPDATE tblTDATA SET Item3 = ? WHERE Item3 = ?") + kRuleRowsOf,
                 {dao::Value(newName), dao::Value(oldName)});
    if (rename && HasOperatorMap(db))
      db.Execute("UPDATE tblMapOperatorParamsToTIMESParams SET TechFilter = ? WHERE TechFilter = ?",
                 {dao::Value(newName), dao::Value(oldName)});
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    ShowCommandFailure(prompt,
                       "Unexpected error in modItemsFilterManagement::EditItemsFilter trying to update Items Filter - ",
                       error);
    return false;
  }
}

bool DeleteItemsFilter(ui::Prompt& prompt, dao::Database& db, bool timesFamily, const std::string& name) {
  try {
    const dao::Params params{dao::Value(name)};
    constexpr auto kNoFail = dao::ExecOption::NoFail;
    // The definition, cells, BASE sets and items go first, then the rows elsewhere that mention
    // the name. All of it shares one transaction, so a failure in the last statement also brings
    // back the definition.
    dao::TransactionGuard transaction(db);
    db.Execute("DELETE FROM tblItemsFilters WHERE Region = '-' AND Item = ?", params, kNoFail);
    db.Execute("DELETE FROM tblItemsFiltersCells WHERE Region = '-' AND Item = ?", params, kNoFail);
    db.Execute("DELETE FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = ?", params, kNoFail);
    db.Execute("DELETE FROM tblITEMS WHERE Item = ?", params, kNoFail);
    // A mapping is redirected rather than deleted, so the operator parameter keeps its row. In the
    // TIMES family, the rule rows that name the filter are deleted instead.
    if (HasOperatorMap(db))
      db.Execute("UPDATE tblMapOperatorParamsToTIMESParams SET TechFilter = '_ALLPROC' WHERE TechFilter = ?", params,
                 kNoFail);
    if (timesFamily)
      db.Execute(std::string("DELETE FROM tblTDATA WHERE Item3 = ?") + kRuleRowsOf, params, kNoFail);
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::DeleteItemsFilter trying to delete Items Filter - ",
        error, false);
    return false;
  }
}

bool DeleteItemsFilterAll(ui::Prompt& prompt, dao::Database& db, bool timesFamily) {
  try {
    constexpr auto kNoFail = dao::ExecOption::NoFail;
    dao::TransactionGuard transaction(db);
    // Each delete here repeats the '_ALLPROC' exception, since that filter is the fallback
    // DeleteItemsFilter writes into the mappings. A new statement in this list needs the exception
    // too.
    db.Execute("DELETE FROM tblItemsFilters WHERE Region = '-' AND Item <> '_ALLPROC'", {}, kNoFail);
    db.Execute("DELETE FROM tblItemsFiltersCells WHERE Region = '-' AND Item <> '_ALLPROC'", {}, kNoFail);
    // Unlike the delete of a single filter, this one has no name to go by, so the component is
    // what keeps items of other kinds out of it.
    db.Execute("DELETE FROM tblITEMS WHERE Component = '1' AND Item <> '_ALLPROC'", {}, kNoFail);
    // In SQL a Null Item3 does not satisfy the <> test, so a rule row without a filter name stays.
    if (timesFamily)
      db.Execute(std::string("DELETE FROM tblTDATA WHERE Item3 <> '_ALLPROC'") + kRuleRowsOf, {}, kNoFail);
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt,
        "Unexpected error in modItemsFilterManagement::DeleteItemsFilterAll trying to delete All Items Filters - ",
        error, false);
    return false;
  }
}

bool SaveSpreadContents(ui::Prompt& prompt, dao::Database& db, const filters::CriteriaGrid& grid, bool included,
                        const std::string& region, const std::string& name) {
  try {
    // Prepared once and run for each filled cell with all six values bound anew, so nothing
    // carries over from the cell before.
    dao::Statement add = db.Prepare(
        "INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) VALUES (?, ?, ?, ?, ?, ?)");
    // Counts stored rows, not grid rows. With text in grid rows 1 and 3 only, the cells are stored
    // as rows 1 and 2, while columns keep their place: index 4 is always stored as column 5.
    int storedRow = 1;
    for (const auto& cells : grid) {
      bool any = false;
      for (size_t col = 0; col < cells.size(); ++col) {
        if (cells[col].empty()) continue;
        add.BindAll({dao::Value(region), dao::Value(name), dao::Value(storedRow), dao::Value(static_cast<int>(col + 1)),
                     dao::Value(included), dao::Value(cells[col])});
        add.Run();
        any = true;
      }
      // The number moves on only after a row that stored something, which closes the gaps. A grid
      // without text stores nothing and still succeeds; refusing an empty included side is left to
      // the caller.
      if (any) ++storedRow;
    }
    return true;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modItemsFilterManagement::SaveSpreadContents - ", error);
    return false;
  }
}

bool FilterInUseForRuleBasedConstraints(ui::Prompt& prompt, dao::Database& db, const core::FamilyConstants& family,
                                        const std::string& name, std::string& list) {
  try {
    // Column names cannot be bound as parameters, so the family's names are quoted into the text;
    // the filter name and the parameter pattern are bound.
    const std::string constraint = dao::QuoteIdent(family.RuleConstraintColumn);
    return ListRows(db.OpenReader("SELECT DISTINCT " + constraint + " FROM tblTDATA WHERE " +
                                      dao::QuoteIdent(family.RuleTechFilterColumn) +
                                      " = ? AND Parameter LIKE ? ORDER BY " + constraint,
                                  {dao::Value(name), dao::Value(family.RuleParameterPattern)}),
                    list);
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::FilterInUseForRuleBasedConstraints - ", error);
    // When the query fails, the filter counts as in use, the cautious answer before a delete.
    // `list` then still holds what the caller passed in.
    return true;
  }
}

bool FilterInUseForOperatorParameters(ui::Prompt& prompt, dao::Database& db, const std::string& name,
                                      std::string& list) {
  try {
    // Without the mapping table no operator parameter can be limited by a filter, so the answer is
    // false and `list` is not touched.
    if (!HasOperatorMap(db)) return false;
    return ListRows(db.OpenReader("SELECT OperatorParameter FROM tblMapOperatorParamsToTIMESParams "
                                  "WHERE TechFilter = ? ORDER BY OperatorParameter",
                                  {dao::Value(name)}),
                    list);
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::FilterInUseForOperatorParameters - ", error);
    // As for the rule-based constraints, a failed query answers true and leaves `list` as it was.
    return true;
  }
}

bool NameAlreadyUsedInDatabase(ui::Prompt& prompt, const database::OpenModel& model, const std::string& name,
                               std::string& list) {
  bool found = false;
  try {
    std::string components;
    // An item has a row per region, so DISTINCT keeps a component from being listed once for each
    // region.
    for (dao::Reader rows = database::DatabaseOf(model).OpenReader(
             "SELECT DISTINCT Component FROM tblITEMS WHERE Item = ? ORDER BY Component", {dao::Value(name)});
         rows.Next();) {
      // Set before the description is looked up: if that lookup raises, the handler still reports
      // the name as taken.
      found = true;
      components += (components.empty() ? "" : ", ") + basGlob::GetComponentDescription(model, rows.GetText(0));
    }
    if (found) list = components;
    return found;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modItemsFilterManagement::NameAlreadyUsedInDatabase - ",
                               error);
    // Unlike the two in-use checks, a failure here answers true only if a row had already been
    // read. `list` is filled only after the loop, so it stays unchanged.
    return found;
  }
}

dao::Value GetItemsFilterComment(dao::Database& db, const std::string& region, const std::string& name) {
  // An Empty value means that no row matched and becomes an empty text. A Null comment belongs to
  // an existing filter and is passed on as Null, so callers must be ready for it.
  const dao::Value comment = db.Scalar("SELECT Comment FROM tblItemsFilters WHERE Region = ? AND Item = ?",
                                       {dao::Value(region), dao::Value(name)});
  return comment.IsEmpty() ? dao::Value(std::string()) : comment;
}

}  // namespace modItemsFilterManagement
