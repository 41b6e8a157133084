#pragma once
// The loop that every copy into destination regions runs: the regions in order, each timed into
// the log, then the total and an empty line.

#include <functional>
#include <string>
#include <string_view>

#include "copy/copy_log.h"
#include "copy/copy_to_regions.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

struct RegionLines {
  std::function<std::string(const std::string& region)> region;  // the region line, before the seconds
  std::string total;                                              // the total line, before the seconds
};

// Raised by CopyToRegions::beforeRegion when the user cancels the copy; it passes through the
// copies, which report only errors, to the bulk copy that rolls everything back.
struct CopyCancelled {};

// A region whose work gives false (after its own warning) ends the loop without further lines,
// with "Unexpected error in <procedure>: 0 - " and false; an error raised by the work gives that
// warning with its number and description.
bool CopyRegionByRegion(ui::Prompt& prompt, const CopyToRegions& copy, std::string_view procedure,
                        const RegionLines& lines, CopyLog& log, const CopyClock& clock,
                        const std::function<bool(const std::string&)>& work);

}  // namespace copyitems
