/*
 * Runs the window of the general item dialog: it passes what the user does to the state object,
 * the set and unit bindings, the copy/move helper and the commodity grid, and puts their results
 * back into the controls. A caller constructs it, calls BeforeShow, which reads the item and
 * arranges the controls for the mode, and then ShowModal. The first activation finishes the
 * set-up. Changes lead to UpdateOKButton, which lets the state decide whether OK is enabled, and
 * cmdOK_Click closes the window only when the OK chain succeeds. Choosing an origin or a region
 * refills what depends on it.
 */
#include "itemdialogs/general/forms/frm_add_item.h"

#include <QFontDatabase>
#include <QSignalBlocker>

#include <algorithm>

#include "database/model_family.h"
#include "grid/forms/sheet_grid_view.h"
#include "itemdialogs/forms/origin_name_combo.h"
#include "itemdialogs/general/dialog_layout.h"
#include "itemdialogs/general/item_ok_chain.h"
#include "itemdialogs/general/library_technology.h"
#include "itemdialogs/general/stochastic_names.h"
#include "platform/prompt/prompt.h"
#include "regions/regions_combo.h"
#include "scenarios/forms/scenario_combo.h"
#include "scenarios/selection/selection.h"
#include "ui_frmAddItem.h"
#include "widgets/combo_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/key_press.h"

namespace {

// Positions of the pages in SSTab1; they have to follow the tab order of the form.
constexpr int kInputOutputTab = 0;
constexpr int kSetsAndUnitsTab = 1;
constexpr int kCommentTab = 2;

std::string Text(const QString& text) { return text.toStdString(); }
QString QText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The base class receives state_ before that member is constructed, because bases are built first,
// so its constructor may keep the reference but not use the object.
frmAddItem::frmAddItem(ui::Prompt& prompt, database::OpenModel& model, const scenarios::Selection& selection,
                       core::Settings& settings, QWidget* parent)
    : processes::ItemDialogWindowOf<itemdialog::AddItemState>(parent, state_),
      prompt_(prompt),
      model_(model),
      selection_(selection),
      ui_(std::make_unique<Ui::frmAddItem>()),
      state_(prompt, model, selection, settings.Family),
      otherFamily_(settings.Family.ModelFamilyName == core::kMarkalFamilyName),
      capacityParameter_(settings.Family.CapacityParameter),
      capacityQuestion_(prompt, database::DatabaseOf(model), settings.Family.CapacityParameterCaption, this) {
  // The bindings below take pointers to the controls, which exist only once setupUi has run.
  ui_->setupUi(this);
  // The scenario and origin entries are columns of fixed width.
  processes::UseFixedPitch({ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName});
  // The state reaches back to the window through callbacks that capture `this`. They hold for the
  // window's life, since state_ is one of its members.
  state_.treeVisible = [this] { return ui_->tvSets->isVisible(); };
  state_.sets.Policy().updateOK = [this] { UpdateOKButton(); };
  setsBinding_ = std::make_unique<processes::SetMembershipBinding>(state_.sets, ui_->tvSets, ui_->lvSets);
  // Labels and combos are given in the order commodity, activity, capacity, with the value label
  // last, matching the rows that ArrangeForMode fills.
  unitsBinding_ = std::make_unique<itemdialog::ItemUnitsBinding>(
      state_.units, model_,
      itemdialog::UnitRowControls{{ui_->lblCommUnits, ui_->lblTechActUnits, ui_->lblTechCapUnits, ui_->lblCapUnitValue},
                                  {ui_->cboCommUnits, ui_->cboTechActUnits, ui_->cboTechCapUnits},
                                  ui_->txtCapUnitValue,
                                  ui_->cmdChangeUnits,
                                  ui_->cmdCancel},
      [this] { UpdateOKButton(); });
  state_.units.SetCapacityQuestion(&capacityQuestion_);
  copyMove_ = std::make_unique<processes::CopyMoveOrigin>(state_, prompt_, model_, processes::CopyMoveControlsOf(*ui_),
                                                          [this] { SetCaptionAndInstructions(); });
  // UpdateOKButton dereferences ioGrid_, so the grid has to exist before a control can report a
  // change; ConnectControls is called only after this.
  ioGrid_ = std::make_unique<itemdialog::IOCommodityGrid>(ui_->vasIOC->Grid(), model_, settings.gdColWidths);
  ioGrid_->changed = [this] { UpdateOKButton(); };
  state_.ioGrid = ioGrid_.get();
  okView_ = std::make_unique<processes::ItemBoxesView>(*this, processes::ItemViewControlsOf(*ui_));
  processes::GuardItemBoxes(prompt_, {ui_->txtName, ui_->txtDescription, ui_->txtCapUnitValue, ui_->txtComment});
  ConnectControls();
  Form_Load();
}

// Defined here, where Ui::frmAddItem is a complete type, as the unique_ptr needs that to delete
// it.
frmAddItem::~frmAddItem() = default;

void frmAddItem::ConnectControls() {
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAddItem::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmAddItem::cmdCancel_Click);
  connect(ui_->txtName, &QLineEdit::textChanged, this, &frmAddItem::UpdateOKButton);
  connect(ui_->txtDescription, &QLineEdit::textChanged, this, &frmAddItem::UpdateOKButton);
  connect(ui_->txtComment, &QPlainTextEdit::textChanged, this, &frmAddItem::UpdateOKButton);
  // The signal `toggled` also fires when code changes the tick, unlike `clicked`, so setChecked on
  // this box can run the handler.
  connect(ui_->chkCopyAsLocalTechnology, &QCheckBox::toggled, this, &frmAddItem::chkCopyAsLocalTechnology_Click);
  // The technology cells of the grid's local rows name the item that will be written.
  connect(ui_->txtName, &QLineEdit::textChanged, this, [this](const QString& name) {
    if (state_.IsLibraryTechnology()) ioGrid_->SetTechnology(Text(name));
  });
  // The signal `activated` comes only from the user's choice. Code that fills or sets these combos
  // therefore has to call the matching _Click method itself, as PopulateRegionCombo and
  // cboOriginName_Click do.
  connect(ui_->cboOriginScenario, &QComboBox::activated, this, &frmAddItem::cboOriginScenario_Click);
  connect(ui_->cboOriginName, &QComboBox::activated, this, &frmAddItem::cboOriginName_Click);
  connect(ui_->chkTechData, &QCheckBox::clicked, this, &frmAddItem::chkTechData_Click);
  connect(ui_->cboRegion, &QComboBox::activated, this, &frmAddItem::cboRegion_Click);
  connect(ui_->cboScenario, &QComboBox::activated, this, &frmAddItem::UpdateOKButton);
}

