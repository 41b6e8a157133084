/*
 * Writes a region's time-slice sets while reading them from the database, then derives the parts
 * that need the complete lists. CreateFlexTSDDSFile writes each member as its row arrives and also
 * keeps it in a map by set name. WriteFirstMemberSetting and CreateSetsRelatedToSetZY work from
 * that map, so they have to run after the reading loop. All text goes to the writer of one
 * WholeRunFile, which is committed last.
 */
#include "runs/flex_ts_file.h"

#include <exception>
#include <map>
#include <vector>

#include "core/value_helpers.h"
#include "database/overwrite_refusal.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "runs/dd_lines.h"
#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

namespace {

struct SliceMember {
  std::string item;
  dao::Value description;
};

// A season-time-of-day slice: its season Z and time of day Y, joined by its first "-".
struct SeasonTimeOfDay {
  std::string item, season, timeOfDay;
  std::string description;
};

void ShowCritical(ui::Prompt& prompt, const std::string& text) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Critical);
}

void WriteFirstMemberSetting(ui::Prompt& prompt, runs::RunFileWriter& lines,
                             const std::map<std::string, std::vector<SliceMember>>& sets, const std::string& set,
                             const std::string& region) {
  const auto found = sets.find(set);
  // The members stand in the query's order, by Flag and then Item, so front() is the first by name
  // within its group.
  if (found == sets.end() || found->second.empty()) {
    ShowCritical(prompt, "There is no " + set + " timeslice for region '" + region + "'!");
    return;
  }
  lines.Tab(1).Write("$SETGLOBAL " + set + " '" + found->second.front().item + "'").EndLine();
}

// TD, TDV and ZY_TO_Z_Y: one member line per slice each.
void PutOutMembers(runs::RunFileWriter& lines, const std::vector<SeasonTimeOfDay>& slices) {
  // The slice "S-D" with the description "Summer day" gives 'S' .'D' 'Summer day' in TD, the same
  // pair with the text 'SD' in TDV, and 'S-D' .'S' .'D' in ZY_TO_Z_Y.
  runs::WriteSetHeader(lines, "TD(Z,Y)");
  for (const SeasonTimeOfDay& s : slices)
    lines.Tab(3).Write("'" + s.season + "'").Tab(8).Write(".'" + s.timeOfDay + "'").Tab(16).Write(
        "'" + s.description + "'").EndLine();
  runs::WriteBlockEnd(lines);
  runs::WriteSetHeader(lines, "TDV(Z,Y)");
  for (const SeasonTimeOfDay& s : slices)
    lines.Tab(3).Write("'" + s.season + "'").Tab(8).Write(".'" + s.timeOfDay + "'").Tab(16).Write(
        "'" + s.season + s.timeOfDay + "'").EndLine();
  runs::WriteBlockEnd(lines);
  runs::WriteSetHeader(lines, "ZY_TO_Z_Y(ZY,Z,Y)");
  for (const SeasonTimeOfDay& s : slices)
    lines.Tab(3).Write("'" + s.item + "'").Tab(12).Write(".'" + s.season + "'").Tab(18).Write(
        ".'" + s.timeOfDay + "'").EndLine();
  runs::WriteBlockEnd(lines);
}

void CreateSetsRelatedToSetZY(ui::Prompt& prompt, runs::RunFileWriter& lines, const std::vector<SliceMember>& members,
                              const std::string& region) {
  if (members.empty()) {
    ShowCritical(prompt, "There are no Season-Time of Day timeslices for region '" + region + "'!");
    return;
  }
  std::vector<SeasonTimeOfDay> slices;
  for (const SliceMember& member : members) {
    // Only the first "-" splits: "W-D-1" gives "W" and "D-1". Without one, find returns npos and
    // the whole item becomes the season. The time of day then needs its own case, because npos + 1
    // wraps to 0 and substr would return the whole item again.
    const size_t dash = member.item.find('-');
    slices.push_back({member.item, member.item.substr(0, dash),
                      dash == std::string::npos ? "" : member.item.substr(dash + 1),
                      modUtilities::NullToEmpty(member.description)});
  }
  PutOutMembers(lines, slices);
}

}  // namespace

bool CreateFlexTSDDSFile(ui::Prompt& prompt, dao::Database& db, const runs::DdContext& context,
                         const std::string& path, const std::string& runName, const std::string& region) {
  try {
    runs::WholeRunFile file(path, database::FilesInUse(db));
    runs::RunFileWriter& lines = file.Lines();
    std::map<std::string, std::vector<SliceMember>> sets;  // by GAMS name
    std::string block;
    // The MOD and IDIV test asks whether the group's Flag, a single bit, is set in GroupFlags.
    // With GroupFlags 6, Flag 2 gives 3 and so 1, a member; Flag 8 gives 0, no member. An item
    // with several bits set comes back once for each matching group.
    dao::Reader rows = db.OpenReader(
        "SELECT tblGROUPS.GAMSArgs, tblITEMS.Item, tblITEMS.Description "
        "FROM (tblGROUPS INNER JOIN tblITEMS ON tblGROUPS.Component = tblITEMS.Component) "
        "INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
        "WHERE (tblGROUPS.Component = 'W') AND (tblGROUPS.GAMSArgs Is Not Null) "
        "AND (MOD(IDIV(tblSETS.GroupFlags, tblGROUPS.Flag), 2) = 1) AND (tblSETS.ScenarioName = 'BASE') "
        "AND (tblSETS.Region = ?) ORDER BY tblGROUPS.Flag, tblITEMS.Item",
        {dao::Value(region)});
    while (rows.Next()) {
      const std::string name = modUtilities::StripParenthesisPart(rows.Get(0).ToText());
      // A new name closes the block before it and opens its own. This relies on the ORDER BY,
      // which keeps the rows of one Flag together.
      if (name != block) {
        if (!block.empty()) runs::WriteBlockEnd(lines);
        runs::WriteSetHeader(lines, name);
        block = name;
      }
      const SliceMember member{rows.Get(1).ToText(), rows.Get(2)};
      runs::WriteMemberWithDescription(lines, context.itemNameWidth, member.item, member.description);
      sets[name].push_back(member);
    }
    // The loop closes a block only when another follows, so the last one is closed here; without
    // rows none was opened.
    if (!block.empty()) runs::WriteBlockEnd(lines);
    WriteFirstMemberSetting(prompt, lines, sets, "YNITE", region);
    WriteFirstMemberSetting(prompt, lines, sets, "YBAS", region);
    // Indexing adds an empty list when no ZY row came, which leads to the message instead of the
    // three sets.
    CreateSetsRelatedToSetZY(prompt, lines, sets["ZY"], region);
    file.Commit();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "CreateFlexTSDDSFile", error);
    return false;
  }
}

}  // namespace modRunModelUtils
