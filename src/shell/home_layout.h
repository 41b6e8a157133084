#pragma once
// Where the main window's controls go for a given size of its client area. Pure geometry, in
// twips: each place is relative to the control's container (the window's client area, the home
// page, the data page or a frame), and controls are named as in the window. Controls that are not
// listed keep their designed places.

#include <map>
#include <string>

namespace shell {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Box&) const = default;
};

using Layout = std::map<std::string, Box, std::less<>>;

// The smallest outer size of the main window.
inline constexpr int kMinimumWindowWidth = 11300;
inline constexpr int kMinimumWindowHeight = 8500;

// The designed places that the layout keeps or starts from.
namespace design {
inline constexpr Box tbToolbar{-60, 30, 3495, 390};
inline constexpr int sbStatusBarHeight = 270;
inline constexpr Box mfraHome{30, 630, 11355, 7545};
inline constexpr Box fraScenarios{30, 0, 10035, 2505};
inline constexpr Box lvScenarios{150, 420, 5055, 1485};
inline constexpr Box lvSelectedScenarios{5880, 420, 3945, 1515};
inline constexpr Box fraCases{150, 3570, 9975, 3855};
inline constexpr Box lvCases{150, 420, 4995, 2805};
inline constexpr Box lvSelectedCases{5640, 420, 4005, 2805};
// Right of the case list's label, under the frame's top line and above the list.
inline constexpr Box cmdCaseView{2640, 150, 1125, 270};
inline constexpr int labelHeight = 225;
inline constexpr int labelWidth = 2400;
inline constexpr int moveButtonSize = 330;
inline constexpr int moveButtonTops[4] = {420, 750, 1170, 1500};  // ">", ">>", "<", "<<"
inline constexpr int smallButtonWidth = 840;
inline constexpr int wideButtonWidth = 1125;
inline constexpr int buttonHeight = 315;
inline constexpr Box tabDataTabs{60, 630, 11535, 7065};
inline constexpr Box fraData{30, 480, 11355, 6675};
inline constexpr int tabHeadersHeight = 420;
inline constexpr Box lvItems{0, 600, 7425, 1365};
inline constexpr Box cboFilterType{0, 210, 1815, 315};
inline constexpr Box fraItemsFilter{0, 0, 1785, 555};
inline constexpr Box cboGroups{1805, 150, 5620, 345};
inline constexpr Box cmdEnhanceSubsetItems{0, 150, 1530, 315};
inline constexpr Box cmdEditNamedFilter{0, 150, 1530, 315};
inline constexpr Box fraItem{7440, 600, 3150, 1755};
inline constexpr Box lblItemName{90, 1650, 2970, 450};  // in fraItem, under its buttons
inline constexpr int itemFrameBottomMargin = 90;
inline constexpr Box cboCluster{1560, 2040, 7335, 345};
inline constexpr Box lblSubset{0, 2040, 1500, 255};
inline constexpr Box cboTypeData{8940, 2040, 1920, 345};
inline constexpr Box cmdClusterInfo{10920, 2040, 360, 315};
inline constexpr Box vasT{0, 2550, 11295, 2055};
inline constexpr Box vasTID{0, 4680, 11295, 1680};
inline constexpr int lineHeight = 15;
}  // namespace design

// The client area: its width and height (the status bar included), the places of the toolbar
// and the status bar, and the height that the data page's two-line item label needs in its font.
struct ClientArea {
  int width = 0;
  int height = 0;
  Box toolbar = design::tbToolbar;
  int statusBarHeight = design::sbStatusBarHeight;
  int itemLabelHeight = design::lblItemName.height;
};

// The outer size with each side raised to the window's minimum.
struct OuterSize {
  int width = 0;
  int height = 0;
  bool operator==(const OuterSize&) const = default;
};
OuterSize ClampToMinimumSize(OuterSize size);

// The narrowest client width at which the list pairs of the home page are each at least as wide
// as given: the left lists (scenarios, cases) take 11/20 of the frame, the right ones 9/20.
int ClientWidthForLists(int leftListWidth, int rightListWidth);

// Both pages for the client area, ending with the grids placed for `gridView` (0 time-series grid
// only, 1 time-independent grid only, 2 both).
Layout LayoutMainWindow(const ClientArea& client, int gridView);

// The two data grids under the cluster row of the data page (`clusterRow`, the place of its "?"
// button), stacked for the view 2 and each over the whole height for the others.
Layout LayoutGrids(int gridView, const Box& clusterRow, const Box& dataPage);

}  // namespace shell