void frmAddItem::Form_Load() {
  ioGrid_->InitVasIOCColors();
  const database::OpenModel& state = model_;
  ui_->txtName->setMaxLength(state.ItemNameWidth);
  // The box accepts at least kSmallestDescriptionWidth characters, even where the database reports
  // a narrower description.
  ui_->txtDescription->setMaxLength(
      std::max<int>(state.DescriptionWidths[processes::kItemDescriptionWidth], processes::kSmallestDescriptionWidth));
  ui_->lblWarningMessage->clear();
}

// The state goes first, because the component and mode it takes in steer everything below. When it
// refuses, prepared_ stays false, the controls are left as they are and ShowModal does not open
// the window.
void frmAddItem::BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion,
                            std::string& sOldScenario, std::int32_t& nMode, std::int32_t& lGroupFlag) {
  dao::Database& db = database::DatabaseOf(model_);
  prepared_ = state_.BeforeShow(db, sComponent, sOldItem, sOldRegion, sOldScenario, nMode, lGroupFlag);
  if (!prepared_) return;
  // Names of S follow a pattern and produce their own description, so they get a filter of their
  // own; the other components share the common item-name filter.
  if (state_.Component() == "S")
    widgets::InstallKeyFilter(prompt_, ui_->txtName,
                              [this](ui::Prompt& told, int& code) { StochasticNameKeyPress(told, code); });
  else
    widgets::InstallItemNameFilter(prompt_, ui_->txtName, state_.Component(), "an Item", otherFamily_);
  // Has to precede the set-up for the mode: it fills the region combo, from which Copy and Move
  // select the origin's region, and it sets enabled states that the set-up may then overrule.
  MeasureLayout();
  // Outside the TIMES family, W shows the time slice box ticked and locked, so it informs without
  // offering a choice. Components other than W have it hidden. For W in the TIMES family the block
  // is skipped and the form's own settings stand.
  if (!(state_.TimesFamily() && state_.Component() == "W")) {
    const bool timeSlices = state_.Component() == "W";
    ui_->lblSameTimeSliceSetting->setVisible(timeSlices);
    ui_->chkApplyTimeSliceToAllRegions->setVisible(timeSlices);
    ui_->chkApplyTimeSliceToAllRegions->setChecked(true);
    ui_->chkApplyTimeSliceToAllRegions->setEnabled(false);
    ui_->lvSets->setVisible(true);
  }
  switch (state_.m_nMode) {
    case items::kNewItem: SetUpForNew(); break;
    case items::kEditItem:
    case items::kBrowseItem: SetUpForEditOrBrowse(); break;
    case items::kMoveItem:
    case items::kCopyItem: SetUpForCopyOrMove(); break;
    default: SetUpForDefaultUnits();
  }
  // Asked after the set-up for the mode, since Copy and Move load an origin there and the answer
  // of IsLibraryTechnology belongs to the item then loaded.
  ui_->chkCopyAsLocalTechnology->setEnabled(state_.IsLibraryTechnology());
  ui_->chkCopyAsLocalTechnology->setVisible(!state_.TimesFamily());
  SetInputOutputTabVisibility();
}

