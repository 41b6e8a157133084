/*
 * Computes a box for each placed control from the client area and returns them all in one map
 * keyed by control name. The home page and the data page are each worked out from the outside in:
 * page, frame, lists, then the buttons that hang on the list edges. Later boxes are derived from
 * earlier ones, so the order of the steps matters. The grids come last because they start below
 * the cluster row and fill what is left of the data page.
 */
#include "shell/home_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace shell {

namespace {

// Both gaps are in twips, like all the numbers here. ClientWidthForLists relies on kGap too, so it
// follows a change of this value.
constexpr int kGap = 60;
constexpr int kButtonGap = 30;

int Round(double twips) { return static_cast<int>(std::lround(twips)); }

// A width or height that a small window could make negative stays at 0.
Box Sized(int left, int top, int width, int height) { return {left, top, std::max(0, width), std::max(0, height)}; }

// Buttons side by side from `first` on, each `gap` right of the one before.
void PlaceRow(Layout& layout, Box first, int width, int gap, std::initializer_list<const char*> names) {
  // With a left of 150, a width of 840 and a gap of 30, the buttons start at 150, 1020, 1890 and
  // so on.
  Box place{first.left, first.top, width, design::buttonHeight};
  for (const char* name : names) {
    layout[name] = place;
    place.left = place.Right() + gap;
  }
}

// The two lists of a frame with their labels and the four move buttons between them.
struct ListPair {
  Box list;
  Box selectedList;
};

// Splits the frame at 11/20 of its width and centres the column of move buttons on that line. For
// a frame 10035 wide and a list at 150, the left list gets 5519.25 - 165 - 60 - 150, rounded to
// 5144, and ends at 5294. The buttons stand at 5354 and the right list starts at 5744 with a width
// of 4141. It ends at 9885, which leaves the same margin of 150 on the right.
ListPair PlaceListPair(Layout& layout, const Box& frame, Box list, Box selectedList, int listHeight,
                       const std::array<const char*, 4>& names, const std::array<const char*, 4>& moveButtons) {
  const int halfButton = design::moveButtonSize / 2;
  list = Sized(list.left, list.top, Round(frame.width * 11.0 / 20 - halfButton - kGap - list.left), listHeight);
  selectedList =
      Sized(list.Right() + design::moveButtonSize + 2 * kGap, selectedList.top,
            Round(frame.width * 9.0 / 20 - halfButton - kGap - list.left), list.height);
  // The names must come in this order: left list, right list, left label, right label. The move
  // buttons follow the order of design::moveButtonTops.
  layout[names[0]] = list;
  layout[names[1]] = selectedList;
  layout[names[2]] = {list.left, list.top - design::labelHeight, design::labelWidth, design::labelHeight};
  layout[names[3]] = {selectedList.left, selectedList.top - design::labelHeight, design::labelWidth,
                      design::labelHeight};
  for (int i = 0; i < 4; ++i)
    layout[moveButtons[i]] = {list.Right() + kGap, design::moveButtonTops[i], design::moveButtonSize,
                              design::moveButtonSize};
  return {list, selectedList};
}

void LayoutHomePage(Layout& layout, const ClientArea& client) {
  const Box home = Sized(0, client.toolbar.Bottom() + kGap, client.width,
                         client.height - client.statusBarHeight - client.toolbar.height - kGap);
  layout["mfraHome"] = home;

  // Each of the two frames gets half of the page height less a gap. A page 7545 high gives (7545 -
  // 0 - 60) / 2, rounded to 3743, so the second frame starts at 3773 and ends at 7516, still
  // inside the page.
  Box scenarios = design::fraScenarios;
  scenarios = Sized(scenarios.left, scenarios.top, home.width - 2 * scenarios.left,
                    Round((home.height - scenarios.top - kGap) / 2.0));
  layout["fraScenarios"] = scenarios;
  // The list height leaves room for the button row: 3743 - 420 - 150 - 315 = 2858. The list then
  // ends at 3278, and the buttons run from 3338 to 3653 within the frame.
  const ListPair scenarioLists = PlaceListPair(
      layout, scenarios, design::lvScenarios, design::lvSelectedScenarios,
      scenarios.height - design::lvScenarios.top - 150 - design::buttonHeight,
      {"lvScenarios", "lvSelectedScenarios", "lblScenarios", "lblSelectedScenarios"},
      {"cmdAddScen", "cmdAddAllScen", "cmdRemoveScen", "cmdRemoveAllScen"});
  const int scenarioButtonsTop = scenarioLists.list.Bottom() + kGap;
  PlaceRow(layout, {scenarioLists.list.left, scenarioButtonsTop}, design::smallButtonWidth, kButtonGap,
           {"cmdHomeCreateScen", "cmdHomeCopyScen", "cmdHomeDeleteScen", "cmdHomeEditScen"});
  PlaceRow(layout, {scenarioLists.selectedList.left, scenarioButtonsTop}, design::wideButtonWidth, kButtonGap,
           {"cmdHomeDataBrowse", "cmdHomeDataEdit", "cmdHomeRunModel", "cmdHomeBatchRun"});

  const Box cases{scenarios.left, scenarios.Bottom() + kButtonGap, scenarios.width, scenarios.height};
  layout["fraCases"] = cases;
  const ListPair caseLists =
      PlaceListPair(layout, cases, design::lvCases, design::lvSelectedCases,
                    cases.height - design::lvCases.top - 150 - design::buttonHeight,
                    {"lvCases", "lvSelectedCases", "lblCases", "lblSelectedCases"},
                    {"cmdAddCase", "cmdAddAllCase", "cmdRemoveCase", "cmdRemoveAllCase"});
  const int caseButtonsTop = caseLists.list.Bottom() + kGap;
  // This row must be placed before the next one, which reads the box of its last button back from
  // the map. A name not yet in the map would yield a box of zeros and start that row at 150.
  PlaceRow(layout, {caseLists.list.left, caseButtonsTop}, design::smallButtonWidth, kButtonGap,
           {"cmdEditCase(0)", "cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)"});
  // The import button stands apart from the four case buttons.
  PlaceRow(layout, {layout["cmdEditCase(3)"].Right() + 150, caseButtonsTop}, design::smallButtonWidth, kButtonGap,
           {"cmdHomeImportCase", "cmdViewLst", "cmdViewQC"});
  PlaceRow(layout, {caseLists.selectedList.left, caseButtonsTop}, design::wideButtonWidth, kButtonGap,
           {"cmdHomeResults", "cmdHomeResultsData", "cmdHomeSyncScen"});
}

void LayoutLines(Layout& layout, const ClientArea& client) {
  // The lines start at 30 and are 60 shorter than the client area, which leaves 30 free at either
  // end.
  const int width = std::max(0, client.width - 60);
  const int underToolbar = client.toolbar.Bottom() + design::lineHeight;
  layout["linMenuShadow"] = {30, 0, width, design::lineHeight};
  layout["linMenuLight"] = {30, design::lineHeight, width, design::lineHeight};
  layout["linToolbarShadow"] = {30, underToolbar, width, design::lineHeight};
  layout["linToolbarLight"] = {30, underToolbar + design::lineHeight, width, design::lineHeight};
}

// Returns the data page's box, because LayoutGrids needs its size.
Box LayoutDataPage(Layout& layout, const ClientArea& client) {
  const Box tabs = Sized(design::tabDataTabs.left, design::tabDataTabs.top, client.width - 2 * design::tabDataTabs.left,
                         client.height - client.statusBarHeight - design::tabDataTabs.top - kGap);
  layout["tabDataTabs"] = tabs;
  const Box data = Sized(tabs.left + kGap, tabs.top + design::tabHeadersHeight + kGap, tabs.width - 2 * kGap,
                         tabs.height - design::tabHeadersHeight - 2 * kGap);
  layout["fraData"] = data;

  // The item list ends at 35 % of the page, or lower where the item frame beside it needs the room
  // to show its label whole.
  const Box label{design::lblItemName.left, design::lblItemName.top, design::lblItemName.width,
                  std::max(design::lblItemName.height, client.itemLabelHeight)};
  layout["lblItemName"] = label;
  const int frameNeeds =
      label.Bottom() + design::itemFrameBottomMargin + std::abs(design::lvItems.top - design::fraItem.top);
  // With the designed label the item frame needs 2100 + 90 + 0 = 2190. On a page 6675 high the 35
  // % rule gives only 2336.25 - 600, rounded to 1736, so 2190 wins. The share takes over once the
  // page is higher than about 7970.
  const Box items = Sized(design::lvItems.left, design::lvItems.top, data.width - design::fraItem.width - 2 * kGap,
                          std::max(Round(data.height * 0.35 - design::lvItems.top), frameNeeds));
  layout["lvItems(0)"] = items;
  const Box groups = Sized(design::cboGroups.left, design::cboGroups.top,
                           items.width - design::cboFilterType.width - 15, design::cboGroups.height);
  layout["cboGroups(0)"] = groups;
  Box enhance = design::cmdEnhanceSubsetItems;
  enhance.left = groups.Right() + kGap;
  layout["cmdEnhanceSubsetItems"] = enhance;
  Box namedFilter = design::cmdEditNamedFilter;
  namedFilter.left = enhance.Right() + kGap;
  layout["cmdEditNamedFilter"] = namedFilter;
  // Subtracting the difference of the tops makes the frame end level with the item list when it
  // starts lower than the list; with the designed tops, both 600, the heights are equal.
  layout["fraItem"] = Sized(data.width - design::fraItem.width - kGap, design::fraItem.top, design::fraItem.width,
                            items.height - std::abs(items.top - design::fraItem.top));

  // The row under the item list is built from the right edge leftwards: the button and the type
  // box keep their widths, and the cluster box takes the rest. On a page 11355 wide they start at
  // 10995 and 9015, and the cluster box is 7395 wide.
  const int gridsRight = items.left + std::max(0, data.width - 2 * items.left);
  Box clusterInfo = design::cmdClusterInfo;
  clusterInfo.left = gridsRight - clusterInfo.width;
  clusterInfo.top = items.Bottom() + kGap;
  layout["cmdClusterInfo"] = clusterInfo;
  Box typeData = design::cboTypeData;
  typeData.left = clusterInfo.left - kGap - typeData.width;
  typeData.top = clusterInfo.top;
  layout["cboTypeData"] = typeData;
  layout["cboCluster(0)"] = Sized(design::cboCluster.left, clusterInfo.top,
                                  typeData.left - kGap - design::cboCluster.left, design::cboCluster.height);
  Box subset = design::lblSubset;
  subset.top = clusterInfo.top + 30;
  layout["lblSubset"] = subset;
  return data;
}

}  // namespace

