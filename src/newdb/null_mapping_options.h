#pragma once
// The null-mapping dialog without its window: which option each of the four frames selects for a
// stored text, the text each selected option stands for, and which options the model family
// offers. Frames count 0 not a bound, 1 lower, 2 fixed, 3 upper bound; options 0 to 2 are
// Option1 to Option3 of a frame, left to right.

#include <array>
#include <string>
#include <vector>

namespace newdb {

using NullMappingTexts = std::array<std::string, 4>;
// The tags of one frame's options, Option1 to Option3.
using NullMappingFrameTags = std::array<std::string, 3>;
using NullMappingTags = std::array<NullMappingFrameTags, 4>;

// Per frame the option to select for the stored text: the first whose tag the text stands for.
// A text that is none of " ", " 0", "EPS", "+INF", or whose tag no option of its frame carries,
// selects Option1 and adds its logic-error message.
std::array<int, 4> NullMappingSelection(const NullMappingTexts& texts, const NullMappingTags& tags,
                                        std::vector<std::string>& messages);

// Per frame the text of the selected option (-1: none, which takes Option1 with a logic-error
// message); a tag that stands for no text gives " " with its message.
NullMappingTexts NullMappingTextsOf(const NullMappingTags& tags, const std::array<int, 4>& selected,
                                    std::vector<std::string>& messages);

// TIMES family: Option3 ("EPS", "+INF") of no frame; the other family: no Option2 ("0 (zero)")
// for fixed and upper bounds.
bool NullMappingOptionEnabled(bool timesFamily, int frame, int option);

}  // namespace newdb