// The item-name rule, then the rule of stochastic names, which writes the description a name
// gives and, in New, selects the name's node.
void frmAddItem::StochasticNameKeyPress(ui::Prompt& told, int& code) {
  QLineEdit* name = ui_->txtName;
  // A typed key replaces the selection, so it lands at the selection's start and not at the
  // cursor. With "S1" wholly selected and the cursor at 2, the caret used is 0.
  const int caret = name->hasSelectedText() ? name->selectionStart() : name->cursorPosition();
  basGlob::ItemNameKeyPress(told, code, caret, "S");
  // A code of 0 means the common rule has already swallowed the key, so the stochastic rule must
  // not see it.
  if (code == 0) return;
  const itemdialog::StochasticKey key =
      itemdialog::FilterStochasticNameKey(Text(name->text()), caret, static_cast<char>(code));
  // Written before the test for acceptance, so a refused key sets the description as well. For
  // such a key the filter must also supply a refusal text, which is dereferenced below.
  ui_->txtDescription->setText(QText(key.description));
  if (!key.accepted) {
    code = 0;
    told.Say(*key.refusal, ui::Buttons::OK, ui::Icon::Information);
    return;
  }
  // Follows the name in New alone; on an existing item the memberships may not change, as the
  // instructions for Edit and Copy say.
  if (key.nodeFlags && state_.m_nMode == items::kNewItem) state_.sets.SelectSetNodeOfFlags(*key.nodeFlags);
}

void frmAddItem::ShowModal() {
  if (prepared_) exec();
}

// The window keeps its design width; its height may grow, never below what the mode's frames need.
void frmAddItem::MeasureLayout() {
  // Taken once, before the width is first fixed, so that a later BeforeShow returns to the same
  // design width.
  if (designWidth_ == 0) designWidth_ = width();
  ArrangeForMode();
  // Redoes the layout now instead of at a later event, so that the minimum height is measured with
  // the hidden frames left out.
  layout()->activate();
  setFixedWidth(designWidth_);
  setMinimumHeight(minimumSizeHint().height());
}

