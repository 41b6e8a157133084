#pragma once
// The reference energy system diagram of one item of one region, without its window: the item
// drawn (a commodity with the processes that supply and use it, or a process with its input and
// output commodities), the lists read from the model database, the type and colour tables, the
// display settings and the two scroll bars' ranges. Drawing takes a surface (the window's picture
// or a printer page). Messages raised while drawing are queued in order for the window to show
// after the drawing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagram/diagram_colours.h"
#include "diagram/diagram_host.h"
#include "diagram/display_settings.h"
#include "diagram/draw_surface.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "diagram/res_data.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"

namespace diagram {

struct PlacedLabel;

enum class View { None = 0, Process = 1, Commodity = 2 };

// A commodity of a process's list: its name and its commodity type.
struct CommodityEntry {
  std::string name;
  std::string type;
  bool operator==(const CommodityEntry&) const = default;
};
using CommodityList = std::vector<CommodityEntry>;

// One process box: size mode 1 (large) or 2 (small), position mode 2 (the box starts at the
// anchor) or 3 (it ends there), the anchor, the process and its two lists, and the commodity at
// the centre of the commodity view, which the box leaves out of its lists.
struct ProcessBox {
  int sizeMode = 2;
  int positionMode = 2;
  int x = 0;
  int y = 0;
  std::string name;
  std::string description;
  CommodityList inputs;
  CommodityList outputs;
  std::string anchorCommodity;
};

// What a click hit: a label or "+" marker of the input or output side.
struct LabelHit {
  bool inputSide = false;
  std::string text;
};

// What a click on the commodity view hit: a process's name box, or a label or "+" of its box.
struct CommodityHit {
  bool found = false;
  bool processBox = false;
  std::string process;
  LabelHit label;
};

// What a press of the mouse asks of the window: nothing, a beep, a walk to an item (a process, or
// a commodity), the pick list of a column's entries (the first preselected), or the popup menu.
struct ClickAction {
  enum class Kind { None, Beep, Navigate, Pick, Popup };
  Kind kind = Kind::None;
  std::string item;
  bool process = false;
  std::vector<std::string> choices;
};

// A scroll bar as the window applies it.
struct ScrollRange {
  int min = 1;
  int max = 1;
  int value = 1;
  bool operator==(const ScrollRange&) const = default;
};

struct ItemInfo {
  bool found = false;
  std::string component = "*";
  std::string description = "******";
};

struct CommodityType {
  std::string type;
  std::string header;
};

struct TechnologyType {
  std::string type;
  std::int32_t flag = 0;
  std::string header;
};

class ResDiagram {
 public:
  // A diagram of the model, of the scenarios that the selection holds when an item is drawn; the
  // settings give the other family's derived emissions their capacity parameter. All three must
  // outlive the diagram.
  ResDiagram(const database::OpenModel& model, const core::Settings& settings, const scenarios::Selection& selection);

  // True: the data of the selected scenarios; False: of the scenarios of the selected cases.
  bool RESforData() const { return forData_; }
  void SetRESforData(bool forData) { forData_ = forData; }

  // Draws the item of an item-region key on the surface: the process view for a process, else the
  // commodity view. An item that does not exist in its region leaves the picture, the lists, the
  // caption and Item() as they were, and queues its warning.
  void SetItem(DrawSurface& surface, std::string_view key);
  // The key of the item last drawn.
  const std::string& Item() const { return item_; }
  // "Reference Energy System - <region> region - based on ..." once an item has been drawn.
  const std::string& Caption() const { return caption_; }

  // The type tables: the technology types from tblRESTechnologyConstants, the four commodity
  // types with their components' descriptions.
  void LoadTechnologyConstants();
  void LoadCommodityTypes();
  const std::vector<CommodityType>& CommodityTypes() const { return commodityTypes_; }
  const std::vector<TechnologyType>& TechnologyTypes() const { return technologyTypes_; }
  void SetColours(const DiagramColours& colours) { colours_ = colours; }
  const DiagramColours& Colours() const { return colours_; }
  DisplaySettings& Settings() { return settings_; }
  const DisplaySettings& Settings() const { return settings_; }

