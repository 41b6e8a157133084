/*
 * Checks, creates, renames and restores the slices that arise when Seasons are crossed with Times
 * of Day, and guards the sets that may have a single member. For a new or edited slice, its mask
 * is classified first, which fixes the set its partners come from and the side its own name takes;
 * partners are read from one region, while the results are written across the rows of tblRegions.
 * Writes run in a transaction guard inside RunOrWarn, so a failure undoes them and comes back as a
 * result after a warning. The name check belongs before creation, which does not itself look for
 * names in use.
 */
#include "timeslices/season_time_of_day.h"

#include <optional>

#include "core/collections.h"
#include "core/error_text.h"
#include "database/component_lookups.h"
#include "database/filter_criterion.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "timeslices/warned_failure.h"

namespace modNewTimeSlice {

namespace {

// These two bits are tested in the masks handed to the single-slice check, while the search for
// existing holders uses the model's own flags; the two have to agree for both steps to speak of
// the same set.
constexpr std::int32_t kYbasBit = 32;
constexpr std::int32_t kYniteBit = 64;

// "AND <the bit test> " of the flag; a flag without a bit holds nothing.
std::string SetTest(std::int32_t flag) {
  const std::string test = modUtilities::BuildGroupFlagsBitTest(flag, true);
  // Callers append ORDER BY straight after this text, so it has to end in a blank. The false
  // condition matters for a flag without a bit: with the test simply left out, the query would
  // return all time slices of the region.
  return test.empty() ? "AND (1 = 0) " : test;
}

// A name with its description, used for the slices on the other side of a pairing and, when
// editing, for the combined slices themselves.
struct Partner {
  std::string name;
  std::string description;
};

// A Season pairs with the Times of Day, a Time of Day with the Seasons.
struct Classified {
  // Decides the side of the slice's own part: first for a Season, last for a Time of Day.
  bool season = false;
  // The set searched for partners, which is the opposite one to the slice's own.
  std::int32_t partnerFlag = 0;
  std::string setWord;
};

// Season is tested first, so a mask that holds both sets is handled as a Season and paired with
// the Times of Day. No value means that the slice takes no part in the pairing, and callers must
// test for that before using the result.
std::optional<Classified> Classify(const TimeSliceSetFlags& flags, std::int32_t mask) {
  if (HoldsSet(mask, flags.season)) return Classified{true, flags.timeOfDay, "Season"};
  if (HoldsSet(mask, flags.timeOfDay)) return Classified{false, flags.season, "Time of Day"};
  return std::nullopt;
}

void WarnLogicError(ui::Prompt& prompt, const std::string& procedure) {
  core::ShowWarning(prompt, "Logic error in modNewTimeSlice::" + procedure + " - please contact Veltrane!");
}

// The partners are copied into a vector so that this reader is finished before the callers open
// further readers or insert rows into the same tables.
std::vector<Partner> PartnersOfRegion(dao::Database& db, const std::string& region, std::int32_t partnerFlag) {
  std::vector<Partner> partners;
  for (dao::Reader rows = db.OpenReader(
           "SELECT DISTINCT tblITEMS.Item AS AltTimeSlice, Description AS AltTimeSliceDesc FROM tblITEMS INNER JOIN "
           "tblSETS ON tblITEMS.Region = tblSETS.Region AND tblITEMS.Item = tblSETS.Item WHERE Component = 'W' "
           "AND tblITEMS.Region = ? AND ScenarioName = 'BASE' " +
               SetTest(partnerFlag) + "ORDER BY tblITEMS.Item",
           {dao::Value(region)});
       rows.Next();)
    partners.push_back({rows.Get(0).TextOr(), rows.Get(1).TextOr()});
  return partners;
}

// Puts the Season part first whichever side is being edited: Season "S" with partner "D" and Time
// of Day "D" with partner "S" both give "S-D". Names are joined with "-" and descriptions with a
// blank, and OtherPartOfZYText relies on that separator being one character long.
std::string Generated(const Classified& kind, const std::string& own, const std::string& partner,
                      const char* separator) {
  return kind.season ? own + separator + partner : partner + separator + own;
}

bool StartsWithNoCase(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && dao::EqualsNoCase(text.substr(0, start.size()), start);
}
bool EndsWithNoCase(const std::string& text, const std::string& end) {
  // The length test has to come first, because the unsigned subtraction would wrap for a text
  // shorter than the ending.
  return text.size() >= end.size() && dao::EqualsNoCase(text.substr(text.size() - end.size()), end);
}

std::string QuotedNames(const std::vector<std::string>& names, const char* separator) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : separator) + ("'" + name + "'");
  return text;
}

