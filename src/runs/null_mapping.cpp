/*
 * Picks one of the modeller's texts by bound type; GetNullMappingTS only finds the bound type and
 * hands over to GetNullMappingTID, which applies the blank replacement last.
 */
#include "runs/null_mapping.h"

namespace modRunModelUtils {

namespace {

std::string BoundText(const core::NullMappings& texts, bool hasBound, std::string_view boundType,
                      bool epsToMinusInfinity) {
  if (!hasBound) return texts.NotBound;
  if (boundType == "FX") return texts.FixedBound;
  if (boundType == "LO") return epsToMinusInfinity && texts.LowerBound == "EPS" ? "-INF" : texts.LowerBound;
  return texts.UpperBound;
}

}  // namespace

std::string GetNullMappingTID(const core::NullMappings& texts, bool hasBound, std::string_view boundType,
                              bool blankToZero, bool epsToMinusInfinity) {
  const std::string text = BoundText(texts, hasBound, boundType, epsToMinusInfinity);
  // The test is on the chosen text, so it covers the unbound case as well.
  return blankToZero && text == " " ? " 0" : text;
}

std::string GetNullMappingTS(const core::NullMappings& texts, bool hasBound, std::string_view component5,
                             std::string_view component6, std::string_view item5, std::string_view item6,
                             bool blankToZero, bool epsToMinusInfinity) {
  std::string_view boundType;
  // Component6 is asked first, so it wins when both are "B"; with neither, the empty type leads to
  // the Upper Bound text if hasBound is set.
  if (component6 == "B")
    boundType = item6;
  else if (component5 == "B")
    boundType = item5;
  return GetNullMappingTID(texts, hasBound, boundType, blankToZero, epsToMinusInfinity);
}

}  // namespace modRunModelUtils
