#pragma once
// A results file of a run of a TIMES model, as GAMS hands it back, made from the model's own
// regions, processes, commodities, time slices and milestone years (read from its data dictionary
// files), for every result that the database's tblGAMSTOZORVEL maps; and the rows that importing
// it must give. Each line is another key; the values have all the digits a double holds. The file
// ends with the closing line of a complete run.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "newdb/dd_reader.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "runs/results_lines.h"

namespace roundtrip {

// The stored row of a result line: its key (parameter, region, Item1 .. Item6) and values (one per
// milestone year, or one time-independent value).
struct ResultRow {
  std::vector<std::string> key;
  std::vector<double> values;
  bool operator==(const ResultRow&) const = default;
};

// The value a time-series result keeps in single precision: the double of the float's shortest
// text (the run wrote 7 significant digits; no more may appear).
inline double SinglePrecisionValue(double value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
  double stored = 0;
  std::from_chars(text, end, stored);
  return stored;
}

inline std::string ExactText(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

class ModelResultsFile {
 public:
  // `model` holds the model's files; `regions` the regions of the run.
  ModelResultsFile(dao::Database& db, const newdb::dd::Data& model, const std::vector<std::string>& regions,
                   const std::vector<int>& milestoneYears)
      : years_(milestoneYears) {
    ReadNames(model, regions);
    for (auto rows = db.OpenReader("SELECT GAMSParam, Parameter, TID, NumArgs, ItemPos1, ItemPos2, ItemPos4 "
                                   "FROM tblGAMSTOZORVEL ORDER BY GAMSParam");
         rows.Next();)
      Write(rows.Get(0).ToText(), rows.Get(1).ToText(), rows.Get(2).ToBool(), static_cast<int>(rows.Get(3).ToLong()),
            {rows.Get(4).LongOr(0), rows.Get(5).LongOr(0), rows.Get(6).LongOr(0)});
    text_ += std::string(runs::kResultsEndLine) + "\r\n";
  }

  const std::string& Text() const { return text_; }
  // The rows the import must store, by key.
  const std::map<std::vector<std::string>, ResultRow>& Rows() const { return rows_; }

 private:
  struct Flow {
    std::string region, process, commodity;
  };

  void ReadNames(const newdb::dd::Data& model, const std::vector<std::string>& regions) {
    regions_ = regions;
    if (const newdb::dd::Symbol* top = model.Find("TOP"))
      for (const newdb::dd::Entry& e : top->Entries())
        if (std::find(regions.begin(), regions.end(), e.labels[0]) != regions.end())
          flows_.push_back({e.labels[0], e.labels[1], e.labels[2]});
    if (const newdb::dd::Symbol* slices = model.Find("ALL_TS"))
      for (const newdb::dd::Entry& e : slices->Entries()) timeSlices_.push_back(e.labels[0]);
  }

  // The next value: a number with 17 significant digits that differs from line to line.
  double NextValue() {
    ++count_;
    return std::fmod(count_ * 7919.123456789012345, 9973.0) + 1.0 / (count_ + 3);
  }

  // One line of a result per key its arguments take: the process (position 1), the commodity
  // (2) and the time slice (4), taken from the model's flows in turn.
  void Write(const std::string& gamsName, const std::string& parameter, bool timeIndependent, int numArgs,
             const std::vector<long long>& argumentOf) {
    const auto line = [&](const std::string& region, const std::string& process, const std::string& commodity,
                          const std::string& slice) {
      std::vector<std::string> arguments(static_cast<size_t>(numArgs));
      const std::string items[3] = {process, commodity, slice};
      for (size_t column = 0; column < 3; ++column)
        if (argumentOf[column] > 0) arguments[static_cast<size_t>(argumentOf[column] - 1)] = items[column];
      ResultRow row{{parameter, region == "-" ? "_GLOBAL" : region, "-",
                     argumentOf[0] > 0 ? process : "-", argumentOf[1] > 0 ? commodity : "-", "-",
                     argumentOf[2] > 0 ? slice : "-", "-", "-"},
                    {}};
      if (rows_.contains(row.key)) return;
      text_ += gamsName + " " + region;
      for (const std::string& argument : arguments) text_ += " " + argument;
      const size_t values = timeIndependent ? 1 : years_.size();
      for (size_t i = 0; i < values; ++i) {
        const double value = NextValue();
        text_ += " " + ExactText(value);
        row.values.push_back(timeIndependent ? value : SinglePrecisionValue(value));
      }
      text_ += "\n";
      rows_[row.key] = row;
    };
    if (numArgs == 0) {
      for (const std::string& region : regions_) line(region, "", "", "");
      return;
    }
    size_t slice = 0;
    for (const Flow& flow : flows_) {
      line(flow.region, flow.process, flow.commodity, timeSlices_.empty() ? "ANNUAL" : timeSlices_[slice]);
      if (!timeSlices_.empty()) slice = (slice + 1) % timeSlices_.size();
    }
  }

  std::vector<int> years_;
  std::vector<std::string> regions_;
  std::vector<Flow> flows_;
  std::vector<std::string> timeSlices_;
  std::string text_;
  std::map<std::vector<std::string>, ResultRow> rows_;
  long count_ = 0;
};

}  // namespace roundtrip