std::string SingleSliceText(const std::string& set, const std::vector<std::string>& holders, const std::string& name) {
  return "This change is not allowed. Only a single " + set + " timeslice is allowed (in each region), and there is "
         "already the following " + set + " timeslice:  " + QuotedNames(holders, ",") + "\r\n\r\nIf you want '" +
         name + "' to be the single " + set + " timeslice (in each region),  first change the Set Memberships of the "
         "current " + set + " timeslice to exclude " + set + ".";
}

}  // namespace

TimeSliceSetFlags SetFlags(const database::OpenModel& model) {
  // The meaning of these flags lies in their position alone, so the order here must match the
  // field order of TimeSliceSetFlags: Season, ZY, Time of Day, YBAS, YNITE.
  const auto& flags = model.OtherFamilyTimeSliceLevelFlags;
  return {flags[0], flags[1], flags[2], flags[3], flags[4]};
}

// Dividing by a flag that is a power of two moves its bit to the units place: for flag 32, mask 96
// gives 3, which is odd and holds the set, while mask 64 gives 2 and does not. Testing flag > 0
// first also prevents a division by zero.
bool HoldsSet(std::int32_t mask, std::int32_t flag) { return flag > 0 && (mask / flag) % 2 == 1; }

std::int16_t NoOfTimeOfDayTimeSlices(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                                     const std::string& setName, std::vector<std::string>& names) {
  const TimeSliceSetFlags flags = SetFlags(model);
  std::int32_t flag = 0;
  if (setName == "YBAS") {
    flag = flags.ybas;
  } else if (setName == "YNITE") {
    flag = flags.ynite;
  } else {
    core::ShowWarning(prompt, "Logic error in modNewTimeSlice::NoOfTimeOfDayTimeSlices - Please contact Veltrane!");
    return 0;
  }
  // Cleared only once the set name is known to be valid; after the logic-error warning the
  // caller's list is still as it was.
  names.clear();
  for (dao::Reader rows = database::DatabaseOf(model).OpenReader(
           "SELECT tblITEMS.Item AS Item, Description FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Region = "
           "tblSETS.Region AND tblITEMS.Item = tblSETS.Item WHERE (Component = 'W') AND (ScenarioName = 'BASE') "
           "AND (tblITEMS.Region = ?) " +
               SetTest(flag) + "ORDER BY tblITEMS.Item",
           {dao::Value(region)});
       rows.Next();)
    names.push_back(rows.Get(0).TextOr());
  return static_cast<std::int16_t>(names.size());
}

void CheckSingleYBASorYNITETimeSlice(ui::Prompt& prompt, const database::OpenModel& model, bool copy,
                                     const std::string& region, const std::string& name, std::int32_t oldMask,
                                     std::int32_t newMask, bool& goOn) {
  // A copy is a new slice, so it joins whatever sets its new mask holds, whatever the old mask
  // says. An edited slice joins only what it did not hold before: from 32 to 96 it joins YNITE but
  // not YBAS, whereas a copy with mask 96 joins YBAS as well.
  const auto joins = [&](std::int32_t bit) {
    const bool now = (newMask & bit) != 0;
    return (copy && now) || ((oldMask & bit) == 0 && now);
  };
  for (const auto& [bit, set] : {std::pair{kYbasBit, "YBAS"}, {kYniteBit, "YNITE"}}) {
    if (!joins(bit)) continue;
    std::vector<std::string> holders;
    // The holders are collected for the message as well as counted. When the set has no holder
    // yet, goOn keeps the value the caller gave it.
    if (NoOfTimeOfDayTimeSlices(prompt, model, region, set, holders) > 0) {
      prompt.Say(SingleSliceText(set, holders, name), ui::Buttons::OK, ui::Icon::Exclamation,
                 std::string("Only single ") + set + " timeslice allowed");
      goOn = false;
    }
    return;
  }
  goOn = true;
}

