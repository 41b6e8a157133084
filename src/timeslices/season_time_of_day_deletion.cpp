/*
 * Deletes time slices by name in every region of tblRegions, once the user has agreed to a
 * summary. ConfirmAndDeleteTimeSliceItems first has the selection looked up in the database, which
 * gives counts for the summary text and one list of names: the selected slices, then the
 * Season-Time of Day names generated from them. That list alone drives the deletion, which puts it
 * in a temporary table and runs one DELETE per data table in a savepoint. No row is deleted before
 * the user answers OK.
 */
#include "timeslices/season_time_of_day_deletion.h"

#include "core/collections.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "timeslices/season_time_of_day.h"
#include "timeslices/warned_failure.h"

namespace modNewTimeSlice {

namespace {

constexpr const char* kTitle = "Confirm Deletion of selected TimeSlices";
// The temp. prefix pins the later statements to the temporary table, even if the database has a
// table of the same name.
constexpr const char* kNames = "temp.ZYDeletionTemp";

// The nine tables in their order, with the column that names the time slice.
struct DeletedRows {
  const char* table;
  const char* column;
};
// In the data, comment and result tables only Item4 is compared, without a look at the parameter's
// definition. The names go into the SQL as text, since a table or column cannot be a bound value.
constexpr DeletedRows kDeletedRows[] = {
    {"tblTDATAComments", "Item4"}, {"tblTDATA", "Item4"},     {"tblTIDDATAComments", "Item4"},
    {"tblTIDDATA", "Item4"},       {"tblSETS", "Item"},       {"tblTRESULTS", "Item4"},
    {"tblTIDRESULTS", "Item4"},    {"tblCasesItems", "Item"}, {"tblITEMS", "Item"},
};

// A count of zero gives an empty string, so the line drops out of the summary. The text in `what`
// brings its own leading space: 2 with " Season timeslice(s)" and four spaces of indent gives "
// 2 Season timeslice(s)".
std::string CountLine(int count, const std::string& indent, const std::string& what) {
  return count > 0 ? indent + std::to_string(count) + what + "\r\n" : "";
}

}  // namespace

std::string TimeSliceDeletionText(const ZYDeletionCounts& counts) {
  std::string text = "You have selected for deletion:\r\n";
  text += CountLine(counts.seasonTimeOfDay, "    ", " Season-Time of Day timeslice(s)");
  text += CountLine(counts.season, "    ", " Season timeslice(s)");
  text += CountLine(counts.timeOfDay, "    ", " Time of Day timeslice(s)");
  text += "If you proceed with deletion, these TimeSlice(s) and all associated Data and Results for these "
          "TimeSlice(s) will also be deleted, IN ALL REGIONS.\r\n\r\n";
  // Selected Season-Time of Day slices alone bring no further slices with them, so the warning is
  // left out for them.
  if (counts.season > 0 || counts.timeOfDay > 0)
    text += "WARNING: Deletion of Season/Time of Day timeslices will invoke automatic deletion of Season-Time of Day "
            "timeslices involving the Season(s)/Time(s) of Day selected for deletion.\r\n\r\n";
  if (counts.ybas > 0 || counts.ynite > 0) {
    text += "NOTE: Among the Time of Day timeslices selected for deletion, there are:\r\n";
    text += CountLine(counts.ybas, "      ", " YBAS timeslice: " + counts.ybasName);
    text += CountLine(counts.ynite, "      ", " YNITE timeslice: " + counts.yniteName);
    text += "If you proceed with deletion, be sure to create replacement YBAS/YNITE timeslices.\r\n\r\n";
  }
  return text + "Are you sure that you wish to delete the selected timeslice(s)? You will not be able to undo this "
                "deletion.";
}

// The season always comes first in the name. "W,S" with "D,N" gives W-D, W-N, S-D, S-N. The pairs
// are not looked up, so a pair without rows simply deletes nothing later.
std::vector<std::string> BuildZYWhereClause(const std::string& seasons, const std::string& timesOfDay) {
  std::vector<std::string> names;
  for (const std::string& season : ListUtils::CommaListToCollection(seasons))
    for (const std::string& timeOfDay : ListUtils::CommaListToCollection(timesOfDay))
      names.push_back(season + "-" + timeOfDay);
  return names;
}

ZYDeletion PrepareDeleteOfTimeSliceItems(ui::Prompt& prompt, const database::OpenModel& model,
                                         const modNewTimeSliceTIMES::TimeSliceSelection& selection) {
  dao::Database& db = database::DatabaseOf(model);
  ZYDeletion deletion;
  ZYDeletionCounts& counts = deletion.counts;
  const TimeSliceSetFlags flags = SetFlags(model);
  std::vector<std::string> seasons;
  std::vector<std::string> timesOfDay;
  dao::Params params;
  std::string pairs;
  for (const modNewTimeSliceTIMES::RegionTimeSlices& region : selection) {
    // Skipped before its name is bound, because a region without slices adds no placeholders and a
    // stray value would shift all the later ones.
    if (region.timeSlices.empty()) continue;
    params.push_back(dao::Value(region.region));
    std::string marks;
    for (const std::string& timeSlice : region.timeSlices) {
      marks += marks.empty() ? "?" : ", ?";
      params.push_back(dao::Value(timeSlice));
    }
    // Region R1 with slices A and B adds "(tblITEMS.Region = ? AND tblITEMS.Item IN (?, ?))" and
    // the values R1, A, B. Values and question marks must stay in this same order.
    pairs += (pairs.empty() ? "" : " OR ") + std::string("(tblITEMS.Region = ? AND tblITEMS.Item IN (") + marks + "))";
  }
  // Without any pair the query would hold an empty condition, "WHERE ()". The empty result makes
  // the caller refuse the deletion.
  if (pairs.empty()) return deletion;
  // The region is not selected, so DISTINCT counts a slice chosen in three regions once when its
  // GroupFlags agree. The order by name is what makes ybasName and yniteName the last ones by
  // name.
  for (dao::Reader rows = db.OpenReader(
           "SELECT DISTINCT tblITEMS.Item AS Item, GroupFlags FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Region = "
           "tblSETS.Region AND tblITEMS.Item = tblSETS.Item WHERE (" +
               pairs + ") AND ScenarioName = 'BASE' ORDER BY tblITEMS.Item",
           params);
       rows.Next();) {
    const std::string name = rows.Get(0).TextOr();
    const auto mask = static_cast<std::int32_t>(rows.GetLong(1));
    // These tests are independent, not alternatives, since a slice can belong to several sets. It
    // may then enter the list twice, which the key of the temporary table absorbs.
    if (HoldsSet(mask, flags.zy)) {
      ++counts.seasonTimeOfDay;
      deletion.timeSlices.push_back(name);
    }
    if (HoldsSet(mask, flags.season)) {
      ++counts.season;
      deletion.timeSlices.push_back(name);
      seasons.push_back(name);
    }
    if (HoldsSet(mask, flags.timeOfDay)) {
      ++counts.timeOfDay;
      deletion.timeSlices.push_back(name);
      timesOfDay.push_back(name);
    }
    // YBAS and YNITE only feed the note in the summary; a slice gets into the deletion list
    // through one of the three sets above.
    if (HoldsSet(mask, flags.ybas)) {
      ++counts.ybas;
      counts.ybasName = name;
    }
    if (HoldsSet(mask, flags.ynite)) {
      ++counts.ynite;
      counts.yniteName = name;
    }
  }
  const auto add = [&](const std::vector<std::string>& generated) {
    deletion.timeSlices.insert(deletion.timeSlices.end(), generated.begin(), generated.end());
  };
  const auto ofTemplateRegion = [&](std::int32_t flag) {
    return TimeSlicesOfRegionAsCommaList(db, "-", BuildTimeSliceSQLForSeasonOrTimeOfDay(prompt, flags, flag));
  };
  // A selected Season is paired with all Times of Day of region "-", not just the selected ones: W
  // with D and N there adds W-D and W-N. If D is selected too, the next step adds W-D again, which
  // is harmless.
  if (!seasons.empty())
    add(BuildZYWhereClause(ListUtils::JoinWithCommas(seasons), ofTemplateRegion(flags.timeOfDay)));
  if (!timesOfDay.empty())
    add(BuildZYWhereClause(ofTemplateRegion(flags.season), ListUtils::JoinWithCommas(timesOfDay)));
  return deletion;
}

bool CarryOutDeleteOfTimeSliceItemsRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                  const std::vector<std::string>& timeSlices) {
  return modNewTimeSliceTIMES::RunOrWarn(
      prompt, "modNewTimeSlice::CarryOutDeleteOfTimeSliceItemsRegIndependent", modNewTimeSliceTIMES::kContactSuffix,
      [&] {
        // An exception from any statement below leaves before Commit, so the guard undoes the
        // deletes already made.
        dao::TransactionGuard savepoint(db);
        db.Execute("CREATE TEMP TABLE IF NOT EXISTS ZYDeletionTemp (Item TEXT COLLATE NOCASE PRIMARY KEY)");
        // The table may be left from an earlier call on this connection, and its old names would
        // otherwise be deleted as well.
        db.Execute(std::string("DELETE FROM ") + kNames);
        for (const std::string& timeSlice : timeSlices)
          db.Execute(std::string("INSERT OR IGNORE INTO ") + kNames + " VALUES (?)", {dao::Value(timeSlice)});
        // Each DELETE takes its names from the temporary table, so none depends on rows that an
        // earlier one removed. Rows whose region is not in tblRegions stay.
        for (const DeletedRows& rows : kDeletedRows)
          db.Execute(std::string("DELETE FROM ") + rows.table + " WHERE Region IN (SELECT Region FROM tblRegions) AND " +
                     rows.column + " IN (SELECT Item FROM " + kNames + ")");
        db.Execute(std::string("DROP TABLE ") + kNames);
        savepoint.Commit();
        return true;
      });
}

bool ConfirmAndDeleteTimeSliceItems(ui::Prompt& prompt, const database::OpenModel& model,
                                    const modNewTimeSliceTIMES::TimeSliceSelection& selection) {
  const ZYDeletion deletion = PrepareDeleteOfTimeSliceItems(prompt, model, selection);
  // The list is tested, not the counts, because it is what the deletion works from.
  if (deletion.timeSlices.empty()) {
    prompt.Say(
        "None of the selected TimeSlices is a Season, Time of Day or Season-Time of Day timeslice, so nothing can be "
        "deleted.",
        ui::Buttons::OK, ui::Icon::Information, kTitle);
    return false;
  }
  if (prompt.Say(TimeSliceDeletionText(deletion.counts), ui::Buttons::OKCancel, ui::Icon::Exclamation, kTitle, 2) !=
      ui::Answer::OK)
    return false;
  // Only names go on from here. The selection's regions served to find the slices and no longer
  // limit what is deleted.
  return CarryOutDeleteOfTimeSliceItemsRegIndependent(prompt, database::DatabaseOf(model), deletion.timeSlices);
}

}  // namespace modNewTimeSlice
