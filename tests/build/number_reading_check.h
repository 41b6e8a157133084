#pragma once
// Where the readers of outside input turn text into a number: only through the one reader of a
// record's values (ListUtils::ReadFieldNumber, core/import_fields.h), so that every reader takes
// "NaN", "inf", "1e309", "0x10", "1,5" and blanks one way. tests/build/number_reading.txt lists the
// calls left in the readers; it only shrinks.

#include <filesystem>
#include <set>
#include <string>

namespace numberreading {

// The folders of the readers of outside input, relative to the source root: the scenario-file,
// workbook, units-file, items-filter-file, data-dictionary and results readers and the data
// dictionary tool. Their windows (the forms folders) read what their controls hold and are left out.
extern const char* const kReaderFolders[];

// Every text-to-number call (std::stod and its siblings, strtod and its siblings, atof, atoi,
// from_chars, toDouble, toInt, dao::LeadingNumber) in the .h and .cpp files of the reader folders
// under `sourceRoot`, outside the one reader, as "<path relative to sourceRoot>: <call>".
// Comment lines are passed over.
std::set<std::string> TextToNumberCalls(const std::filesystem::path& sourceRoot);

}  // namespace numberreading
