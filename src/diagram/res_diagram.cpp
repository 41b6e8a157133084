/*
 * Loads what one diagram needs and starts its drawing: SetItem splits an item-region key, reads
 * the region's memberships and process links, looks the item up and hands it to the process or
 * commodity view. The links stay in processInputs_ and processOutputs_, from which CommodityListOf
 * builds a process's list without another link query. Both views share the messages queue, the
 * scroll ranges and the choice of first rows by view_. SetItem has to come before the lists are
 * asked for, because it fills region_ and both link maps.
 */
#include "diagram/res_diagram.h"

#include <cmath>

#include "core/line_break.h"
#include "core/text_helpers.h"
#include "diagram/env_ent_tables.h"
#include "platform/dao/recordset.h"
#include "regions/item_region_key.h"

namespace diagram {

namespace {

std::vector<std::string> DiagramScenarios(const scenarios::Selection& selection, bool forData) {
  return forData ? selection.SelectedScenarioNames() : selection.SelectedCasesScenarioNames();
}

}  // namespace

int Twips(double value) { return static_cast<int>(std::nearbyint(value)); }

// Leaves the type tables and link maps empty: BeforeShow fills the tables, SetItem the links.
ResDiagram::ResDiagram(const database::OpenModel& model, const core::Settings& settings,
                       const scenarios::Selection& selection)
    : model_(model),
      programSettings_(settings),
      selection_(selection),
      db_(database::DatabaseOf(model)),
      settings_(model) {}

void ResDiagram::SetItem(DrawSurface& surface, std::string_view key) {
  // Set first, because the link readers and GetItemInfo below look only in region_.
  region_ = modMultiRegion::GetRegionFromItemRegionKey(key);
  const std::string name = modMultiRegion::GetItemFromItemRegionKey(key);
  if (!TimesFamily())
    ListUtils::FillTblTDataENV_ENTTempInputAndOutput(model_, programSettings_, selection_, false, {region_});
  // source_ and the link maps keep the scenarios chosen at this call, so a later SetRESforData
  // reaches them with the next SetItem.
  source_ = {region_, DiagramScenarios(selection_, forData_), model_.Periods.PeriodColumnNames};
  memberships_ = ReadItemMemberships(db_, region_, forData_);
  if (TimesFamily()) {
    processInputs_ = ProcessLinksTIMES(db_, source_, true);
    processOutputs_ = ProcessLinksTIMES(db_, source_, false);
  } else {
    // The emission options go in as values; changing those settings affects the links once they
    // are read again.
    processInputs_ = ProcessLinksMARKAL(db_, source_, true, Emissions());
    processOutputs_ = ProcessLinksMARKAL(db_, source_, false, Emissions());
  }

  const ItemInfo info = GetItemInfo(name);
  if (!info.found) {
    Say(std::string("Commodity/technology ") + name + " in region " + region_ + " no longer exists." + kLineBreak +
            "Perhaps you deleted/renamed it since drawing the RES?" + kLineBreak + "Suggest you Close the RES.",
        ui::Icon::Exclamation);
    return;
  }
  caption_ = "Reference Energy System - " + region_ + " region - based on " +
             (forData_ ? "Data for Selected Scenarios" : "Data for Scenarios associated with Selected Cases");
  if (info.component == "T")
    ShowTechnologyRES(surface, name, info.description, false);
  else
    ShowCommodityRES(surface, name, info.description, false);
  // The copy is built before item_ changes, so key may itself be a view of Item().
  item_ = std::string(key);
}

EmissionOptions ResDiagram::Emissions() const {
  return {settings_.Get(DisplaySetting::ShowExplicitEmissions), settings_.Get(DisplaySetting::ShowDerivedEmissions)};
}

Colour ResDiagram::BeginDrawing(DrawSurface& surface, bool printing, int kind, const std::string& name,
                                const std::string& description) {
  Colour defaultColour = 0;
  // Clearing comes before the title, which it would otherwise wipe. A page is not cleared and
  // keeps colour 0, black.
  if (!printing) {
    surface.Clear(colours_.back);
    defaultColour = colours_.fore;
  }
  PrintRESTitle(kind, name, description, surface, defaultColour);
  return defaultColour;
}

void ResDiagram::ForgetView() {
  view_ = View::None;
  technology_.clear();
  commodity_.clear();
}

// Each view has its own pair of first rows; with no view on show, the commodity pair is used.
int ResDiagram::FirstLeft() const { return view_ == View::Process ? firstInput_ : firstLeft_; }
int ResDiagram::FirstRight() const { return view_ == View::Process ? firstOutput_ : firstRight_; }

// The conditional yields the member itself, so the other view's pair stays untouched. Values are
// stored unchecked.
void ResDiagram::SetFirstRows(int left, int right) {
  (view_ == View::Process ? firstInput_ : firstLeft_) = left;
  (view_ == View::Process ? firstOutput_ : firstRight_) = right;
}

// Queries the database at each call, which is how CurrentItemExists notices a deletion. Without a
// row, the defaults of ItemInfo come back: not found, "*" and "******".
ItemInfo ResDiagram::GetItemInfo(std::string_view name) {
  dao::Reader item = db_.OpenReader("SELECT Component, Description FROM tblITEMS WHERE Region = ? AND Item = ?",
                                    {dao::Value(region_), dao::Value(name)});
  if (!item.Next()) return {};
  return {true, item.Get(0).TextOr(), modUtilities::TrimBlanks(item.Get(1).TextOr())};
}

std::string ResDiagram::GetItemComponent(std::string_view name) { return GetItemInfo(name).component; }

CommodityList ResDiagram::GetTechnologyInputs(std::string_view process) {
  return CommodityListOf(processInputs_, process);
}

CommodityList ResDiagram::GetTechnologyOutputs(std::string_view process) {
  return CommodityListOf(processOutputs_, process);
}

CommodityList ResDiagram::CommodityListOf(const ProcessLinks& links, std::string_view process) {
  // The component query runs last, and only in the commodity view with the setting off. There,
  // with an "E" commodity at the centre, links of types "E" and "M" yield just the "E" one.
  const bool emissionsCount = view_ != View::Commodity || settings_.Get(DisplaySetting::EmissionsOnCommodityRES) ||
                              GetItemComponent(commodity_) == "M";
  CommodityList list;
  const auto found = links.find(process);
  if (found == links.end()) return list;
  const bool times = TimesFamily();
  for (const ProcessLink& link : found->second) {
    if (link.commType == "M" && !emissionsCount) continue;
    // The TIMES family picks the name by reg2Item6. Otherwise "-" stands for no name: item2 wins,
    // farItem is the fallback, and a link with "-" in both adds nothing.
    if (times)
      list.push_back({link.reg2Item6 ? link.farItem : link.item2, link.commType});
    else if (link.item2 != "-")
      list.push_back({link.item2, link.commType});
    else if (link.farItem != "-")
      list.push_back({link.farItem, link.commType});
  }
  return list;
}

// The maximum is the first row that still fills the column: 10 entries in 4 rows give 7, showing 7
// to 10. It never falls below the current first row, so 3 entries in 4 rows from row 1 give 1, not
// 0.
void ResDiagram::SetScrollBars(int numLeft, int numRight, int rows, int firstLeft, int firstRight,
                               bool keepScrollRange) {
  const auto set = [&](ScrollRange& bar, int count, int first) {
    bar.min = 1;
    if (!keepScrollRange) bar.max = std::max(count - rows + 1, first);
    bar.value = first;
  };
  set(leftScroll_, numLeft, firstLeft);
  set(rightScroll_, numRight, firstRight);
}

void ResDiagram::Say(std::string text, ui::Icon icon) {
  messages_.push_back({std::move(text), {}, ui::Buttons::OK, icon});
}

void ResDiagram::SayVanished(std::string_view kind, std::string_view name, std::string_view advice) {
  Say(std::string(kind) + " " + std::string(name) + " no longer exists." + kLineBreak +
          "Perhaps you deleted/renamed it since drawing the RES?" + kLineBreak + std::string(advice),
      ui::Icon::Exclamation);
}

std::vector<ui::Message> ResDiagram::TakeMessages() { return std::exchange(messages_, {}); }

}  // namespace diagram
