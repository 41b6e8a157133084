// The trade-process dialog that formview shows as the trade tab's New, Edit and Browse open it
// ("New", or "<New|Edit|Browse> <process>", with a trailing tab number), and its commodity tabs,
// each in a small host dialog, for a trade process of the database as the dialog opens it in Edit:
// "<process> [BI|MKT [<market region>]]" (default TRDELC), the type of trade and market region
// given replacing the stored ones.

#include <QDialog>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <sstream>

#include "formview/form_registry.h"
#include "itemdialogs/trade/forms/fra_trade_matrix.h"
#include "itemdialogs/trade/forms/fra_traded_commodities.h"
#include "itemdialogs/trade/forms/frm_add_item_times_trade_process.h"
#include "itemdialogs/trade/trade_commodity_tabs.h"
#include "items/item_dialog.h"
#include "trade/trade_attributes.h"

namespace {

class FrameHost : public QDialog, public trade::TradeDialogView {
 public:
  void ShowSetMembershipsTab(const std::string&) override {}
  void ShowTab(int) override {}
  void UpdateOKButton() override {}
  void ShowNameAndDescription(const std::string&, const std::string&) override {}
  void FocusNameBox() override {}
  void FocusDescriptionBox() override {}
  void SetCommodityComboText(const std::string& commodity) override {
    if (matrix) matrix->SetCommodityComboText(commodity);
  }
  fraTradeMatrix* matrix = nullptr;
};

// formview reads no user settings: the grid colour takes its default.
void UseDefaultGridColour(core::Settings& settings) {
  if (settings.Options.GridColor == 0) settings.Options.GridColor = 0x00808080;
}

trade::TradeDialogState OpenedState(formview::FormContext& context, const std::string& argument) {
  std::istringstream words(argument);
  std::string process, type, market;
  words >> process >> type >> market;
  trade::TradeDialogState state;
  state.menmMode = core::kEditItem;
  state.msIniScenario = context.selection.EditScenarioName().empty()
                            ? "BASE"
                            : context.selection.EditScenarioName();
  state.msIniItem = process.empty() ? "TRDELC" : process;
  dao::Database& db = context.Db();
  trade::GetInitialTradeLinks(context.services.Prompt(), db, state);
  trade::GetTradeProcessAttributes(context.services.Prompt(), context.model, state);
  if (type == "BI") state.TypeOfTrade = "BI_TRADE";
  if (type == "MKT") {
    state.TypeOfTrade = "MKT_TRADE";
    state.MarketRegion = market.empty() ? trade::FirstMarketRegion(context.model.gcolRegions) : market;
  }
  return state;
}

template <class Frame>
void ShowFrame(formview::FormContext& context, const std::string& argument, const char* caption) {
  UseDefaultGridColour(context.settings);
  trade::TradeDialogState state = OpenedState(context, argument);
  FrameHost host;
  host.setWindowTitle(caption);
  Frame* frame = nullptr;
  if constexpr (std::is_same_v<Frame, fraTradeMatrix>)
    frame = new Frame(context.settings.Options.GridColor, &host);
  else
    frame = new Frame(context.Db(), &host);
  (new QVBoxLayout(&host))->addWidget(frame);
  if constexpr (std::is_same_v<Frame, fraTradeMatrix>) host.matrix = frame;
  trade::TradeCommodityTabs tabs(context.services.Prompt(), context.model, state, host);
  tabs.InitTradedCommodities();
  tabs.RefreshTradeMatrixTab();
  // Entering the matrix tab hides the PCG row and column, as the dialog does.
  if constexpr (std::is_same_v<Frame, fraTradeMatrix>) tabs.HidePCGRowAndCol();
  frame->Attach(tabs, nullptr);
  host.resize(720, 420);
  host.exec();
}

// BASE editable and every region selected, as the trade tab's commands find them.
void ShowTradeProcessDialog(formview::FormContext& context, const std::string& argument) {
  UseDefaultGridColour(context.settings);
  database::OpenModel& openModel = context.model;
  context.selection.SetEditScenarioName("BASE");
  openModel.gcolSelectedRegions = openModel.gcolRegions;
  std::istringstream words(argument);
  std::string command, process;
  int tab = trade::kSetsAndUnitsTab;
  words >> command >> process;
  if (!process.empty() && std::all_of(process.begin(), process.end(), [](unsigned char c) { return std::isdigit(c); })) {
    tab = std::stoi(process);
    process.clear();
  }
  words >> tab;
  std::int32_t mode = command == "Edit" ? items::kEditItem : command == "Browse" ? items::kBrowseItem : items::kNewItem;
  std::string component = "H", region, scenario = "BASE";
  std::int32_t flag = 0;
  frmAddItemTIMESTradeProcess dialog(context.services.Prompt(), openModel, context.selection, context.settings);
  dialog.BeforeShow(component, process, region, scenario, mode, flag);
  if (tab != trade::kSetsAndUnitsTab) dialog.ShowTab(tab);
  dialog.ShowModal();
}

[[maybe_unused]] const bool tradeFormsRegistered = formview::RegisterForms({
    {"fraTradedCommodities", "<process> [BI|MKT [<market region>]] (default TRDELC)",
     [](formview::FormContext& context, const std::string& argument) {
       ShowFrame<fraTradedCommodities>(context, argument, "Traded Commodities");
     }},
    {"fraTradeMatrix", "<process> [BI|MKT [<market region>]] (default TRDELC)",
     [](formview::FormContext& context, const std::string& argument) {
       ShowFrame<fraTradeMatrix>(context, argument, "Trade Matrix");
     }},
    {"frmAddItemTIMESTradeProcess", "\"New\" (default), or \"<Edit|Browse> <process>\", then a tab number",
     ShowTradeProcessDialog},
});

}  // namespace
