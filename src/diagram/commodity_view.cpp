// The commodity view: the commodity as a bar at the top, the processes that supply it hanging on
// links to the left, those that use it to the right, each in a small box.

#include <cmath>

#include "diagram/res_diagram.h"

namespace diagram {

namespace {

constexpr int kTop = 1000;
constexpr int kCommodityRowPitch = 720;
constexpr int kBarWidth = 800;
constexpr int kLink = 1350;

}  // namespace

// A row counts once 0.7 of its pitch fits below kTop: a height of 4400 gives 3400 / 720 + 0.3 =
// 5.02, so 5 rows, while 4300 gives 4.88, so 4. A surface too low for one row gives 0 or less, and
// DrawColumn then draws nothing.
int CommodityViewRows(double surfaceHeight) {
  return static_cast<int>(std::floor((surfaceHeight - kTop) / kCommodityRowPitch + 0.3));
}

void ResDiagram::ShowCommodityRES(DrawSurface& surface, const std::string& commodity, const std::string& description,
                                  bool printing, bool keepScrollRange) {
  view_ = View::Commodity;
  // The process lists are queried only when the commodity changes. Showing the same one again
  // redraws from the kept lists and leaves the scroll positions alone; a new one starts both
  // columns at their first process, counted from 1.
  if (commodity != commodity_) {
    commodity_ = commodity;
    commodityDesc_ = description;
    if (TimesFamily()) {
      leftProcesses_ = CommodityTechnologiesTIMES(db_, source_, false, commodity);
      rightProcesses_ = CommodityTechnologiesTIMES(db_, source_, true, commodity);
    } else {
      leftProcesses_ = CommodityTechnologiesMARKAL(db_, source_, false, commodity, Emissions());
      rightProcesses_ = CommodityTechnologiesMARKAL(db_, source_, true, commodity, Emissions());
    }
    firstLeft_ = 1;
    firstRight_ = 1;
  }
  DrawCommodityRES(surface, printing, keepScrollRange);
}

void ResDiagram::DrawCommodityRES(DrawSurface& surface, bool printing, bool keepScrollRange) {
  const Colour defaultColour = BeginDrawing(surface, printing, 2, commodity_, commodityDesc_);
  const int x0 = Twips((surface.Width() - kBarWidth) * 0.5);
  const int rows = CommodityViewRows(surface.Height());
  // Only the window gets scroll bars, but a printed page starts at the same first processes, since
  // DrawColumn reads firstLeft_ and firstRight_ either way.
  if (!printing)
    SetScrollBars(static_cast<int>(leftProcesses_.size()), static_cast<int>(rightProcesses_.size()), rows, firstLeft_,
                  firstRight_, keepScrollRange);
  const Colour commodityColour = GetCommodityColor(GetItemComponent(commodity_), printing);
  surface.SetForeColor(commodityColour);
  surface.SetLineWidth(3);
  surface.Line(x0, kTop, x0 + kBarWidth, kTop);
  surface.SetLineWidth(1);
  surface.SetFont({.size = 10});

  DrawColumn(surface, printing, true, x0, rows, commodityColour, defaultColour);
  DrawColumn(surface, printing, false, x0, rows, commodityColour, defaultColour);

  // The columns leave the commodity's colour set, so the default goes back before the page ends or
  // others draw.
  surface.SetForeColor(defaultColour);
  if (printing) surface.EndPage();
}

// Draws one side of the bar, from its first scrolled process down to the last that fits. The left
// side grows leftwards from the bar's left end and the right side mirrors it from the other end.
void ResDiagram::DrawColumn(DrawSurface& surface, bool printing, bool left, int x0, int rows, Colour commodityColour,
                            Colour defaultColour) {
  const std::vector<ColumnProcess>& processes = left ? leftProcesses_ : rightProcesses_;
  const int first = left ? firstLeft_ : firstRight_;
  const int count = static_cast<int>(processes.size());
  const int edge = left ? x0 : x0 + kBarWidth;
  const int linkEnd = left ? edge - kLink : edge + kLink;
  for (int k = first; k <= count; ++k) {
    // Row on the surface, from 1: with first = 3, process 3 gets row 1 at y 1000 and process 4 row
    // 2 at y 1720.
    const int r = k - first + 1;
    if (r > rows) break;
    const int y = kTop + kCommodityRowPitch * (r - 1);
    surface.SetForeColor(commodityColour);
    surface.Line(edge, y, linkEnd, y);
    // Half a pitch of line upwards shows that processes are scrolled out above.
    if (k == first && first > 1) surface.Line(edge, y, edge, y - kCommodityRowPitch / 2);
    // The line runs on to the next row, or only half a pitch below the last row that fits, to show
    // that more follow. The last process of the list gets none.
    if (k < count) surface.Line(edge, y, edge, r < rows ? y + kCommodityRowPitch : y + kCommodityRowPitch / 2);
    surface.SetCurrent(linkEnd, y);

    const ColumnProcess& process = processes[k - 1];
    // The link is already drawn here, so a process that is gone leaves a bare link and the rows
    // below keep their places.
    if (!GetItemInfo(process.name).found) {
      SayVanished("Technology", process.name, "Suggest you Refresh the RES.");
      continue;
    }
    ProcessBox box{.sizeMode = 2,
                   .positionMode = left ? 3 : 2,
                   .x = Twips(surface.CurrentX()),
                   .y = Twips(surface.CurrentY()),
                   .name = process.name,
                   .description = process.description,
                   .inputs = GetTechnologyInputs(process.name),
                   .outputs = GetTechnologyOutputs(process.name),
                   .anchorCommodity = commodity_};
    DrawTechnologyRES2(surface, defaultColour, printing, box);
  }
}

}  // namespace diagram
