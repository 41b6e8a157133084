/*
 * Writes the system sets as GAMS set blocks, taking members from the database or from lists in the
 * file's context. Each public writer does its work inside RunWriter, which turns an exception into
 * a warning and false. Those that print one query row per member share WriteSetOfQuery and differ
 * in their SQL and in the function that formats a member. The writers keep no state between calls,
 * so the order of the blocks is the caller's choice.
 */
#include "runs/dd_system_sets.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "core/error_text.h"
#include "runs/dd_lines.h"
#include "runs/dd_queries.h"

namespace modRunModelUtils {

namespace {

using runs::DdFile;

// Runs the writer's work; a failure is shown as the writer's warning and gives false.
bool RunWriter(ui::Prompt& prompt, const char* writer, const std::function<bool()>& work) {
  // The exception ends here, so the caller learns of it through the return value alone; lines
  // already written are not taken back.
  try {
    return work();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText(std::string("modRunModelUtils::") + writer, error,
                                                        core::ContactNote::AfterDescription));
    return false;
  }
}

// A set block of the query's rows, one member a row; no block when the query has no row.
void WriteSetOfQuery(DdFile& file, std::string_view setName, const runs::BoundSql& query,
                     const std::function<std::string(const dao::Reader&)>& member) {
  dao::Reader rows = file.db.OpenReader(query.text, query.params);
  // The first row is fetched before the header is written, so an empty result, or a query that
  // fails to open, leaves no half-begun block. The do loop then writes that row before fetching
  // the next.
  if (!rows.Next()) return;
  runs::WriteSetHeader(file.lines, setName);
  do {
    runs::WriteMember(file.lines, member(rows));
  } while (rows.Next());
  runs::WriteBlockEnd(file.lines);
}

// Reads by position, so a query used with it must select the member as its first column.
std::string QuotedFirstColumn(const dao::Reader& row) { return "'" + row.Get(0).ToText() + "'"; }

// Compared with the whole set word, not tested as a bit: an item with 1073741824 is left out, one
// with 1073741825 is kept. A null set word is left out too, since SQL's <> is not true for null.
constexpr std::int32_t kOperatorParameterSetWord = 1073741824;

}  // namespace

bool PutOutALL_REGSetForTIMES(DdFile& file, std::string_view region) {
  return RunWriter(file.prompt, "PutOutALL_REGSetForTIMES", [&] {
    runs::WriteSetHeader(file.lines, "ALL_REG");
    runs::WriteQuotedMember(file.lines, region);
    for (const std::string& external : file.context.externalRegions) runs::WriteQuotedMember(file.lines, external);
    runs::WriteBlockEnd(file.lines);
    return true;
  });
}

bool PutOutREGSetForTIMES(DdFile& file, std::string_view region) {
  return RunWriter(file.prompt, "PutOutREGSetForTIMES", [&] {
    dao::Reader regions =
        file.db.OpenReader("SELECT Region, Description FROM tblREGIONS WHERE Region = ?", {std::string(region)});
    // Checked before the header is written, so an unknown region leaves no empty REG block in the
    // file.
    if (!regions.Next()) {
      core::ShowWarning(file.prompt, "modRunModelUtils::PutOutREGSetForTIMES: Unable to find Region '" +
                                         std::string(region) + "' in tblRegions! Contact Veltrane!");
      return false;
    }
    runs::WriteSetHeader(file.lines, "REG");
    // The name is printed as the caller passed it; only the description comes from the table.
    runs::WriteMemberWithDescription(file.lines, file.context.itemNameWidth, region, regions.Get("Description"));
    runs::WriteBlockEnd(file.lines);
    return true;
  });
}

