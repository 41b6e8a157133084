#pragma once
// The quoted IN list of a collection: 'A','B','C'.

#include <span>
#include <string>

#include "platform/dao/keyed_collection.h"

namespace ListUtils {

// The members in order, each quoted (a quote inside a member doubled), joined by "," or, with
// `blankAfterComma`, by ", ". No members give "", or with `placeholderWhenEmpty` the placeholder
// 'XXXXXXXXXXXXXXXXX' that keeps "IN (...)" valid and matches nothing.
std::string BuildQuotedSqlList(std::span<const std::string> members, bool placeholderWhenEmpty = false,
                               bool blankAfterComma = false);
std::string BuildQuotedSqlList(const dao::KeyedCollection<std::string>& members, bool placeholderWhenEmpty = false,
                               bool blankAfterComma = false);

}  // namespace ListUtils
