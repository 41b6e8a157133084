/*
 * Runs the caller's work once for each destination region and logs the seconds each took, stopping
 * at the first region that fails. The total is the sum of those times, so time spent in
 * beforeRegion is not in it.
 */
#include "copy/region_by_region.h"

#include <exception>

#include "copy/copy_failures.h"
#include "core/error_text.h"

namespace copyitems {

bool CopyRegionByRegion(ui::Prompt& prompt, const CopyToRegions& copy, std::string_view procedure,
                        const RegionLines& lines, CopyLog& log, const CopyClock& clock,
                        const std::function<bool(const std::string&)>& work) {
  try {
    double total = 0;
    for (const std::string& region : copy.destinationRegions) {
      if (copy.beforeRegion) copy.beforeRegion(region);
      const double start = clock();
      if (!work(region)) {
        core::ShowWarning(prompt, core::UnexpectedErrorDashText(procedure, 0, ""));
        return false;
      }
      const double seconds = clock() - start;
      log.Timing(lines.region(region), seconds);
      total += seconds;
    }
    log.Timing(lines.total, total);
    log.Line();
    return true;
  } catch (const std::exception& e) {
    // CopyCancelled does not derive from std::exception, so a cancel passes this handler without a
    // message.
    ShowCopyFailure(prompt, procedure, e);
    return false;
  }
}

}  // namespace copyitems
