/*
 * Binds the Qt widgets of the time-slice dialog to a TimeSliceDialog model that makes the
 * decisions. User events go through Handle to the model's procedures, and the model answers
 * through the view methods here, which read or set the widgets. The window registers itself as the
 * model's view in the constructor and withdraws in the destructor. BeforeShow loads the item and
 * fixes the size; the first activation then sets position and focus. Setters block widget signals
 * where a change made by the program would otherwise come back as a user's edit.
 */
#include "itemdialogs/timeslice/forms/frm_add_item_times_time_slice.h"

#include <QSignalBlocker>

#include "itemdialogs/timeslice/forms/parent_time_slice_combo.h"
#include "regions/forms/regions_combo_box.h"
#include "scenarios/forms/scenario_combo.h"
#include "timeslices/forms/order_list_view.h"
#include "ui_frmAddItemTIMESTimeSlice.h"
#include "widgets/combo_helpers.h"
#include "widgets/control_helpers.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/list_views.h"
#include "widgets/qt_text.h"

namespace {


using widgets::StdText;
// The opposite direction to widgets::StdText, under the same name: the argument type picks the
// overload, so a QString becomes std::string and a std::string becomes QString.
QString StdText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmAddItemTIMESTimeSlice::frmAddItemTIMESTimeSlice(ui::Prompt& prompt, const database::OpenModel& model,
                                                   const scenarios::Selection& selection,
                                                   const core::FamilyConstants& family, QWidget* parent)
    : processes::ItemDialogWindowOf<timeslices::TimeSliceDialog>(parent, dialog_),
      prompt_(prompt),
      model_(model),
      selection_(selection),
      timesFamily_(core::IsTimesFamily(family)),
      ui_(std::make_unique<Ui::frmAddItemTIMESTimeSlice>()),
      dialog_(prompt) {
  // Creates the widgets, so it must precede the binding, the filters and the connections, which
  // all take pointers to them.
  ui_->setupUi(this);
  processes::UseFixedPitch({ui_->cboScenario});
  dialog_.SetView(this);
  levelsBinding_ = std::make_unique<processes::SetMembershipBinding>(dialog_.sets, ui_->tvSets, ui_->lvSets);
  widgets::InstallItemNameFilter(prompt_, ui_->txtName, "W", "an Item", !timesFamily_);
  widgets::InstallNoQuotesFilter(prompt_, ui_->txtDescription);
  modFormUtilities::SelectAllTextOnFocus(ui_->txtComment);
  ConnectControls();
  Form_Load();
}

frmAddItemTIMESTimeSlice::~frmAddItemTIMESTimeSlice() {
  // The binding refers to dialog_.sets and to widgets of ui_, so it goes while both still exist.
  // The view is then withdrawn so that the model holds no pointer to a window being destroyed.
  levelsBinding_.reset();
  dialog_.SetView(nullptr);
}

// Qt does not support exceptions leaving a slot, so handlers run through this one wrapper, which
// adds the form's name to the procedure's for the message.
void frmAddItemTIMESTimeSlice::Handle(const char* procedure, const std::function<void()>& handler) {
  widgets::RunTellingFailure(prompt_, std::string("frmAddItemTIMESTimeSlice::") + procedure, handler);
}

// The signals differ in when they fire: textChanged also follows a setText by the program, which
// is why the text setters block it, while activated and clicked come only from the user's action.
void frmAddItemTIMESTimeSlice::ConnectControls() {
  Ui::frmAddItemTIMESTimeSlice& ui = *ui_;
  connect(ui.cmdOK, &QPushButton::clicked, this, &frmAddItemTIMESTimeSlice::cmdOK_Click);
  connect(ui.cmdCancel, &QPushButton::clicked, this, &frmAddItemTIMESTimeSlice::cmdCancel_Click);
  connect(ui.txtName, &QLineEdit::textChanged, this,
          [this] { Handle("txtName_Change", [this] { dialog_.txtName_Change(); }); });
  connect(ui.txtDescription, &QLineEdit::textChanged, this,
          [this] { Handle("txtDescription_Change", [this] { dialog_.txtDescription_Change(); }); });
  connect(ui.txtComment, &QPlainTextEdit::textChanged, this,
          [this] { Handle("txtComment_Change", [this] { dialog_.txtComment_Change(); }); });
  connect(ui.cboScenario, &QComboBox::activated, this,
          [this] { Handle("cboScenario_Click", [this] { dialog_.cboScenario_Click(); }); });
  connect(ui.cboRegion, &QComboBox::activated, this,
          [this] { Handle("cboRegion_Click", [this] { dialog_.cboRegion_Click(); }); });
  connect(ui.cboParentTimeSlice, &QComboBox::activated, this, [this](int index) {
    Handle("cboParentTimeSlice_Click", [&] { dialog_.cboParentTimeSlice_Click(index); });
  });
  connect(ui.chkNameAndDescChangesOnlyToThisRegion, &QCheckBox::clicked, this, [this] {
    Handle("chkNameAndDescChangesOnlyToThisRegion_Click",
           [this] { dialog_.chkNameAndDescChangesOnlyToThisRegion_Click(); });
  });
  // The model counts rows from 1: the top row, index 0, is passed as 1, and 0 means no current
  // row.
  connect(ui.lvTimeSliceLevel_0, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    dialog_.lvTimeSliceLevel_Click(item ? ui_->lvTimeSliceLevel_0->indexOfTopLevelItem(item) + 1 : 0);
  });
  connect(ui.cmdMoveUp_0, &QPushButton::clicked, this,
          [this] { Handle("cmdMoveUp_Click", [this] { dialog_.cmdMoveUp_Click(0); }); });
  connect(ui.cmdMoveDown_0, &QPushButton::clicked, this,
          [this] { Handle("cmdMoveDown_Click", [this] { dialog_.cmdMoveDown_Click(0); }); });
}

