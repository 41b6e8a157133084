/*
 * Connects the controls of a Qt window to exchange::ImportDataXLDialog, which holds the state, and
 * draws that state back. Signals that change the state go through Apply, which runs one command
 * and then ShowState; typing in the dependency box is the exception and is redrawn only when it
 * ends. While ShowState writes the controls, showing_ is set and the signals this raises are
 * dropped. Form_Load has to run before the window opens, because it loads the state first shown.
 * An import runs inside cmdOK_Click, and a press of Close reaches it through closePressed_, read
 * by LabelProgress.
 */
#include "exchange/forms/frm_import_data_xl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "exchange/excel_import/import_data_xl_run.h"
#include "regions/forms/frm_select_regions.h"
#include "ui_frmImportDataXL.h"
#include "widgets/contact_images.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

namespace {

using exchange::ImportDetails;
using exchange::ImportOptionFlag;

// Twips are 1440 to the inch, so at 96 dots per inch 1740 twips make 116 pixels and 1500 make 100.
constexpr int kDateModifiedTwips = 1740;
constexpr int kStatusTwips = 1000;
constexpr int kDateCaptionTwips = 1500;

// Returns the caption as the control holds it, including an ampersand that marks a shortcut key,
// in UTF-8.
std::string Text(const QAbstractButton* control) { return control->text().toStdString(); }

}  // namespace

// The class declares ui_ and the references before dialog_, so they exist when dialog_ is built
// with the callback to PickRegions. The services, model, settings and selection are kept as
// references and must outlive the window.
frmImportDataXL::frmImportDataXL(const services::Services& services, database::OpenModel& model,
                                 const core::Settings& settings, scenarios::Selection& selection, QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmImportDataXL>()),
      dialog_(services.Prompt(), model,
              [this](const exchange::ImportRegionChoice& choice) { return PickRegions(choice); }) {
  // Creates the controls, so it has to come before everything that reaches them through ui_.
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  // The design size is the smallest: widths follow the window, the list takes the height.
  setMinimumSize(size());
  ui_->picDecoration->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  QHeaderView* header = ui_->lvExcelFiles->header();
  // With the last section no longer stretching, the first column alone takes the spare width and
  // the other two keep the sizes set below.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  // The designed widths, or the width of the longest text when the font needs more.
  const QFontMetrics metrics(ui_->lvExcelFiles->font());
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
  // With a header margin of 4 the margin here is 12, so a sample text 110 pixels wide asks for 122
  // and wins over the 116 designed at 96 dots per inch.
  header->resizeSection(1, std::max(widgets::Pixels(kDateModifiedTwips),
                                    metrics.horizontalAdvance("0000/00/00 00:00:00") + margin));
  header->resizeSection(2, std::max(widgets::Pixels(kStatusTwips),
                                    metrics.horizontalAdvance(exchange::kWorkbookMissing.text) + margin));
  widgets::InstallComboItemNameFilter(services_.Prompt(), ui_->cboScenario);
  modFormUtilities::SelectAllTextOnFocus(ui_->cboScenario->lineEdit());
  modFormUtilities::SelectAllTextOnFocus(ui_->txtDependencyXLS);

  // The dialog gets its captions from the controls themselves, so its messages and the form cannot
  // name an option differently. The signals are connected last, which keeps the set-up above from
  // reaching the dialog as user input.
  exchange::ImportDataXLCaptions captions;
  captions.Options = OptionCaptions();
  captions.ImportOnlyModifiedXLS = Text(ui_->chkImportOnlyModifiedXLS);
  captions.ExcelFilesInDatabaseFolder = Text(ui_->chkExcelFilesInDatabaseFolder);
  dialog_.SetCaptions(captions);
  ConnectControls();
}

// Defined here because the header only forward-declares Ui::frmImportDataXL, and unique_ptr needs
// the complete type to delete it.
frmImportDataXL::~frmImportDataXL() = default;

