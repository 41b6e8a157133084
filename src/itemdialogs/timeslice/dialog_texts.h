#pragma once
// The texts of the time-slice dialog that depend on its mode and item: the window caption, the
// heading and the instructions; the parent note of each level and the level its parent list
// reaches; the notes on the region-only option and on the database's time-slice setting.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace timeslices {

struct DialogCaptions {
  std::string caption;  // the window's
  std::string main;     // lblMain
  std::string message;  // lblMessage
};

// The captions of a mode (New, Edit, Browse, Move or Copy); nothing for another mode. `name` is
// the time slice's (trimmed here). The caption names the region unless it is "-" or region names
// are hidden; the heading always names it.
std::optional<DialogCaptions> SetCaptions(std::int32_t mode, const std::string& name, const std::string& region,
                                          const std::string& description, const std::string& iniScenario,
                                          const std::string& editScenario, const std::string& componentDescription,
                                          bool hideForSingleRegion);

// The parent rule of a level node ("3W", "5W", "9W", "17W"): the note, and the level up to which
// the parent list is filled (0: the list is emptied). Other keys: no rule, both stay as they are.
struct ParentRule {
  std::string note;
  std::int32_t fillUpTo = 0;
};
// `regionHas` tells whether the region holds time slices of a level (4 Seasonal, 8 Weekly).
std::optional<ParentRule> ParentRuleOf(const std::string& levelKey, const std::string& region,
                                       bool sameTimeSlicesInEveryRegion,
                                       const std::function<bool(std::int32_t level)>& regionHas);

inline constexpr const char* kNewParentNote =
    "Parent TimeSlice cannot be specified until Seasonal/Weekly/Day-Night is selected.";

std::string RegionOnlyNote(const std::string& item);
std::string RegionOnlyCaption(const std::string& region);
std::string SameTimeSlicesNote(bool sameTimeSlicesInEveryRegion);

}  // namespace timeslices
