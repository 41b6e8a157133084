/*
 * Connects the process window's widgets to a ProcessDialog model and runs its opening, origin
 * choice and OK. BeforeShow loads the model first, then fixes the window's size and fills the
 * boxes for the mode; the first activation adds the starting activity basis and focus.
 * PrepareDialog is the common refresh: opening, a region choice and an origin choice all pass
 * through it, so captions, control states and grids follow the model's current item and region.
 */
#include "itemdialogs/process/forms/frm_add_item_times.h"

#include <QStyle>

#include "core/text_helpers.h"
#include "itemdialogs/forms/origin_name_combo.h"
#include "platform/prompt/prompt.h"
#include "regions/forms/regions_combo_box.h"
#include "scenarios/forms/scenario_combo.h"
#include "scenarios/selection/selection.h"
#include "ui_frmAddItemTIMES.h"
#include "widgets/combo_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {


std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

// Members are built in the order the header declares them: capacityParameter_ before dialog_,
// which receives it, and both ui_ and dialog_ before the bindings made in the body, which work on
// them. Destruction runs the other way, so the bindings go first. The base class gets dialog_
// before it is constructed and may only bind the reference at that point.
frmAddItemTIMES::frmAddItemTIMES(ui::Prompt& prompt, database::OpenModel& model, const scenarios::Selection& selection,
                                 const core::Settings& settings, QWidget* parent)
    : processes::ItemDialogWindowOf<processes::ProcessDialog>(parent, dialog_),
      prompt_(prompt),
      model_(model),
      selection_(selection),
      capacityParameter_(settings.Family.CapacityParameter),
      ui_(std::make_unique<Ui::frmAddItemTIMES>()),
      dialog_(prompt, capacityParameter_, selection),
      picker_(database::DatabaseOf(model)) {
  ui_->setupUi(this);
  // Taken before any mode hides widgets; MeasureLayout later only lets this size grow.
  fixedSize_ = modFormUtilities::OpeningSize(this);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  // The scenario and origin entries are columns of fixed width.
  processes::UseFixedPitch({ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName});
  setsBinding_ = std::make_unique<processes::SetMembershipBinding>(dialog_.sets, ui_->tvSets, ui_->lvSets);
  unitsBinding_ = std::make_unique<processes::ProcessUnitsBinding>(dialog_.units, database::DatabaseOf(model_),
                                                                  processes::UnitControlsOf(*ui_));
  copyMove_ = std::make_unique<processes::CopyMoveOrigin>(dialog_, prompt_, model_, processes::CopyMoveControlsOf(*ui_),
                                                          [this] { PrepareDialog(); });
  gridViews_ = std::make_unique<processes::CommodityGridViews>(
      dialog_.grids, std::array<grid::SheetGridView*, 2>{ui_->vaComm_0, ui_->vaComm_1},
      std::array<QRadioButton*, 2>{ui_->optActivityBasis_0, ui_->optActivityBasis_1},
      std::array<QLabel*, 2>{ui_->lblPCGInfo_0, ui_->lblPCGInfo_1});
  okView_ = std::make_unique<processes::ItemBoxesView>(*this, processes::ItemViewControlsOf(*ui_));
  widgets::InstallItemNameFilter(prompt_, ui_->txtName, "T");
  processes::GuardItemBoxes(prompt_, {ui_->txtName, ui_->txtDescription, ui_->txtCapUnitValue, ui_->txtComment});
  ConnectControls();
  Form_Load();
}

// Defined here because the header only forward-declares Ui::frmAddItemTIMES, and unique_ptr needs
// the complete type to delete it.
frmAddItemTIMES::~frmAddItemTIMES() = default;

