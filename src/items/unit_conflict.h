#pragma once
// What the two "Technology Units " dialogs propose and write: the units of a group by description,
// the proposed entries, a unit found by its description, the technology's current capacity unit and
// capacity-to-activity factor, the dialogs' texts, and the write of the chosen units.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace items {

// The trimmed descriptions of the group's units, in description order.
std::vector<std::string> GroupUnitDescriptions(dao::Database& db, const std::string& group);

// The last entry that contains `text` (every entry contains an empty text), else the first; -1
// for an empty list.
int LastEntryContaining(const std::vector<std::string>& entries, const std::string& text);
// The last entry equal to `text`, -1 when none is.
int LastEntryEqual(const std::vector<std::string>& entries, const std::string& text);
// The first entry that contains `text`, -1 when none does.
int FirstEntryContaining(const std::vector<std::string>& entries, const std::string& text);

// The UnitID of the first unit (by UnitID) with the description, empty when none has it.
std::string UnitIDOfDescription(dao::Database& db, const std::string& description);
// The unit's description, empty when there is no such unit.
std::string UnitDescriptionOf(dao::Database& db, const std::string& unitId);

// The trimmed description of the technology's TCAP unit in the region, empty when it has none.
std::string CapacityUnitDescription(dao::Database& db, const std::string& technology, const std::string& region);
// The technology's capacity-to-activity factor in the region (without one: in any region, by region
// name) as text, empty when it has none: the edited scenario's row, else BASE's, else the first by
// scenario name.
std::string CapacityFactorText(dao::Database& db, const std::string& technology,
                               const std::optional<std::string>& region, const std::string& capacityParameter,
                               const std::string& editScenario);

// A number as the factor boxes accept it; an empty text is none.
bool IsFactorNumber(const std::string& text);
std::string InvalidFactorMessage(const std::string& capacityCaption);

std::string CommToTechMessage(const std::string& item, const std::string& unitDescription,
                              const std::string& capacityCaption);

struct UnitConflictTexts {
  std::string message;
  std::string frameCaption;
};
UnitConflictTexts UnitConflictDialogTexts(const std::string& technology, const std::string& region,
                                          const std::string& technologyUnitDescription,
                                          const std::string& matchedItem, const std::string& matchedUnitDescription,
                                          const std::string& capacityCaption);

// The technology's units as the conflict dialog leaves them: a changed activity or capacity
// description writes its unit (nothing for a description that matched no unit).
struct UnitConflictChoice {
  std::string technology;
  std::string region;
  std::string currentActivity;  // descriptions
  std::string currentCapacity;
  std::string selectedActivity;
  std::string selectedActivityId;
  std::string selectedCapacity;
  std::string selectedCapacityId;
};
void WriteUnitConflictChoice(dao::Database& db, const UnitConflictChoice& choice);

}  // namespace items
