/*
 * Translates between the null texts that are stored and the option numbers of four frames, using
 * one table of text and tag pairs in both directions. NullMappingSelection goes from text to tag
 * to option, and NullMappingTextsOf goes back; neither stops at a bad entry, but adds a message
 * and falls back.
 */
#include "newdb/null_mapping_options.h"

#include <string_view>

namespace newdb {

namespace {

struct TextAndTag {
  std::string_view text;
  std::string_view tag;
};

// The zero text has a leading blank, so a plain "0" is not found in this table.
constexpr TextAndTag kTextsAndTags[] = {{" ", "space"}, {" 0", "zero"}, {"EPS", "EPS"}, {"+INF", "+INF"}};

const TextAndTag* ByText(std::string_view text) {
  for (const TextAndTag& pair : kTextsAndTags)
    if (pair.text == text) return &pair;
  return nullptr;
}

const TextAndTag* ByTag(std::string_view tag) {
  for (const TextAndTag& pair : kTextsAndTags)
    if (pair.tag == tag) return &pair;
  return nullptr;
}

}  // namespace

std::array<int, 4> NullMappingSelection(const NullMappingTexts& texts, const NullMappingTags& tags,
                                        std::vector<std::string>& messages) {
  std::array<int, 4> selected{};
  for (size_t frame = 0; frame < texts.size(); ++frame) {
    // An unknown text keeps this tag, so the frame selects whichever option carries "space".
    std::string_view tag = "space";
    if (const TextAndTag* pair = ByText(texts[frame]))
      tag = pair->tag;
    else
      messages.emplace_back("Logic error 1 in frmMappingNullsInDD:UpdateForm");
    // The value 3 means that no option matched. With the tags "space", "zero", "EPS", the text
    // "EPS" stops at 2.
    int option = 0;
    while (option < 3 && tags[frame][option] != tag) ++option;
    if (option == 3) {
      messages.emplace_back("Logic error 2 in frmMappingNullsInDD:UpdateForm");
      option = 0;
    }
    selected[frame] = option;
  }
  return selected;
}

NullMappingTexts NullMappingTextsOf(const NullMappingTags& tags, const std::array<int, 4>& selected,
                                    std::vector<std::string>& messages) {
  NullMappingTexts texts;
  for (size_t frame = 0; frame < texts.size(); ++frame) {
    int option = selected[frame];
    // The range must be checked before the option indexes the frame's tags below.
    if (option < 0 || option > 2) {
      messages.emplace_back("Logic error 1 in frmMappingNullsInDD:UpdateProperties");
      option = 0;
    }
    if (const TextAndTag* pair = ByTag(tags[frame][option])) {
      texts[frame] = pair->text;
    } else {
      messages.emplace_back("Logic error 2 in frmMappingNullsInDD:UpdateProperties");
      texts[frame] = " ";
    }
  }
  return texts;
}

bool NullMappingOptionEnabled(bool timesFamily, int frame, int option) {
  if (timesFamily) return option != 2;
  return !(option == 1 && (frame == 2 || frame == 3));
}

}  // namespace newdb