void frmAddItemTIMESTimeSlice::Form_Load() {
  ui_->txtName->setMaxLength(model_.ItemNameWidth);
  ui_->txtDescription->setMaxLength(processes::ItemDescriptionWidth(model_));
}

// The arguments are references handed on to the model, so the caller's variables are the ones it
// works with. The model fills the widgets during this call, and the size is measured only
// afterwards, with the texts in place.
void frmAddItemTIMESTimeSlice::BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion,
                                          std::string& sOldScenario, std::int32_t& enmMode,
                                          std::int32_t& lGroupFlags) {
  dialog_.BeforeShow(model_, selection_, timesFamily_, sComponent, sOldItem, sOldRegion, sOldScenario, enmMode,
                     lGroupFlags);
  // The design's width stays; its height is the least.
  const QSize design = size().expandedTo(minimumSizeHint());
  // expandedTo takes the larger value of each dimension: a design of 600 by 400 with a hint of 640
  // by 380 gives a fixed width of 640 and a least height of 400.
  setFixedWidth(design.width());
  setMinimumHeight(design.height());
}

void frmAddItemTIMESTimeSlice::Form_Activate() {
  // Qt activates a window each time it regains focus; without this guard a later activation would
  // move the form and take the focus from the control in use.
  if (!FirstActivation()) return;
  WidenToTexts({ui_->cboScenario});
  modFormUtilities::RestoreFormPosition(this);
  levelsBinding_->FitListToWholeEntries();
  SetInitialFocus();
}

void frmAddItemTIMESTimeSlice::SetInitialFocus() {
  Ui::frmAddItemTIMESTimeSlice& ui = *ui_;
  QCheckBox* regionOnly = ui.chkNameAndDescChangesOnlyToThisRegion;
  // isVisibleTo asks whether the box would show along with the window, so the answer does not
  // depend on the window being on screen already.
  if (regionOnly->isEnabled() && regionOnly->isVisibleTo(this))
    regionOnly->setFocus();
  else
    SetFocusOnFirst({ui.txtName, ui.txtComment}, ui.cmdCancel, ui.cmdOK);
}

void frmAddItemTIMESTimeSlice::cmdOK_Click() {
  Handle("cmdOK_Click", [this] {
    // The dialog closes as accepted only when the model returns true; on false it stays open with
    // the entries as typed.
    if (dialog_.cmdOK_Click()) accept();
  });
}

std::string frmAddItemTIMESTimeSlice::NameText() const { return StdText(ui_->txtName->text()); }
std::string frmAddItemTIMESTimeSlice::DescriptionText() const { return StdText(ui_->txtDescription->text()); }
std::string frmAddItemTIMESTimeSlice::CommentText() const { return StdText(ui_->txtComment->toPlainText()); }
std::string frmAddItemTIMESTimeSlice::RegionText() const { return StdText(ui_->cboRegion->currentText()); }

std::string frmAddItemTIMESTimeSlice::ScenarioName() const {
  return ListUtils::GetNameOrDescriptionFromCombo(ui_->cboScenario, model_.ItemNameWidth, 1);
}

void frmAddItemTIMESTimeSlice::ShowCaptions(const timeslices::DialogCaptions& captions) {
  setWindowTitle(StdText(captions.caption));
  ui_->lblMain->setText(StdText(captions.main));
  ui_->lblMessage->setText(StdText(captions.message));
}

void frmAddItemTIMESTimeSlice::FillScenarioCombo(const std::string& listed, const std::string& toSelect) {
  const QSignalBlocker blocker(ui_->cboScenario);
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboScenario, toSelect, {listed}, true, false);
  // With a single scenario there is nothing to choose, so the box opens only from two entries on.
  ui_->cboScenario->setEnabled(ui_->cboScenario->count() > 1);
}

