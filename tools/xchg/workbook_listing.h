#pragma once
// `xchg workbook FILE [--cells]`: what the workbook reader makes of a file, without a database.
// A line per sheet ("sheet: <name>\thidden: yes|no\trows: R\tcolumns: C"), with --cells a line per
// cell holding a value ("cell: <ref>\t<kind>\t<text>", TAB, CR and LF written \t, \r and \n), then
// "note: " lines. A refused file gives "reason: " and exit 1. The fuzz target `workbook` reads
// every sheet of its input this way.

#include <iosfwd>
#include <string>
#include <vector>

namespace xchg {

// The exit code: 0 listed, 1 refused by the reader, 2 usage.
int ListWorkbook(const std::vector<std::string>& operands, std::ostream& out);
void RegisterWorkbookFuzzTarget();

}  // namespace xchg
