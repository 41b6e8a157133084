/*
 * Ties the controls of the trade-process window to dialog_, which holds the state and decides what
 * may be shown or used. BeforeShow lets dialog_ load first and then fills the controls from it.
 * From then on an action on the trade options calls a method of dialog_ and then ShowState, which
 * redraws the frames and the OK button. Both commodity frames work on the same dialog_.tabs and
 * come back to the same ShowState after a command. In the other direction dialog_ uses the view
 * methods to switch tabs, set texts or move the focus.
 */
#include "itemdialogs/trade/forms/frm_add_item_times_trade_process.h"

#include <QStyle>

#include "itemdialogs/forms/origin_name_combo.h"
#include "itemdialogs/trade/forms/fra_trade_matrix.h"
#include "itemdialogs/trade/forms/fra_traded_commodities.h"
#include "platform/prompt/prompt.h"
#include "scenarios/forms/scenario_combo.h"
#include "ui_fraTradeMatrix.h"
#include "ui_frmAddItemTIMESTradeProcess.h"
#include "widgets/combo_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {


// Text and Q both convert through UTF-8, so a text survives the way into a control and back.
std::string Text(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Fills a combo with the texts and selects `selected` (none when it is not among them).
void FillCombo(QComboBox* combo, const std::vector<std::string>& entries, const std::string& selected) {
  combo->clear();
  for (const std::string& entry : entries) combo->addItem(Q(entry));
  // findText gives -1 for a text that is not in the list, and index -1 leaves the combo without a
  // selection.
  combo->setCurrentIndex(combo->findText(Q(selected), Qt::MatchExactly));
}

}  // namespace

// The base receives dialog_ before that member is built, so at that point it can do no more than
// keep the reference. dialog_ in turn receives this window as its view before setupUi has made the
// controls.
frmAddItemTIMESTradeProcess::frmAddItemTIMESTradeProcess(ui::Prompt& prompt, const database::OpenModel& model,
                                                         const scenarios::Selection& selection,
                                                         const core::Settings& settings, QWidget* parent)
    : processes::ItemDialogWindowOf<trade::TradeProcessDialog>(parent, dialog_),
      prompt_(prompt),
      model_(model),
      ui_(std::make_unique<Ui::frmAddItemTIMESTradeProcess>()),
      dialog_(prompt, model, selection, settings.Family.CapacityParameter, *this) {
  ui_->setupUi(this);
  // The tab pages come from setupUi, so it has to run first. As Qt parents they delete the frames,
  // which is why the members are plain pointers.
  fraTradedCommodities_ = new fraTradedCommodities(database::DatabaseOf(model), ui_->tabTradedCommodities);
  ui_->layoutTradedCommoditiesTab->addWidget(fraTradedCommodities_);
  fraTradeMatrix_ = new fraTradeMatrix(settings.Options.GridColor, ui_->tabTradeMatrix);
  ui_->layoutTradeMatrixTab->addWidget(fraTradeMatrix_);
  // The size setupUi gave the form becomes the smallest the user can make it.
  setMinimumSize(size());
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  processes::UseFixedPitch({ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName});
  setsBinding_ = std::make_unique<processes::SetMembershipBinding>(dialog_.sets, ui_->tvSets, ui_->lvSets);
  unitsBinding_ = std::make_unique<processes::ProcessUnitsBinding>(dialog_.units, database::DatabaseOf(model),
                                                                  processes::UnitControlsOf(*ui_));
  widgets::InstallItemNameFilter(prompt_, ui_->txtName, "T");
  processes::GuardItemBoxes(prompt_, {ui_->txtName, ui_->txtDescription, ui_->txtCapUnitValue});
  // The name box stops two characters short of the model's width: a width of 32 would allow 30.
  ui_->txtName->setMaxLength(model.ItemNameWidth - 2);
  ui_->txtDescription->setMaxLength(processes::ItemDescriptionWidth(model));
  ConnectControls();
}

frmAddItemTIMESTradeProcess::~frmAddItemTIMESTradeProcess() = default;

