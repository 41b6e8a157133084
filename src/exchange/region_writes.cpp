/*
 * Passes region creation and update on to functions installed at run time. They sit in one static
 * shared by the whole process, and installing replaces both at once.
 */
#include "exchange/region_writes.h"

namespace exchange {

namespace {

RegionWrites& Installed() {
  static RegionWrites writes;
  return writes;
}

bool Call(const std::function<bool(const RegionDetails&, std::string&)>& write, const RegionDetails& region,
          std::string& failure) {
  failure.clear();
  // Calling an empty std::function would throw, so a missing writer becomes an ordinary failure.
  if (!write) {
    failure = "no region writer installed";
    return false;
  }
  return write(region, failure);
}

}  // namespace

void InstallRegionWrites(RegionWrites writes) { Installed() = std::move(writes); }

bool CreateRegionQuietly(const RegionDetails& region, std::string& failure) {
  return Call(Installed().Create, region, failure);
}

bool UpdateRegionDetailsQuietly(const RegionDetails& region, std::string& failure) {
  return Call(Installed().Update, region, failure);
}

}  // namespace exchange