// Reads the controls at each call, so it needs setupUi to have run. Hidden option boxes keep their
// captions and are read as well.
DataImport::OptionCaptions frmImportDataXL::OptionCaptions() const {
  const Ui::frmImportDataXL& ui = *ui_;
  DataImport::OptionCaptions captions;
  captions.IEOptCodeSpecified = Text(ui.chkIEOptCodeSpecified);
  captions.StrongChecking = Text(ui.chkStrongChecking);
  captions.MergeOverwrite = Text(ui.optMergeOverwrite);
  captions.DeleteDataForItemsOnSheets = Text(ui.optDeleteDataForItemsOnSheets);
  captions.DeleteAllScenarioDataBeforeImport = Text(ui.optDeleteAllScenarioDataBeforeImport);
  captions.UseLifeToSetResid = Text(ui.chkUseLifeToSetResid);
  captions.SetIBONDUPwhereRESID = Text(ui.chkSetIBONDUPwhereRESID);
  captions.IgnoreTechnologyWhereFPRESID0 = Text(ui.chkIgnoreTechnologyWhereFPRESID0);
  captions.CreateCompulsoryParams = Text(ui.chkCreateCompulsoryParams);
  return captions;
}

// The command finishes before the state is drawn, so ShowState shows its result, including changes
// to controls other than the one that was used.
template <class Command>
void frmImportDataXL::Apply(Command command) {
  // A signal raised by ShowState itself stops here; otherwise a value just drawn would return as a
  // user's choice and start another ShowState.
  if (showing_) return;
  command();
  ShowState();
}

void frmImportDataXL::ConnectControls() {
  Ui::frmImportDataXL& ui = *ui_;
  exchange::ImportDataXLDialog& dialog = dialog_;
  connect(ui.cboScenario, &QComboBox::currentTextChanged, this,
          [this, &dialog](const QString& text) { Apply([&] { dialog.cboScenario_Change(text.toStdString()); }); });
  // The text is trimmed at every change; the box shows it so once the typing is done.
  connect(ui.txtDependencyXLS, &QLineEdit::textChanged, this, [this, &dialog](const QString& text) {
    // No redraw here: the state holds the trimmed text, so writing it back at each key would
    // swallow the space typed after "my" in "my file".
    if (showing_) return;
    dialog.txtDependencyXLS_Change(text.toStdString());
  });
  // The empty command changes nothing; Apply is used only for its redraw, which puts the trimmed
  // text in the box on Enter or when the focus leaves.
  connect(ui.txtDependencyXLS, &QLineEdit::editingFinished, this, [this] { Apply([] {}); });
  connect(ui.lvExcelFiles, &QTreeWidget::itemSelectionChanged, this, [this, &dialog] {
    Apply([&] {
      const QList<QTreeWidgetItem*> selected = ui_->lvExcelFiles->selectedItems();
      // ShowWorkbooks fills the rows in the order of state.Workbooks, so a row number is also the
      // workbook's index. An empty selection becomes -1 here and then nullopt.
      const int row = selected.isEmpty() ? -1 : ui_->lvExcelFiles->indexOfTopLevelItem(selected.front());
      dialog.lvExcelFiles_Click(row >= 0 ? std::optional<size_t>(static_cast<size_t>(row)) : std::nullopt);
    });
  });

  const std::pair<QPushButton*, void (exchange::ImportDataXLDialog::*)()> commands[] = {
      {ui.cmdMoreFiles, &exchange::ImportDataXLDialog::cmdMoreFiles_Click},
      {ui.cmdBrowse, &exchange::ImportDataXLDialog::cmdBrowse_Click},
      {ui.cmdRemove, &exchange::ImportDataXLDialog::cmdRemove_Click},
      {ui.cmdRemoveAll, &exchange::ImportDataXLDialog::cmdRemoveAll_Click},
      {ui.cmdMoveUp, &exchange::ImportDataXLDialog::cmdMoveUp_Click},
      {ui.cmdMoveDown, &exchange::ImportDataXLDialog::cmdMoveDown_Click},
      {ui.cmdRegions, &exchange::ImportDataXLDialog::cmdRegions_Click},
  };
  // The button and the member pointer are copied into the lambda, since the table is gone when
  // this method returns. A new command button needs only a row in the table.
  for (const auto& [button, command] : commands)
    connect(button, &QPushButton::clicked, this, [this, &dialog, command = command] { Apply([&] { (dialog.*command)(); }); });
  const std::pair<QPushButton*, ImportDetails> details[] = {
      {ui.cmdDetails0, ImportDetails::MergeOverwrite},
      {ui.cmdDetails2, ImportDetails::DeleteAllScenarioData},
      {ui.cmdDetailsImportOnlyModifiedXLS, ImportDetails::ImportOnlyModified},
      {ui.cmdDetailsStrongChecking, ImportDetails::StrongChecking},
  };
  // Called without Apply, so showing an explanation does not redraw the window.
  for (const auto& [button, which] : details)
    connect(button, &QPushButton::clicked, this, [&dialog, which = which] { dialog.ShowDetails(which); });
  // These two bypass Apply: cmdOK_Click redraws by itself once the run is over, and
  // cmdCancel_Click either closes the window or only marks the run as stopped.
  connect(ui.cmdOK, &QPushButton::clicked, this, &frmImportDataXL::cmdOK_Click);
  connect(ui.cmdCancel, &QPushButton::clicked, this, &frmImportDataXL::cmdCancel_Click);

  connect(ui.chkStrongChecking, &QCheckBox::toggled, this,
          [this, &dialog](bool ticked) { Apply([&] { dialog.chkStrongChecking_Click(ticked); }); });
  connect(ui.chkExcelFilesInDatabaseFolder, &QCheckBox::toggled, this,
          [this, &dialog](bool ticked) { Apply([&] { dialog.chkExcelFilesInDatabaseFolder_Click(ticked); }); });
  connect(ui.chkImportOnlyModifiedXLS, &QCheckBox::toggled, this,
          [this, &dialog](bool ticked) { Apply([&] { dialog.SetImportOnlyModifiedXLS(ticked); }); });
  connect(ui.chkCheckDependencyXLS, &QCheckBox::toggled, this,
          [this, &dialog](bool ticked) { Apply([&] { dialog.SetCheckDependencyXLS(ticked); }); });
  const std::pair<QCheckBox*, ImportOptionFlag> flags[] = {
      {ui.chkDeleteOnlineResultsForTargetScenario, ImportOptionFlag::DeleteOnlineResultsForTargetScenario},
      {ui.chkUseLifeToSetResid, ImportOptionFlag::UseLifeToSetResid},
      {ui.chkSetIBONDUPwhereRESID, ImportOptionFlag::SetIBONDUPwhereRESID},
      {ui.chkIgnoreTechnologyWhereFPRESID0, ImportOptionFlag::IgnoreTechnologyWhereFPRESID0},
      {ui.chkCreateCompulsoryParams, ImportOptionFlag::CreateCompulsoryParams},
  };
  for (const auto& [box, flag] : flags)
    connect(box, &QCheckBox::toggled, this,
            [this, &dialog, flag = flag](bool ticked) { Apply([&] { dialog.SetOptionFlag(flag, ticked); }); });

  // A button's position in its group is the value sent to the dialog. The command pointer and
  // value are captured by copy because the group lives only as long as this loop.
  for (const OptionGroup& group : OptionGroups())
    for (int value = 0; value < static_cast<int>(group.buttons.size()); ++value)
      connect(group.buttons[static_cast<size_t>(value)], &QRadioButton::toggled, this,
              [this, &dialog, choose = group.choose, value](bool chosen) {
                // Moving the choice raises toggled twice, for the button turned off and the one
                // turned on. Going from button 0 to button 2 therefore sends a single command,
                // with the value 2.
                if (chosen) Apply([&] { (dialog.*choose)(value); });
              });
}