// In new mode the box lists the regions and preselects one; in the other modes it holds just the
// item's region, so that RegionText still returns it. Whether the user may change it is the
// model's decision in both cases.
void frmAddItemTIMESTimeSlice::FillRegionCombo(const timeslices::RegionComboFill& fill) {
  QComboBox* regions = ui_->cboRegion;
  const QSignalBlocker blocker(regions);
  if (fill.newMode) {
    modMultiRegion::PopulateRegionsCombo(prompt_, regions, model_, true, nullptr, true);
    // Collected from the filled box, because PreselectedRegion answers with an index that has to
    // match the box's own order.
    std::vector<std::string> entries;
    for (int i = 0; i < regions->count(); ++i) entries.push_back(StdText(regions->itemText(i)));
    regions->setCurrentIndex(timeslices::PreselectedRegion(entries, fill.lastRegion));
  } else {
    regions->clear();
    regions->addItem(StdText(fill.region));
    regions->setCurrentIndex(0);
  }
  regions->setEnabled(fill.enabled);
}

// Without the blocker setText would emit textChanged and run txtName_Change as if the user had
// typed.
void frmAddItemTIMESTimeSlice::SetNameText(const std::string& text) {
  const QSignalBlocker blocker(ui_->txtName);
  ui_->txtName->setText(StdText(text));
}

void frmAddItemTIMESTimeSlice::SetDescriptionText(const std::string& text) {
  const QSignalBlocker blocker(ui_->txtDescription);
  ui_->txtDescription->setText(StdText(text));
}

void frmAddItemTIMESTimeSlice::SetCommentText(const std::string& text) {
  const QSignalBlocker blocker(ui_->txtComment);
  ui_->txtComment->setPlainText(StdText(text));
}

// The tick is cleared each time, so an earlier choice does not carry over to another item. A
// hidden option is disabled too, and SetInitialFocus tests both.
void frmAddItemTIMESTimeSlice::ShowRegionOnlyOption(const timeslices::RegionOnlyOption& option) {
  Ui::frmAddItemTIMESTimeSlice& ui = *ui_;
  ui.lblNameAndDescChangesOnlyToThisRegion->setText(StdText(option.note));
  ui.lblNameAndDescChangesOnlyToThisRegion->setVisible(option.shown);
  const QSignalBlocker blocker(ui.chkNameAndDescChangesOnlyToThisRegion);
  ui.chkNameAndDescChangesOnlyToThisRegion->setText(StdText(option.caption));
  ui.chkNameAndDescChangesOnlyToThisRegion->setChecked(false);
  ui.chkNameAndDescChangesOnlyToThisRegion->setVisible(option.shown);
  ui.chkNameAndDescChangesOnlyToThisRegion->setEnabled(option.shown);
}

// The check box only displays the database's setting: it is disabled here and no handler is
// connected to it.
void frmAddItemTIMESTimeSlice::ShowSameTimeSlicesNote(const std::string& note, bool ticked) {
  ui_->lblSameTimeSliceSetting->setText(StdText(note));
  ui_->chkApplyTimeSliceToAllRegions->setChecked(ticked);
  ui_->chkApplyTimeSliceToAllRegions->setEnabled(false);
}

void frmAddItemTIMESTimeSlice::ShowBrowseMode() {
  Ui::frmAddItemTIMESTimeSlice& ui = *ui_;
  // OK takes Cancel's place at the end of the row.
  ui.cmdCancel->setVisible(false);
  // Disabling a widget in Qt disables its children as well, so fraInfo stands for all the controls
  // inside it. cmdOK is left out of the list, since it is the button that remains for closing.
  modUtilities::SetControlsEnabledOrVisible("Enabled", false,
                                            {ui.fraInfo, ui.tvSets, ui.lvSets, ui.lvTimeSliceLevel_0, ui.cmdMoveUp_0,
                                             ui.cmdMoveDown_0, ui.cboParentTimeSlice, ui.txtComment});
}

// Draws whatever dialog_.order holds at the moment, so the model has to change the order before it
// calls this.
void frmAddItemTIMESTimeSlice::ShowOrderList() { timeslices::ShowOrderList(ui_->lvTimeSliceLevel_0, dialog_.order); }

// The selected value is a position in choices, so the box is filled first. The note is set in the
// same call to keep it in step with the list it explains.
void frmAddItemTIMESTimeSlice::ShowParentList() {
  const QSignalBlocker blocker(ui_->cboParentTimeSlice);
  modNewTimeSliceTIMES::PopulateParentTimeSliceCombo(*ui_->cboParentTimeSlice, dialog_.parents.choices);
  ui_->cboParentTimeSlice->setCurrentIndex(dialog_.parents.selected);
  ui_->lblParentTimeSlice->setText(StdText(dialog_.parents.note));
}

void frmAddItemTIMESTimeSlice::ShowOKEnabled(bool enabled) { ui_->cmdOK->setEnabled(enabled); }

// Every control other than Name leads to the description box. A disabled box, or one in a disabled
// frame, is passed over and the focus stays where it was.
void frmAddItemTIMESTimeSlice::Focus(timeslices::DialogControl control) {
  QWidget* box = control == timeslices::DialogControl::Name ? static_cast<QWidget*>(ui_->txtName)
                                                            : static_cast<QWidget*>(ui_->txtDescription);
  if (box->isEnabled()) box->setFocus();
}