// The activated and clicked signals report the user's actions and stay silent on setCurrentIndex
// and setChecked. Code that changes one of these widgets must therefore call the handler or update
// the model itself.
void frmAddItemTIMES::ConnectControls() {
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAddItemTIMES::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmAddItemTIMES::cmdCancel_Click);
  connect(ui_->cboRegion, &QComboBox::activated, this, &frmAddItemTIMES::cboRegion_Click);
  connect(ui_->cmdAdd_0, &QPushButton::clicked, this, [this] { cmdAdd_Click(processes::kInputGrid); });
  connect(ui_->cmdAdd_1, &QPushButton::clicked, this, [this] { cmdAdd_Click(processes::kOutputGrid); });
  connect(ui_->cmdDelete_0, &QPushButton::clicked, this, [this] { cmdDelete_Click(processes::kInputGrid); });
  connect(ui_->cmdDelete_1, &QPushButton::clicked, this, [this] { cmdDelete_Click(processes::kOutputGrid); });
  connect(ui_->chkRetainParamInstances, &QCheckBox::clicked, this, &frmAddItemTIMES::chkRetainParamInstances_Click);
  connect(ui_->cmdChkRetainDetails, &QPushButton::clicked, this, &frmAddItemTIMES::cmdChkRetainDetails_Click);
  connect(ui_->cboOriginScenario, &QComboBox::activated, this, &frmAddItemTIMES::cboOriginScenario_Click);
  connect(ui_->cboOriginName, &QComboBox::activated, this, &frmAddItemTIMES::cboOriginName_Click);
}

// The name box takes two characters less than ItemNameWidth: a width of 32 allows 30. Qt cuts
// longer text set by code too, so the limits also apply to what BeforeShow fills in later.
void frmAddItemTIMES::Form_Load() {
  const database::OpenModel& state = model_;
  ui_->txtName->setMaxLength(state.ItemNameWidth - 2);
  ui_->txtDescription->setMaxLength(processes::ItemDescriptionWidth(state));
}

// The model takes the arguments first, because the layout, the control states and the boxes are
// all read from it. A mode outside the five named here gets the layout but no filled boxes.
void frmAddItemTIMES::BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion,
                                 std::string& sOldScenario, std::int32_t& nMode, std::int32_t& lGroupFlag) {
  dialog_.BeforeShow(model_, selection_.EditScenarioName(), sComponent, sOldItem, sOldRegion, sOldScenario, nMode,
                     lGroupFlag);
  MeasureLayout();
  if (nMode == items::kNewItem)
    SetUpForNew();
  else if (nMode == items::kEditItem || nMode == items::kBrowseItem)
    SetUpForEditOrBrowse();
  else if (nMode == items::kCopyItem || nMode == items::kMoveItem)
    SetUpForCopyOrMove();
  ui_->chkCopyAsLocalTechnology->setEnabled(false);
}

void frmAddItemTIMES::SetMessage(const std::string& text) { ui_->lblMessage->setText(QString::fromStdString(text)); }

// The dialog keeps one size in every mode: where the copy area is hidden, the tabs take its room.
void frmAddItemTIMES::MeasureLayout() {
  // Must come first, so that minimumSizeHint counts the widgets this mode shows. expandedTo takes
  // the larger value in each direction: an opening size of 600 x 400 and a hint of 580 x 430 fix
  // the window at 600 x 430.
  ArrangeForMode();
  fixedSize_ = fixedSize_.expandedTo(minimumSizeHint());
  setFixedSize(fixedSize_);
}

void frmAddItemTIMES::ArrangeForMode() {
  ApplyModeControls();
  // The units stay locked until Change Units, where the mode offers it.
  dialog_.units.SetUnitsEditable(true);
  dialog_.units.DisableUnitControls();
  QComboBox* regions = ui_->cboRegion;
  // Edit and Browse keep the item's own region, so the box holds that single entry. The early
  // return also skips cboRegion_Click and with it PrepareDialog, which these modes get from
  // Form_Activate.
  if (dialog_.m_nMode == items::kEditItem || dialog_.m_nMode == items::kBrowseItem) {
    regions->clear();
    regions->addItem(QString::fromStdString(dialog_.OldRegion()));
    regions->setCurrentIndex(0);
    return;
  }
  modMultiRegion::PopulateRegionsCombo(prompt_, regions, model_, true, nullptr, true);
  if (processes::RememberedRegion().empty())
    regions->setCurrentIndex(regions->count() > 0 ? 0 : -1);
  else
    modUtilities::SelectComboItem(regions, processes::RememberedRegion(), false);
  // Selecting by code raises no activated signal, so the handler is called directly to give the
  // model the region shown.
  cboRegion_Click();
}

