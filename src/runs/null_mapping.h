#pragma once
// The text a data-dictionary line gets for an empty value, chosen by the parameter's bound type
// among the four texts the modeller set (" ", " 0", "EPS" or "+INF" each).

#include <string>
#include <string_view>

#include "core/settings.h"

namespace modRunModelUtils {

// Not bound: the Not Bound text. Bound: "UP" the Upper Bound text, "FX" the Fixed Bound text,
// "LO" the Lower Bound text ("-INF" in its place when it is "EPS" and epsToMinusInfinity is set),
// any other or no bound type the Upper Bound text (letter case counts). With blankToZero a result
// of exactly one blank becomes " 0".
std::string GetNullMappingTID(const core::NullMappings& texts, bool hasBound, std::string_view boundType,
                              bool blankToZero, bool epsToMinusInfinity);

// The same with the bound type taken from the index position of component "B": Item6 when
// Component6 is "B", else Item5 when Component5 is "B", else none.
std::string GetNullMappingTS(const core::NullMappings& texts, bool hasBound, std::string_view component5,
                             std::string_view component6, std::string_view item5, std::string_view item6,
                             bool blankToZero, bool epsToMinusInfinity);

}  // namespace modRunModelUtils
