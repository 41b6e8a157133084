#pragma once
// The caption of a key column from what the parameters shown hold in it: the component letters
// of their index position, as the data grids and the resolved constraint rows name their columns.

#include <string>
#include <vector>

namespace basGlob {

class KeyColumnComponents {
 public:
  // A component letter of one shown parameter; "X" (unused) and "G" (global) name nothing.
  void Add(const std::string& component);
  bool Empty() const { return components_.empty(); }
  // "" while no parameter names a kind. One kind shows its plural ("Regions2" in the second region's column, `secondRegion`);
  // process kinds merge to "Proc/Filter" and commodity kinds to "Com/ComGrp"; any other mix
  // shows each kind's plural in the order met, joined by "/".
  std::string Caption(bool secondRegion = false) const;

 private:
  std::vector<std::string> components_;
};

}  // namespace basGlob