// Ties the buttons of each group to the command that sets the option and the member that holds it.
// The order of the buttons is their numbering: optDeleteAllScenarioDataBeforeImport is value 2, so
// reordering them changes what a stored value means. ConnectControls and ShowOptionButtons both
// rely on this one table.
std::array<frmImportDataXL::OptionGroup, 2> frmImportDataXL::OptionGroups() const {
  const Ui::frmImportDataXL& ui = *ui_;
  return {{{{ui.optMergeOverwrite, ui.optDeleteDataForItemsOnSheets, ui.optDeleteAllScenarioDataBeforeImport},
            &exchange::ImportDataXLDialog::SetMergeDeleteOption,
            &exchange::ImportDataXLOptions::MergeDeleteOption},
           {{ui.optImportErrorFreeRecords, ui.optImportErrorFreeExcelFiles, ui.optPromptUserToDecideWhetherToImport},
            &exchange::ImportDataXLDialog::SetErrorOption,
            &exchange::ImportDataXLOptions::ErrorOption}}};
}

// Hides the options that are not offered, then loads the dialog's state and draws it. The hidden
// boxes still take their ticks from the state in ShowState.
void frmImportDataXL::Form_Load() {
  Ui::frmImportDataXL& ui = *ui_;
  ui.lblProgress->clear();
  for (QWidget* hidden : std::initializer_list<QWidget*>{ui.chkIEOptCodeSpecified, ui.chkUseLifeToSetResid,
                                                         ui.chkSetIBONDUPwhereRESID, ui.chkIgnoreTechnologyWhereFPRESID0,
                                                         ui.chkCreateCompulsoryParams})
    hidden->setVisible(false);
  // Stays off for the window's life: ShowOptionButtons changes only which button is chosen, and
  // cmdOK_Click turns back on only what it turned off. The button can still show as chosen when
  // the stored value is 1.
  ui.optDeleteDataForItemsOnSheets->setEnabled(false);
  ui.cmdDetails1->setEnabled(false);
  dialog_.Form_Load();
  // Read only after dialog_.Form_Load, which loads the state.
  if (dialog_.State().RememberSettingsAware) {
    ui.lblDateLastImported->setMinimumWidth(widgets::Pixels(kDateCaptionTwips));
    ui.lblDateLastImported->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  ShowState();
}

// Writes the dialog's whole state into the controls. It can be called after any command, since it
// works from the state alone and not from what changed.
void frmImportDataXL::ShowState() {
  showing_ = true;
  const exchange::ImportDataXLState& state = dialog_.State();
  Ui::frmImportDataXL& ui = *ui_;
  {
    const QSignalBlocker quiet(ui.cboScenario);
    QStringList names;
    for (const std::string& name : state.ScenarioNames) names << QString::fromStdString(name);
    QStringList listed;
    for (int i = 0; i < ui.cboScenario->count(); ++i) listed << ui.cboScenario->itemText(i);
    // The list is rebuilt only when the names differ. Clearing it also loses the edit text, so the
    // text is compared and set afterwards.
    if (listed != names) {
      ui.cboScenario->clear();
      ui.cboScenario->addItems(names);
    }
    const QString text = QString::fromStdString(state.ScenarioText);
    // Writing the text moves the cursor to its end, so it is left alone when it already matches;
    // otherwise typing in the middle of a name would jump at every key.
    if (ui.cboScenario->currentText() != text) ui.cboScenario->setCurrentText(text);
  }
  ui.lblDateLastImported->setText(QString::fromStdString(state.DateLastImportedCaption));
  ui.lblDate->setText(QString::fromStdString(state.DateText));
  ui.lblDate->setVisible(state.RememberSettingsAware);
  for (QWidget* control : std::initializer_list<QWidget*>{ui.lblDependencyXLS, ui.txtDependencyXLS, ui.cmdBrowse,
                                                          ui.chkCheckDependencyXLS}) {
    control->setVisible(state.DependencyRowVisible);
    control->setEnabled(state.DependencyRowEnabled);
  }
  // Differs only when trimming or a command changed the path; an equal text is not rewritten,
  // which keeps the cursor in place.
  if (ui.txtDependencyXLS->text().toStdString() != state.DependencyXLS) {
    const QSignalBlocker quiet(ui.txtDependencyXLS);
    ui.txtDependencyXLS->setText(QString::fromStdString(state.DependencyXLS));
  }
  const std::pair<QCheckBox*, bool> ticks[] = {
      {ui.chkCheckDependencyXLS, state.CheckDependencyXLS},
      {ui.chkImportOnlyModifiedXLS, state.ImportOnlyModifiedXLS},
      {ui.chkIEOptCodeSpecified, state.IEOptCodeSpecified},
      {ui.chkStrongChecking, state.StrongChecking},
      {ui.chkExcelFilesInDatabaseFolder, state.SameFolder},
      {ui.chkDeleteOnlineResultsForTargetScenario, state.Options.DeleteOnlineResultsForTargetScenario},
      {ui.chkUseLifeToSetResid, state.Options.UseLifeToSetResid},
      {ui.chkSetIBONDUPwhereRESID, state.Options.SetIBONDUPwhereRESID},
      {ui.chkIgnoreTechnologyWhereFPRESID0, state.Options.IgnoreTechnologyWhereFPRESID0},
      {ui.chkCreateCompulsoryParams, state.Options.CreateCompulsoryParams},
  };
  // The blocker keeps setChecked from raising toggled, so a tick drawn from the state does not
  // come back as a command.
  for (const auto& [box, ticked] : ticks) {
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
  }
  ui.chkImportOnlyModifiedXLS->setEnabled(state.ImportOnlyModifiedEnabled);
  ui.cmdDetailsImportOnlyModifiedXLS->setEnabled(state.ImportOnlyModifiedEnabled);
  ui.chkExcelFilesInDatabaseFolder->setEnabled(state.SameFolderEnabled);
  ui.txtDatabaseFolder->setText(QString::fromStdString(state.DatabaseFolderText));
  ShowOptionButtons();
  ShowWorkbooks();
  const exchange::ImportDataXLButtons& buttons = state.Buttons;
  ui.cmdMoreFiles->setEnabled(buttons.MoreFiles);
  ui.cmdRemove->setEnabled(buttons.Remove);
  ui.cmdRemoveAll->setEnabled(buttons.RemoveAll);
  ui.cmdMoveUp->setEnabled(buttons.MoveUp);
  ui.cmdMoveDown->setEnabled(buttons.MoveDown);
  ui.cmdRegions->setEnabled(buttons.Regions);
  ui.cmdOK->setEnabled(buttons.OK);
  ui.lblProgress->setText(QString::fromStdString(state.Progress));
  // Comes after the buttons are enabled, because a disabled control is refused the focus. It also
  // runs while showing_ is set: taking the focus from txtDependencyXLS raises editingFinished,
  // which would otherwise start a nested ShowState.
  MoveFocus();
  showing_ = false;
}

// Checks in each group the button whose position equals the option's value: a value of 1 gives
// off, on, off.
void frmImportDataXL::ShowOptionButtons() {
  const exchange::ImportDataXLOptions& options = dialog_.State().Options;
  for (const OptionGroup& group : OptionGroups())
    for (int value = 0; value < static_cast<int>(group.buttons.size()); ++value) {
      QRadioButton* option = group.buttons[static_cast<size_t>(value)];
      const QSignalBlocker quiet(option);
      // A value out of range leaves no button of the group chosen.
      option->setAutoExclusive(false);
      // Qt refuses to uncheck the chosen button of an auto-exclusive set, so with exclusivity on a
      // value such as -1 would leave the old choice showing.
      option->setChecked(value == options.*group.value);
      option->setAutoExclusive(true);
    }
}

// Rebuilds the list from the state, one row for each workbook in the same order, which is what
// lets a row number serve as an index. Signals are blocked, so clearing and selecting do not
// change the dialog's own selection.
void frmImportDataXL::ShowWorkbooks() {
  const exchange::ImportDataXLState& state = dialog_.State();
  QTreeWidget* list = ui_->lvExcelFiles;
  const QSignalBlocker quiet(list);
  list->clear();
  for (const exchange::ImportWorkbook& workbook : state.Workbooks) {
    // Giving the list as parent adds the row and hands it over; the next clear deletes it.
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(workbook.text),
                                            QString::fromStdString(workbook.dateModified),
                                            QString::fromStdString(workbook.status)});
    ListUtils::SetItemKey(item, workbook.path);
    ListUtils::SetItemIcon(item, workbook.icon);
  }
  // Selected counts from 0 and must be a row of the list just filled. Without a value no row is
  // selected, because clear removed the old selection.
  if (state.Selected) {
    QTreeWidgetItem* selected = list->topLevelItem(static_cast<int>(*state.Selected));
    list->setCurrentItem(selected);
    list->scrollToItem(selected);
  }
}

