#pragma once
// The milestone years of the cases and the database's default set, each milestone year with the
// beginning and ending year (B and E) of the period it stands for.
//
// A list holds one 12-character entry per milestone year in year order (the year, its B and its
// E, four characters each), then the option entry: the B and E option code (9901 to 9904)
// followed by "0000" twice. Every reader takes the first four characters of the last entry as
// the option code. A case's list lives in tblCasesMilestoneYears, the default under the case name
// "_DEFAULT" in tblDefaultMilestoneYears, one row per entry; ordering the rows by MilestoneYear
// puts the option row last, since every code is above any year.

#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

using MilestoneYearList = std::vector<std::string>;

inline constexpr const char* kDefaultMilestoneCase = "_DEFAULT";

// The case's list; a case without rows gets the database default. A failing read is reported and
// gives the entries read so far.
MilestoneYearList GetMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                         const std::string& caseName);

// The database default. When there is none yet it is computed from the results years and stored;
// a database without results years gets an empty list. A failing read or computation is reported;
// the computation's failure gives an empty list and stores nothing.
MilestoneYearList GetDefaultMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model);

// The case's list as GetMilestoneYearsBandE gives it, but a default computed now is not stored:
// `computedDefault` is then set, and the caller stores the list (SaveDefaultMilestoneYearsBandE) once
// what it reads it for is kept, so that a step that is refused leaves the database as it was.
MilestoneYearList PeekMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                          const std::string& caseName, bool& computedDefault);

// The four characters of an entry from `start` (0 the year, 4 its B, 8 its E); empty past its end.
std::string EntryPart(const std::string& entry, size_t start);

// The default from the model's results years: every results year a milestone year,
// inner boundaries halfway between neighbours, the first and last periods mirrored around their
// years, and the option entry of 9901. Raises error 9 without a results year and error 6 when a
// value leaves the 16-bit range.
MilestoneYearList ComputeDefaultMilestoneYearsBandE(const database::PeriodColumns& periods);

// Replaces the stored default by the list, in one transaction: a failure is reported once and
// leaves the old default. True when the list was stored.
bool SaveDefaultMilestoneYearsBandE(ui::Prompt& prompt, dao::Database& db, const MilestoneYearList& list);

}  // namespace modRunModelUtils