// The caller's goOn is changed once the slice is known to be a Season or a Time of Day: false
// after a failure or a conflict, true when all the generated names are free. Nothing is written,
// so it can be repeated with another name.
void OKCheckCreateNewMembersOfSetZY(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                                    const std::string& name, const std::string& /*description*/, std::int32_t newMask,
                                    bool& goOn) {
  dao::Database& db = database::DatabaseOf(model);
  const std::optional<Classified> kind = Classify(SetFlags(model), newMask);
  if (!kind) {
    WarnLogicError(prompt, "OKCheckCreateNewMembersOfSetZY");
    return;
  }
  std::string conflicts;
  const bool checked = modNewTimeSliceTIMES::RunOrWarn(
      prompt, "modNewTimeSlice::OKCheckCreateNewMembersOfSetZY", modNewTimeSliceTIMES::kContactSuffix, [&] {
        for (const Partner& partner : PartnersOfRegion(db, region, kind->partnerFlag)) {
          const std::string generated = Generated(*kind, name, partner.name, "-");
          // The name is looked up without regard to component or region, because a generated slice
          // must not share its name with any other item. One row is enough to report the conflict,
          // so a name used in several regions appears once in the message.
          dao::Reader item = db.OpenReader(
              "SELECT Component, Description FROM tblITEMS WHERE Item = ? ORDER BY Region LIMIT 1",
              {dao::Value(generated)});
          if (item.Next())
            conflicts += "\r\n" + basGlob::GetComponentDescription(model, item.Get(0).TextOr()) + " '" + generated +
                         "' (" + item.Get(1).TextOr() + ")";
        }
        return true;
      });
  // A failed check may have covered only some of the partners, so its conflict list is dropped and
  // the name refused.
  if (!checked) {
    goOn = false;
    return;
  }
  if (conflicts.empty()) {
    goOn = true;
    return;
  }
  goOn = false;
  prompt.Say(
      "Specifying the Name '" + name + "' for " + kind->setWord +
          " timeslice is not allowed, because some of the Season-Time of Day timeslices that need to be "
          "auto-generated have Names that are already in use, as follows:\r\n" +
          conflicts + "\r\n\r\nEnter a different Name for the " + kind->setWord +
          " timeslice, or rename the Items whose Names conflict with those of the Season-Time of Day timeslices.",
      ui::Buttons::OK, ui::Icon::Information, "Season-Time of Day Name conflicts with existing Names");
}

bool CreateNewMembersOfSetZY(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                             const std::string& name, const std::string& description, std::int32_t mask) {
  dao::Database& db = database::DatabaseOf(model);
  const TimeSliceSetFlags flags = SetFlags(model);
  const std::optional<Classified> kind = Classify(flags, mask);
  if (!kind) {
    WarnLogicError(prompt, "CreateNewMembersOfSetZY");
    return true;
  }
  return modNewTimeSliceTIMES::RunOrWarn(
      prompt, "modNewTimeSlice::CreateNewMembersOfSetZY", modNewTimeSliceTIMES::kContactSuffix, [&] {
        dao::TransactionGuard savepoint(db);
        // The stored GroupFlags is the ZY flag plus one. For an even flag the set's own bit is
        // unaffected: with a flag of 4, the stored 5 divided by 4 gives 1, which HoldsSet still
        // counts as a member.
        const std::int32_t zyFlags = flags.zy + 1;
        for (const Partner& partner : PartnersOfRegion(db, region, kind->partnerFlag)) {
          const dao::Value generated(Generated(*kind, name, partner.name, "-"));
          // Selecting from tblRegions yields one new row for each region, so a single statement
          // serves them all. The partners come from the one region passed in, which relies on the
          // regions holding the same slices. The item goes in before its set row.
          db.Execute(
              "INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
              "SELECT 'W', Region, ?, ?, 0 FROM tblRegions",
              {generated, dao::Value(Generated(*kind, description, partner.description, " "))});
          db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', Region, ?, ? "
                     "FROM tblRegions",
                     {generated, dao::Value(zyFlags)});
        }
        // Reached only after the last partner is written; an exception before this point leaves
        // the guard uncommitted, and the slices already inserted are undone.
        savepoint.Commit();
        return true;
      });
}