void frmAddItem::ArrangeForMode() {
  const std::int32_t mode = state_.m_nMode;
  // The qualifier is needed, as the bare name would find this method itself. The braces fill
  // LayoutInput in the order of its fields; the last two are both bool, so swapping them would
  // still compile.
  const itemdialog::Arrangement shown = itemdialog::ArrangeForMode(
      {mode, state_.Component(), state_.ComponentPlural(), state_.TimesFamily(),
       itemdialog::HasCommodityUnitRule(database::DatabaseOf(model_))});
  Ui::frmAddItem& ui = *ui_;
  ui.fraCopyFrom->setVisible(shown.copyFramesShown);
  ui.fraCopyMoveOpts->setVisible(shown.copyFramesShown);
  ui.fraInfo->setVisible(shown.infoShown);
  ui.fraInfo->setEnabled(shown.infoEnabled);
  ui.SSTab1->setTabVisible(kCommentTab, shown.commentTabShown);
  // Both arrays keep the row order of the arrangement: commodity, activity, capacity, value. One
  // index serves label, control, text and visibility.
  const std::array<QLabel*, 4> labels = {ui.lblCommUnits, ui.lblTechActUnits, ui.lblTechCapUnits, ui.lblCapUnitValue};
  const std::array<QWidget*, 4> controls = {ui.cboCommUnits, ui.cboTechActUnits, ui.cboTechCapUnits, ui.txtCapUnitValue};
  for (size_t row = 0; row < labels.size(); ++row) {
    labels[row]->setText(QText(shown.unitLabels[row]));
    labels[row]->setVisible(shown.unitRowShown[row]);
    controls[row]->setVisible(shown.unitRowShown[row]);
  }
  ui.cmdChangeUnits->setVisible(shown.changeUnitsShown);
  ui.cmdChangeUnits->setEnabled(shown.changeUnitsEnabled);
  ui.lblNoUnitsToDisplay->setVisible(shown.noUnitsShown);
  ui.lblNoUnitsToDisplay->setText(QText(shown.noUnitsText));
  ui.tvSets->setEnabled(shown.setsEnabled);
  ui.lvSets->setEnabled(shown.setsEnabled);
  ui.vasIOC->setEnabled(shown.gridEnabled);
  ui.txtComment->setEnabled(shown.commentEnabled);
  ui.cmdCancel->setVisible(shown.cancelShown);
  PopulateRegionCombo();
  state_.units.DisableUnitRows();
}

void frmAddItem::PopulateRegionCombo() {
  const bool hide = model_.Flags.HideForSingleRegion;
  const itemdialog::RegionChoice choice = itemdialog::RegionComboFor(
      state_.m_nMode, state_.Component(), state_.OldRegion(), itemdialog::ProgramWideRecord().msRememberedRegion,
      modMultiRegion::RegionsComboNames(prompt_, model_, true), hide);
  QComboBox* regions = ui_->cboRegion;
  {
    // Keeps listeners from seeing the half-filled list. The block ends with the inner braces, and
    // cboRegion_Click then reports the final region once.
    const QSignalBlocker blocker(regions);
    regions->clear();
    for (const std::string& region : choice.entries) regions->addItem(QText(region));
    // A selection of -1, given for an empty list, leaves no current entry, and the region text
    // then reads as empty.
    regions->setCurrentIndex(choice.selected);
  }
  regions->setEnabled(choice.enabled);
  cboRegion_Click();
}

void frmAddItem::SetUpForNew() {
  PopulateScenarioCombo(selection_.EditScenarioName());
  ui_->lblItem->setText("Name, Desc:");
  state_.PopulateSetTree();
  ui_->chkTechData->setVisible(false);
}

void frmAddItem::SetUpForEditOrBrowse() {
  dao::Database& db = database::DatabaseOf(model_);
  // Comes before the boxes are filled, as name, description, comment and scenario are taken from
  // the state.
  state_.ReadItem(db);
  const bool browse = state_.m_nMode == items::kBrowseItem;
  // Browse shows the scenario the item lies in; Edit shows the scenario being edited, where the
  // change will go.
  PopulateScenarioCombo(browse ? state_.OldScenario() : selection_.EditScenarioName());
  ui_->lblItem->setText("Name, Desc:");
  ui_->txtName->setText(QText(state_.OldItem()));
  ui_->txtDescription->setText(QText(state_.m_sDescription));
  ui_->txtComment->setPlainText(QText(state_.InitialComment()));
  state_.PopulateSetTree();
  // A first setting only: in Edit, the call of chkCopyAsLocalTechnology_Click on first activation
  // locks the sets of a library technology again until its box is ticked.
  ui_->tvSets->setEnabled(!browse);
  ui_->lvSets->setEnabled(!browse);
  ui_->chkTechData->setVisible(false);
  ui_->chkCopyAsLocalTechnology->setText("Change to Local Technology");
}