bool PutOutCommGroupSetForTIMES(DdFile& file, std::string_view scenario, std::string_view region) {
  return RunWriter(file.prompt, "PutOutCommGroupSetForTIMES", [&] {
    // Pairs each group with the region's items and keeps the pairs where the group's flag is set
    // in the item's set word. The division and remainder stand in for a bit test when Flag is a
    // power of two: set word 12 with Flag 4 gives 3, odd, so the item belongs; with Flag 2 it
    // gives 6, even, so it does not. An item can thus appear under several groups.
    dao::Reader rows = file.db.OpenReader(
        "SELECT tblGROUPS.Component, tblGROUPS.Flag, tblGROUPS.[Group], tblGROUPS.GAMSArgs, tblGROUPS.RegionInDD, "
        "tblITEMS.Item, tblITEMS.Description, tblSETS.GroupFlags "
        "FROM tblGROUPS, tblITEMS INNER JOIN tblSETS "
        "ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
        "WHERE (tblGROUPS.Component = 'D') AND (tblGROUPS.GAMSArgs Is Not Null) AND (tblITEMS.Region = ?) "
        "AND (tblITEMS.Component IN ('D', 'E')) AND (tblSETS.ScenarioName = ?) "
        "AND (MOD(IDIV(tblSETS.GroupFlags, tblGROUPS.Flag), 2) = 1) "
        "ORDER BY tblGROUPS.Component, tblGROUPS.Flag, tblITEMS.Item",
        {std::string(region), std::string(scenario)});
    // Unset until the first row, so that row always opens a block, whatever its group is called.
    std::optional<std::string> group;
    while (rows.Next()) {
      const runs::SetMemberRow row = runs::ReadSetMemberRow(rows);
      // Blocks change when the group's name does, which relies on the query's ORDER BY keeping the
      // rows of a group together.
      if (row.group != group) {
        if (group) runs::WriteBlockEnd(file.lines);
        group = row.group;
        runs::WriteSetHeader(file.lines, row.group);
      }
      // With the region flag the member is a region and item pair without description; otherwise
      // it is the item with its description.
      if (row.regionInDD)
        runs::WriteRegionItemMember(file.lines, region, row.item);
      else
        runs::WriteMemberWithDescription(file.lines, file.context.itemNameWidth, row.item, row.description);
    }
    // Closes the last group; without rows no block was opened and nothing is written.
    if (group) runs::WriteBlockEnd(file.lines);
    return true;
  });
}

bool PutOutUnitsInTblUnits(DdFile& file, std::string_view setName) {
  return RunWriter(file.prompt, "PutOutUnitsInTblUnits", [&] {
    // DISTINCT is needed because the join gives a unit once per matching group row: a unit under
    // both COMM and TACT would otherwise be listed twice.
    WriteSetOfQuery(file, setName,
                    {"SELECT DISTINCT tblUNITS.UnitID FROM tblUNITS INNER JOIN tblUNITGROUPS "
                     "ON tblUNITS.UnitID = tblUNITGROUPS.UnitID "
                     "WHERE tblUNITGROUPS.UnitComponent IN ('COMM', 'MONY', 'TACT', 'TCAP') ORDER BY tblUNITS.UnitID",
                     {}},
                    QuotedFirstColumn);
    return true;
  });
}

bool PutOutUnitsInTblUnitGroups(DdFile& file, std::string_view setName, std::string_view unitComponent) {
  return RunWriter(file.prompt, "PutOutUnitsInTblUnitGroups", [&] {
    // Reads the group table alone, without the join to tblUNITS made for the full unit list.
    WriteSetOfQuery(
        file, setName,
        {"SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = ? ORDER BY UnitID", {std::string(unitComponent)}},
        QuotedFirstColumn);
    return true;
  });
}

