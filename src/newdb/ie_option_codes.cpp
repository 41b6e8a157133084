/*
 * Fills the program-wide option code list from the model database.
 */
#include "newdb/ie_option_codes.h"

#include "core/program_state.h"

namespace modInterExtrapolateOptions {

namespace {
constexpr size_t kMaxOptionCodes = 51;
}

void LoadIEOptCodes() {
  std::vector<std::int16_t> codes;
  // Reading stops at the limit without an error; with 60 rows the 51 lowest codes are kept.
  for (auto row =
           core::ModelDatabase().OpenReader("SELECT IEOptCode FROM tblInterExtrapolateOptions ORDER BY IEOptCode");
       row.Next() && codes.size() < kMaxOptionCodes;)
    codes.push_back(row.Get(0).ToInt16());
  // Replaced only after reading has finished, so a failed query leaves the earlier list.
  core::State().IEOptCodes = std::move(codes);
}

}  // namespace modInterExtrapolateOptions