  // Prepares a new showing: the type tables, the display settings and the colours; no view.
  void BeforeShow();
  // The colours from the settings store, with the contrast and background settings applied.
  void RebuildColours();
  // Forgets the item on show, so that the next drawing reads its lists again from row 1.
  void ForgetView();
  // False, with the warning ending in the advice, when the item on show no longer exists; false
  // without a message when nothing is on show.
  bool CurrentItemExists(std::string_view advice);
  // Draws the view on show again from its lists (on a page when printing).
  void DrawCurrentView(DrawSurface& surface, bool printing, bool keepScrollRange);
  // After a resize: the view on show, when its item still exists.
  void Redraw(DrawSurface& surface);

  // A scroll bar moved: the first rows follow the two bars' values (or, scrolling together, the
  // other column moves by the same step within its range) and the view is drawn again.
  void VScrollRES(DrawSurface& surface, bool left, int leftValue, int rightValue);
  // The label or marker of the process view under the point; measured on the surface.
  std::optional<LabelHit> HitTestTechnologyRES(DrawSurface& surface, double x, double y);
  // The middle of the process view's label that a click reports as `text`, in twips of the
  // surface; nothing in another view or when no label shown reads so.
  std::optional<std::pair<double, double>> LabelCentre(DrawSurface& surface, std::string_view text);
  CommodityHit HitTestCommodityRES(DrawSurface& surface, double x, double y);
  // A press at the point, measured on the surface. The right button records the browse target.
  ClickAction MouseDown(DrawSurface& surface, bool rightButton, double x, double y);
  // Draws the item of the diagram's region and has the host (the main window) select it; an item
  // that no longer exists gives the warning ending "Suggest you Refresh the RES.".
  void NavigateTo(DiagramHost& host, DrawSurface& surface, const std::string& name, bool process);
  const std::string& ItemForBrowseEmissions() const { return browseItem_; }
  const std::string& ComponentForBrowseEmissions() const { return browseComponent_; }
  View CurrentView() const { return view_; }
  const std::string& Region() const { return region_; }

  // The commodity view.
  void ShowCommodityRES(DrawSurface& surface, const std::string& commodity, const std::string& description,
                        bool printing, bool keepScrollRange = false);
  void DrawCommodityRES(DrawSurface& surface, bool printing, bool keepScrollRange);
  const std::string& CurrentCommodity() const { return commodity_; }
  const std::string& CurrentCommodityDesc() const { return commodityDesc_; }
  const std::vector<ColumnProcess>& LeftProcesses() const { return leftProcesses_; }
  const std::vector<ColumnProcess>& RightProcesses() const { return rightProcesses_; }

  // The process view.
  void ShowTechnologyRES(DrawSurface& surface, const std::string& process, const std::string& description,
                         bool printing, bool keepScrollRange = false);
  void DrawTechnologyRES(DrawSurface& surface, bool printing, bool keepScrollRange);
  const std::string& CurrentTechnology() const { return technology_; }
  const std::string& CurrentTechnologyDesc() const { return technologyDesc_; }
  const CommodityList& Inputs() const { return inputs_; }
  const CommodityList& Outputs() const { return outputs_; }

  // The first row shown of the left and right column of the view on show (1-based).
  int FirstLeft() const;
  int FirstRight() const;
  void SetFirstRows(int left, int right);

  // The scroll bars' ranges as the last drawing on screen set them.
  const ScrollRange& LeftScroll() const { return leftScroll_; }
  const ScrollRange& RightScroll() const { return rightScroll_; }

  // Lookups in the diagram's region; an item that is not there gives component "*".
  ItemInfo GetItemInfo(std::string_view name);
  std::string GetItemComponent(std::string_view name);
  // The process's input and output commodities in the diagram's scenarios. In the commodity view
  // emission commodities ("M") are left out unless the centre is one or EmissionsOnCommodityRES.
  CommodityList GetTechnologyInputs(std::string_view process);
  CommodityList GetTechnologyOutputs(std::string_view process);

  // Colours are black, without a message, when printing.
  Colour GetCommodityColor(std::string_view type, bool printing);
  Colour GetTechnologyColor(std::string_view type, bool printing);
  std::string GetCommodityHeader(std::string_view type);
  std::string GetTechnologyHeader(std::string_view type);
  // The first technology type, in TechnologyFlag order, whose bit the process's first membership
  // row carries; "*" when none.
  std::string GetTechnologyType(std::string_view process);

