// The trade-process dialog's commodity tabs that formview shows, each in a small host dialog, for
// a trade process of the database as the dialog opens it in Edit: "<process> [BI|MKT [<market
// region>]]" (default TRDELC), the type of trade and market region given replacing the stored ones.

#include <QDialog>
#include <QVBoxLayout>
#include <sstream>

#include "core/program_state.h"
#include "formview/form_registry.h"
#include "trade/dialog/trade_commodity_tabs.h"
#include "trade/forms/fra_trade_matrix.h"
#include "trade/forms/fra_traded_commodities.h"
#include "trade/trade_attributes.h"

namespace {

class FrameHost : public QDialog, public trade::TradeDialogView {
 public:
  void ShowSetMembershipsTab(const std::string&) override {}
  void ShowTab(int) override {}
  void UpdateOKButton() override {}
  void SetCommodityComboText(const std::string& commodity) override {
    if (matrix) matrix->SetCommodityComboText(commodity);
  }
  fraTradeMatrix* matrix = nullptr;
};

trade::TradeDialogState OpenedState(const std::string& argument) {
  std::istringstream words(argument);
  std::string process, type, market;
  words >> process >> type >> market;
  trade::TradeDialogState state;
  state.menmMode = core::kEditItem;
  state.msIniScenario = core::State().EditScenarioName.empty() ? "BASE" : core::State().EditScenarioName;
  state.msIniItem = process.empty() ? "TRDELC" : process;
  dao::Database& db = core::ModelDatabase();
  trade::GetInitialTradeLinks(db, state);
  trade::GetTradeProcessAttributes(db, state);
  if (type == "BI") state.TypeOfTrade = "BI_TRADE";
  if (type == "MKT") {
    state.TypeOfTrade = "MKT_TRADE";
    state.MarketRegion = market.empty() ? trade::FirstMarketRegion() : market;
  }
  return state;
}

template <class Frame>
void ShowFrame(const std::string& argument, const char* caption) {
  // formview reads no user settings: the grid colour takes its default.
  if (core::State().Options.GridColor == 0) core::State().Options.GridColor = 0x00808080;
  trade::TradeDialogState state = OpenedState(argument);
  FrameHost host;
  host.setWindowTitle(caption);
  auto* frame = new Frame(&host);
  (new QVBoxLayout(&host))->addWidget(frame);
  if constexpr (std::is_same_v<Frame, fraTradeMatrix>) host.matrix = frame;
  trade::TradeCommodityTabs tabs(core::ModelDatabase(), state, host);
  tabs.InitTradedCommodities();
  tabs.RefreshTradeMatrixTab();
  // Entering the matrix tab hides the PCG row and column, as the dialog does.
  if constexpr (std::is_same_v<Frame, fraTradeMatrix>) tabs.HidePCGRowAndCol();
  frame->Attach(tabs, nullptr);
  host.resize(720, 420);
  host.exec();
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"fraTradedCommodities", "<process> [BI|MKT [<market region>]] (default TRDELC)",
     [](const std::string& argument) { ShowFrame<fraTradedCommodities>(argument, "Traded Commodities"); }},
    {"fraTradeMatrix", "<process> [BI|MKT [<market region>]] (default TRDELC)",
     [](const std::string& argument) { ShowFrame<fraTradeMatrix>(argument, "Trade Matrix"); }},
});

}  // namespace
