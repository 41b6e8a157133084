// Scrolling, hit tests, clicks and navigation of the diagram, and what the window's commands ask
// of it.

#include <algorithm>
#include <cmath>

#include "diagram/diagram_host.h"
#include "diagram/label_walk.h"
#include "diagram/res_diagram.h"
#include "regions/item_region_key.h"

namespace diagram {

namespace {

constexpr const char* kCloseAdvice = "Suggest you Close the RES.";
constexpr const char* kRefreshAdvice = "Suggest you Refresh the RES.";

std::vector<std::string> NamesOf(const CommodityList& list) {
  std::vector<std::string> names;
  for (const CommodityEntry& entry : list) names.push_back(entry.name);
  return names;
}

}  // namespace

// The settings are loaded before RebuildColours, which reads the contrast and background settings
// from them.
void ResDiagram::BeforeShow() {
  LoadTechnologyConstants();
  ForgetView();
  region_.clear();
  settings_.Load();
  LoadCommodityTypes();
  RebuildColours();
}

// Changes the colour table without drawing; the picture follows at the next drawing.
void ResDiagram::RebuildColours() {
  colours_ = BuildColours(settings_.Get(DisplaySetting::IncreaseColorContrast),
                          settings_.Get(DisplaySetting::BlackBackground));
}

bool ResDiagram::CurrentItemExists(std::string_view advice) {
  const bool process = view_ == View::Process;
  const std::string& name = process ? technology_ : commodity_;
  if (view_ == View::None) return false;
  if (GetItemInfo(name).found) return true;
  SayVanished(process ? "Technology" : "Commodity", name, advice);
  return false;
}

// The Show methods receive this object's own name and description members by reference, so they
// must not clear or overwrite them before they have read the arguments. With no view, nothing is
// drawn.
void ResDiagram::DrawCurrentView(DrawSurface& surface, bool printing, bool keepScrollRange) {
  if (view_ == View::Process) ShowTechnologyRES(surface, technology_, technologyDesc_, printing, keepScrollRange);
  if (view_ == View::Commodity) ShowCommodityRES(surface, commodity_, commodityDesc_, printing, keepScrollRange);
}

// A new surface height changes how many rows fit, so the scroll ranges are not kept but worked out
// again.
void ResDiagram::Redraw(DrawSurface& surface) {
  if (CurrentItemExists(kCloseAdvice)) DrawCurrentView(surface, false, false);
}

// The first rows are stored before the drawing, which reads them. The scroll range is kept, so a
// bar's maximum does not shift while the user is moving it.
void ResDiagram::VScrollRES(DrawSurface& surface, bool left, int leftValue, int rightValue) {
  if (view_ == View::None) {
    Say("Logic error 3 in VScrollRES");
    return;
  }
  if (settings_.Get(DisplaySetting::ScrollLHSRHSTogether))
    ScrollTogether(left, leftValue, rightValue);
  else
    SetFirstRows(leftValue, rightValue);
  if (CurrentItemExists(kCloseAdvice)) DrawCurrentView(surface, false, true);
}

// The step is measured against the first row still stored, so it must be taken before
// SetFirstRows. If the left bar goes from 3 to 5 while the right one stands at 4 in a range of 1
// to 5, the step is 2 and the right column goes to 5, not 6.
void ResDiagram::ScrollTogether(bool left, int leftValue, int rightValue) {
  const int scrolled = left ? leftValue : rightValue;
  const int step = scrolled - (left ? FirstLeft() : FirstRight());
  const ScrollRange& other = left ? rightScroll_ : leftScroll_;
  // std::clamp requires its upper bound not to be below the lower one, which std::max ensures.
  const int moved = std::clamp((left ? rightValue : leftValue) + step, other.min, std::max(other.min, other.max));
  if (left)
    SetFirstRows(scrolled, moved);
  else
    SetFirstRows(moved, scrolled);
}

void ResDiagram::WalkShownProcessLabels(DrawSurface& surface, const std::function<bool(const PlacedLabel&)>& visit) {
  // The font is set before the walk because label widths are measured in the surface's current
  // font.
  surface.SetFont({.size = 10});
  // Centres a middle part 6000 twips wide: a surface of 12000 gives 3000.
  const int c = Twips((surface.Width() - 6000) / 2);
  const int rows = ProcessViewRows(surface.Height(), inputs_.size(), outputs_.size());
  WalkProcessViewLabels(surface, c, rows, inputs_, firstInput_, outputs_, firstOutput_, visit);
}

// Returning true ends the walk, so where labels overlap the first one visited wins. The height of
// "+" serves for all labels.
std::optional<LabelHit> ResDiagram::HitTestTechnologyRES(DrawSurface& surface, double x, double y) {
  std::optional<LabelHit> hit;
  WalkShownProcessLabels(surface, [&](const PlacedLabel& label) {
    if (PointInRect(x, y, Twips(label.left), Twips(label.width), Twips(label.top), Twips(surface.TextHeight("+"))))
      hit = LabelHit{label.inputSide, label.hitText};
    return hit.has_value();
  });
  return hit;
}

std::optional<std::pair<double, double>> ResDiagram::LabelCentre(DrawSurface& surface, std::string_view text) {
  if (view_ != View::Process) return std::nullopt;
  std::optional<std::pair<double, double>> centre;
  WalkShownProcessLabels(surface, [&](const PlacedLabel& label) {
    // Built from the same rounded rectangle that HitTestTechnologyRES tests, so a click at the
    // centre falls inside it. When several labels read the same, such as "+" on both sides, the
    // first one visited is taken.
    if (label.hitText == text)
      centre = {Twips(label.left) + Twips(label.width) / 2.0, Twips(label.top) + Twips(surface.TextHeight("+")) / 2.0};
    return centre.has_value();
  });
  return centre;
}

// Finds the row first and its parts second: the row's strip, then the name box, then the labels.
// The first row whose strip holds the point decides, so a miss inside it returns found false with
// the process name filled in.
CommodityHit ResDiagram::HitTestCommodityRES(DrawSurface& surface, double x, double y) {
  surface.SetFont({.size = 10});
  const int c = Twips((surface.Width() - 800) / 2);
  // The 0.3 admits a last row of which at least 70% fits: a height of 6000 gives 6.94 + 0.3, so 7
  // rows.
  const int rows = static_cast<int>(std::floor((surface.Height() - 1000) / 720 + 0.3));
  const int areaHeight = Twips(surface.TextHeight("+") + 480);
  for (const bool left : {true, false}) {
    const std::vector<ColumnProcess>& processes = left ? leftProcesses_ : rightProcesses_;
    const int first = left ? firstLeft_ : firstRight_;
    // k is the 1-based place in the list and r the row on the surface; they differ once the column
    // is scrolled.
    for (int k = first, r = 1; k <= static_cast<int>(processes.size()) && r <= rows; ++k, ++r) {
      // The middle of the name box: 1000 for row 1, 1720 for row 2. The box reaches 240 above and
      // below it.
      const int anchorY = 720 * r + 280;
      if (!PointInRect(x, y, left ? c - 5500 : c + 800, 5500, anchorY - 240, areaHeight)) continue;
      const ColumnProcess& process = processes[k - 1];
      CommodityHit hit{.process = process.name};
      if (PointInRect(x, y, left ? c - 4150 : c + 2150, 2800, anchorY - 240, 480)) {
        hit.found = hit.processBox = true;
        return hit;
      }
      // Left boxes end at their anchor and right boxes start there, matching the name box tested
      // above: c - 4150 plus 2800 is c - 1350. The two lists are built only for the row that was
      // hit.
      const ProcessBox box{.sizeMode = 2,
                           .positionMode = left ? 3 : 2,
                           .x = left ? c - 1350 : c + 2150,
                           .y = anchorY,
                           .name = process.name,
                           .description = process.description,
                           .inputs = GetTechnologyInputs(process.name),
                           .outputs = GetTechnologyOutputs(process.name),
                           .anchorCommodity = commodity_};
      if (const std::optional<LabelHit> label = HitTestTechnologyRES2(surface, x, y, box)) {
        hit.found = true;
        hit.label = *label;
      }
      return hit;
    }
  }
  return {};
}

ClickAction ResDiagram::MouseDown(DrawSurface& surface, bool rightButton, double x, double y) {
  // Handled ahead of the view check, so the popup is offered even when nothing is on show.
  if (rightButton) {
    RecordBrowseTarget(surface, x, y);
    return {.kind = ClickAction::Kind::Popup};
  }
  if (view_ == View::None) {
    Say("Logic error in picTest_MouseDown");
    return {};
  }
  if (view_ == View::Process) {
    const std::optional<LabelHit> hit = HitTestTechnologyRES(surface, x, y);
    if (!hit) return {.kind = ClickAction::Kind::Beep};
    // The pick list holds the side's whole list, including entries scrolled out of sight.
    if (hit->text == "+") return {.kind = ClickAction::Kind::Pick, .choices = NamesOf(hit->inputSide ? inputs_ : outputs_)};
    return {.kind = ClickAction::Kind::Navigate, .item = hit->text};
  }
  const CommodityHit hit = HitTestCommodityRES(surface, x, y);
  if (!hit.found) return {.kind = ClickAction::Kind::Beep};
  // Tested before the label, because a hit on the name box leaves the label's text empty.
  if (hit.processBox) return {.kind = ClickAction::Kind::Navigate, .item = hit.process, .process = true};
  if (hit.label.text == "+")
    return {.kind = ClickAction::Kind::Pick,
            .choices = NamesOf(hit.label.inputSide ? GetTechnologyInputs(hit.process) : GetTechnologyOutputs(hit.process))};
  return {.kind = ClickAction::Kind::Navigate, .item = hit.label.text};
}

// A right click on a process's name box in the commodity view targets that process; elsewhere in
// either view the target is the item on show. With no view, or when the process is no longer in
// the database, the earlier target stays.
void ResDiagram::RecordBrowseTarget(DrawSurface& surface, double x, double y) {
  const std::string item = modMultiRegion::GetItemFromItemRegionKey(item_);
  if (view_ == View::Process) {
    browseItem_ = item;
    browseComponent_ = "T";
  } else if (view_ == View::Commodity) {
    const CommodityHit hit = HitTestCommodityRES(surface, x, y);
    if (hit.found && hit.processBox) {
      const ItemInfo info = GetItemInfo(hit.process);
      if (!info.found) return;
      browseItem_ = hit.process;
      browseComponent_ = info.component;
    } else {
      browseItem_ = item;
      browseComponent_ = GetItemComponent(item);
    }
  }
}

// Stays in the current region and so reuses the memberships and links SetItem read. The component
// found in the database picks the view; the process flag merely words the warning.
void ResDiagram::NavigateTo(DiagramHost& host, DrawSurface& surface, const std::string& name, bool process) {
  const ItemInfo info = GetItemInfo(name);
  if (!info.found) {
    SayVanished(process ? "Technology" : "Commodity", name, kRefreshAdvice);
    return;
  }
  // Stored before the host is called, so a host that asks for Item() during the call gets the new
  // key.
  item_ = modMultiRegion::MakeItemRegionKey(name, region_);
  host.ChangeItemByName(info.component, item_);
  if (info.component == "T")
    ShowTechnologyRES(surface, name, info.description, false);
  else
    ShowCommodityRES(surface, name, info.description, false);
}

}  // namespace diagram