fraTradedCommodities& frmAddItemTIMESTradeProcess::TradedCommoditiesFrame() { return *fraTradedCommodities_; }
fraTradeMatrix& frmAddItemTIMESTradeProcess::TradeMatrixFrame() { return *fraTradeMatrix_; }

void frmAddItemTIMESTradeProcess::ConnectControls() {
  Ui::frmAddItemTIMESTradeProcess& ui = *ui_;
  connect(ui.cmdOK, &QPushButton::clicked, this, &frmAddItemTIMESTradeProcess::cmdOK_Click);
  connect(ui.cmdCancel, &QPushButton::clicked, this, &frmAddItemTIMESTradeProcess::cmdCancel_Click);
  // textEdited reports typing only; a setText from this class does not raise it, so such code
  // calls UpdateOKButton itself.
  connect(ui.txtName, &QLineEdit::textEdited, this, [this] { UpdateOKButton(); });
  connect(ui.txtDescription, &QLineEdit::textEdited, this, [this] { UpdateOKButton(); });
  connect(ui.txtCapUnitValue, &QLineEdit::textEdited, this, [this] { UpdateOKButton(); });
  for (QComboBox* units : {ui.cboTechActUnits, ui.cboTechCapUnits})
    connect(units, &QComboBox::activated, this, [this] { UpdateOKButton(); });
  // Handlers copy run instead of referring to it, since this local is gone when a click arrives.
  const auto run = [this](auto&& action) {
    action();
    ShowState();
  };
  connect(ui.optBiTrade, &QRadioButton::clicked, this, [this, run] { run([this] { dialog_.optBiTrade_Click(); }); });
  connect(ui.optMarketTrade, &QRadioButton::clicked, this,
          [this, run] { run([this] { dialog_.optMarketTrade_Click(); }); });
  connect(ui.cboMarketRegion, &QComboBox::activated, this, [this, run] {
    run([this] { dialog_.cboMarketRegion_Click(Text(ui_->cboMarketRegion->currentText())); });
  });
  connect(ui.cboCommType, &QComboBox::activated, this,
          [this, run] { run([this] { dialog_.cboCommType_Click(Text(ui_->cboCommType->currentText())); }); });
  connect(ui.chkSameNameInAllRegions, &QCheckBox::clicked, this,
          [this, run](bool ticked) { run([this, ticked] { dialog_.chkSameNameInAllRegions_Click(ticked); }); });
  // Unlike clicked and activated, currentChanged is also raised when code switches the tab, so
  // ShowTab leads to TabChanged too.
  connect(ui.SSTab1, &QTabWidget::currentChanged, this, &frmAddItemTIMESTradeProcess::TabChanged);
  connect(ui.optCopyFrom, &QRadioButton::clicked, this, &frmAddItemTIMESTradeProcess::optCopyFrom_Click);
  connect(ui.optMoveFrom, &QRadioButton::clicked, this, &frmAddItemTIMESTradeProcess::optMoveFrom_Click);
  connect(ui.cboOriginScenario, &QComboBox::activated, this, &frmAddItemTIMESTradeProcess::cboOriginScenario_Click);
  // Attach already draws the traded commodities, so dialog_.tabs is read here, before BeforeShow
  // has loaded a process.
  fraTradedCommodities_->Attach(dialog_.tabs, [this] { ShowState(); });
  fraTradeMatrix_->Attach(dialog_.tabs, [this] { ShowState(); });
}

