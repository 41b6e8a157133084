#pragma once
// The Season-Time of Day time slices of the other model family. Every region holds the same time
// slices; a Season S (description DS) and a Time of Day T (DT) give the slice S-T, described
// "DS DT", a member of the set ZY in every row of tblRegions. These procedures keep ZY complete when
// Seasons and Times of Day are made or renamed, check a new name's generated slices and the single
// YBAS and YNITE slice of a region, and restore missing slices. They work on the model's database with
// its set flags (OtherFamilyTimeSliceLevelFlags: Season, ZY, Time of Day, YBAS, YNITE); a flag of 0
// (a database without FlexTSLAware) holds no time slice. Values are always bound.

#include <cstdint>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSlice {

// The set flags of the other family's time slices.
struct TimeSliceSetFlags {
  std::int32_t season = 0;
  std::int32_t zy = 0;
  std::int32_t timeOfDay = 0;
  std::int32_t ybas = 0;
  std::int32_t ynite = 0;
};
TimeSliceSetFlags SetFlags(const database::OpenModel& model);
// True when the mask holds the set; never for the flag 0.
bool HoldsSet(std::int32_t mask, std::int32_t flag);

// The region's BASE members of "YBAS" or "YNITE" by name, into `names`; their number. Another set
// name warns of a logic error and gives 0.
std::int16_t NoOfTimeOfDayTimeSlices(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                                     const std::string& setName, std::vector<std::string>& names);

// Clears `goOn` with its warning when the time slice would be a second YBAS (tested first) or
// YNITE slice of the region: it joins the set when copied into it or when the new mask adds it
// (the fixed flags 32 and 64). Sets `goOn` when it joins neither.
void CheckSingleYBASorYNITETimeSlice(ui::Prompt& prompt, const database::OpenModel& model, bool copy,
                                     const std::string& region, const std::string& name, std::int32_t oldMask,
                                     std::int32_t newMask, bool& goOn);

// For a Season (tested first) or a Time of Day: clears `goOn` and lists the conflicts when a name
// its slices would get is an item of any region and component; sets it otherwise. A failure clears
// it after its warning; a time slice that is neither warns of a logic error and leaves it.
void OKCheckCreateNewMembersOfSetZY(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                                    const std::string& name, const std::string& description, std::int32_t newMask,
                                    bool& goOn);

// The Season's or Time of Day's slices with each partner of the region, in every row of
// tblRegions, in one savepoint. False after the warning of a failure (everything undone). A time
// slice that is neither has no such slices: a logic-error warning, nothing written, and True, for
// the slice itself stands.
bool CreateNewMembersOfSetZY(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                             const std::string& name, const std::string& description, std::int32_t mask);

// The Season's or Time of Day's slices of the region (found by the start "<old name>-" or the end
// "-<old name>" of their names, letter case ignored) get the new name and description part in
// every region that holds them, in one savepoint. False after a failure's warning; a time slice
// that is neither warns as above and changes nothing.
bool EditMembersOfSetZY(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                        const std::string& oldName, const std::string& oldDescription, const std::string& newName,
                        const std::string& newDescription, std::int32_t mask);

// The part of a Season-Time of Day name or description beside the known one: for a Season what
// follows the known part and its separator, for a Time of Day what precedes the separator. The
// cut is made by the known part's length alone.
std::string OtherPartOfZYText(const std::string& text, bool season, const std::string& known);

// The query of the Seasons or Times of Day of every region ("Region", "AltTimeSlice"), by region
// and name. A flag other than the Season's or Time of Day's of `flags` warns of a logic error.
std::string BuildTimeSliceSQLForSeasonOrTimeOfDay(ui::Prompt& prompt, const TimeSliceSetFlags& flags,
                                                  std::int32_t flag);
// The region's names from such a query, joined by ",".
std::string TimeSlicesOfRegionAsCommaList(dao::Database& db, const std::string& region, const std::string& query);

// In region "-" only (another warns "Unexpected call ..." and gives false): every Season-Time of
// Day slice that "-" lacks is added, item and BASE set row, in every region that lacks it, in one
// savepoint; `restored` lists each once, quoted, joined by ", ". True when one was missing. A
// failure undoes the restore after its warning, gives false and sets `failed`.
bool MissingZYItemsToRestore(ui::Prompt& prompt, const database::OpenModel& model, const std::string& region,
                             std::string& restored, bool* failed = nullptr);

}  // namespace modNewTimeSlice
