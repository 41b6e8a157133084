/*
 * Draws the shape of each result parameter from the options and turns tuple numbers into index
 * words. MakeParameters settles which position fills which result column and how many tuples each
 * space holds; TupleWords later rebuilds a tuple's words from its number alone, so no tuple has to
 * be stored. Capacity and TupleWords both go through DomainOf and Radix, and that agreement keeps
 * the tuples numbered below the capacity distinct. The draws share one Random, so reordering them
 * changes the output of a seed.
 */
#include "plan.h"

#include <numeric>

namespace zotgen {

namespace {

enum class Domain { StateOfWorld, Region, GlobalRegion, Item };

template <class T>
void Shuffle(std::vector<T>& values, Random& random) {
  // Swaps each place, from the last down, with one at or before it. std::shuffle would leave the
  // order to the standard library, so a seed could give different plans.
  for (size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[random.Below(i)]);
}

Domain DomainOf(const Options& options, const Parameter& parameter, int position, Space space) {
  if (options.Stochastic() && position == 0) return Domain::StateOfWorld;
  if (parameter.columnPosition[kRegionColumn] == position) return space == kGlobal ? Domain::GlobalRegion : Domain::Region;
  if (parameter.columnPosition[kRegion2Column] == position) return Domain::Region;
  return Domain::Item;
}

std::uint64_t Radix(const Options& options, Domain domain) {
  switch (domain) {
    case Domain::StateOfWorld: return static_cast<std::uint64_t>(options.statesOfWorld);
    case Domain::Region: return static_cast<std::uint64_t>(options.regions);
    case Domain::GlobalRegion: return 1;
    case Domain::Item: return static_cast<std::uint64_t>(options.items);
  }
  return 1;
}

std::uint64_t Capacity(const Options& options, const Parameter& parameter, Space space) {
  std::uint64_t count = 1;
  for (int position = 0; position < parameter.Positions(); ++position) {
    const std::uint64_t radix = Radix(options, DomainOf(options, parameter, position, space));
    // Dividing first keeps the product from overflowing; it needs a radix of at least 1. With 2
    // regions, 10 items and the positions region, item, item, the regional count is 2 * 10 * 10 =
    // 200 and the global one 1 * 10 * 10 = 100.
    count = count > kCountLimit / radix ? kCountLimit : count * radix;
  }
  return count;
}

Parameter MakeParameter(const Options& options, Random& random, bool timeSeries, int number) {
  Parameter p;
  p.gamsName = (timeSeries ? "ZG_TS" : "ZG_TID") + std::to_string(number);
  p.resultName = (timeSeries ? "GEN_TS" : "GEN_TID") + std::to_string(number);
  p.timeSeries = timeSeries;
  p.numArgs = options.minArgs + static_cast<int>(random.Below(options.maxArgs - options.minArgs + 1));
  p.total = timeSeries && random.Chance(options.totalFraction);

  // A stochastic line's position 0 is the state of the world, which names the case, not a column.
  std::vector<int> positions(p.Positions() - (options.Stochastic() ? 1 : 0));
  std::iota(positions.begin(), positions.end(), options.Stochastic() ? 1 : 0);
  Shuffle(positions, random);
  std::vector<int> otherColumns(kColumns - 1);
  std::iota(otherColumns.begin(), otherColumns.end(), 1);
  Shuffle(otherColumns, random);
  p.columnPosition.fill(-1);
  // The region column gets a position in every parameter, so there must be at least one besides
  // the state of the world.
  p.columnPosition[kRegionColumn] = positions[0];
  for (size_t i = 1; i < positions.size(); ++i) p.columnPosition[otherColumns[i - 1]] = positions[i];

  p.capacity = {Capacity(options, p, kRegional), Capacity(options, p, kGlobal)};
  return p;
}

}  // namespace

std::vector<Parameter> MakeParameters(const Options& options, Random& random) {
  std::vector<Parameter> parameters;
  for (int i = 1; i <= options.tsParams; ++i) parameters.push_back(MakeParameter(options, random, true, i));
  for (int i = 1; i <= options.tidParams; ++i) parameters.push_back(MakeParameter(options, random, false, i));
  return parameters;
}

std::string RegionName(std::uint64_t index) { return "GR" + std::to_string(index + 1); }

std::string ItemName(std::uint64_t index) { return "GI" + std::to_string(index + 1); }

void TupleWords(const Options& options, const Parameter& parameter, Space space, std::uint64_t counter,
                std::vector<std::string>& words) {
  for (int position = 0; position < parameter.Positions(); ++position) {
    const Domain domain = DomainOf(options, parameter, position, space);
    const std::uint64_t radix = Radix(options, domain);
    // Position 0 is the lowest digit and changes fastest. With a region (2 names) before an item
    // (10 names), counter 13 gives digit 1, GR2, and leaves 6, which gives GI7.
    const std::uint64_t digit = counter % radix;
    counter /= radix;
    switch (domain) {
      case Domain::StateOfWorld: words[position] = std::to_string(digit + 1); break;
      case Domain::Region: words[position] = RegionName(digit); break;
      case Domain::GlobalRegion: words[position] = "-"; break;
      case Domain::Item: words[position] = ItemName(digit); break;
    }
  }
}

}  // namespace zotgen
