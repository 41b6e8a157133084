/*
 * Shows one dialog for adding, editing, browsing, copying or moving an item and for editing
 * default units. The widgets live here, while the item's data and the rule for enabling OK live in
 * state_. A caller runs BeforeShow, which prepares the state and arranges the controls for the
 * mode, then ShowModal, then reads Result. Edits flow back through UpdateOKButton, which hands the
 * boxes' present contents to state_. Each showing activates the form once, and done() ends it by
 * saving the position and allowing the next activation.
 */
#include "itemdialog/forms/frm_add_item.h"

#include <QFontDatabase>

#include <algorithm>

#include "core/model_family.h"
#include "core/program_state.h"
#include "scenarios/forms/scenario_combo.h"
#include "ui_frmAddItem.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {

constexpr int kItemDescriptionWidth = 2;  // tblITEMS in DescriptionWidths
constexpr int kSmallestDescriptionWidth = 100;
constexpr int kInputOutputTab = 0;
constexpr int kSetsAndUnitsTab = 1;

std::string Text(const QString& text) { return text.toStdString(); }
QString QText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmAddItem::frmAddItem(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmAddItem>()) {
  ui_->setupUi(this);
  // CustomizeWindowHint turns off Qt's default title-bar hints, so just the title and the close
  // button asked for here remain.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  // The scenario and origin entries are columns of fixed width.
  const QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (QComboBox* combo : {ui_->cboScenario, ui_->cboOriginScenario, ui_->cboOriginName}) combo->setFont(fixedPitch);
  // The state knows no widgets: it asks for the tree's visibility and has the OK button refreshed
  // through these two callbacks. They capture this, so they must not be called once the dialog is
  // gone.
  state_.treeVisible = [this] { return ui_->tvSets->isVisible(); };
  state_.sets.Policy().updateOK = [this] { UpdateOKButton(); };
  setsBinding_ = std::make_unique<processes::SetMembershipBinding>(state_.sets, ui_->tvSets, ui_->lvSets);
  widgets::InstallNoQuotesFilter(ui_->txtDescription);
  modFormUtilities::PutCaretAtEndOnFocus(*ui_->txtName);
  modFormUtilities::PutCaretAtEndOnFocus(*ui_->txtDescription);
  modFormUtilities::SelectAllTextOnFocus(ui_->txtComment);
  ConnectControls();
  Form_Load();
}

frmAddItem::~frmAddItem() = default;

void frmAddItem::ConnectControls() {
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAddItem::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmAddItem::cmdCancel_Click);
  // textChanged also fires when code sets a new text, so filling the boxes in the set-up methods
  // re-evaluates the OK button as typing does.
  connect(ui_->txtName, &QLineEdit::textChanged, this, &frmAddItem::UpdateOKButton);
  connect(ui_->txtDescription, &QLineEdit::textChanged, this, &frmAddItem::UpdateOKButton);
  connect(ui_->txtComment, &QPlainTextEdit::textChanged, this, &frmAddItem::UpdateOKButton);
  connect(ui_->chkCopyAsLocalTechnology, &QCheckBox::toggled, this, &frmAddItem::UpdateOKButton);
}

void frmAddItem::Form_Load() {
  const core::ProgramState& state = core::State();
  ui_->txtName->setMaxLength(state.ItemNameWidth);
  // The limit never falls below 100 characters: a stored width of 60 gives 100, one of 255 gives
  // 255.
  ui_->txtDescription->setMaxLength(std::max<int>(state.DescriptionWidths[kItemDescriptionWidth], kSmallestDescriptionWidth));
  ui_->lblWarningMessage->clear();
}

