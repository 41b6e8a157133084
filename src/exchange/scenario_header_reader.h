#pragma once
// The SCENARIO section of a scenario file, and the reading over of a section that is not imported.
// Both start after their section's keyword line and give the index of the keyword line that ends
// the section, N + 1 when the file ended, a fatal line stopped the reading or the user cancelled;
// `currentRegion` then holds that line's second field in upper case ("" without one).

#include <string>
#include <string_view>

#include "exchange/import_run.h"

namespace ListUtils {

// Checks the section's lines in their fixed order and compares the file with the database: the
// scenario's description (unless `noDescriptionQuestion`), the I/E option codes, the number of
// periods and their years, asking where they differ. Sets the run's FilePeriodCount,
// FileHasIEOptCodes and LibraryOperatorInfo. `fatal` is set by a line out of order or a refusal.
int ProcessScenarioInfo(exchange::ImportRun& run, std::string& currentRegion, bool& fatal,
                        bool noDescriptionQuestion);

// Reads over the section, counting its lines, and logs "Skipped over <count> records in the
// <keyword> section for region <region>." with the region the section began with.
int SkipScenarioSection(exchange::ImportRun& run, std::string_view activity, std::string_view keyword,
                        std::string& currentRegion, bool& fatal);

// What the scenario file's section readers share: the end of a section at the keyword of `index`,
// the current region taken from that line; and a fatal record, logged with the line and shown
// ("<first>", the line, "Import Scenario will be cancelled."), one bad record.
int EndOfSection(exchange::ImportRun& run, int index, std::string& currentRegion);
void FatalScenarioRecord(exchange::ImportRun& run, bool& fatal, const std::string& first);

}  // namespace ListUtils