bool PutOutUnitsSetsForTIMES(DdFile& file, std::string_view scenario, std::string_view region, std::string_view setName,
                             std::string_view itemComponent, std::string_view unitComponent) {
  return RunWriter(file.prompt, "PutOutUnitsSetsForTIMES", [&] {
    const std::string regionText(region);
    // The parameters are bound by position, so their order must follow the question marks: region,
    // item component, unit component, scenario, set word. An item with two units of the component
    // gives two members.
    WriteSetOfQuery(file, setName,
                    {"SELECT tblITEMS.Item, tblITEMSUNITS.UnitID "
                     "FROM (tblITEMS INNER JOIN tblITEMSUNITS "
                     "ON (tblITEMS.Region = tblITEMSUNITS.Region) AND (tblITEMS.Item = tblITEMSUNITS.Item)) "
                     "INNER JOIN tblSETS ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
                     "WHERE (tblITEMS.Region = ?) AND (tblITEMS.Component = ?) AND (tblITEMSUNITS.UnitComponent = ?) "
                     "AND (tblSETS.ScenarioName = ?) AND (tblSETS.GroupFlags <> ?) ORDER BY tblITEMS.Item",
                     {regionText, std::string(itemComponent), std::string(unitComponent), std::string(scenario),
                      kOperatorParameterSetWord}},
                    [&](const dao::Reader& row) {
                      // Item COAL with unit PJ in region REG1 gives 'REG1'.'COAL'.'PJ'.
                      return "'" + regionText + "'.'" + row.Get(0).ToText() + "'.'" + row.Get(1).ToText() + "'";
                    });
    return true;
  });
}

bool PutOutItemDescriptionsForTIMES(DdFile& file, std::string_view scenario, std::string_view region,
                                    std::string_view setName, std::string_view itemComponent) {
  return RunWriter(file.prompt, "PutOutItemDescriptionsForTIMES", [&] {
    const std::string regionText(region);
    // Null and empty descriptions are both excluded, as SQL tests them separately; an item without
    // text therefore has no member here.
    WriteSetOfQuery(file, setName,
                    {"SELECT tblITEMS.Item, tblITEMS.Description FROM tblITEMS INNER JOIN tblSETS "
                     "ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
                     "WHERE (tblITEMS.Region = ?) AND (tblITEMS.Component = ?) AND (tblSETS.ScenarioName = ?) "
                     "AND (tblSETS.GroupFlags <> ?) AND (tblITEMS.Description IS NOT NULL) "
                     "AND (tblITEMS.Description <> '') ORDER BY tblITEMS.Item",
                     {regionText, std::string(itemComponent), std::string(scenario), kOperatorParameterSetWord}},
                    [&](const dao::Reader& row) {
                      // The description follows the tuple after a blank, where GAMS reads it as
                      // the element's explanatory text.
                      return "'" + regionText + "'.'" + row.Get(0).ToText() + "' " +
                             runs::QuotedText(row.Get(1).ToText());
                    });
    return true;
  });
}

bool PutOutSetPASTYEARForTIMES(DdFile& file, std::string_view scenario, std::string_view region) {
  return RunWriter(file.prompt, "PutOutSetPASTYEARForTIMES", [&] {
    // Several past investments can share a year, hence DISTINCT. Without such rows the PASTYEAR
    // block is left out and the writer still succeeds.
    WriteSetOfQuery(file, "PASTYEAR",
                    {"SELECT DISTINCT Item6 FROM tblTIDDATA "
                     "WHERE (Region = ?) AND (ScenarioName = ?) AND (Parameter = 'NCAP_PASTI') ORDER BY Item6",
                     {std::string(region), std::string(scenario)}},
                    QuotedFirstColumn);
    return true;
  });
}

bool PutOutSetDATAYEARForTIMES(DdFile& file) {
  return RunWriter(file.prompt, "PutOutSetDATAYEARForTIMES", [&] {
    // Written without looking at the list first, unlike the query-based sets, so the set is
    // declared even when there are no data years.
    runs::WriteSetHeader(file.lines, "DATAYEAR");
    for (std::int32_t year : file.context.dataYears) runs::WriteQuotedMember(file.lines, std::to_string(year));
    runs::WriteBlockEnd(file.lines);
    return true;
  });
}

}  // namespace modRunModelUtils