void frmAddItemTIMES::SetUpForNew() {
  PopulateScenarioCombo(selection_.EditScenarioName());
  ui_->lblItem->setText("Name, Desc:");
  dialog_.PopulateSetTree(model_);
  dialog_.retainParamInstances = false;
}

// ReadDescription sets m_sDescription and so must run before txtDescription is filled. The
// scenario box gets the editable scenario in Edit, but the item's own scenario in Browse.
void frmAddItemTIMES::SetUpForEditOrBrowse() {
  dao::Database& db = database::DatabaseOf(model_);
  dialog_.ReadDescription(db);
  PopulateScenarioCombo(dialog_.m_nMode == items::kEditItem ? selection_.EditScenarioName() : dialog_.OldScenario());
  ui_->lblItem->setText("Name, Desc:");
  ui_->txtName->setText(QString::fromStdString(dialog_.OldItem()));
  ui_->txtDescription->setText(QString::fromStdString(dialog_.m_sDescription));
  ui_->txtComment->setPlainText(QString::fromStdString(dialog_.InitialComment()));
  dialog_.PopulateSetTree(model_);
  ShowRetainOption();
}

// The model's old item is the origin here, and choosing an origin scenario can replace it through
// cboOriginName_Click and LoadOrigin. The name, description and comment are therefore copied from
// the model after that step. Reading the description beforehand covers the case where no origin is
// loaded.
void frmAddItemTIMES::SetUpForCopyOrMove() {
  dao::Database& db = database::DatabaseOf(model_);
  if (dialog_.m_nMode == items::kMoveItem) {
    ui_->optMoveFrom->setChecked(true);
    copyMove_->optMoveFrom_Click();
  } else {
    ui_->optCopyFrom->setChecked(true);
    copyMove_->optCopyFrom_Click();
  }
  dialog_.ReadDescription(db);
  // False only for component "T" while the technology library is linked; without the link, or for
  // another component, it is true.
  const bool deletedOffered = !(dialog_.Component() == "T" && model_.TechnologyLibraryLinked);
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboOriginScenario, dialog_.OldScenario(), {}, true,
                                   deletedOffered);
  // A scenario not offered (_DELETED with the library linked) stays the origin, with the item opened on.
  if (ui_->cboOriginScenario->currentIndex() >= 0) cboOriginScenario_Click();
  ui_->lblOriginItem->setText("Name, Desc:");
  PopulateScenarioCombo(selection_.EditScenarioName());
  ui_->lblItem->setText("Name, Desc:");
  ui_->txtName->setText(QString::fromStdString(dialog_.OldItem()));
  ui_->txtDescription->setText(QString::fromStdString(dialog_.m_sDescription));
  ui_->txtComment->setPlainText(QString::fromStdString(dialog_.CopiedComment()));
  ui_->tvSets->setEnabled(true);
  ui_->lvSets->setEnabled(true);
  dialog_.PopulateSetTree(model_);
  ShowRetainOption();
}

// setChecked does not trigger chkRetainParamInstances_Click, so the model's flag is set beside the
// box to keep the two equal.
void frmAddItemTIMES::ShowRetainOption() {
  ui_->chkRetainParamInstances->setChecked(true);
  dialog_.retainParamInstances = true;
}

void frmAddItemTIMES::PopulateScenarioCombo(const std::string& scenario) {
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboScenario, scenario, {scenario}, true, false);
}

