#pragma once
// Relationships of the model database.

#include <string_view>

namespace modDatabase {

// Deletes every relationship whose primary table is `table` (letter case ignored); those in which
// it is the related table stay. Failures reach the caller.
void DeleteRelationshipsFrom(std::string_view table);

}  // namespace modDatabase
