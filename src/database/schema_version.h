#pragma once
// Schema versions as tblUniversal's DbValue holds them: dot-separated whole numbers, "6.9.22".

#include <cstdint>
#include <string_view>

namespace modDatabase {

// The schema version this program works with; older databases are upgraded to it.
inline constexpr const char* kSchemaVersion = "6.9.22";

// first × 10000 + second × 100 + third: "6.9.22" is 60922, "6.3" 60300, "6" 60000, the empty
// text 0. Parts after the third do not count ("6.9.22.1" is 60922). A part that is no number
// raises 13 (type mismatch); each part's integer part is taken.
std::int32_t GetVersionNumber(std::string_view version);

}  // namespace modDatabase