// Carries out the dialog's request to move the focus, then reports it with FocusTaken. That
// happens even when the target is hidden or disabled, as it is while Form_Load runs before the
// window opens; showEvent sets the first focus for that reason.
void frmImportDataXL::MoveFocus() {
  QWidget* target = nullptr;
  switch (dialog_.State().Focus) {
    case exchange::ImportDataXLFocus::Unchanged: return;
    case exchange::ImportDataXLFocus::MoreFiles: target = ui_->cmdMoreFiles; break;
    case exchange::ImportDataXLFocus::List: target = ui_->lvExcelFiles; break;
    case exchange::ImportDataXLFocus::OK: target = ui_->cmdOK; break;
    case exchange::ImportDataXLFocus::Browse: target = ui_->cmdBrowse; break;
  }
  if (target->isVisible() && target->isEnabled()) target->setFocus();
  dialog_.FocusTaken();
}

// Serves as the dialog's callback for choosing regions and returns once the picker is closed.
// nullopt means it was closed without OK, which the caller can tell apart from a list of regions.
std::optional<std::vector<std::string>> frmImportDataXL::PickRegions(const exchange::ImportRegionChoice& choice) {
  frmSelectRegions picker;
  picker.PopulateLV(database::DatabaseOf(model_), core::IsTimesFamily(settings_.Family), choice.offered);
  picker.SelectRegions(choice.ticked);
  picker.SetOperation(choice.operation);
  picker.SetDescription(choice.description);
  picker.SetListViewItemCheckDisabled(false);
  picker.Show(services_.Prompt());
  if (!picker.OKPressed()) return std::nullopt;
  return picker.RegionsSelected().Items();
}