void frmAddItem::SetUpForCopyOrMove() {
  dao::Database& db = database::DatabaseOf(model_);
  const bool move = state_.m_nMode == items::kMoveItem;
  ui_->optCopyFrom->setChecked(!move);
  ui_->optMoveFrom->setChecked(move);
  // The option's handler is called directly, so its work is done whatever the radio button held
  // before.
  if (move)
    copyMove_->optMoveFrom_Click();
  else
    copyMove_->optCopyFrom_Click();
  state_.ReadItem(db);
  ui_->lblOriginItem->setText("Name, Desc:");
  PopulateScenarioCombo(selection_.EditScenarioName());
  ui_->lblItem->setText("Name, Desc:");
  ui_->tvSets->setEnabled(true);
  ui_->lvSets->setEnabled(true);
  state_.PopulateSetTree();
  ui_->chkTechData->setChecked(false);
  ui_->chkTechData->setVisible(false);
  state_.m_bTechnologyData = false;
  // False only for T while a technology library is linked; other components, and T without a
  // linked library, pass true.
  const bool deletedOffered = !(state_.Component() == "T" && model_.TechnologyLibraryLinked);
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboOriginScenario, state_.OldScenario(), {}, true,
                                   deletedOffered);
  // Called by hand because filling the combo raises no `activated`. It lists the origin items and,
  // when the list calls for it, loads the origin, which fills name, region, description and
  // comment.
  cboOriginScenario_Click();
}

// No item is read and no scenario listed: default units belong to a subset picked through the
// sets, and the frame with the item's boxes is hidden.
void frmAddItem::SetUpForDefaultUnits() {
  state_.PopulateSetTree();
  ui_->lvSets->setEnabled(true);
  ui_->chkTechData->setVisible(false);
}

// The scenario combo holds the one scenario; it is enabled only when it holds more.
void frmAddItem::PopulateScenarioCombo(const std::string& scenario) {
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboScenario, scenario, {scenario}, true, false);
  ui_->cboScenario->setEnabled(ui_->cboScenario->count() > 1);
}

void frmAddItem::SetInputOutputTabVisibility() {
  const bool library = state_.IsLibraryTechnology();
  ui_->SSTab1->setTabVisible(kInputOutputTab, library);
  // Makes sure the page in front is not the one just hidden.
  if (!library && ui_->SSTab1->currentIndex() == kInputOutputTab) ui_->SSTab1->setCurrentIndex(kSetsAndUnitsTab);
}

void frmAddItem::Form_Activate() {
  // The window is activated again whenever the user returns to it, for instance from a message
  // box; repeating the set-up then would move the window and take the focus away.
  if (!FirstActivation()) return;
  const std::int32_t mode = state_.m_nMode;
  const bool timeSlice = state_.Component() == "W";
  const bool copyOrMove = mode == items::kMoveItem || mode == items::kCopyItem;
  ui_->chkCopyDeclarationOnly->setVisible(copyOrMove && !timeSlice);
  // Offered for Copy into a scenario other than BASE. In Move the box is visible but stays
  // disabled, and for W it is hidden.
  ui_->chkCopyDeclarationOnly->setEnabled(mode == items::kCopyItem &&
                                          selection_.EditScenarioName() != "BASE" && !timeSlice);
  WidenToTexts({ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName});
  modFormUtilities::RestoreFormPosition(this);
  setsBinding_->FitListToWholeEntries();
  ui_->lvSets->viewport()->update();
  // First fill of the grid for Edit and Browse. Copy and Move fill it in cboOriginName_Click when
  // an origin is loaded, so they are left out here.
  if (!state_.TimesFamily() && (mode == items::kEditItem || mode == items::kBrowseItem) &&
      state_.IsLibraryTechnology())
    PopulateVasIOC();
  chkCopyAsLocalTechnology_Click();
  SetInitialFocus();
  SetCaptionAndInstructions();
}

void frmAddItem::SetInitialFocus() {
  // A tree with fewer than two nodes offers nothing to pick, so the focus then goes the usual way
  // through the boxes and buttons.
  if (state_.m_nMode == items::kEditDefaultUnits && state_.sets.Tree().size() >= 2) {
    if (ui_->tvSets->isVisibleTo(this) && ui_->tvSets->isEnabled()) ui_->tvSets->setFocus();
    return;
  }
  SetFocusOnFirst({ui_->txtName, ui_->txtComment}, ui_->cmdCancel, ui_->cmdOK);
}

