#pragma once
// Names of the topology check read into memory, so that a data row is checked against them with
// hash look-ups rather than index probes. A key joins its names folded as the database compares
// them, so names the database takes as equal give equal keys.

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/dao/database.h"

namespace modDatabase {

using TopologyKeys = std::unordered_set<std::string>;

// The key of the names, built in `buffer` (reused by the caller, so that a look-up allocates
// nothing).
const std::string& TopologyKey(std::string& buffer, std::initializer_list<std::string_view> names);

// The key of every row the query returns, of all its columns.
TopologyKeys ReadTopologyKeys(dao::Database& db, const std::string& sql);

// Finds the processes of data rows, read one after another, among the keys of a set or map: a
// process is looked up (and its names folded) only when its names are not spelt as the row
// before's, as the rows of a process mostly follow one another.
template <class Processes>
class RowProcessLookup {
 public:
  explicit RowProcessLookup(const Processes& processes) : processes_(processes), found_(processes.end()) {}
  // The process's entry, or the end of the processes.
  typename Processes::const_iterator Find(std::string_view scenario, std::string_view region,
                                          std::string_view process) {
    if (started_ && scenario == names_[0] && region == names_[1] && process == names_[2]) return found_;
    started_ = true;
    names_[0] = scenario;
    names_[1] = region;
    names_[2] = process;
    found_ = processes_.find(TopologyKey(key_, {scenario, region, process}));
    return found_;
  }

 private:
  const Processes& processes_;
  bool started_ = false;
  std::string names_[3];  // as the row before spelt them
  std::string key_;
  typename Processes::const_iterator found_;
};

}  // namespace modDatabase
