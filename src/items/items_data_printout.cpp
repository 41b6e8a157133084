/*
 * Prints what the database holds on each selected item, scenario by scenario, as one text that is
 * saved only when it is complete. PrintItemHeaderAndComments splits an item-region key, finds the
 * selected scenarios that declare the item and fills an ItemInScenario, from which both data
 * sections take their selection. Each scenario then gets its framed heading, set memberships, time
 * series, time-independent values and comment, in that order. Queries are nested: the scenario
 * reader stays open while the sections run theirs, and a data reader stays open while IndexLine
 * looks up descriptions and units.
 */
#include "items/items_data_printout.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "core/windows1252.h"
#include "database/sql_lookups.h"
#include "database/unit_captions.h"
#include "items/printout_file.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"
#include "selector/selection_texts.h"

namespace items {

namespace {

using modUtilities::TrimBlanks;

// Where year i (from 0) of a time-series line begins.
int YearColumn(size_t i) { return 62 + kItemsDataValueWidth * static_cast<int>(i); }

// One item of the tab in one scenario: what the data sections select on.
struct ItemInScenario {
  std::string item;
  std::string region;
  // Refilled for each scenario row; the other fields stay the same for the whole item.
  std::string scenario;
  std::int16_t cluster = 0;
  // Completes the column names: "2" selects on Cluster2 and Item2. When it is empty, both data
  // sections are skipped.
  std::string position;  // the index column of the tab's items
};

// The condition shared by the time-series and time-independent data queries.
std::string DataRowsCondition(const ItemInScenario& at, dao::Params& params) {
  // The four values follow the order of the question marks below. A query that puts a question
  // mark in front of this condition must have added its value before the call.
  params.insert(params.end(), {dao::Value(at.cluster), dao::Value(at.item), dao::Value(at.region),
                               dao::Value(at.scenario)});
  // Column names cannot be bound as values, so they are quoted into the text. Rows whose
  // GroupFlags is 0 or Null stay out. The blank at the end lets ORDER BY follow directly.
  return " WHERE " + dao::QuoteIdent("Cluster" + at.position) + " = ? AND GroupFlags <> 0 AND " +
         dao::QuoteIdent("Item" + at.position) + " = ? AND Region = ? AND ScenarioName = ? ";
}

// Two blanks; the descriptions of the row's other index items joined by "; " and two blanks; the
// unit caption in brackets.
std::string IndexLine(dao::Database& db, const dao::Reader& row, const std::string& position) {
  // Filled from index 1, so that the slot number equals the item position. It takes all six items,
  // the printed item and "-" included, because the unit caption is worked out from the full list.
  modUnits::UnitItemList items;
  std::vector<std::string> descriptions;
  const std::string region = row.Get("Region").TextOr();
  for (int k = 1; k <= 6; ++k) {
    const std::string item = row.Get("Item" + std::to_string(k)).TextOr();
    items[static_cast<size_t>(k)] = item;
    // The item being printed already stands in the heading, and an empty item or "-" has no
    // description to look up.
    if (std::to_string(k) == position || item.empty() || item == "-") continue;
    descriptions.push_back(
        TrimBlanks(basGlob::LookupValueInRegion(db, "tblItems", "Item", dao::Value(item), "Description", region).TextOr()));
  }
  std::string line = "  ";
  // With the descriptions Coal and Day and the caption PJ the line is "  Coal; Day  (PJ)"; without
  // other index items it is "  (PJ)".
  if (!descriptions.empty()) {
    for (size_t i = 0; i < descriptions.size(); ++i) line += (i ? "; " : "") + descriptions[i];
    line += "  ";
  }
  const std::string caption = modUnits::GetParameterUnitCaption(
      db, row.Get("UnitCompNum").TextOr(), row.Get("UnitCompDen").TextOr(), row.Get("UnitItemPosNum").ToInt32(),
      row.Get("UnitItemPosDen").ToInt32(), items, region);
  return line + "(" + TrimBlanks(caption) + ")";
}

void PrintTimeSeriesData(dao::Database& db, core::ColumnLineWriter& file, const selector::PrintoutInputs& inputs,
                         const ItemInScenario& at) {
  const std::vector<std::string>& years = inputs.periodColumnNames;
  std::string sql =
      "SELECT tblTDATA.Parameter AS Parameter, Description, UnitCompNum, UnitCompDen, UnitItemPosNum, "
      "UnitItemPosDen, ScenarioName, Region, Item1, Item2, Item3, Item4, Item5, Item6, LibraryOperator";
  // The year columns are selected under the same names by which the loop below reads them back.
  for (const std::string& year : years) sql += ", " + dao::QuoteIdent(year);
  dao::Params params;
  sql += " FROM tblTDATA INNER JOIN tblPARAMDATA ON tblTDATA.Parameter = tblPARAMDATA.Parameter" +
         DataRowsCondition(at, params) + "ORDER BY tblTDATA.Parameter, Item1, Item2, Item3, Item4, Item5, Item6";
  dao::Reader rows = db.OpenReader(sql, params);
  // For three years the columns begin at 62, 73 and 84, and the line ends at 94, just behind a
  // last value of the full ten characters.
  const int lineEnd = YearColumn(years.size()) - 1;
  bool any = false;
  while (rows.Next()) {
    // The heading waits for the first row, so an item without data gets neither a heading nor the
    // closing blank line.
    if (!any) {
      file.Write("TIME SERIES DATA");
      // Column names and year numbers are separate lists; a column beyond the last year number
      // gets an empty heading.
      for (size_t i = 0; i < years.size(); ++i)
        file.Tab(YearColumn(i)).Write(i < inputs.periodYears.size() ? std::to_string(inputs.periodYears[i]) : "");
      file.Tab(lineEnd).EndLine();
      any = true;
    }
    file.Write(TrimmedOrNull(rows.Get("Description")));
    for (size_t i = 0; i < years.size(); ++i)
      file.Tab(YearColumn(i)).Write(selector::FormatValueForWidth(rows.Get(years[i]), kItemsDataValueWidth));
    file.Tab(lineEnd).EndLine();
    file.Write(IndexLine(db, rows, at.position)).EndLine();
  }
  if (any) file.EndLine();
}

void PrintTimeIndependentData(dao::Database& db, core::ColumnLineWriter& file, const ItemInScenario& at) {
  dao::Params params;
  const std::string sql =
      "SELECT tblTIDDATA.Parameter AS Parameter, Description, UnitCompNum, UnitCompDen, UnitItemPosNum, "
      "UnitItemPosDen, ScenarioName, Region, Item1, Item2, Item3, Item4, Item5, Item6, LibraryOperator, Value "
      "FROM tblTIDDATA INNER JOIN tblPARAMDATA ON tblTIDDATA.Parameter = tblPARAMDATA.Parameter" +
      DataRowsCondition(at, params) + "ORDER BY tblTIDDATA.Parameter, Item1, Item2, Item3, Item4";
  dao::Reader rows = db.OpenReader(sql, params);
  bool any = false;
  while (rows.Next()) {
    if (!any) {
      file.Write("TIME INDEPENDENT DATA").Tab(62).Write("TID").EndLine();
      any = true;
    }
    // Nothing follows the value on its line, so it is not fitted to a column width as the yearly
    // values are.
    file.Write(TrimmedOrNull(rows.Get("Description"))).Tab(62).Write(TrimmedOrNull(rows.Get("Value"))).EndLine();
    file.Write(IndexLine(db, rows, at.position)).EndLine();
  }
  if (any) file.EndLine();
}

void WriteFramedHeading(core::ColumnLineWriter& file, const std::vector<std::string>& lines, bool libraryTechnology) {
  size_t width = 0;
  // The frame is as long as the longest line, counted in characters and not in bytes. "PP1 : Coal
  // plant", "Region : R1" and "Scenario : BASE" have 16, 11 and 15 characters, which gives 16
  // asterisks.
  for (const std::string& line : lines) width = std::max(width, core::CharacterCount(line));
  const std::string frame(width, '*');
  file.EndLine();
  file.Write(frame).EndLine();
  for (const std::string& line : lines) file.Write(line).EndLine();
  if (libraryTechnology) file.Write("(Library Technology)").EndLine();
  file.Write(frame).EndLine();
}

void PrintItemHeaderAndComments(dao::Database& db, core::ColumnLineWriter& file,
                                const selector::PrintoutInputs& inputs, const std::string& itemRegion,
                                bool libraryOnly) {
  // The scenario stays empty here and is set in the loop below, before any section uses it.
  ItemInScenario at{modMultiRegion::GetItemFromItemRegionKey(itemRegion),
                    modMultiRegion::GetRegionFromItemRegionKey(itemRegion), "", inputs.firstCluster,
                    inputs.itemPosition};
  dao::Params params{dao::Value(at.item), dao::Value(at.region)};
  std::string sql =
      "SELECT tblITEMS.Item AS Item, tblITEMS.Region AS Region, Description, IsLibraryTechnology, GroupFlags, "
      "ScenarioName FROM tblITEMS INNER JOIN tblSETS "
      "ON (tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region) "
      "WHERE tblITEMS.Item = ? AND tblITEMS.Region = ? ";
  // With this condition an item that is not a library technology finds no scenario row and leaves
  // no trace in the printout.
  if (libraryOnly) sql += "AND IsLibraryTechnology = True ";
  sql += "AND ScenarioName IN (" + dao::BindInList(inputs.selectedScenarios, params) + ") ORDER BY ScenarioName";
  dao::Reader scenarios = db.OpenReader(sql, params);

  struct Comment {
    std::string scenario;
    dao::Value text;
  };
  // The comments of the item are read once, before the scenario loop, and matched in memory. Those
  // of scenarios not selected are read as well and find no match.
  std::vector<Comment> comments;
  dao::Reader commentRows = db.OpenReader("SELECT ScenarioName, Comment FROM tblItemsComments WHERE Item = ? AND Region = ?",
                                          {dao::Value(at.item), dao::Value(at.region)});
  while (commentRows.Next()) comments.push_back({commentRows.Get(0).TextOr(), commentRows.Get(1)});

  while (scenarios.Next()) {
    at.scenario = scenarios.Get("ScenarioName").TextOr();
    WriteFramedHeading(file,
                       {TrimBlanks(at.item) + " : " + TrimBlanks(scenarios.Get("Description").TextOr()),
                        "Region : " + TrimBlanks(at.region), "Scenario : " + TrimBlanks(at.scenario)},
                       scenarios.Get("IsLibraryTechnology").BoolOr(false));
    PrintSetMemberships(db, file, inputs.component, scenarios.Get("GroupFlags").ToInt32());
    // Without an index position there is no Item or Cluster column to select on; heading, set
    // memberships and comment are still printed.
    if (!at.position.empty()) {
      PrintTimeSeriesData(db, file, inputs, at);
      PrintTimeIndependentData(db, file, at);
    }
    // Scenario names are matched without regard to letter case, so a comment stored under "Base"
    // is found for "BASE". The first match is printed.
    const auto comment = std::find_if(comments.begin(), comments.end(), [&](const Comment& each) {
      return dao::EqualsNoCase(each.scenario, at.scenario);
    });
    if (comment != comments.end()) file.Write("COMMENT").EndLine().Write(comment->text.TextOr()).EndLine();
  }
}

}  // namespace

void PrintItemsData(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                    const selector::PrintoutInputs& inputs, bool libraryOnly) {
  // Returns before a path is formed or a query is run.
  if (inputs.timesFamily) {
    prompt.Say("Right now the 'File, Print Item(s) Data...' facility doesn't work in ZORVEL-TIMES.", ui::Buttons::OK,
               ui::Icon::Information);
    return;
  }
  const std::string path = PrintoutPath(inputs, kItemsDataFile);
  std::string text;
  try {
    ui::BusyCursor busy(prompt);
    // A query that fails for the last item discards the text of all the earlier ones too; the user
    // sees the warning and nothing is saved.
    text = ItemsDataText(db, inputs, libraryOnly);
  } catch (const std::exception& error) {
    WarnPrintoutFailed(prompt, path, error);
    return;
  }
  SaveAndShowPrintout(prompt, launcher, inputs, path, text);
}

std::string ItemsDataText(dao::Database& db, const selector::PrintoutInputs& inputs, bool libraryOnly) {
  Printout printout;
  core::ColumnLineWriter& file = printout.Writer();
  file.Write(libraryOnly ? "ZORVEL Item Data Printout for Library Technologies Only" : "ZORVEL Item Data Printout ")
      .EndLine()
      .EndLine();
  printout.WriteDateAndDatabase(inputs);
  // Items appear in the order of the selection, each with its scenarios sorted by name.
  for (const std::string& itemRegion : inputs.selectedItemRegions)
    PrintItemHeaderAndComments(db, file, inputs, itemRegion, libraryOnly);
  return printout.Text();
}

void PrintSetMemberships(dao::Database& db, core::ColumnLineWriter& file, const std::string& component,
                         std::int32_t groupFlags) {
  struct Set {
    std::string description;
    std::int32_t flag;
  };
  std::vector<Set> sets;
  dao::Reader rows = db.OpenReader(
      "SELECT Description, Flag FROM tblGROUPS WHERE Component = ? AND DisplayToUser = True ORDER BY Flag",
      {dao::Value(component)});
  while (rows.Next()) sets.push_back({TrimBlanks(rows.Get(0).TextOr()), rows.Get(1).ToInt32()});
  // Looks for a set whose flag equals the given one exactly. A flag without a set writes nothing,
  // which is how sets not displayed to the user stay out of the list.
  auto writeSetOfFlag = [&](std::int32_t flag) {
    const auto found = std::find_if(sets.begin(), sets.end(), [flag](const Set& set) { return set.flag == flag; });
    if (found != sets.end()) file.Write(found->description).EndLine();
  };
  file.Write("SET MEMBERSHIP LIST").EndLine();
  // Zero and negative flags are not taken apart into bits: the whole value is looked up as the
  // flag of one set.
  if (groupFlags < 1) {
    writeSetOfFlag(groupFlags);
  } else {
    // Each bit is looked up as a set of its own, lowest first: 13 is 1 + 4 + 8 and lists the sets
    // with the flags 1, 4 and 8. Bit 31 is the sign and cannot be set in this branch.
    for (int k = 0; k <= 30; ++k)
      if (groupFlags & (std::int32_t{1} << k)) writeSetOfFlag(std::int32_t{1} << k);
  }
  file.EndLine();
}

}  // namespace items