  // The title block above y 1000: kind 1 for the process view, 2 for the commodity view.
  void PrintRESTitle(int kind, const std::string& name, const std::string& description, DrawSurface& surface,
                     Colour colour);
  void DrawTechnologyRES2(DrawSurface& surface, Colour foreColour, bool printing, const ProcessBox& box);
  // The label or marker of the box under the point, measured on the surface; nothing drawn.
  std::optional<LabelHit> HitTestTechnologyRES2(DrawSurface& surface, double x, double y, const ProcessBox& box);

  // The messages queued since the last call, in order.
  std::vector<ui::Message> TakeMessages();

 private:
  struct BoxGeometry;
  std::optional<BoxGeometry> Geometry(const ProcessBox& box);
  // The process view's labels as drawn, in the font they are drawn in; `visit` ends the walk with true.
  void WalkShownProcessLabels(DrawSurface& surface, const std::function<bool(const PlacedLabel&)>& visit);
  EmissionOptions Emissions() const;
  bool TimesFamily() const { return core::IsTimesFamily(programSettings_.Family); }
  // Clears the screen picture (not a page) and draws the title block; the default colour.
  Colour BeginDrawing(DrawSurface& surface, bool printing, int kind, const std::string& name,
                      const std::string& description);
  CommodityList CommodityListOf(const ProcessLinks& links, std::string_view process);
  void ScrollTogether(bool left, int leftValue, int rightValue);
  void RecordBrowseTarget(DrawSurface& surface, double x, double y);
  void SetScrollBars(int numLeft, int numRight, int rows, int firstLeft, int firstRight, bool keepScrollRange);
  void Say(std::string text, ui::Icon icon = ui::Icon::None);
  void SayVanished(std::string_view kind, std::string_view name, std::string_view advice);
  void DrawColumn(DrawSurface& surface, bool printing, bool left, int x0, int rows, Colour commodityColour,
                  Colour defaultColour);

  const database::OpenModel& model_;
  const core::Settings& programSettings_;
  const scenarios::Selection& selection_;
  dao::Database& db_;
  bool forData_ = true;
  std::string region_;
  DataSource source_;
  View view_ = View::None;
  DiagramColours colours_;
  std::vector<CommodityType> commodityTypes_;
  std::vector<TechnologyType> technologyTypes_;
  DisplaySettings settings_;

  std::string technology_;
  std::string technologyDesc_;
  int firstInput_ = 1;
  CommodityList inputs_;
  int firstOutput_ = 1;
  CommodityList outputs_;

  std::string item_;
  std::string caption_;
  std::string commodity_;
  std::string commodityDesc_;
  int firstLeft_ = 1;
  std::vector<ColumnProcess> leftProcesses_;
  int firstRight_ = 1;
  std::vector<ColumnProcess> rightProcesses_;
  ScrollRange leftScroll_;
  ScrollRange rightScroll_;

  ItemMemberships memberships_;
  ProcessLinks processInputs_;
  ProcessLinks processOutputs_;
  std::string browseItem_;
  std::string browseComponent_;
  std::vector<ui::Message> messages_;
};

// Breaks a title into at most two lines that fit a box of the width, measured with the surface's
// current font: cut after the last ",", "/", "-" or blank that lets a line fit; a line without
// such a break is empty and consumes nothing; what does not fit in two lines is dropped.
std::vector<std::string> FitTextInLines(DrawSurface& surface, int width, std::string_view text);

// Prints a box's title in the surface's current font, centred in the box: on one line when it
// fits, else in the two lines of FitTextInLines about the box's middle.
void PrintBoxTitle(DrawSurface& surface, int left, int top, int width, int height, std::string_view title);

// The rows of a column of the commodity view on a surface of that height (0 or fewer when none fits).
int CommodityViewRows(double surfaceHeight);

// The rows of the process view: as many as the surface holds below the box's top, but no more
// than the longer list needs, and at least 4.
int ProcessViewRows(double surfaceHeight, size_t inputs, size_t outputs);

// The point, rounded to whole twips, lies in the rectangle, edges included.
bool PointInRect(double x, double y, int left, int width, int top, int height);

// A position or size stored as a whole number of twips: halves go to the even neighbour.
int Twips(double value);

}  // namespace diagram