// Gathers what the controls hold and leaves the decision to the state, so the rule for OK is kept
// in one place. It is cheap to call again and is run after each change that may matter.
void frmAddItem::UpdateOKButton() {
  itemdialog::OkInputs in;
  in.name = Text(ui_->txtName->text());
  in.description = Text(ui_->txtDescription->text());
  in.comment = Text(ui_->txtComment->toPlainText());
  in.localTechnologyTicked = ui_->chkCopyAsLocalTechnology->isChecked();
  in.ioCommoditiesChanged = ioGrid_->CommoditiesChanged();
  ui_->cmdOK->setEnabled(state_.IsOKEnabled(in));
}

void frmAddItem::cmdOK_Click() {
  const bool valueBoxUsable = ui_->txtCapUnitValue->isVisibleTo(this) && ui_->txtCapUnitValue->isEnabled();
  // The chain object lives for this one click. When it returns false the window stays open and the
  // user can go on.
  if (itemdialog::ItemOkChain(prompt_, model_, selection_.EditScenarioName(), capacityParameter_, state_, *okView_)
          .cmdOK_Click(valueBoxUsable))
    accept();
}

void frmAddItem::SetCaptionAndInstructions() {
  const std::int32_t mode = state_.m_nMode;
  const bool copyOrMove = mode == items::kMoveItem || mode == items::kCopyItem;
  const bool originChosen =
      copyOrMove && processes::OriginOfEntry(ui_->cboOriginName, ui_->cboOriginName->currentIndex()).has_value();
  const itemdialog::DialogTextsInput in =
      state_.TextsInput(Text(ui_->cboRegion->currentText()), model_.Flags.HideForSingleRegion, originChosen);
  setWindowTitle(QText(itemdialog::WindowCaption(in)));
  ui_->lblMessage->setText(QText(itemdialog::Instructions(in)));
  if (copyOrMove) {
    for (QRadioButton* option : {ui_->optCopyFrom, ui_->optMoveFrom}) {
      QFont font = option->font();
      // Bold marks the option in force. In Move, optMoveFrom gives true == true and optCopyFrom
      // false == true; in Copy, optCopyFrom gives false == false and becomes the bold one.
      font.setBold((option == ui_->optMoveFrom) == (mode == items::kMoveItem));
      option->setFont(font);
    }
    ui_->chkCopyAsLocalTechnology->setText(mode == items::kMoveItem ? "Move as Local Technology"
                                                                    : "Copy as Local Technology");
  }
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->fraCopyMoveOpts, ui_->fraCopyFrom, ui_->optCopyFrom,
                                                           ui_->optMoveFrom, ui_->lblOriginScenario,
                                                           ui_->lblOriginItem, ui_->cboOriginName})
    control->setEnabled(copyOrMove);
  // Must follow the loop, which would otherwise enable Move again; the TIMES family never offers
  // it.
  if (state_.TimesFamily()) ui_->optMoveFrom->setEnabled(false);
  ui_->cboOriginScenario->setEnabled(true);
  // Comes last so that it overrules the enabling above: for W the origin cannot be changed in the
  // window.
  if (state_.Component() == "W")
    for (QWidget* control : std::initializer_list<QWidget*>{ui_->optMoveFrom, ui_->cboOriginScenario, ui_->cboOriginName})
      control->setEnabled(false);
}

void frmAddItem::cboOriginScenario_Click() {
  // When the helper returns false the loaded origin and the boxes stay as they are; only the OK
  // button is worked out anew.
  if (copyMove_->ListOriginItems()) cboOriginName_Click();
  UpdateOKButton();
}

void frmAddItem::cboOriginName_Click() {
  const std::optional<processes::ItemAndRegion> origin =
      processes::OriginOfEntry(ui_->cboOriginName, ui_->cboOriginName->currentIndex());
  // With no entry chosen, empty strings are passed for item and region. The load has to come
  // first, since the name, region, description and comment set below are read from the state
  // afterwards.
  if (state_.LoadOrigin(database::DatabaseOf(model_), origin ? origin->item : "", origin ? origin->region : ""))
    SetInputOutputTabVisibility();
  SetCaptionAndInstructions();
  ui_->txtName->setText(QText(state_.OldItem()));
  if (state_.OldRegion().empty())
    ui_->cboRegion->setCurrentIndex(-1);
  else
    modUtilities::SelectComboItem(ui_->cboRegion, state_.OldRegion(), false);
  // Needed because changing the index in code raises no `activated`. The name box is already set
  // at this point, which matters because a refill of the grid takes its technology name from
  // there.
  cboRegion_Click();
  ui_->txtDescription->setText(QText(state_.m_sDescription));
  ui_->txtComment->setPlainText(QText(state_.CopiedComment()));
  const bool library = state_.IsLibraryTechnology();
  // Each origin starts as a plain copy. Unticking runs the toggled handler if the box was ticked,
  // so the enabled states are settled after it.
  ui_->chkCopyAsLocalTechnology->setChecked(false);
  ui_->chkCopyAsLocalTechnology->setEnabled(library);
  ui_->tvSets->setEnabled(!library);
  ui_->lvSets->setEnabled(!library);
  // cboRegion_Click skips an empty grid, and in a filled one it chooses the previous commodities
  // again. This fill starts from the new origin in both cases.
  if (library) PopulateVasIOC();
  UpdateOKButton();
}

