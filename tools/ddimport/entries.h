#pragma once
// One data dictionary entry placed by its definition: a parameter entry (or an entry of a set held
// as rows) by the index template of its tblPARAMDATA row, a set entry by the template of its
// tblGROUPS row. The reasons why entries are not held are named here, for the listings.

#include <cstdint>
#include <string>
#include <vector>

#include "ddimport/conversion.h"
#include "ddimport/definitions.h"

namespace ddimport {

namespace reason {
inline constexpr const char* kNoDefinition = "no parameter or set of the template has this name";
inline constexpr const char* kIndexCount = "a number of indices that no definition has";
inline constexpr const char* kConstant = "a constant that fits no definition";
inline constexpr const char* kYear = "a year that is no number";
inline constexpr const char* kFixedItem = "labels that the database does not hold";
inline constexpr const char* kMilestoneYears =
    "beginning and ending years of milestones: no scenario file carries them; the data dictionary import keeps "
    "them as the database's default milestone years";
inline constexpr const char* kInfinite = "infinite values";
inline constexpr const char* kDenseYears = "values at years that are not milestone years (dense import)";
inline constexpr const char* kSparseYears = "values at years that are not data years";
inline constexpr const char* kTopology = "flows that the process topology does not hold";
inline constexpr const char* kOtherComponent = "names that are items of another component";
inline constexpr const char* kUndeclared =
    "items that no record of the file names in a region: a scenario file declares an item where it is used";
inline constexpr const char* kUnknownItem =
    "processes or commodities that no file of the model declares: GAMS drops such entries with a warning";
}  // namespace reason

inline constexpr const char* kGlobalRegion = "_GLOBAL";

// A whole-number label; false for any other.
bool ParseYear(const std::string& label, int& year);

struct PlacedEntry {
  const ParameterDefinition* definition = nullptr;  // nullptr when no definition fits
  std::string region = kGlobalRegion;               // a symbol without a region is a global one
  std::string region2 = "-";
  ItemNames items;  // "-" where the definition has no index ("_" for the global item)
  int year = -1;    // -1 for a symbol without a data year; 0 is the interpolation code
  bool hasCurrency = false;
  std::string currency;
  std::string io;
  struct UnitOf {
    std::string unitComponent;
    int position = 0;  // 1 .. 6
    std::string unit;
  };
  std::vector<UnitOf> units;
  std::string reason;  // why the entry cannot be placed; "" when it can
};

// Places the labels of an entry of the symbol by the tblPARAMDATA row whose GAMSArgs names it and
// whose constants fit; among several, the row named like the symbol.
PlacedEntry PlaceParameterEntry(const Definitions& definitions, const std::string& symbol,
                                const std::vector<std::string>& labels);

// The region of the item at position p (0-based), by the rule of the data checks.
std::string RegionOfPosition(const PlacedEntry& placed, size_t p);
// True for a component whose items are items of a region (not the fixed items of region "-", nor
// an unused position or the global item).
bool IsItemComponent(const std::string& component);
// The key of the record the entry belongs to: parameter, regions and items.
std::string RecordKey(const std::string& parameter, const std::string& region, const std::string& region2,
                      const ItemNames& items);

struct Membership {
  std::string name;
  std::string region;  // "" in every region
  std::string component;
  std::int32_t flag = 0;
};

// True for a set whose entries give memberships: one with a GAMSArgs in tblGROUPS, and COM_TMAP.
bool IsMembershipSet(const Definitions& definitions, const std::string& symbol);
// The membership an entry of such a set gives: the set whose template fits, or for COM_TMAP
// (region, type, commodity) the commodity set whose GAMSArgs is COM_<type>. False with the reason
// when there is none.
bool PlaceMembership(const Definitions& definitions, const std::string& symbol, const std::vector<std::string>& labels,
                     Membership& membership, std::string& why);

}  // namespace ddimport