void frmAddItem::BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion,
                            std::string& sOldScenario, std::int32_t& nMode, std::int32_t& lGroupFlag) {
  dao::Database& db = core::ModelDatabase();
  prepared_ = state_.BeforeShow(db, sComponent, sOldItem, sOldRegion, sOldScenario, nMode, lGroupFlag);
  // When the state refuses, the controls stay as they were and ShowModal does nothing, because it
  // tests the same flag.
  if (!prepared_) return;
  // The name filter depends on the component, which is known only once the state is prepared, so
  // it cannot be installed in the constructor.
  widgets::InstallItemNameFilter(ui_->txtName, state_.Component());
  ArrangeForMode();
  // For component "W" in the Times family these controls keep the state they have. Otherwise the
  // time-slice label and box appear for "W" alone, the box ticked and locked, and the list of sets
  // is shown.
  if (!(core::IsTimesFamily() && state_.Component() == "W")) {
    const bool timeSlices = state_.Component() == "W";
    ui_->lblSameTimeSliceSetting->setVisible(timeSlices);
    ui_->chkApplyTimeSliceToAllRegions->setVisible(timeSlices);
    ui_->chkApplyTimeSliceToAllRegions->setChecked(true);
    ui_->chkApplyTimeSliceToAllRegions->setEnabled(false);
    ui_->lvSets->setVisible(true);
  }
  // Each set-up method fills the scenario, item and set controls its mode needs; it runs after
  // ArrangeForMode, which has settled which frames show.
  switch (state_.m_nMode) {
    case items::kNewItem: SetUpForNew(); break;
    case items::kEditItem:
    case items::kBrowseItem: SetUpForEditOrBrowse(); break;
    case items::kMoveItem:
    case items::kCopyItem: SetUpForCopyOrMove(); break;
    default: SetUpForDefaultUnits();
  }
  ui_->chkCopyAsLocalTechnology->setEnabled(state_.IsLibraryTechnology());
  ui_->chkCopyAsLocalTechnology->setVisible(!core::IsTimesFamily());
  SetInputOutputTabVisibility();
}

void frmAddItem::ShowModal() {
  if (prepared_) exec();
}

const items::ItemDialogResult& frmAddItem::Result() const {
  // The reference is to the dialog's own copy, refreshed by each call: it lasts as long as the
  // dialog, and a later call may change what it shows.
  result_ = state_.Result();
  return result_;
}

// The frames of the mode: the origin of a copy or move only in Copy and Move, the item's own boxes
// in every mode but Edit Default Units; Browse changes nothing and closes with OK.
void frmAddItem::ArrangeForMode() {
  const std::int32_t mode = state_.m_nMode;
  const bool copyOrMove = mode == items::kMoveItem || mode == items::kCopyItem;
  const bool browse = mode == items::kBrowseItem;
  ui_->fraCopyFrom->setVisible(copyOrMove);
  ui_->fraCopyMoveOpts->setVisible(copyOrMove);
  ui_->fraInfo->setVisible(mode != items::kEditDefaultUnits);
  // In Qt a disabled frame disables the widgets inside it, so the boxes of this frame need no
  // calls of their own.
  ui_->fraInfo->setEnabled(!browse);
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->vasIOC, ui_->txtComment})
    control->setEnabled(!browse);
  ui_->cmdCancel->setVisible(!browse);
}

void frmAddItem::SetUpForNew() {
  PopulateScenarioCombo(core::State().EditScenarioName);
  ui_->lblItem->setText("Name, Desc:");
  state_.PopulateSetTree(core::ModelDatabase());
  ui_->chkTechData->setVisible(false);
}

void frmAddItem::SetUpForEditOrBrowse() {
  dao::Database& db = core::ModelDatabase();
  // The item is read first, as the description and comment below are taken from the state.
  state_.ReadItem(db);
  const bool browse = state_.m_nMode == items::kBrowseItem;
  // Browsing shows the scenario the item comes from; editing shows the one that is being edited.
  PopulateScenarioCombo(browse ? state_.OriginScenario() : core::State().EditScenarioName);
  ui_->lblItem->setText("Name, Desc:");
  ui_->txtName->setText(QText(state_.OriginItem()));
  ui_->txtDescription->setText(QText(state_.m_sDescription));
  ui_->txtComment->setPlainText(QText(state_.IniComment()));
  state_.PopulateSetTree(db);
  ui_->tvSets->setEnabled(!browse);
  ui_->lvSets->setEnabled(!browse);
  ui_->chkTechData->setVisible(false);
  ui_->chkCopyAsLocalTechnology->setText("Change to Local Technology");
}

void frmAddItem::SetUpForCopyOrMove() {
  dao::Database& db = core::ModelDatabase();
  const bool move = state_.m_nMode == items::kMoveItem;
  ui_->optCopyFrom->setChecked(!move);
  ui_->optMoveFrom->setChecked(move);
  state_.ReadItem(db);
  // False only for component "T" while a technology library is linked; every other copy or move
  // passes true to the origin list.
  const bool deletedOffered = !(state_.Component() == "T" && core::State().TechnologyLibraryLinked);
  ListUtils::PopulateScenarioCombo(ui_->cboOriginScenario, state_.OriginScenario(), {}, true, deletedOffered);
  ui_->lblOriginItem->setText("Name, Desc:");
  PopulateScenarioCombo(core::State().EditScenarioName);
  ui_->lblItem->setText("Name, Desc:");
  ui_->txtName->setText(QText(state_.OriginItem()));
  ui_->txtDescription->setText(QText(state_.m_sDescription));
  // A copy or move starts from CopiedComment(), where editing and browsing show IniComment().
  ui_->txtComment->setPlainText(QText(state_.CopiedComment()));
  ui_->tvSets->setEnabled(true);
  ui_->lvSets->setEnabled(true);
  state_.PopulateSetTree(db);
  ui_->chkTechData->setChecked(false);
  ui_->chkTechData->setVisible(false);
  state_.m_bTechnologyData = false;
}

