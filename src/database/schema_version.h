#pragma once
// Schema versions of model databases: the tblUniversal value DbValue, dot-separated whole numbers.

#include <cstdint>
#include <string_view>

namespace database {

// The schema version this program writes and reads.
inline constexpr const char* kProgramSchemaVersion = "6.9.22";

// A version as one comparable number: first part × 10000 + second × 100 + third, parts after the
// third ignored, a missing part counting 0 ("6.9.22" is 60922, "6.3" 60300, "10.0" 100000). The
// empty text gives 0; a part that is no number raises the type-mismatch error 13.
std::int32_t VersionNumber(std::string_view version);

}  // namespace database