void frmAddItem::chkTechData_Click() { state_.m_bTechnologyData = ui_->chkTechData->isChecked(); }

// A library technology's grid is filled again for the new region: its commodities are the
// region's, and the choices made are kept where the region has them.
void frmAddItem::cboRegion_Click() {
  state_.cboRegion_Click(Text(ui_->cboRegion->currentText()));
  // An empty grid has no choices to keep, and its first fill is made elsewhere, so only a filled
  // one is refilled.
  if (state_.IsLibraryTechnology() && ioGrid_->RowCount() > 0) {
    // Read before the refill, which replaces the rows the choices stand in.
    const std::vector<std::string> chosen = ioGrid_->GetVasIOCCommodities();
    PopulateVasIOC();
    ioGrid_->ChooseAgain(chosen);
  }
  SetCaptionAndInstructions();
}

void frmAddItem::PopulateVasIOC() {
  dao::Database& db = database::DatabaseOf(model_);
  const database::OpenModel& openModel = model_;
  itemdialog::IOGridFill fill;
  fill.scenario = selection_.EditScenarioName();
  fill.region = Text(ui_->cboRegion->currentText());
  fill.libraryTechnology = state_.LibraryTechnology();
  fill.technology = Text(ui_->txtName->text());
  // The rows come from the origin, with its scenario, item and region, while the combo lists below
  // are drawn up for the region and edit scenario being written to.
  fill.instances = itemdialog::ReadIOInstances(
      openModel, {state_.OldScenario(), state_.OldItem(), state_.OldRegion(), state_.LibraryTechnology(),
           openModel.TechnologyLibraryLinked, openModel.TechnologyLibraryRegion});
  // Adds one list per instance in the same order, so the list at index 2 belongs to the instance
  // at index 2.
  for (const itemdialog::IOInstance& instance : fill.instances)
    fill.comboLists.push_back(
        itemdialog::GetCommodityComboList(db, instance.parameter, instance.commodity, fill.region, fill.scenario));
  ioGrid_->PopulateVasIOC(fill);
}

void frmAddItem::chkCopyAsLocalTechnology_Click() {
  QCheckBox* box = ui_->chkCopyAsLocalTechnology;
  // Recorded ahead of the test below, so the state knows the tick even in cases where the sets are
  // left alone.
  state_.LocalTechnologyChecked = box->isChecked();
  const std::int32_t mode = state_.m_nMode;
  if (!box->isEnabled() || !state_.IsLibraryTechnology() ||
      !(mode == items::kCopyItem || mode == items::kMoveItem || mode == items::kEditItem))
    return;
  // Brings the flags up to date with the tree before they are compared with the initial ones.
  if (!box->isChecked()) state_.sets.CalculateGroupFlags();
  // Unticking gives up changes made to the sets. With initial flags 5 and current flags 7 the user
  // is told and 5 is restored; with 5 and 5 nothing is said.
  if (!box->isChecked() && state_.sets.GroupFlags() != state_.m_lIniGroupFlags) {
    prompt_.Say(
        "Since you are no longer Copying as/Changing to a Local Technology, Set Memberships will revert to those for "
        "the Library Technology being copied/edited.",
        ui::Buttons::OK, ui::Icon::Information);
    state_.sets.RestoreGroupFlags(state_.m_lIniGroupFlags);
  }
  // The sets can be edited exactly while the box is ticked, because otherwise the memberships
  // remain those of the library technology.
  ui_->tvSets->setEnabled(box->isChecked());
  ui_->lvSets->setEnabled(box->isChecked());
  UpdateOKButton();
}