// Sets the states afresh on each call and so overrides what other code gave these controls. A
// state that differs from the mode's must be set after the call, and again after the next one.
void frmAddItemTIMES::ApplyModeControls() {
  const processes::ModeControls shown =
      dialog_.Controls(model_.Flags.HideForSingleRegion, selection_.EditScenarioName());
  Ui::frmAddItemTIMES& ui = *ui_;
  ui.fraCopyMoveOpts->setVisible(shown.copyAreaShown);
  ui.fraCopyFrom->setVisible(shown.copyAreaShown);
  for (QWidget* control : std::initializer_list<QWidget*>{ui.fraCopyMoveOpts, ui.fraCopyFrom, ui.optCopyFrom,
                                                           ui.lblOriginScenario, ui.lblOriginItem, ui.cboOriginName})
    control->setEnabled(shown.copyAreaEnabled);
  ui.optMoveFrom->setEnabled(shown.moveFromEnabled);
  ui.cboOriginScenario->setEnabled(shown.originScenarioEnabled);
  ui.cboScenario->setEnabled(shown.scenarioEnabled);
  ui.fraInfo->setEnabled(shown.itemInfoEnabled);
  ui.cboRegion->setEnabled(shown.regionEnabled);
  ui.chkCopyDeclarationOnly->setVisible(shown.copyDeclarationOnlyShown);
  ui.chkCopyDeclarationOnly->setEnabled(shown.copyDeclarationOnlyEnabled);
  ui.chkCopyAsLocalTechnology->setEnabled(shown.copyAsLocalTechnologyEnabled);
  ui.cmdChangeUnits->setEnabled(shown.changeUnitsEnabled);
  ui.lblNoUnitsToDisplay->setVisible(shown.noUnitsLabelShown);
  ui.tvSets->setEnabled(shown.setsEnabled);
  ui.lvSets->setEnabled(shown.setsEnabled);
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui.fraIOCommodities, ui.optActivityBasis_0, ui.optActivityBasis_1, ui.cmdAdd_0, ui.cmdDelete_0, ui.cmdAdd_1,
           ui.cmdDelete_1, ui.cmdChangeComm_0, ui.cmdChangeComm_1, ui.lblIOCommodities_0, ui.lblIOCommodities_1,
           ui.lblPCGInfo_0, ui.lblPCGInfo_1})
    control->setEnabled(shown.commoditiesEnabled);
  ui.cmdChangeComm_0->setVisible(shown.changeCommShown);
  ui.cmdChangeComm_1->setVisible(shown.changeCommShown);
  ui.txtComment->setEnabled(shown.commentEnabled);
  for (QWidget* control : std::initializer_list<QWidget*>{ui.fraChkRetain, ui.chkRetainParamInstances,
                                                           ui.cmdChkRetainDetails})
    control->setVisible(shown.retainShown);
  // Without Cancel, OK stands in its place at the end of the row.
  ui.cmdCancel->setVisible(shown.cancelShown);
}

// Safe to repeat for texts and states, which are worked out anew each time. For component "T" it
// also reads the grids again from the database and takes a new initial snapshot, so rows and ticks
// not yet stored are replaced by the stored ones.
void frmAddItemTIMES::PrepareDialog() {
  const processes::DialogTexts texts =
      dialog_.Texts(Text(ui_->cboRegion->currentText()), model_.Flags.HideForSingleRegion,
                    !ListUtils::GetComboTextPart(ui_->cboOriginName, model_.ItemNameWidth, 1).empty(),
                    selection_.EditScenarioName());
  // Removes the word from the label's current text, so "Add/Change/Delete" becomes "Add/Delete"; a
  // second pass finds nothing to replace.
  for (QLabel* label : {ui_->lblIOCommodities_0, ui_->lblIOCommodities_1})
    label->setText(QString::fromStdString(
        modUtilities::ReplaceAll(modUtilities::ReplaceAll(Text(label->text()), "/Change", ""), "/change", "")));
  setWindowTitle(QString::fromStdString(texts.caption));
  SetMessage(texts.message);
  ui_->chkCopyAsLocalTechnology->setText(QString::fromStdString(texts.localTechnologyCaption));
  ApplyModeControls();
  if (dialog_.m_nMode == items::kCopyItem) ui_->optCopyFrom->setChecked(true);
  if (dialog_.m_nMode == items::kMoveItem) ui_->optMoveFrom->setChecked(true);
  if (dialog_.Component() == "T") dialog_.ReloadTopology(database::DatabaseOf(model_), Text(ui_->txtName->text()));
}