namespace {

// lblProgress during a run: each text shown at once, and the window's events let run at most ten
// times a second, so that Close can be pressed.
class LabelProgress : public core::Progress {
 public:
  // Keeps a reference to the flag, not its value, so a press made later in the run is seen. The
  // label and the flag must outlive this object.
  LabelProgress(QLabel* label, const bool& closePressed) : label_(label), closePressed_(closePressed) {
    sinceEvents_.start();
  }
  // The number passed with the text is not used. repaint draws at once, whereas setText alone
  // would wait for an event loop that the run is holding up.
  void Show(const std::string& text, double) override {
    label_->setText(QString::fromStdString(text));
    label_->repaint();
    // With calls at 40, 90 and 130 ms the label changes three times, but events run only at 130;
    // the next chance is 100 ms after they finish.
    if (sinceEvents_.elapsed() < 100) return;
    // Slots of the window can run inside this call, among them cmdCancel_Click and reject, which
    // set the flag that CancelRequested returns.
    QCoreApplication::processEvents();
    sinceEvents_.restart();
  }
  bool CancelRequested() override { return closePressed_; }

 private:
  QLabel* label_;
  const bool& closePressed_;
  QElapsedTimer sinceEvents_;
};

}  // namespace

// Runs the import on the calling thread and returns when it is over. The check of running_ keeps a
// second run from starting inside the first, since LabelProgress lets events through.
void frmImportDataXL::cmdOK_Click() {
  if (running_) return;
  std::vector<QWidget*> turnedOff;
  for (QWidget* control : findChildren<QWidget*>()) {
    const bool interactive = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                             qobject_cast<QComboBox*>(control) || qobject_cast<QTreeWidget*>(control);
    // Only controls that are on now are turned off and remembered, so those already disabled stay
    // so afterwards. cmdCancel stays on as the way to stop the run, and labels are not touched, so
    // the progress text is not greyed.
    if (!interactive || control == ui_->cmdCancel || !control->isEnabled()) continue;
    control->setEnabled(false);
    turnedOff.push_back(control);
  }
  running_ = true;
  // Cleared before each run, or a press of Close that stopped the last one would stop this one
  // too.
  closePressed_ = false;
  LabelProgress progress(ui_->lblProgress, closePressed_);
  exchange::ImportDataXLRunPorts ports;
  ports.Progress = &progress;
  exchange::ImportDataXLRun(services_, model_, settings_, selection_, dialog_, ports).cmdOK_Click();
  running_ = false;
  // The remembered controls come back first and ShowState follows, so the state has the last word:
  // Remove, for one, goes off again if the run left it unavailable.
  for (QWidget* control : turnedOff) control->setEnabled(true);
  ShowState();
}

