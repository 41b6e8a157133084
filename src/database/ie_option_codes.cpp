/*
 * Reads the option codes of tblInterExtrapolateOptions and checks code texts against them.
 * LoadIEOptCodes must run before ValidateIEOptCode, which looks only at the list held in the
 * model, while GetIEOptCodeList queries the table at each call.
 */
#include "database/ie_option_codes.h"

#include <algorithm>
#include <cmath>

#include "platform/dao/value.h"

namespace modInterExtrapolateOptions {

namespace {
constexpr const char* kCodesInOrder = "SELECT IEOptCode FROM tblInterExtrapolateOptions ORDER BY IEOptCode";
}

void LoadIEOptCodes(database::OpenModel& model) {
  // Collected apart from the model, so a failure while reading leaves the earlier list in place.
  std::vector<std::int16_t> codes;
  for (auto row = database::DatabaseOf(model).OpenReader(kCodesInOrder); row.Next();)
    codes.push_back(row.Get(0).ToInt16());
  model.IEOptCodes = std::move(codes);
}

std::string GetIEOptCodeList(dao::Database& db) {
  std::string list;
  for (auto row = db.OpenReader(kCodesInOrder); row.Next();) list += row.Get(0).TextOr() + '\t';
  return list;
}

bool IsLoadedIEOptCode(const database::OpenModel& model, std::int16_t code) {
  const auto& codes = model.IEOptCodes;
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string ValidateIEOptCode(const database::OpenModel& model, std::string& code) {
  bool whole = false;
  const double number = dao::LeadingNumber(code, &whole);
  if (number == 0 || code == "null") code = "0";
  if (code == "0" || !model.Flags.IEColumn) return {};
  if (!whole) return code + " is not numeric, and so is not a valid Interpolate/Extrapolate Option Code.";
  // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(number);
  // The range is tested first because converting an out-of-range double to int16_t is undefined.
  if (rounded < INT16_MIN || rounded > INT16_MAX || !IsLoadedIEOptCode(model, static_cast<std::int16_t>(rounded)))
    return code + " is not a valid Interpolate/Extrapolate Option Code.";
  // An accepted "3.0" is handed back as "3".
  code = std::to_string(static_cast<int>(rounded));
  return {};
}

}  // namespace modInterExtrapolateOptions
