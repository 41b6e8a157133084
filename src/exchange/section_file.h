#pragma once
// Sectioned text files: each section begins with a line whose first field is a keyword of the
// run's SectionHeaderTable, and the compulsory sections must come in the order of their indexes.

#include <string_view>

#include "exchange/import_run.h"

namespace ListUtils {

// The lowest index whose keyword equals the text exactly (letter case and blanks count); N + 1
// when none does.
int GetSectionIndex(const exchange::SectionHeaderTable& sections, std::string_view text);

// Reads the next line of the run's input into run.Record (RecordNumber counts it) and gives the
// index of its first field's keyword; N + 1 for an empty line or one that begins with no keyword,
// and N + 1 without reading at the end of the file.
int ReadSectionFileRecord(exchange::ImportRun& run);

// With `index` the section just reached (N + 1 at the end of the file) and `nextCompulsory` the
// compulsory section still expected (0 at the start): True, after the log entry and a warning
// naming the missing section, when a compulsory section was passed over; otherwise False, with
// `nextCompulsory` moved on past a section that was the one expected.
bool CheckCompulsorySection(exchange::ImportRun& run, int index, int& nextCompulsory);

}  // namespace ListUtils
