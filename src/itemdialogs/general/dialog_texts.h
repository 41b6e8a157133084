#pragma once
// The window caption and the instruction of the general item dialog: pure functions of the mode
// and the case, so that every row of both tables is seen without a window.

#include <cstdint>
#include <string>

namespace itemdialog {

struct DialogTextsInput {
  std::int32_t mode = 0;             // items::ItemDialogMode
  bool libraryTechnology = false;    // the item (or the chosen origin) is a library technology
  bool stochasticRule = false;       // the TIMES family's stochastic items (component S)
  bool originChosen = false;         // Copy and Move: an origin item is chosen
  std::string componentDescription;  // D
  std::string item;                  // I: the origin item, trimmed
  std::string editScenario;          // E
  std::string originScenario;        // O
  std::string verb;                  // V: "Copy" or "Move"
  std::string regionPart;            // R: " in Region <region>", or "" (processes::RegionPart)
};

std::string WindowCaption(const DialogTextsInput& in);
std::string Instructions(const DialogTextsInput& in);

}  // namespace itemdialog
