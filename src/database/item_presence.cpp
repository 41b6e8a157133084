/*
 * Builds SQL conditions that test whether tblITEMS holds an item for a region. Both public
 * functions wrap PresentSql, and one adds a component test.
 */
#include "database/item_presence.h"

#include "core/collections.h"

namespace database {

namespace {

// The arguments are spliced in as SQL, inside a subquery on tblITEMS. Outer columns therefore need
// their table's name, or Item and Region would resolve to Present's own.
std::string PresentSql(const std::string& item, const std::string& region, const std::string& condition) {
  return "EXISTS (SELECT 1 FROM tblITEMS AS Present WHERE (Present.Item = " + item + ") AND ((Present.Region = " +
         region + ") OR ((Present.Region = '-') AND (Present.Component IN (" +
         ListUtils::QuoteEachCharacter(kRegionFreeComponents, '\'') +
         "))) OR ((Present.Region = '_GLOBAL') AND (Present.Component = 'S')))" + condition + ")";
}

}  // namespace

std::string ItemPresentInRegionSql(const std::string& item, const std::string& region) {
  return PresentSql(item, region, "");
}

std::string ItemOfComponentPresentInRegionSql(const std::string& item, const std::string& region,
                                              const std::string& component) {
  // The component expression appears twice, so a parameter mark passed for it needs two bound
  // values, after item and region.
  return PresentSql(item, region,
                    " AND ((Present.Component = " + component + ") OR ((" + component +
                        " = 'D') AND (Present.Component = 'E')))");
}

}  // namespace database