bool EditMembersOfSetZY(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                        const std::string& oldName, const std::string& oldDescription, const std::string& newName,
                        const std::string& newDescription, std::int32_t mask) {
  dao::Database& db = database::DatabaseOf(model);
  const TimeSliceSetFlags flags = SetFlags(model);
  const std::optional<Classified> kind = Classify(flags, mask);
  if (!kind) {
    WarnLogicError(prompt, "EditMembersOfSetZY");
    return true;
  }
  // Compared with letter case, so changing only the case of a name still counts as a rename,
  // although the old slices are found without regard to case. With neither text changed, no update
  // is run.
  const bool renamed = newName != oldName;
  const bool redescribed = newDescription != oldDescription;
  return modNewTimeSliceTIMES::RunOrWarn(
      prompt, "modNewTimeSlice::EditMembersOfSetZY", modNewTimeSliceTIMES::kContactSuffix, [&] {
        // The old name's slices, compared as text: a pattern would take "_" or "[" in a name as a
        // wildcard.
        const std::string start = oldName + "-";
        const std::string end = "-" + oldName;
        // The matching slices are gathered in full before the first update, so that renaming
        // cannot disturb the query that is still finding them.
        std::vector<Partner> slices;
        for (dao::Reader rows = db.OpenReader(
                 "SELECT DISTINCT tblITEMS.Item AS ZYTimeSlice, Description AS ZYTimeSliceDesc FROM tblITEMS "
                 "INNER JOIN tblSETS ON tblITEMS.Region = tblSETS.Region AND tblITEMS.Item = tblSETS.Item "
                 "WHERE Component = 'W' AND tblITEMS.Region = ? AND ScenarioName = 'BASE' " +
                     SetTest(flags.zy) + "ORDER BY tblITEMS.Item",
                 {dao::Value(region)});
             rows.Next();) {
          const std::string slice = rows.Get(0).TextOr();
          if (kind->season ? StartsWithNoCase(slice, start) : EndsWithNoCase(slice, end))
            slices.push_back({slice, rows.Get(1).TextOr()});
        }
        dao::TransactionGuard savepoint(db);
        for (const Partner& slice : slices) {
          // Only the part belonging to the edited slice is replaced. Renaming Season "S" to "Su"
          // turns "S-D" into "Su-D": the other part "D" is cut out using the old name and joined
          // to the new one.
          const std::string name =
              renamed ? Generated(*kind, newName, OtherPartOfZYText(slice.name, kind->season, oldName), "-")
                      : slice.name;
          const std::string description =
              redescribed
                  ? Generated(*kind, newDescription, OtherPartOfZYText(slice.description, kind->season, oldDescription),
                              " ")
                  : slice.description;
          if (renamed)
            db.Execute("UPDATE tblITEMS SET Item = ? WHERE Item = ? AND Component = 'W' "
                       "AND Region IN (SELECT Region FROM tblRegions)",
                       {dao::Value(name), dao::Value(slice.name)});
          // This must follow the rename and search by the new name, since the item no longer has
          // the old one. Without a rename, name is still the slice's present name.
          if (redescribed)
            db.Execute("UPDATE tblITEMS SET Description = ? WHERE Item = ? AND Component = 'W' "
                       "AND Region IN (SELECT Region FROM tblRegions)",
                       {dao::Value(description), dao::Value(name)});
        }
        savepoint.Commit();
        return true;
      });
}

// With "Summer-Day", the known Season "Summer" drops 6 + 1 characters and leaves "Day"; the known
// Time of Day "Day" keeps the first 10 - 3 - 1 = 6, "Summer". A text no longer than the known part
// plus its separator gives an empty result, and that test also keeps the unsigned subtraction from
// wrapping.
std::string OtherPartOfZYText(const std::string& text, bool season, const std::string& known) {
  if (season) return known.size() + 1 < text.size() ? text.substr(known.size() + 1) : std::string();
  return text.size() > known.size() + 1 ? text.substr(0, text.size() - known.size() - 1) : std::string();
}

std::string BuildTimeSliceSQLForSeasonOrTimeOfDay(ui::Prompt& prompt, const TimeSliceSetFlags& flags,
                                                  std::int32_t flag) {
  // The warning does not stop the work: the query is still built for the flag that was passed, so
  // the caller always receives usable SQL text.
  if (flag != flags.season && flag != flags.timeOfDay)
    core::ShowWarning(
        prompt, "Logic error in modNewTimeSlice::BuildTimeSliceSQLForSeasonOrTimeOfDay! Please contact Veltrane.");
  return "SELECT DISTINCT tblITEMS.Region AS Region, tblITEMS.Item AS AltTimeSlice FROM tblITEMS INNER JOIN tblSETS "
         "ON tblITEMS.Region = tblSETS.Region AND tblITEMS.Item = tblSETS.Item WHERE Component = 'W' "
         "AND ScenarioName = 'BASE' " +
         SetTest(flag) + "ORDER BY tblITEMS.Region, tblITEMS.Item";
}

