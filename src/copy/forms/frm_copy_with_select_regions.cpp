/*
 * Presents a RegionCopyDialog in a modal window where the user picks the scenarios, the origin
 * region and the regions to copy into. Clicks go to the model first, and the controls are then
 * redrawn from it: ShowEntries rebuilds the region list, ShowTicks sets the ticks, UpdateButtons
 * the buttons. Rows stand in the order of the picker's entries, so a row index is also an entry
 * index. Code that changes the list blocks its signals, or the redraw would be taken for the
 * user's ticks.
 */
#include "copy/forms/frm_copy_with_select_regions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

#include "scenarios/forms/scenario_combo.h"
#include "ui_frmCopyWithSelectRegions.h"
#include "widgets/contact_images.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"

frmCopyWithSelectRegions::frmCopyWithSelectRegions(copyitems::RegionCopyDialog& model, QWidget* parent)
    : QDialog(parent), model_(model), ui_(std::make_unique<Ui::frmCopyWithSelectRegions>()) {
  ui_->setupUi(this);
  setObjectName(model_.FormName());
  const QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (QComboBox* combo : {ui_->cboOriginScenario, ui_->cboRegion, ui_->cboDestinationScenario})
    combo->setFont(fixedPitch);
  // `activated` reports only the user's choices, so filling the combos does not call the model.
  connect(ui_->cboOriginScenario, &QComboBox::activated, this,
          [this](int index) { model_.ClickOriginScenario(index); });
  connect(ui_->cboDestinationScenario, &QComboBox::activated, this,
          [this](int index) { model_.ClickDestinationScenario(index); });
  // The rows are rebuilt, not only the ticks, because the entries may differ for another origin
  // region.
  connect(ui_->cboRegion, &QComboBox::activated, this, [this](int index) {
    model_.ClickOriginRegion(index);
    ShowEntries();
  });
  // `itemChanged` also fires when code changes a row's text, icon or tick, which is why the redraw
  // methods block the list's signals.
  connect(ui_->lvRegions, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { TickChanged(item); });
  connect(ui_->cmdSelectAll, &QPushButton::clicked, this, [this] {
    model_.SelectAllRegions();
    ShowTicks();
  });
  connect(ui_->cmdSelectNone, &QPushButton::clicked, this, [this] {
    model_.Picker().SelectNoRegions();
    ShowTicks();
  });
  // `clicked` is not sent by setChecked, so Form_Activate can set the box without reporting a
  // click.
  connect(ui_->chkPreserveChildParamFlaggedWithU, &QCheckBox::clicked, this,
          [this](bool ticked) { model_.ClickCheckBox(ticked); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because deleting the Ui object needs its complete type, which the header need not
// have.
frmCopyWithSelectRegions::~frmCopyWithSelectRegions() = default;

// Must run once before the window is executed. The order matters: captions and layout first, then
// the model's activation, then the controls that show the activated state.
void frmCopyWithSelectRegions::Form_Activate() {
  setWindowTitle(QString::fromStdString(model_.Operation()));
  ui_->fraOriginScenario->setTitle(QString::fromStdString(model_.OriginScenarioFrameDesc()));
  ui_->fraDestinationScenario->setTitle(QString::fromStdString(model_.DestinationScenarioFrameDesc()));
  ui_->fraRegionCombo->setTitle(QString::fromStdString(model_.RegionComboFrameDesc()));
  ui_->fraRegions->setTitle(QString::fromStdString(model_.Description()));
  {
    const QSignalBlocker quiet(ui_->cboRegion);
    ui_->cboRegion->clear();
    for (const std::string& region : model_.OriginRegionEntries()) ui_->cboRegion->addItem(QString::fromStdString(region));
    // Set after the entries are added, since the index refers to them; -1 leaves no region chosen.
    ui_->cboRegion->setCurrentIndex(model_.OriginRegionIndex());
  }
  // The region list alone: the three upper frames hidden and the window shrunk to what is left;
  // the size it loads with is its least.
  const bool all = model_.AllFramesDisplayed();
  for (QWidget* frame : {static_cast<QWidget*>(ui_->fraOriginScenario), static_cast<QWidget*>(ui_->fraRegionCombo),
                         static_cast<QWidget*>(ui_->fraDestinationScenario)})
    frame->setVisible(all);
  ui_->chkPreserveChildParamFlaggedWithU->setVisible(model_.CheckBoxVisible());
  // Measured after the frames are hidden, so they no longer count in the height; the width stays.
  if (!all) resize(width(), minimumSizeHint().height());
  // Fixed before the saved position is restored, so a size restored there cannot fall below it.
  setMinimumSize(size());
  modFormUtilities::RestoreFormPosition(this);
  model_.Activate();
  // With the region list alone, the scenario lists are not filled and the model's enabled flags
  // are not applied.
  if (all) {
    ListUtils::ShowScenarioComboEntries(ui_->cboOriginScenario, model_.OriginScenarioEntries());
    ListUtils::ShowScenarioComboEntries(ui_->cboDestinationScenario, model_.DestinationScenarioEntries());
    // Comes after both combos are filled, because the width is taken from their entries.
    WidenToScenarioEntries();
    for (QWidget* control : {static_cast<QWidget*>(ui_->fraOriginScenario), static_cast<QWidget*>(ui_->lblScenario),
                             static_cast<QWidget*>(ui_->cboOriginScenario)})
      control->setEnabled(model_.OriginScenarioFrameEnabled);
    for (QWidget* control :
         {static_cast<QWidget*>(ui_->fraDestinationScenario), static_cast<QWidget*>(ui_->lblScenarioCopyTo),
          static_cast<QWidget*>(ui_->cboDestinationScenario)})
      control->setEnabled(model_.DestinationScenarioFrameEnabled);
    for (QWidget* control : {static_cast<QWidget*>(ui_->fraRegionCombo), static_cast<QWidget*>(ui_->lblRegion),
                             static_cast<QWidget*>(ui_->cboRegion)})
      control->setEnabled(model_.RegionComboFrameEnabled);
    ui_->fraRegions->setEnabled(model_.RegionsListViewFrameEnabled);
    ui_->lvRegions->setEnabled(model_.RegionsListViewFrameEnabled);
  }
  ui_->chkPreserveChildParamFlaggedWithU->setChecked(model_.CheckBoxTicked());
  ShowEntries();
}

// The window widens, about its centre and within the screen, until the scenario drop-downs show
// their entries whole, descriptions included.
void frmCopyWithSelectRegions::WidenToScenarioEntries() {
  // Makes each combo's size hint follow its longest entry, which the window's size hint below then
  // includes.
  for (QComboBox* combo : {ui_->cboOriginScenario, ui_->cboDestinationScenario})
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The window's borders are taken off the screen width: a 1920 wide screen and a frame of 816
  // around a width of 800 leave room for 1904.
  const int room = screen()->availableGeometry().width() - (frameGeometry().width() - width());
  const int wanted = std::min(sizeHint().width(), room);
  // The window is only ever widened here, so a wider restored size remains.
  if (wanted <= width()) return;
  // Half the growth goes to the left: from 800 to 1000 the window moves 100 to the left, and its
  // centre stays in place.
  move(x() - (wanted - width()) / 2, y());
  resize(wanted, height());
}

// Throws away all rows and builds them again from the picker. The ticks are set last, in
// ShowTicks, once every entry has its row.
void frmCopyWithSelectRegions::ShowEntries() {
  {
    const QSignalBlocker quiet(ui_->lvRegions);
    ui_->lvRegions->clear();
    for (const regions::PickerEntry& entry : model_.Picker().Entries()) {
      // Passing the tree as parent appends the row at once and gives the tree ownership, so
      // clear() deletes it later.
      auto* item = new QTreeWidgetItem(ui_->lvRegions, {QString::fromStdString(entry.name)});
      ListUtils::SetItemKey(item, entry.name);
      if (entry.image) item->setIcon(0, widgets::ilContactImages(*entry.image));
    }
    // The picker may have no selected entry; no current row is then set.
    if (const auto selected = model_.Picker().SelectedEntry())
      ui_->lvRegions->setCurrentItem(ui_->lvRegions->topLevelItem(static_cast<int>(*selected)));
  }
  ShowTicks();
}

// Relies on there being one row per entry. If the picker's entries themselves change, ShowEntries
// must run instead, or the index could run past them.
void frmCopyWithSelectRegions::ShowTicks() {
  const QSignalBlocker quiet(ui_->lvRegions);
  const auto& entries = model_.Picker().Entries();
  for (int i = 0; i < ui_->lvRegions->topLevelItemCount(); ++i)
    ui_->lvRegions->topLevelItem(i)->setCheckState(
        0, entries[static_cast<size_t>(i)].ticked ? Qt::Checked : Qt::Unchecked);
  UpdateButtons();
}

// Has to follow every change of ticks, since the picker works out the enabled buttons from its
// present state.
void frmCopyWithSelectRegions::UpdateButtons() {
  const regions::PickerButtons buttons = model_.Picker().Buttons();
  ui_->cmdSelectAll->setEnabled(buttons.selectAll);
  ui_->cmdSelectNone->setEnabled(buttons.selectNone);
  ui_->cmdOK->setEnabled(buttons.ok);
}

void frmCopyWithSelectRegions::TickChanged(QTreeWidgetItem* item) {
  const int index = ui_->lvRegions->indexOfTopLevelItem(item);
  // An item that is not a top-level row of the list gives -1 and has no entry to change.
  if (index < 0) return;
  const bool ticked = item->checkState(0) == Qt::Checked;
  // The model has the last word on a tick. If the user ticks a row and the model answers false,
  // the box is cleared again below.
  const bool kept = model_.ItemCheck(static_cast<size_t>(index), ticked);
  if (kept != ticked) {
    // Without the block, setting the tick back would raise `itemChanged` and enter this method
    // again.
    const QSignalBlocker quiet(ui_->lvRegions);
    item->setCheckState(0, kept ? Qt::Checked : Qt::Unchecked);
  }
  UpdateButtons();
}

void frmCopyWithSelectRegions::cmdOK_Click() {
  if (model_.OK()) accept();
}

// QDialog's accept, reject and the close button all end here, so the position is saved whichever
// way the window is left, and before it is hidden.
void frmCopyWithSelectRegions::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

copyitems::RegionCopyResult frmCopyWithSelectRegions::Show(ui::Prompt& prompt, database::OpenModel& model,
                                                           const copyitems::RegionCopySetup& setup) {
  // Declared before the window, which holds a reference to it, so that it is destroyed after the
  // window.
  copyitems::RegionCopyDialog dialog(prompt, database::DatabaseOf(model), setup.timesFamily, model.ItemNameWidth,
                                     setup.variant);
  // The set-up must be in the model before Form_Activate reads captions, entries and flags from
  // it.
  copyitems::ApplyRegionCopySetup(dialog, setup);
  frmCopyWithSelectRegions window(dialog, QApplication::activeWindow());
  window.Form_Activate();
  window.exec();
  // Read from the model after Cancel as well, so the caller has to test `OKPressed`.
  return copyitems::RegionCopyResultOf(dialog);
}
