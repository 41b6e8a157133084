/*
 * Builds the item subset printout as one text and only then saves and shows it. PrintItemSubsets
 * asks the user first, ItemSubsetsText writes the header and then one block for each set, and
 * PrintSubset picks the kind of block: parameters on the parameter tab, items elsewhere. The
 * blocks write to one shared writer, so they stand in the text in the order of the calls. A
 * std::exception raised while the text is built ends in a warning, and nothing is saved.
 */
#include "items/item_subsets_printout.h"

#include <exception>
#include <vector>

#include "core/quoted_sql_list.h"
#include "database/filter_criterion.h"
#include "items/printout_file.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace items {

namespace {

// The flag of the operator-parameter set, left out of the other subsets in either sign.
constexpr std::int32_t kOperatorParameterSetFlag = 1073741824;

// Only a Yes adds the other sets; every other answer leaves the printout at the chosen set alone.
bool AskForAllSubsets(ui::Prompt& prompt, const std::string& component) {
  if (prompt.Say("Do you also wish to print ALL subsets for component " + component + "?", ui::Buttons::YesNo,
                 ui::Icon::Question, {}, 2) != ui::Answer::Yes)
    return false;
  // The order announced here comes from the query in ItemSubsetsText, which sorts by [Group]; the
  // two have to change together.
  prompt.Say("First the set of all items for component " + component + " will be printed,\n" +
             "followed by the remaining subsets in alphabetical order by subset name.");
  return true;
}

void WriteHeader(Printout& printout, const selector::PrintoutInputs& inputs, bool libraryOnly) {
  core::ColumnLineWriter& file = printout.Writer();
  file.Write("ZORVEL Item Subset Printout for " + inputs.componentDescription + " Component.").EndLine();
  if (libraryOnly) file.Write("(Only Library Technologies are listed.)").EndLine();
  file.EndLine();
  printout.WriteDateAndDatabase(inputs);
  // The parameter blocks do not select by scenario, so the scenario list is left out for them.
  if (!inputs.parameterTab) {
    file.Write("Selected Scenarios: ").EndLine();
    file.Tab(3).Write(ListUtils::BuildQuotedSqlList(inputs.selectedScenarios, false, true)).EndLine();
  }
}

void PrintSubset(dao::Database& db, core::ColumnLineWriter& file, const selector::PrintoutInputs& inputs,
                 const std::string& description, std::int32_t flag, bool libraryOnly) {
  if (inputs.parameterTab)
    PrintThisParamSubset(db, file, inputs, description, flag);
  else
    PrintThisItemSubset(db, file, inputs, description, flag, libraryOnly);
}

}  // namespace

void PrintItemSubsets(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                      const selector::PrintoutInputs& inputs, bool libraryOnly) {
  // The question is reached only when the chosen set has flag 1, and it is answered before the
  // busy cursor appears.
  const bool allSubsets = inputs.setFlag == 1 && AskForAllSubsets(prompt, inputs.componentDescription);
  const std::string path = PrintoutPath(inputs, kItemSubsetsFile);
  std::string text;
  try {
    // Lives only inside the try block, so it is gone before a warning or the text editor comes up.
    ui::BusyCursor busy(prompt);
    text = ItemSubsetsText(db, inputs, libraryOnly, allSubsets);
  } catch (const std::exception& error) {
    WarnPrintoutFailed(prompt, path, error);
    return;
  }
  SaveAndShowPrintout(prompt, launcher, inputs, path, text);
}

std::string ItemSubsetsText(dao::Database& db, const selector::PrintoutInputs& inputs, bool libraryOnly,
                            bool allSubsets) {
  Printout printout;
  WriteHeader(printout, inputs, libraryOnly);
  core::ColumnLineWriter& file = printout.Writer();
  PrintSubset(db, file, inputs, inputs.setDescription, inputs.setFlag, libraryOnly);
  if (allSubsets) {
    // Flag 1 is the set already printed by the call above. Abs leaves out the operator-parameter
    // set whether its flag is stored as 1073741824 or as -1073741824.
    dao::Reader others = db.OpenReader(
        "SELECT [Group], Description, Flag FROM tblGROUPS WHERE Component = ? AND Flag <> 1 AND Abs(Flag) <> ? "
        "ORDER BY [Group]",
        {dao::Value(inputs.component), dao::Value(kOperatorParameterSetFlag)});
    // This reader stays open while each block runs a query of its own on the same database.
    while (others.Next())
      PrintSubset(db, file, inputs, others.Get("Description").TextOr(), others.Get("Flag").ToInt32(), libraryOnly);
  }
  return printout.Text();
}