void frmAddItemTIMESTradeProcess::BeforeShow(std::string& sComponent, std::string& sOldItem, std::string&,
                                             std::string& sOldScenario, std::int32_t& nMode,
                                             std::int32_t& lGroupFlag) {
  activated_ = false;
  {
    // Without the blocker a change of tab would run TabChanged, and with it SSTab1_Click, before
    // dialog_ is loaded. currentTab_ is therefore set by hand below.
    const QSignalBlocker quiet(ui_->SSTab1);
    ui_->SSTab1->setCurrentIndex(trade::kSetsAndUnitsTab);
  }
  currentTab_ = trade::kSetsAndUnitsTab;
  // Everything below reads what this call loads, so it must stay ahead of the filling of the
  // controls.
  dialog_.BeforeShow(sComponent, sOldItem, sOldScenario, nMode, lGroupFlag);
  Ui::frmAddItemTIMESTradeProcess& ui = *ui_;
  if (const auto& captions = dialog_.Captions()) {
    setWindowTitle(Q(captions->caption));
    ui.lblMessage->setText(Q(captions->message));
  }
  const std::string& scenario = dialog_.ScenarioShown();
  if (!scenario.empty())
    ListUtils::PopulateScenarioCombo(prompt_, model_, ui.cboScenario, scenario, {scenario}, true, false);
  // With one entry or none there is nothing to choose, so the combo is disabled.
  ui.cboScenario->setEnabled(ui.cboScenario->count() > 1);
  ui.txtName->setText(Q(dialog_.state.msIniItem));
  ui.txtDescription->setText(Q(dialog_.state.msIniDescription));
  for (QCheckBox* copyOption : {ui.chkCopyDeclarationOnly, ui.chkCopyAsLocalTechnology}) {
    copyOption->setChecked(false);
    copyOption->setVisible(false);
  }
  // The copy area is shown only in Move and Copy; elsewhere the layout gives its room to the tabs.
  ui.fraCopyMoveOpts->setVisible(dialog_.CopyMoveShown());
  ui.fraCopyFrom->setVisible(dialog_.CopyMoveShown());
  FillCombo(ui.cboMarketRegion, dialog_.MarketRegions(), dialog_.state.MarketRegion);
  FillCombo(ui.cboCommType, trade::CommodityTypes(), dialog_.state.CommodityType);
  ui.fraTypeOfTrade->setEnabled(dialog_.TradeFramesEnabled());
  ui.fraCommodityNaming->setEnabled(dialog_.TradeFramesEnabled());
  ShowState();
  // Comes after ShowState so that the disabling for Browse has the last word over the states just
  // drawn.
  EnableControlsForMode();
}

void frmAddItemTIMESTradeProcess::ShowState() {
  ShowTradeFrames();
  fraTradedCommodities_->ShowTradedCommodities();
  fraTradeMatrix_->ShowTradeMatrix();
  // Set after ShowTradeMatrix because dialog_, not the frame, decides whether this button is seen.
  fraTradeMatrix_->Controls().cmdHidePCGRowAndCol->setVisible(dialog_.HidePCGButtonShown());
  UpdateOKButton();
}

// Only the visibility of the market region combo is redrawn here; its entries and selection come
// from BeforeShow.
void frmAddItemTIMESTradeProcess::ShowTradeFrames() {
  Ui::frmAddItemTIMESTradeProcess& ui = *ui_;
  const trade::TradeDialogState& state = dialog_.state;
  ui.optMarketTrade->setChecked(dialog_.MarketTrade());
  ui.optBiTrade->setChecked(!dialog_.MarketTrade());
  ui.lblMarketRegion->setVisible(dialog_.MarketTrade());
  ui.cboMarketRegion->setVisible(dialog_.MarketTrade());
  ui.cboCommType->setCurrentIndex(ui.cboCommType->findText(Q(state.CommodityType), Qt::MatchExactly));
  ui.chkSameNameInAllRegions->setChecked(state.SameCommodityNameInAllRegions);
  ui.lblTradedCommoditiesMessage->setText(Q(dialog_.tabs.TradedCommoditiesMessage()));
  ui.lblTradeMatrixMessage->setText(Q(dialog_.tabs.TradeMatrixMessage()));
}

// Browse: Cancel is hidden, OK stands in its place and nothing that changes the process can be used.
void frmAddItemTIMESTradeProcess::EnableControlsForMode() {
  if (!dialog_.IsBrowseMode()) {
    UpdateOKButton();
    return;
  }
  ui_->cmdCancel->setVisible(false);
  // findChild searches nested widgets as well, so the names may belong to controls inside the tab
  // frames. A name that matches no control is skipped.
  for (const std::string& name : trade::BrowseDisabledControls())
    if (QWidget* control = findChild<QWidget*>(Q(name))) control->setEnabled(false);
}

