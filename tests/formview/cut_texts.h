#pragma once
// The texts a shown window cuts: a label, button, box or column heading whose text, in the
// widget's own font, needs more width than the widget gives it.

#include <string>
#include <vector>

class QWidget;

namespace formtexts {

struct CutText {
  std::string widget;  // its class and object name, or its heading's section
  std::string text;
  int needed = 0;  // pixels
  int room = 0;
};

// Every cut text among the window's visible widgets, as they are laid out now.
std::vector<CutText> CutTexts(const QWidget& window);

std::string Describe(const CutText& cut);

}  // namespace formtexts
