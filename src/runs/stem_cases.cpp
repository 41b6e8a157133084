/*
 * Converts between the stem of a stochastic run and its case names, which add a hyphen and three
 * digits to it.
 */
#include "runs/stem_cases.h"

#include <algorithm>

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace runs {

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string StemOfCase(std::string_view caseName) {
  // Cuts four characters unchecked: "ABC-001" gives "ABC", and a name shorter than four gives "".
  return std::string(caseName.substr(0, caseName.size() >= 4 ? caseName.size() - 4 : 0));
}

bool IsCaseOfStem(std::string_view caseName, std::string_view stem) {
  // The length is compared first, which keeps the index and substr calls after it within the name.
  return caseName.size() == stem.size() + 4 && dao::EqualsNoCase(caseName.substr(0, stem.size()), stem) &&
         caseName[stem.size()] == '-' && AllDigits(caseName.substr(stem.size() + 1));
}

std::vector<std::string> CasesOfStem(dao::Database& db, std::string_view stem) {
  std::vector<std::string> cases;
  dao::Reader rows = db.OpenReader("SELECT CaseName FROM tblCases ORDER BY CaseName");
  while (rows.Next())
    if (IsCaseOfStem(rows.GetText(0), stem)) cases.emplace_back(rows.GetText(0));
  return cases;
}

std::string CaseOfStateOfWorld(std::string_view stem, std::string_view word) {
  std::string number(word);
  if (AllDigits(word)) {
    // Leading zeros go but one digit stays: "0012" becomes "12" and then "012", while "000"
    // shrinks to "0" and is padded back.
    number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  }
  return std::string(stem) + "-" + number;
}

}  // namespace runs