void frmAddItemTIMESTradeProcess::Form_Activate() {
  // Later activations end here, so they neither move the window again nor take the focus from the
  // user's control.
  if (!FirstActivation()) return;
  WidenToTexts({ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName});
  modFormUtilities::RestoreFormPosition(this);
  setsBinding_->FitListToWholeEntries();
  ui_->lvSets->viewport()->update();
  SetInitialFocus();
}

void frmAddItemTIMESTradeProcess::SetInitialFocus() {
  SetFocusOnFirst({ui_->txtName}, ui_->cmdCancel, ui_->cmdOK);
}

void frmAddItemTIMESTradeProcess::cmdOK_Click() {
  // A refused OK keeps the window open and redraws it, since the attempt may have changed the
  // state.
  if (dialog_.cmdOK_Click(dialog_.ScenarioShown(), Text(ui_->txtName->text()), Text(ui_->txtDescription->text())))
    accept();
  else
    ShowState();
}

void frmAddItemTIMESTradeProcess::TabChanged(int tab) {
  // The signal gives only the new tab, so currentTab_ remembers the old one: going from tab 0 to
  // tab 2 calls SSTab1_Click(2, 0). It is updated before that call so that a ShowTab made from
  // inside it finds the right previous tab.
  const int previous = currentTab_;
  currentTab_ = tab;
  dialog_.SSTab1_Click(tab, previous);
  ShowState();
}

void frmAddItemTIMESTradeProcess::ShowSetMembershipsTab(const std::string& message) {
  // The tab is switched before the message, so the user sees the sets behind it.
  ShowTab(trade::kSetsAndUnitsTab);
  prompt_.Say(message, ui::Buttons::OK, ui::Icon::Information);
}

void frmAddItemTIMESTradeProcess::ShowTab(int tab) { ui_->SSTab1->setCurrentIndex(tab); }

void frmAddItemTIMESTradeProcess::SetCommodityComboText(const std::string& commodity) {
  fraTradeMatrix_->SetCommodityComboText(commodity);
}

void frmAddItemTIMESTradeProcess::UpdateOKButton() {
  // The texts come straight from the boxes, so the button follows what is typed at the moment.
  ui_->cmdOK->setEnabled(dialog_.OKEnabled(Text(ui_->txtName->text()), Text(ui_->txtDescription->text())));
}

void frmAddItemTIMESTradeProcess::ShowNameAndDescription(const std::string& name, const std::string& description) {
  ui_->txtName->setText(Q(name));
  ui_->txtDescription->setText(Q(description));
  UpdateOKButton();
}

void frmAddItemTIMESTradeProcess::FocusNameBox() {
  if (ui_->txtName->isEnabled()) ui_->txtName->setFocus();
}

void frmAddItemTIMESTradeProcess::FocusDescriptionBox() {
  if (ui_->txtDescription->isEnabled()) ui_->txtDescription->setFocus();
}

void frmAddItemTIMESTradeProcess::optCopyFrom_Click() {
  dialog_.state.menmMode = core::kCopyItem;
  ui_->chkCopyDeclarationOnly->setEnabled(true);
}

void frmAddItemTIMESTradeProcess::optMoveFrom_Click() {
  dialog_.state.menmMode = core::kMoveItem;
  // The tick is cleared as well as disabled, so one made under Copy does not stay on for a move.
  ui_->chkCopyDeclarationOnly->setChecked(false);
  ui_->chkCopyDeclarationOnly->setEnabled(false);
}

void frmAddItemTIMESTradeProcess::cboOriginScenario_Click() {
  const std::string scenario = ListUtils::GetComboTextPart(ui_->cboOriginScenario, model_.ItemNameWidth, 1);
  dialog_.state.msIniScenario = scenario;
  // Without a scenario the names are cleared too, so none from the scenario chosen before can be
  // picked.
  if (scenario.empty())
    ui_->cboOriginName->clear();
  else
    processes::PopulateOriginNameCombo(prompt_, ui_->cboOriginName, model_, "T", scenario, "", "",
                                       model_.gcolSelectedRegions.Items(), 0);
  UpdateOKButton();
}
