// The Parameter Details of a data row: the text that spells out the row's keys and the domain of
// its parameter, shown with the row's comment, which a row of the edited scenario may change.
#include <exception>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/item_lookups.h"
#include "database/model_family.h"
#include "database/sql_lookups.h"
#include "database/unit_captions.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/grid_dialog_ports.h"
#include "grid/grid_table_columns.h"
#include "grid/parameter_details.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace paramgrid {

namespace {

using grid::kItemPositions;
using core::kEditData;
using core::kResults;
using grid::kFirstItemColumn;
// Shown in the comment field instead of a stored comment when the row is the add row.
constexpr const char* kAddRowComment = "You cannot enter a comment until the add row has been added to the database!";

// The condition on a row's comment by the row's key; its values come in the order in which the
// comment's insert names the fields: scenario, parameter, regions, items.
dao::BoundSql CommentWhere(const grid::SheetGrid& sheet, int row) {
  dao::BoundSql where{
      " WHERE ScenarioName = ? AND Parameter = ? AND Region = ? AND Region2 = ? AND Item1 = ? AND Item2 = ? AND "
      "Item3 = ? AND Item4 = ? AND Item5 = ? AND Item6 = ?",
      {modUtilities::TrimBlanks(sheet.CellText(1, row)), sheet.CellText(2, row)}};
  // Columns 4 and 5 are the regions and 6 to 11 the items; column 3 is not part of the key. With
  // scenario and parameter this makes ten values, one for each placeholder. WriteRowComment reuses
  // them for its insert, so a change of order here must be made there as well.
  for (int col : {4, 5, 6, 7, 8, 9, 10, 11}) where.params.emplace_back(modUtilities::TrimBlanks(sheet.CellText(col, row)));
  return where;
}

// The order of GroupOrder is kept in the result, which goes as it is into the facts for the
// details text.
std::vector<grid::GroupSet> ReadGroupSets(dao::Database& db) {
  std::vector<grid::GroupSet> sets;
  for (auto row = db.OpenReader("SELECT Component, Flag, Description FROM tblGROUPS ORDER BY GroupOrder");
       row.Next();)
    sets.push_back({row.Get(0).TextOr(), row.Get(1).ToInt32(), row.Get(2).TextOr()});
  return sets;
}

}  // namespace

// Collects facts from the parameter's definition, the row's cells and the description and unit
// lookups, then leaves the wording to ParameterDetailsText. The cells are only read.
std::optional<std::string> RowWriter::ParameterDetails(int Row) const {
  const grid::SheetGrid& sheet = *grid_.vasTable();
  const bool results = grid_.DataMode() == kResults;
  const std::string parameter = sheet.CellText(2, Row);
  const std::string paramTable = results ? "tblPARAMRESULTS" : "tblPARAMDATA";
  dao::Reader definition =
      grid_.Db().OpenReader("SELECT * FROM " + paramTable + " WHERE Parameter = ?", {parameter});
  if (!definition.Next()) {
    ui::Inform(grid_.Prompt(), "The parameter " + parameter + " has no definition in " + paramTable + ".");
    return std::nullopt;
  }
  // Reads from the current row of the open reader, so the reader must not be advanced or closed
  // while this is in use, which is down to the loop over the positions.
  const auto field = [&](const std::string& name) { return definition.Get(name); };
  const auto trimmed = [&](int col) { return modUtilities::TrimBlanks(sheet.CellText(col, Row)); };

  grid::ParameterDetailsFacts f;
  f.results = results;
  f.scenario = trimmed(1);
  // In results the first column names a case, not a scenario, so the description comes from
  // another table.
  f.scenarioDescription = results
                              ? basGlob::LookupValue(grid_.Db(), "tblCases", "CaseName", f.scenario, "Description").TextOr()
                              : basGlob::LookupValue(grid_.Db(), "tblScenarios", "ScenarioName", f.scenario, "Description")
                                    .TextOr();
  f.parameter = modUtilities::TrimBlanks(parameter);
  f.description = modUtilities::TrimBlanks(field("Description").TextOr());
  const std::string numerator = modUtilities::TrimBlanks(field("UnitCompNum").TextOr());
  const std::string denominator = modUtilities::TrimBlanks(field("UnitCompDen").TextOr());
  const auto numeratorPosition = static_cast<std::int32_t>(field("UnitItemPosNum").ToLong());
  const auto denominatorPosition = static_cast<std::int32_t>(field("UnitItemPosDen").ToLong());
  for (int i = 0; i < kItemPositions; ++i) {
    // The field names count from 1 and the array from 0: i = 0 reads Component1, GroupFlags1 and
    // GroupFlagsExcl1.
    const std::string p = std::to_string(i + 1);
    f.positions[static_cast<size_t>(i)] = {field("Component" + p).TextOr(), field("GroupFlags" + p).ToInt32(),
                                           field("GroupFlagsExcl" + p).ToInt32()};
  }
  f.groups = ReadGroupSets(grid_.Db());
  f.region = trimmed(4);
  f.regionDescription = basGlob::LookupValue(grid_.Db(), "tblRegions", "Region", f.region, "Description").TextOr();
  f.region2 = trimmed(5);
  if (f.region2 != "-")
    f.region2Description = basGlob::LookupValue(grid_.Db(), "tblRegions", "Region", f.region2, "Description").TextOr();

  modUnits::UnitItemList unitItems;
  for (int j = 0; j < kItemPositions; ++j) {
    grid::ParameterDetailsFacts::Item& item = f.items[static_cast<size_t>(j)];
    item.item = trimmed(kFirstItemColumn + j);
    // The unit list is indexed by position from 1, so entry 0 stays unused. It is filled before
    // the skips below, because the unit lookup gets the list with its unused positions included.
    unitItems[static_cast<size_t>(j + 1)] = item.item;
    if (item.item == "_" || item.item == "-") continue;
    item.componentDescription =
        basGlob::GetComponentDescription(grid_.Model(), f.positions[static_cast<size_t>(j)].component);
    // An empty item keeps its component's description, set just above, but has no description of
    // its own to look up.
    if (item.item.empty()) continue;
    // A parameter may have two regions, and the position decides in which of them the item is to
    // be looked up.
    const std::string region = modMARKAL_TIMES::GetRegionForIndexPosition(
        grid_.Model(), "tblParamData", parameter, f.region, f.region2, static_cast<std::int16_t>(j + 1));
    item.description = ListUtils::GetItemDescription(grid_.Db(), item.item, region);
  }
  // Must follow the loop, since the unit may hang on an item at any position and the list is
  // complete only now.
  const modUnits::ItemUnit num = modUnits::GetItemUnit(grid_.Db(), numerator, numeratorPosition, unitItems, f.region);
  f.numeratorUnit = modUtilities::TrimBlanks(num.UnitID);
  f.numeratorDescription = modUtilities::TrimBlanks(num.UnitDesc);
  // A dash as the denominator's component means a unit without a denominator; its two texts then
  // stay empty.
  f.hasDenominator = denominator != "-";
  if (f.hasDenominator) {
    const modUnits::ItemUnit den =
        modUnits::GetItemUnit(grid_.Db(), denominator, denominatorPosition, unitItems, f.region);
    f.denominatorUnit = modUtilities::TrimBlanks(den.UnitID);
    f.denominatorDescription = modUtilities::TrimBlanks(den.UnitDesc);
  }
  return grid::ParameterDetailsText(f);
}

