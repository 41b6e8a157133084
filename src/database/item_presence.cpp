#include "database/item_presence.h"

#include "core/collections.h"

namespace database {

std::string ItemPresentInRegionSql(const std::string& item, const std::string& region) {
  return "EXISTS (SELECT 1 FROM tblITEMS AS Present WHERE (Present.Item = " + item + ") AND ((Present.Region = " +
         region + ") OR ((Present.Region = '-') AND (Present.Component IN (" +
         ListUtils::QuoteEachCharacter(kRegionFreeComponents, '\'') + ")))))";
}

}  // namespace database
