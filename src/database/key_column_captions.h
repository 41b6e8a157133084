#pragma once
// The caption of a key column from what the parameters shown hold in it: the component letters
// of their index position, as the data grids and the resolved constraint rows name their columns.

#include <string>
#include <vector>

namespace database {
struct OpenModel;
}

namespace basGlob {

// What a key position is (0 the second region, 1 to 6 the items' index positions): the caption of
// a key column that no shown parameter uses, in place of its field name.
std::string KeyPositionName(int position);
// The caption of an item position (1 to 6) told apart from the captions earlier columns show:
// "Processes (Index 3)" after a column of "Processes"; unchanged when none shows it.
std::string DistinctKeyColumnCaption(const std::string& caption, int position,
                                     const std::vector<std::string>& earlier);

class KeyColumnComponents {
 public:
  // A component letter of one shown parameter; "X" (unused) and "G" (global) name nothing.
  void Add(const std::string& component);
  bool Empty() const { return components_.empty(); }
  // "" while no parameter names a kind. One kind shows its plural ("Regions2" in the second region's column, `secondRegion`);
  // process kinds merge to "Proc/Filter" and commodity kinds to "Com/ComGrp"; any other mix
  // shows each kind's plural in the order met, joined by "/".
  std::string Caption(const database::OpenModel& model, bool secondRegion = false) const;

 private:
  std::vector<std::string> components_;
};

}  // namespace basGlob
