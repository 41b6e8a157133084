/*
 * Chooses the wording of the time-slice dialog from its mode, names and level. SetCaptions gives
 * window caption, heading and instructions together, and ParentRuleOf pairs the note on the parent
 * with the highest level the parent list may reach. Both return nullopt for a mode or key they do
 * not know, which callers must tell apart from an empty text. The functions keep no state; what a
 * region holds is asked through a callback.
 */
#include "itemdialogs/timeslice/dialog_texts.h"

#include "core/item_dialog_mode.h"
#include "core/text_helpers.h"
#include "itemdialogs/mode_captions.h"
#include "timeslices/time_slice_levels.h"

namespace timeslices {

std::optional<DialogCaptions> SetCaptions(std::int32_t mode, const std::string& name, const std::string& region,
                                          const std::string& description, const std::string& iniScenario,
                                          const std::string& editScenario, const std::string& componentDescription,
                                          bool hideForSingleRegion) {
  const std::string item = modUtilities::TrimBlanks(name);
  // A move shares the copy's caption, heading and instructions, so a change to one shows in both.
  const bool copy = mode == core::kCopyItem || mode == core::kMoveItem;
  // The window caption calls it "TimeSlice" but in a copy, and a move is captioned as a copy.
  const std::string caption =
      processes::ModeCaption({.mode = mode,
                              .componentDescription = copy ? componentDescription : "TimeSlice",
                              .item = item + processes::RegionPart(region, region, hideForSingleRegion),
                              .editScenario = editScenario,
                              .originScenario = iniScenario});
  // Prefix "Edit TimeSlice ", item "S1" and region "R1" give "Edit TimeSlice S1 in Region R1 with
  // Description:", then the quoted description on an indented second line.
  const auto heading = [&](const std::string& prefix) {
    return prefix + item + " in Region " + region + " with Description:\r\n    '" + description + "'";
  };
  switch (mode) {
    case core::kNewItem:
      return DialogCaptions{
          caption, "Create New TimeSlice",
          "Enter Name, Region and Description for the new TimeSlice. "
          "Specify TimeSlice Level, change Global TimeSlice Order if necessary, and specify Parent TimeSlice. "
          "Optionally enter Comment. After clicking OK, specify G_YRFR data value(s)."};
    case core::kEditItem:
      return DialogCaptions{caption, heading("Edit TimeSlice "),
                            "Edit Name and/or Description for the TimeSlice, "
                            "or change Global TimeSlice Order or Parent TimeSlice, or edit Comment."};
    case core::kBrowseItem: return DialogCaptions{caption, heading("Browse TimeSlice "), processes::kBrowseModeMessage};
    case core::kMoveItem:
    case core::kCopyItem:
      return DialogCaptions{caption, heading("Copy TimeSlice "),
                            "Enter Name and Description for the new TimeSlice that will be created. "
                            "You may change Global TimeSlice Order or Parent TimeSlice, or edit Comment."};
    default:
      return std::nullopt;
  }
}

// Looks for the nearest coarser level the region holds and falls back to ANNUAL. For "17W" with no
// Weekly but some Seasonal slices, the first question fails, the second succeeds, and the result
// is the Seasonal note with kSeasonalLevel. The callback is called only for "9W" and "17W", so it
// must be set for those.
std::optional<ParentRule> ParentRuleOf(const std::string& levelKey, const std::string& region,
                                       bool sameTimeSlicesInEveryRegion,
                                       const std::function<bool(std::int32_t level)>& regionHas) {
  using namespace modNewTimeSliceTIMES;
  // With the same slices everywhere, a missing level is missing from the whole database, so the
  // notes name that and not one region.
  const std::string where = sameTimeSlicesInEveryRegion ? "the database" : "region " + region;
  // Level 0 is a rule of its own, an emptied parent list; it differs from the nullopt at the end,
  // which leaves note and list alone.
  if (levelKey == "3W") return ParentRule{"Annual TimeSlice does not have a Parent TimeSlice.", 0};
  if (levelKey == "5W") return ParentRule{"Seasonal TimeSlice must have ANNUAL as Parent TimeSlice.", kAnnualLevel};
  if (levelKey == "9W") {
    if (regionHas(kSeasonalLevel))
      return ParentRule{"This Weekly TimeSlice should have a Seasonal TimeSlice as Parent TimeSlice.", kSeasonalLevel};
    return ParentRule{"Since " + where +
                          " has no Seasonal TimeSlices, this Weekly TimeSlice must have ANNUAL as Parent TimeSlice.",
                      kAnnualLevel};
  }
  if (levelKey == "17W") {
    // Weekly is asked before Seasonal because the first hit decides: a region with both gets the
    // Weekly rule.
    if (regionHas(kWeeklyLevel))
      return ParentRule{"This Day-Night TimeSlice should have a Weekly TimeSlice as Parent TimeSlice.", kWeeklyLevel};
    if (regionHas(kSeasonalLevel))
      return ParentRule{"Since " + where +
                            " has no Weekly TimeSlices, this Day-Night TimeSlice should have a Seasonal TimeSlice "
                            "as Parent TimeSlice.",
                        kSeasonalLevel};
    return ParentRule{"Since " + where +
                          " has no Weekly/Seasonal TimeSlices, this Day-Night TimeSlice must have ANNUAL as Parent "
                          "TimeSlice.",
                      kAnnualLevel};
  }
  return std::nullopt;
}

std::string RegionOnlyNote(const std::string& item) {
  return "TimeSlice " + item + " being edited occurs in Other Regions.";
}

std::string RegionOnlyCaption(const std::string& region) {
  return "Apply Name and/or Description Changes Only to Region " + region;
}

// Only words the setting; the tick that goes with it is passed separately to the form's
// ShowSameTimeSlicesNote.
std::string SameTimeSlicesNote(bool sameTimeSlicesInEveryRegion) {
  return sameTimeSlicesInEveryRegion
             ? "NOTE: Database has the Same TimeSlices in Every Region, so TimeSlice Changes Apply in All Regions."
             : "NOTE: Database has Different TimeSlices in Different Regions.";
}

}  // namespace timeslices
