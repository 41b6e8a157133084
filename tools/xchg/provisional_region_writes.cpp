/*
 * Creates and updates rows of tblRegions through two callbacks handed to
 * exchange::InstallRegionWrites. Both run their SQL inside Quietly, which reloads the region
 * collections after the write and turns an exception into false and a failure text. A create runs
 * the derived-rows SQL once the new row is in.
 */
#include "xchg/provisional_region_writes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/error_text.h"
#include "core/program_state.h"
#include "exchange/region_writes.h"
#include "regions/region_collections.h"

namespace xchg {

namespace {

const std::string& DerivedRowsSql() {
  // Read at the first call and then kept; if the file cannot be opened the exception leaves the
  // static unset, and the next call tries again.
  static const std::string sql = [] {
    std::ifstream in(ZORVEL_DERIVED_ROWS_SQL);
    if (!in) throw std::runtime_error("cannot read " + std::string(ZORVEL_DERIVED_ROWS_SQL));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }();
  return sql;
}

dao::Value TextOrNull(const std::string& text) { return text.empty() ? dao::Value::Null() : dao::Value(text); }

template <typename Write>
bool Quietly(std::string& failure, Write write) {
  try {
    write(core::ModelDatabase());
    modMultiRegion::LoadRegionCollections();
    return true;
  } catch (const std::exception& error) {
    failure = core::ErrorOf(error).description;
    return false;
  }
}

}  // namespace

void InstallProvisionalRegionWrites() {
  exchange::InstallRegionWrites(
      {.Create =
           [](const exchange::RegionDetails& region, std::string& failure) {
             return Quietly(failure, [&](dao::Database& db) {
               // The global region is tested first and gets 1 whatever Internal says; an internal
               // region gets 3, any other 5.
               const int flags = region.Region == modMultiRegion::kGlobalRegion ? 1 : region.Internal ? 3 : 5;
               db.Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags, Comment) "
                          "VALUES ('@', ?, ?, ?, ?)",
                          {dao::Value(region.Region), dao::Value(region.Description), dao::Value(flags),
                           TextOrNull(region.Comment)});
               db.Execute(DerivedRowsSql());
             });
           },
       .Update = [](const exchange::RegionDetails& region, std::string& failure) {
         // The global region is turned down before any SQL runs, with `failure` left as it came.
         if (region.Region == modMultiRegion::kGlobalRegion) return false;
         return Quietly(failure, [&](dao::Database& db) {
           db.Execute("UPDATE tblRegions SET Description = ?, GroupFlags = ?, Comment = ? WHERE Region = ?",
                      {dao::Value(region.Description), dao::Value(region.Internal ? 3 : 5), TextOrNull(region.Comment),
                       dao::Value(region.Region)});
         });
       }});
}

}  // namespace xchg
