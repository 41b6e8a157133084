#pragma once
// What the new TIMES database dialog keeps in the settings section "NewDatabase": the two period
// sides and the two check boxes, read when the dialog loads and written at OK.

#include <string>
#include <vector>

#include "newdb/period_sides.h"

namespace newdb {

struct DialogChoices {
  PeriodSides sides;
  bool createInitialRegion = true;
  bool sameTimeSlicesInEveryRegion = true;
};

// The sides and check boxes as last saved; a side's list keeps the whole years from 1900 to 2200
// of its stored text.
DialogChoices LoadDialogSettings();

// The presets of the data dictionary import: both sides list the whole years from 1900 to 2200 of
// their comma-separated texts; no initial region, the same time slices in every region.
DialogChoices PresetChoices(const std::string& dataYears, const std::string& resultsYears);

// A side's list made from a comma-separated text: its distinct whole years from 1900 to 2200, in
// ascending order.
std::vector<std::string> ListedYears(const std::string& commaList);

// Saves the choices made at OK: for each side its spacing and either its three boxes (as numbers)
// or its years joined by commas; the keys of the spacing not in use keep their values.
void SaveDialogSettings(const DialogChoices& choices, const std::vector<std::string>& dataYears,
                        const std::vector<std::string>& resultsYears, int scenCaseMaxLen);

}  // namespace newdb
