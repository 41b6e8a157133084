#pragma once
// Sectioned text files: each section begins with a line whose first field is a keyword of the
// run's SectionHeaderTable, and the compulsory sections must come in the order of their indexes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// naming the missing section (MissingSectionProblem), when a compulsory section was passed over;
// otherwise False, with `nextCompulsory` moved on past a section that was the one expected.
bool CheckCompulsorySection(exchange::ImportRun& run, int index, int& nextCompulsory);

// What of the input makes its sections unreadable, or "": that it is not text in the expected
// encoding and why, or that its lines end in a CR alone.
std::string InputProblem(const exchange::ImportRun& run);

// Why the compulsory section was not found: the InputProblem, else "compulsory section '<keyword>'
// is missing!".
std::string MissingSectionProblem(const exchange::ImportRun& run, int compulsory);

// Reads the records of a section up to the next line that begins with a keyword (its index, also
// when it is the file's last line) or to the end of the file (N + 1). Each line is split on TAB
// into `fields` (SplitFields, enclosing double quotes removed unless keepQuotes); an empty line is
// passed over; a line of `expected` values is one more good record and goes to `take`; any other
// line is one more bad record, logged "Record <n> has wrong number of arguments".
int ReadSectionRecords(exchange::ImportRun& run, std::vector<std::string>& fields, bool keepQuotes, int expected,
                       const std::function<void(const std::string& line)>& take);

}  // namespace ListUtils