void RowWriter::ShowParameterDetails(int Row) {
  grid::SheetGrid& sheet = *grid_.vasTable();
  sheet.SetActiveCell(sheet.ActiveCell().col, Row);
  if (sheet.CellText(2, Row).empty()) {
    ui::Inform(grid_.Prompt(), "No parameter selected.");
    return;
  }
  const std::optional<std::string> text = ParameterDetails(Row);
  // ParameterDetails has already told the user why there is no text.
  if (!text) return;
  if (grid_.DataMode() == kResults) {
    ui::Inform(grid_.Prompt(), *text);
    return;
  }

  const std::string commentTable = grid_.TIDSetting() ? "tblTIDDataComments" : "tblTDataComments";
  const dao::BoundSql where = CommentWhere(sheet, Row);
  // IFNULL makes a stored NULL comment come back as an empty text. The IsEmpty test on this value
  // later decides between an update and an insert of the comment row.
  const dao::Value stored =
      grid_.Db().Scalar("SELECT IFNULL(Comment, '') FROM " + commentTable + where.text, where.params);

  const bool addRow = grid_.IsAddRow(Row);
  // The add row has no record to attach a comment to, and outside the edit mode nothing may be
  // changed, so the dialog opens read-only and its reply is ignored.
  if (addRow || grid_.DataMode() != kEditData) {
    grid_.m_inputs.services.GridDialogs().ShowParameterInfo({*text, addRow ? kAddRowComment : stored.TextOr(), false});
    return;
  }
  std::string sOperator;
  // The last value lets the comment be changed only when the row belongs to the edited scenario;
  // rows of other scenarios show theirs read-only.
  const grid::ParameterInfoReply reply =
      grid_.m_inputs.services.GridDialogs().ShowParameterInfo({*text, stored.TextOr(), grid_.IsEditableRow(Row, sOperator)});
  if (reply.cancel) return;
  WriteRowComment(Row, commentTable, where, !stored.IsEmpty(), reply.comment);
}

// The comment row and the row's HasComment go together, so that no "C" stands without a comment
// and no comment without its "C".
void RowWriter::WriteRowComment(int Row, const std::string& commentTable, const dao::BoundSql& where,
                                bool exists, const std::string& comment) {
  grid::SheetGrid& sheet = *grid_.vasTable();
  dao::Database& db = grid_.Db();
  // The HasComment column lies two past the last data column: with 13 data columns it is column
  // 15.
  const int hasCommentColumn = grid_.DataCols() + 2;
  try {
    dao::TransactionGuard transaction(db);
    // Clearing the text removes the comment row. When none was stored, the statement matches
    // nothing and only the flag is written.
    if (comment.empty()) {
      db.Execute("DELETE FROM " + commentTable + where.text, where.params);
    } else if (exists) {
      // Placeholders are filled in the order of the text: SET comes before WHERE, so the comment
      // goes ahead of the ten key values.
      dao::Params params{comment};
      params.insert(params.end(), where.params.begin(), where.params.end());
      db.Execute("UPDATE " + commentTable + " SET Comment = ?" + where.text, params);
    } else {
      // Here the comment comes last, as the eleventh value after the ten key values, in step with
      // the field list below.
      dao::Params params = where.params;
      params.emplace_back(comment);
      db.Execute("INSERT INTO " + commentTable +
                     " (ScenarioName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, Comment) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 params);
    }
    sheet.SetCellText(hasCommentColumn, Row, comment.empty() ? "False" : "True");
    // The cell is flagged as changed before SaveRow, which writes the row within the same
    // transaction as the comment.
    sheet.SetChangeFlag(hasCommentColumn, Row, true);
    sheet.SaveRow(Row);
    transaction.Commit();
  } catch (const std::exception& error) {
    core::ShowWarning(grid_.Prompt(), core::UnexpectedErrorText("CTable::Click", error));
    // The cell may already show the new HasComment although the transaction was not committed; the
    // reload restores what is stored.
    hooks_.reload();
  }
}

}  // namespace paramgrid
