#pragma once
// The sidecar of a generated scenario file (<file>.expect.json): what importing the file must give.

#include <map>
#include <string>
#include <vector>

namespace scengen {

struct ExpectedEntry {
  long record = 0;    // the RecordNumber the entry cites
  std::string first;  // its first line
};

struct ExpectedQuestion {
  std::string text;
  std::string answer;  // "yes", "no" or "cancel"
};

// Rows of one parameter in the target scenario: their number and the sum of each year column
// (time-series) or of Value.
struct ParameterTotals {
  long count = 0;
  std::vector<double> sums;
};

struct Sidecar {
  std::string layout;  // "old" or "new"
  std::string variant;
  bool fatal = false;
  std::vector<ExpectedQuestion> questions;
  long good = 0;
  long bad = 0;
  std::map<std::string, long> goodBySection;  // SCENARIO, REGIONS, ITEMS, DATA
  std::vector<ExpectedEntry> log;
  std::vector<int> years;
  std::map<std::string, long> tables;  // rows the import adds, per table
  std::map<std::string, ParameterTotals> parameters;

  std::string ToJson() const;
  // False, with the reason, when the text is no sidecar.
  static bool FromJson(const std::string& text, Sidecar& sidecar, std::string& error);
};

}  // namespace scengen
