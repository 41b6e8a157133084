#pragma once
// The data parameters of tblPARAMDATA as the record checks read them, copied once per import run
// (imports write no parameter, so the copy stays true for the whole run). Names are found
// ignoring letter case; a definition holds the name as the table stores it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/dao/database.h"

namespace exchange {

struct ParameterDefinition {
  std::string Parameter;  // the stored name
  bool TID = false;
  bool IsGlobalParam = false;
  std::string IEOptCodeDefault;  // "" when Null
  std::string InOut;             // INOUT: which commodity of a process ("I", "O", "A", "N"); "" when Null
  // Per item position 1 to 6 (entry 0 is position 1): the component letter ("X" unused, "G" the
  // placeholder "_"), the region number, the sets required and the sets excluded.
  std::array<std::string, 6> Components;
  std::array<std::int64_t, 6> RegionNumbers{};
  std::array<std::int32_t, 6> GroupFlags{};
  std::array<std::int32_t, 6> GroupFlagsExcl{};
};

class ParameterDefinitions {
 public:
  static ParameterDefinitions Read(dao::Database& db);

  const ParameterDefinition* Find(std::string_view parameter) const;
  // The table has the field IsGlobalParam (older databases lack it).
  bool HasGlobalParamField() const { return hasGlobalParamField_; }

 private:
  std::unordered_map<std::string, ParameterDefinition> byFoldedName_;
  bool hasGlobalParamField_ = false;
};

}  // namespace exchange
