#pragma once
// GAMS labels of the stochastic items that index position 6 of some parameters holds.

#include <string>
#include <string_view>

namespace modRunModelUtils {

// SW<d>-<nnn> gives d'.'n (SW2-012 gives 2'.'12, a two-part label once quoted); S<d> gives d;
// W<nnn> gives n (W010 gives 10), leading zeros dropped. Any other name is returned unchanged.
std::string StochasticItemToGamsLabel(std::string_view item);

}  // namespace modRunModelUtils