OuterSize ClampToMinimumSize(OuterSize size) {
  return {std::max(size.width, kMinimumWindowWidth), std::max(size.height, kMinimumWindowHeight)};
}

int ClientWidthForLists(int leftListWidth, int rightListWidth) {
  // The inverse of PlaceListPair's widths, rounded up.
  const int aside = design::moveButtonSize / 2 + kGap + design::lvScenarios.left;
  // The larger need decides. Lists of 5055 and 3945 need frames of (5055 + 375) * 20 / 11 = 9872.7
  // and (3945 + 375) * 20 / 9 = 9600, so the result is 9873 + 60 = 9933. One formula serves both
  // pairs because the scenario and case lists share the same left margin.
  const double frame = std::max((leftListWidth + aside) * 20.0 / 11, (rightListWidth + aside) * 20.0 / 9);
  return static_cast<int>(std::ceil(frame)) + 2 * design::fraScenarios.left;
}

Layout LayoutMainWindow(const ClientArea& client, int gridView) {
  Layout layout;
  LayoutHomePage(layout, client);
  LayoutLines(layout, client);
  const Box data = LayoutDataPage(layout, client);
  // The cluster row must already be in the map here. merge keeps entries that exist, so the grids'
  // names must not have been placed before.
  layout.merge(LayoutGrids(gridView, layout["cmdClusterInfo"], data));
  return layout;
}

Layout LayoutGrids(int gridView, const Box& clusterRow, const Box& dataPage) {
  const int left = design::lvItems.left;
  const int width = std::max(0, dataPage.width - 2 * left);
  const int top = clusterRow.Bottom() + kGap;
  // For view 2, a page 6675 high with the cluster row ending at 3165 gives a top of 3225 and a
  // room of 3330. The grids are then 1665 high each, at 3225 and 4950, and end 60 above the page's
  // bottom.
  const int room = dataPage.height - top - 2 * kGap;
  if (gridView == 2) {
    const int height = std::max(0, Round(room / 2.0));
    return {{"vasT", {left, top, width, height}}, {"vasTID", {left, top + height + kGap, width, height}}};
  }
  // Both grids get the same box; which of them is visible is not decided here.
  const Box whole = Sized(left, top, width, room);
  return {{"vasT", whole}, {"vasTID", whole}};
}

}  // namespace shell
