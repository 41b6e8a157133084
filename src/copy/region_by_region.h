#pragma once
// The loop that every copy into destination regions runs: the regions in order, each timed into
// the log, then the total and an empty line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "copy/copy_log.h"

namespace copyitems {

struct RegionLines {
  std::function<std::string(const std::string& region)> region;  // the region line, before the seconds
  std::string total;                                              // the total line, before the seconds
};

// A region whose work gives false (after its own warning) ends the loop without further lines,
// with "Unexpected error in <procedure>: 0 - " and false; an error raised by the work gives that
// warning with its number and description.
bool CopyRegionByRegion(const std::vector<std::string>& regions, std::string_view procedure, const RegionLines& lines,
                        CopyLog& log, const CopyClock& clock, const std::function<bool(const std::string&)>& work);

}  // namespace copyitems
