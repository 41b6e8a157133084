#pragma once
// What a TIMES model's own data dictionary files say of its calendar: the order in which they list
// its time slices and its milestone years with their beginning and ending years. The files count in
// the order given.

#include <string>
#include <vector>

#include "newdb/dd_reader.h"

namespace newdb::dd {

struct ModelCalendar {
  // The time slices as the files list them: the members of ALL_TS, else those of TS_GROUP (its
  // last index), each once, where first listed.
  std::vector<std::string> timeSliceOrder;
  // SET MILESTONYR; without it the years that index B, else DATAYEAR; ascending.
  std::vector<int> milestoneYears;
  // The milestone years with B and E as a milestone-year list, "<year><B><E>" each and last the
  // option entry of the user's own B and E ("9903" and "0000" twice); empty unless B and E give
  // every milestone year.
  std::vector<std::string> milestoneYearsBandE;
};

ModelCalendar CalendarOf(const std::vector<const Data*>& files);
// The same of the files on disk; a file that cannot be read, or its part after an error, adds
// nothing.
ModelCalendar ReadCalendar(const std::vector<std::string>& paths);

}  // namespace newdb::dd
