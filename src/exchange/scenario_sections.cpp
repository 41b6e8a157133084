/*
 * Builds the keyword table for a layout, starred in the old one. A keyword's position is the index
 * that CheckCompulsorySection compares, so SCENARIO and REGIONS must stay at 0 and 1.
 */
#include "exchange/scenario_sections.h"

namespace exchange {

SectionHeaderTable ScenarioFileSections(int format) {
  SectionHeaderTable table;
  if (format == kOldLayout)
    table.Keywords = {"*** SCENARIO ***", "*** REGIONS ***",  "*** ITEMS ***",    "*** TS DATA ***",
                      "*** TID DATA ***", "*** TS TRADE ***", "*** TID TRADE ***"};
  else
    table.Keywords = {"SCENARIO", "REGIONS",      "ITEMS",    "TS&TID DATA", "TS DATA",
                      "TID DATA", "TS&TID TRADE", "TS TRADE", "TID TRADE"};
  table.Compulsory.assign(table.Keywords.size(), false);
  table.Compulsory[0] = table.Compulsory[1] = true;
  return table;
}

}  // namespace exchange
