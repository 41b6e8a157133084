// The diagram's commodity and technology types, their colours and headers, the title block and the
// breaking of box titles into lines.

#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "diagram/res_diagram.h"
#include "platform/dao/recordset.h"

namespace diagram {

namespace {

// The order matters: GetCommodityColor uses a type's position here as its index into the commodity
// colours.
constexpr const char* kCommodityTypes[] = {"D", "E", "L", "M"};
constexpr const char* kBadHeader = "******";

bool IsBreak(char c) { return c == ',' || c == '/' || c == '-' || c == ' '; }

}  // namespace

// The order by flag sets both the index that GetTechnologyColor uses and the type that wins in
// GetTechnologyType. A null flag is read as 0, which shares no bit with any process, so such a
// type is never chosen there.
void ResDiagram::LoadTechnologyConstants() {
  technologyTypes_.clear();
  for (dao::Reader row = db_.OpenReader("SELECT * FROM tblRESTechnologyConstants ORDER BY TechnologyFlag"); row.Next();)
    technologyTypes_.push_back({row.Get("TechnologyType").TextOr(),
                                static_cast<std::int32_t>(row.Get("TechnologyFlag").LongOr(0)),
                                row.Get("TechnologyHeader").TextOr()});
  if (technologyTypes_.empty()) Say("tblRESTechnologyConstants has no records!!");
}

void ResDiagram::LoadCommodityTypes() {
  commodityTypes_.clear();
  for (const char* type : kCommodityTypes)
    commodityTypes_.push_back({type, basGlob::GetComponentDescription(model_, type)});
}

// Relies on commodityTypes_ and the colour table running in parallel. A type not in the table
// queues a message and draws black.
Colour ResDiagram::GetCommodityColor(std::string_view type, bool printing) {
  if (printing) return 0;
  for (size_t k = 0; k < commodityTypes_.size(); ++k)
    if (commodityTypes_[k].type == type) return colours_.commodity[k];
  Say("bad commodity type in GetCommodityColor, setting color to black");
  return 0;
}

// A type's colour depends on its rank by TechnologyFlag, so a new row with a lower flag shifts the
// colours of the types after it.
Colour ResDiagram::GetTechnologyColor(std::string_view type, bool printing) {
  if (printing) return 0;
  for (size_t k = 0; k < technologyTypes_.size(); ++k)
    if (technologyTypes_[k].type == type)
      // Types beyond the colours of the settings draw in the default colour.
      return k < colours_.technology.size() ? colours_.technology[k] : colours_.fore;
  Say("bad Technology type in GetTechnologyColor, setting color to black");
  return 0;
}

std::string ResDiagram::GetCommodityHeader(std::string_view type) {
  for (const CommodityType& entry : commodityTypes_)
    if (entry.type == type) return entry.header;
  Say(std::string("bad Commodity type in GetCommodityHeader, setting header to ") + kBadHeader);
  return kBadHeader;
}

std::string ResDiagram::GetTechnologyHeader(std::string_view type) {
  for (const TechnologyType& entry : technologyTypes_)
    if (entry.type == type) return entry.header;
  Say(std::string("bad Technology type in GetTechnologyHeader, setting header to ") + kBadHeader);
  return kBadHeader;
}

// A type matches when its first letter is the process's component and its flag shares a bit with
// the process's group flags. With group flags 6 and matching types of flags 1, 2 and 4, the type
// of flag 2 wins, because the table is sorted by flag. An unknown process is tested with a default
// membership.
std::string ResDiagram::GetTechnologyType(std::string_view process) {
  ItemMembership membership;
  if (const auto found = memberships_.find(process); found != memberships_.end()) membership = found->second;
  for (const TechnologyType& entry : technologyTypes_)
    if (entry.type.substr(0, 1) == membership.component && (membership.groupFlags & entry.flag) > 0) return entry.type;
  Say("bad Technology type in GetTechnologyType, setting type to *");
  return "*";
}

// The two headings are centred at (width - d) / 2 - e and (width + d) / 2 + e, evenly about the
// middle. On a width of 12000 that is 2500 and 9500 for the process view, 3200 and 8800 for the
// commodity view.
void ResDiagram::PrintRESTitle(int kind, const std::string& name, const std::string& description, DrawSurface& surface,
                               Colour colour) {
  std::string word, left, right;
  double d = 4000, e = 800;
  if (kind == 1) {
    word = TimesFamily() ? "Process" : "Technology";
    left = "INPUT(S)";
    right = "OUTPUT(S)";
    d = 6000;
    e = 500;
  } else if (kind == 2) {
    // A name missing from the region has component "*", which matches no commodity type, so the
    // title becomes "******" and a message is queued.
    word = GetCommodityHeader(GetItemComponent(name));
    left = "SUPPLY";
    right = "USE";
  } else {
    Say("Logic 2 error in PrintRESTitle");
  }
  const double width = surface.Width();
  surface.SetForeColor(colour);
  surface.Print("");

  // Every font is set before its text is measured, since TextWidth depends on the current font.
  surface.SetFont({.size = 14, .bold = true});
  word = modUtilities::TrimBlanks(word);
  surface.SetCurrent((width - surface.TextWidth(word)) / 2, 0);
  surface.Print(word);

  surface.SetFont({.size = 10, .bold = true});
  const std::string line = modUtilities::TrimBlanks(name) + " : " + modUtilities::TrimBlanks(description);
  surface.SetCurrent((width - surface.TextWidth(line)) / 2, 350);
  surface.Print(line);

  surface.SetFont({.size = 10, .bold = true, .underline = true});
  surface.SetCurrent(((width - d) - surface.TextWidth(left)) / 2 - e, 500);
  surface.Print(left);
  surface.SetCurrent(((width + d) - surface.TextWidth(right)) / 2 + e, 500);
  surface.Print(right);
}

// The break character stays on its line. If each character is 100 wide and the box 1000, the room
// is 900: "Gas-fired plant" is too long, "Gas-fired " takes 1000, so the first line is "Gas-".
// "fired plant" is again too long, the second line is "fired ", and "plant" is dropped.
std::vector<std::string> FitTextInLines(DrawSurface& surface, int width, std::string_view text) {
  const int margin = Twips(surface.TextWidth("A") / 2);
  const double room = width - 2 * margin;
  std::vector<std::string> lines;
  size_t start = 0;
  while (lines.size() < 2) {
    const std::string_view rest = text.substr(start);
    if (surface.TextWidth(rest) < room) {
      lines.emplace_back(rest);
      break;
    }
    size_t end = start;  // one past the line's last character; start: no break fits
    // Searches backwards from the end of the text, so the first break that fits gives the longest
    // possible line.
    for (size_t m = text.size(); m > start; --m)
      if (IsBreak(text[m - 1]) && surface.TextWidth(text.substr(start, m - start)) < room) {
        end = m;
        break;
      }
    lines.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

void PrintBoxTitle(DrawSurface& surface, int left, int top, int width, int height, std::string_view title) {
  const std::vector<std::string> lines = FitTextInLines(surface, width, title);
  // A single line means the whole title fitted, so the title itself is printed. Otherwise
  // FitTextInLines returns exactly two lines, possibly empty, and both indexes below are valid.
  if (lines.size() == 1) {
    surface.SetCurrent(left + (width - surface.TextWidth(title)) / 2, top + (height - surface.TextHeight(title)) / 2);
    surface.Print(title);
    return;
  }
  // The first line ends at the box's middle and the second starts there. With top 760, height 480
  // and a text height of 240, they start at 760 and 1000.
  surface.SetCurrent(left + (width - surface.TextWidth(lines[0])) / 2,
                     top + height / 2.0 - surface.TextHeight(lines[0]));
  surface.Print(lines[0]);
  surface.SetCurrent(left + (width - surface.TextWidth(lines[1])) / 2, top + height / 2.0);
  surface.Print(lines[1]);
}

// The point is rounded before comparing, so x 99.6 hits a rectangle starting at 100. Since edges
// count, adjoining rectangles share one, and the caller's test order decides which wins.
bool PointInRect(double x, double y, int left, int width, int top, int height) {
  const int px = Twips(x), py = Twips(y);
  return left <= px && px <= left + width && top <= py && py <= top + height;
}

}  // namespace diagram