void PrintThisParamSubset(dao::Database& db, core::ColumnLineWriter& file, const selector::PrintoutInputs& inputs,
                          const std::string& subsetDescription, std::int32_t flag) {
  file.EndLine().EndLine();
  file.Write("*** Parameter Subset(s): " + TrimmedOrNull(dao::Value(subsetDescription)) + " ***").EndLine();
  file.EndLine();
  file.Write("Parameters").Tab(22).Write("Descriptions").EndLine();
  file.Write(std::string(69, '-')).EndLine();
  // A flag without any of the bits 0 to 30 asks for no bit: every parameter has all of none.
  const std::string condition = modUtilities::BuildGroupFlagsBitTest(flag, false);
  const char* table = inputs.dataMode == 3 ? "tblPARAMRESULTS" : "tblPARAMDATA";
  // Without a condition the WHERE goes too. ORDER BY is joined on directly, so the condition text
  // has to end with its own blank.
  dao::Reader parameters =
      db.OpenReader(std::string("SELECT Parameter AS Item, Description, GroupFlags FROM ") + table + " " +
                    (condition.empty() ? "" : "WHERE " + condition) + "ORDER BY Parameter");
  while (parameters.Next()) {
    file.WriteValue(parameters.Get("Item")).Tab(22).Write(TrimmedOrNull(parameters.Get("Description")));
    file.EndLine();
  }
}

void PrintThisItemSubset(dao::Database& db, core::ColumnLineWriter& file, const selector::PrintoutInputs& inputs,
                         const std::string& subsetDescription, std::int32_t flag, bool libraryOnly) {
  const int width = inputs.itemNameWidth;
  const bool showRegion = !inputs.hideForSingleRegion;
  // The description moves into the region's place when regions are hidden. With a name width of
  // 10, members begin at 11, regions at 22 and descriptions at 33, or at 22 without regions.
  const int descriptionColumn = showRegion ? width + 23 : width + 12;
  file.EndLine().EndLine();
  file.Write("*** Item Subset(s): " + TrimmedOrNull(dao::Value(subsetDescription)) + " ***").EndLine();
  if (libraryOnly) file.Write("    (Only Library Technologies are listed.)").EndLine();
  file.EndLine();
  file.Write("Scenario").Tab(11).Write("Members");
  if (showRegion) file.Tab(width + 12).Write("Region");
  file.Tab(descriptionColumn).Write("Descriptions").EndLine();
  file.Write(std::string(100, '-')).EndLine();

  // Values are bound by position: the component, then the regions, then the scenarios. A new
  // condition with a question mark must add its value at the matching point.
  dao::Params params{dao::Value(inputs.component)};
  std::string sql =
      "SELECT tblITEMS.Item, tblITEMS.Region, Description, GroupFlags, ScenarioName "
      "FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region "
      "WHERE (Component = ?) AND tblITEMS.Region IN (" +
      dao::BindInList(inputs.selectedRegions, params) + ") ";
  if (libraryOnly) sql += "AND IsLibraryTechnology = True ";
  // Called with true here, as the text continues a WHERE that has already begun and so must bring
  // its own AND; the parameter block passes false because its text follows a bare WHERE.
  sql += modUtilities::BuildGroupFlagsBitTest(flag, true);
  sql += "AND ScenarioName IN (" + dao::BindInList(inputs.selectedScenarios, params) + ") ";
  sql += inputs.sortByRegion ? "ORDER BY ScenarioName, tblITEMS.Region, tblITEMS.Item"
                             : "ORDER BY ScenarioName, tblITEMS.Item, tblITEMS.Region";
  dao::Reader members = db.OpenReader(sql, params);
  bool first = true;
  std::string scenario;
  while (members.Next()) {
    const std::string rowScenario = members.Get("ScenarioName").TextOr();
    // A blank line parts the scenarios: rows of BASE, BASE and HIGH get one, in front of HIGH.
    // This works because both sort orders begin with ScenarioName; `first` keeps the blank line
    // away from the top row.
    if (!first && rowScenario != scenario) file.EndLine();
    first = false;
    scenario = rowScenario;
    file.Write(rowScenario).Tab(11).WriteValue(members.Get("Item"));
    if (showRegion) file.Tab(width + 12).WriteValue(members.Get("Region"));
    file.Tab(descriptionColumn).Write(TrimmedOrNull(members.Get("Description"))).EndLine();
  }
}

}  // namespace items