// Later activations return at once, so switching to another window and back does not reload the
// grids over the user's edits. CancelPressed starts as true, so a window closed without pressing a
// button already reads as cancelled.
void frmAddItemTIMES::Form_Activate() {
  if (!FirstActivation()) return;
  dialog_.CancelPressed = true;
  WidenToTexts({ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName});
  modFormUtilities::RestoreFormPosition(this);
  setsBinding_->FitListToWholeEntries();
  ui_->lvSets->viewport()->update();
  // A new process has no stored activity basis, so the output option is applied as if clicked; the
  // other modes show what the model holds.
  if (dialog_.IsNew())
    dialog_.grids.optActivityBasis_Click(processes::kOutputGrid);
  else
    gridViews_->ShowActivityBasis();
  SetInitialFocus();
  PrepareDialog();
}

void frmAddItemTIMES::SetInitialFocus() {
  SetFocusOnFirst({ui_->txtName, ui_->txtComment}, ui_->cmdCancel, ui_->cmdOK);
}

// Each click gets a chain of its own, so nothing held in the chain carries over from a failed
// attempt. The window closes only when the chain returns true.
void frmAddItemTIMES::cmdOK_Click() {
  processes::ProcessOkChain chain(prompt_, model_, selection_.EditScenarioName(), capacityParameter_, dialog_, *okView_);
  if (chain.cmdOK_Click()) accept();
}

void frmAddItemTIMES::cboRegion_Click() {
  dialog_.cboRegion_Click(Text(ui_->cboRegion->currentText()));
  PrepareDialog();
}

void frmAddItemTIMES::cmdAdd_Click(int index) { dialog_.grids.cmdAdd_Click(index, picker_, dialog_.OldRegion()); }

// Cells selected inside a row are left out by WholeRowsSelected, so such a selection reaches the
// model as an empty list.
void frmAddItemTIMES::cmdDelete_Click(int index) {
  dialog_.grids.cmdDelete_Click(index, gridViews_->WholeRowsSelected(index));
}

std::vector<std::string> frmAddItemTIMES::GetGridCommodityNames(int index) const {
  return dialog_.grids.GetGridCommodityNames(index);
}

void frmAddItemTIMES::StoreGridCommodities() { dialog_.topology.StoreGridCommodities(dialog_.grids); }

void frmAddItemTIMES::ClearCommodityGrid(int index) { dialog_.grids.ClearCommodityGrid(index); }

// LoadOrigin is reached only when ListOriginItems returns true.
void frmAddItemTIMES::cboOriginScenario_Click() {
  if (copyMove_->ListOriginItems()) cboOriginName_Click();
}

// An entry without an item gives two empty strings, which LoadOrigin takes as "no origin".
// OldRegion is then empty too, and the region box is left without a selection (-1).
void frmAddItemTIMES::cboOriginName_Click() {
  const std::optional<processes::ItemAndRegion> origin =
      processes::OriginOfEntry(ui_->cboOriginName, ui_->cboOriginName->currentIndex());
  dialog_.LoadOrigin(database::DatabaseOf(model_), origin ? origin->item : "", origin ? origin->region : "");
  // The region first: the caption names the one the region box shows.
  if (dialog_.OldRegion().empty())
    ui_->cboRegion->setCurrentIndex(-1);
  else
    modUtilities::SelectComboItem(ui_->cboRegion, dialog_.OldRegion(), false);
  PrepareDialog();
  ui_->txtName->setText(QString::fromStdString(dialog_.OldItem()));
  ui_->txtDescription->setText(QString::fromStdString(dialog_.m_sDescription));
  ui_->txtComment->setPlainText(QString::fromStdString(dialog_.CopiedComment()));
  // These states come after PrepareDialog because ApplyModeControls, which it calls, writes the
  // enabled state of this box and of both set lists.
  ui_->chkCopyAsLocalTechnology->setChecked(false);
  ui_->chkCopyAsLocalTechnology->setEnabled(false);
  ui_->lvSets->setEnabled(true);
  ui_->tvSets->setEnabled(true);
}

void frmAddItemTIMES::chkRetainParamInstances_Click() {
  dialog_.retainParamInstances = ui_->chkRetainParamInstances->isChecked();
}

void frmAddItemTIMES::cmdChkRetainDetails_Click() {
  prompt_.Say(processes::RetainDetailsText(), ui::Buttons::OK, ui::Icon::Information,
              processes::RetainDetailsTitle(Text(ui_->chkRetainParamInstances->text())));
}