void frmAddItem::SetUpForDefaultUnits() {
  state_.PopulateSetTree(core::ModelDatabase());
  ui_->lvSets->setEnabled(true);
  ui_->chkTechData->setVisible(false);
}

// The scenario combo holds the one scenario; it is enabled only when it holds more.
void frmAddItem::PopulateScenarioCombo(const std::string& scenario) {
  ListUtils::PopulateScenarioCombo(ui_->cboScenario, scenario, {scenario}, true, false);
  ui_->cboScenario->setEnabled(ui_->cboScenario->count() > 1);
}

void frmAddItem::SetInputOutputTabVisibility() {
  const bool library = state_.IsLibraryTechnology();
  ui_->SSTab1->setTabVisible(kInputOutputTab, library);
  // If the tab just hidden was the current one, the sets and units page takes its place.
  if (!library && ui_->SSTab1->currentIndex() == kInputOutputTab) ui_->SSTab1->setCurrentIndex(kSetsAndUnitsTab);
}

void frmAddItem::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void frmAddItem::Form_Activate() {
  // A show event can come more than once while the dialog is open, for instance after it was
  // minimised. The flag keeps a later one from moving the window or taking the focus away from the
  // user; done() clears it for the next showing.
  if (activated_) return;
  activated_ = true;
  const std::int32_t mode = state_.m_nMode;
  const bool timeSlice = state_.Component() == "W";
  const bool copyOrMove = mode == items::kMoveItem || mode == items::kCopyItem;
  ui_->chkCopyDeclarationOnly->setVisible(copyOrMove && !timeSlice);
  // Copying the declaration alone is offered as a choice only for a copy into a scenario other
  // than "BASE"; in a move the box is visible but disabled.
  ui_->chkCopyDeclarationOnly->setEnabled(mode == items::kCopyItem && core::State().EditScenarioName != "BASE" &&
                                          !timeSlice);
  modFormUtilities::RestoreFormPosition(this);
  ui_->lvSets->viewport()->update();
  SetInitialFocus();
}

void frmAddItem::SetInitialFocus() {
  // The buttons are the fallback: Cancel, or OK where Cancel is hidden, as in Browse. The first
  // case below that applies overrides it: the set tree for default units when it has at least two
  // entries, then the name, then the comment.
  QWidget* candidate = ui_->cmdCancel->isVisibleTo(this) ? ui_->cmdCancel : ui_->cmdOK;
  if (state_.m_nMode == items::kEditDefaultUnits && state_.sets.Tree().size() >= 2)
    candidate = ui_->tvSets;
  else if (ui_->txtName->isEnabled())
    candidate = ui_->txtName;
  else if (ui_->txtComment->isEnabled())
    candidate = ui_->txtComment;
  // The name box may be enabled and yet lie in a hidden frame; then no focus is set here and Qt's
  // own choice stands.
  if (candidate->isVisibleTo(this) && candidate->isEnabled()) candidate->setFocus();
}

void frmAddItem::UpdateOKButton() {
  // The boxes are read afresh at every change, so the rule in state_ works on what is on screen
  // and not on values stored earlier.
  itemdialog::OkInputs in;
  in.name = Text(ui_->txtName->text());
  in.description = Text(ui_->txtDescription->text());
  in.comment = Text(ui_->txtComment->toPlainText());
  in.localTechnologyTicked = ui_->chkCopyAsLocalTechnology->isChecked();
  ui_->cmdOK->setEnabled(state_.IsOKEnabled(in));
}

void frmAddItem::cmdOK_Click() {
  if (state_.m_nMode == items::kBrowseItem) accept();
}

void frmAddItem::cmdCancel_Click() { reject(); }

void frmAddItem::done(int result) {
  // Accepting, cancelling and the title bar's close button all end here in Qt, so a dialog left in
  // any way but acceptance reports nothing as added.
  if (result != QDialog::Accepted) state_.m_bAdded = false;
  // The position is saved before QDialog::done hides the window; Form_Activate restores it at the
  // next showing.
  modFormUtilities::SaveFormPosition(this);
  activated_ = false;
  QDialog::done(result);
}
