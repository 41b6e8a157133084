#pragma once
// The readers of the ITEMS, data and trade sections of a scenario file. Each starts after its
// section's keyword line, reads up to the next keyword line, and gives that line's index. At the
// end of the file the ITEMS reader gives N + 1 and the data and trade readers N (the last index);
// after a cancel or a fatal line every reader gives N + 1. The ITEMS, TS DATA and TID DATA readers
// take the section's region in `currentRegion` and hand back the next keyword line's second field
// in upper case; the trade readers leave it alone.
//
// Every line is split with its misplaced quotes reported: a quote out of place in any field but
// the comment field (field 7 of a new-layout item line, the last field of a new-layout data line
// that has one) rejects the line, "Record <n> has error: misplaced quote in field <k>", as does a
// line of more than 109 fields; neither reaches a writer. Captions every 100 records, where a
// cancel is asked for.

#include <string>
#include <string_view>

#include "exchange/import_run.h"

namespace ListUtils {

// Old layout: groups of "Item:", "Sets:", "Units:" and a "Comment:" block, each written at its
// comment; a keyword out of order is fatal. New layout: one declaration a line. Each item's
// component must be admitted for the region.
int ProcessScenarioItemsInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                             bool& fatal);

// Data lines go to the data writers of their table, with their regions (the section's region and
// "-", or a trade line's own, which must exist); comments (inline in the new layout, blocks in the
// old) go to the comment writers, with the hand-over of the data record before them.
int ProcessScenarioTSDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                              bool& fatal);
int ProcessScenarioTIDDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal);
int ProcessScenarioTSTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal);
int ProcessScenarioTIDTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                                bool& fatal);

}  // namespace ListUtils