std::string TimeSlicesOfRegionAsCommaList(dao::Database& db, const std::string& region, const std::string& query) {
  std::vector<std::string> names;
  // The query covers all regions, and the choice of one is made here, ignoring letter case.
  // Columns are read by position, so the query must return the region first and the slice name
  // second.
  for (dao::Reader rows = db.OpenReader(query); rows.Next();)
    if (dao::EqualsNoCase(rows.Get(0).TextOr(), region)) names.push_back(rows.Get(1).TextOr());
  return ListUtils::JoinWithCommas(names);
}

bool MissingZYItemsToRestore(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                             std::string& restored, bool* failed) {
  // False is also the answer when nothing was missing, so failed is what tells a failure from a
  // complete set. It is optional and reset before any other work.
  if (failed) *failed = false;
  if (region != "-") {
    core::ShowWarning(prompt, "Unexpected call to modNewTimeSlice::MissingZYItemsToRestore. Please contact Veltrane!");
    return false;
  }
  restored.clear();
  const bool done = modNewTimeSliceTIMES::RunOrWarn(
      prompt, "modNewTimeSlice::MissingZYItemsToRestore", modNewTimeSliceTIMES::kContactSuffix, [&] {
        dao::Database& db = database::DatabaseOf(model);
        const TimeSliceSetFlags flags = SetFlags(model);
        const std::vector<std::string> seasons = ListUtils::CommaListToCollection(TimeSlicesOfRegionAsCommaList(
            db, region, BuildTimeSliceSQLForSeasonOrTimeOfDay(prompt, flags, flags.season)));
        const std::vector<std::string> timesOfDay = ListUtils::CommaListToCollection(TimeSlicesOfRegionAsCommaList(
            db, region, BuildTimeSliceSQLForSeasonOrTimeOfDay(prompt, flags, flags.timeOfDay)));
        const auto descriptionOf = [&](const std::string& item) {
          return db.Scalar("SELECT Description FROM tblITEMS WHERE Region = '-' AND Item = ?", {dao::Value(item)})
              .TextOr();
        };
        dao::TransactionGuard savepoint(db);
        std::vector<std::string> names;
        // Every Season is crossed with every Time of Day, Seasons outermost. With Seasons S, W,
        // Times of Day D, N and only S-D present, the restored text is 'S-N', 'W-D', 'W-N'.
        for (const std::string& season : seasons)
          for (const std::string& timeOfDay : timesOfDay) {
            const dao::Value name(season + "-" + timeOfDay);
            // Presence in region "-" alone decides whether a slice is restored; one that it holds
            // is passed over even if another region lacks it.
            if (db.Scalar("SELECT COUNT(*) FROM tblITEMS WHERE Region = '-' AND Item = ?", {name}).ToLong() > 0)
              continue;
            names.push_back(name.ToText());
            // Only where it is missing: a region may hold the slice that "-" lacks.
            db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) SELECT 'W', r.Region, ?, ? "
                       "FROM tblRegions r WHERE NOT EXISTS (SELECT 1 FROM tblITEMS i WHERE i.Region = r.Region "
                       "AND i.Item = ?)",
                       {name, dao::Value(descriptionOf(season) + " " + descriptionOf(timeOfDay)), name});
            // Tested separately from the item, so a region that already has the item but no BASE
            // set row still receives its membership, and an existing set row is not duplicated.
            db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', r.Region, ?, ? "
                       "FROM tblRegions r WHERE NOT EXISTS (SELECT 1 FROM tblSETS s WHERE s.ScenarioName = 'BASE' "
                       "AND s.Region = r.Region AND s.Item = ?)",
                       {name, dao::Value(flags.zy + 1), name});
          }
        savepoint.Commit();
        // Filled after the commit, so the names reported to the caller are ones that were really
        // stored.
        restored = QuotedNames(names, ", ");
        return true;
      });
  if (!done) {
    restored.clear();
    if (failed) *failed = true;
    return false;
  }
  return !restored.empty();
}

}  // namespace modNewTimeSlice