// During a run this only raises the flag and leaves the window open; the run learns of it when it
// next asks CancelRequested. Otherwise the dialog's own command comes first, while the window
// still exists, and then the window closes.
void frmImportDataXL::cmdCancel_Click() {
  if (running_) {
    closePressed_ = true;
    return;
  }
  dialog_.cmdCancel_Click();
  accept();
}

// Esc and the close box both arrive here. Returning without QDialog::reject during a run keeps the
// window open, so the run does not lose the controls it writes to.
void frmImportDataXL::reject() {
  if (running_) {
    closePressed_ = true;
    return;
  }
  QDialog::reject();
}

// A window can be shown more than once, for example after being minimised, so placed_ limits the
// placing and the first focus to the first time.
void frmImportDataXL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_) return;
  placed_ = true;
  modFormUtilities::RestoreFormPosition(this);
  if (ui_->cmdMoreFiles->isVisible() && ui_->cmdMoreFiles->isEnabled()) ui_->cmdMoreFiles->setFocus();
}

// accept and reject both pass through here, so the position is saved however the window closes,
// and before QDialog::done hides it.
void frmImportDataXL::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

namespace exchange {

// Form_Load comes before exec so that the window opens with its state already drawn. exec returns
// when the window closes, and the dialog is then destroyed; with no active window it simply has no
// parent.
void ShowImportDataXL(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                      scenarios::Selection& selection) {
  frmImportDataXL dialog(services, model, settings, selection, QApplication::activeWindow());
  dialog.Form_Load();
  dialog.exec();
}

}  // namespace exchange
