/*
 * Shows the run dialog and keeps its choices in state_, which the controls mirror. Where other
 * controls depend on a change, it goes through Apply, which then calls ShowState to redraw the
 * boxes and enable or disable OK; ShowScenarioList redraws the scenario list apart from that. Both
 * set showing_, so that signals caused by a redraw do not change state_ again. OK hands state_ and
 * a set of ports to launch_, with launching_ set for that time: Cancel and closing then only ask
 * the work to stop. Form_Load fills the dialog at its first showing.
 */
#include "runs/forms/frm_gams.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>

#include "cases/case_scenario_list.h"
#include "core/progress.h"
#include "core/text_helpers.h"
#include "database/overwrite_refusal.h"
#include "newdb/forms/frm_specify_milestone_years_b_and_e.h"
#include "regions/forms/frm_select_regions.h"
#include "regions/regions_with_data.h"
#include "runs/forms/frm_editor.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_dialog_defaults.h"
#include "runs/run_dialog_options.h"
#include "ui_frmGAMS.h"
#include "widgets/control_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/label_progress.h"
#include "widgets/list_columns.h"
#include "widgets/list_views.h"

namespace {

constexpr int kRunDialogMilestoneMode = 0;  // the milestone-year dialog opened from the run dialog
constexpr int kDescriptionWidthWhenUnread = 255;


}  // namespace

frmGAMS::frmGAMS(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                 runs::RunDialogLaunch launch, QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(model),
      settings_(settings),
      launch_(std::move(launch)),
      ui_(std::make_unique<Ui::frmGAMS>()) {
  // The controls exist only after setupUi, so the filters and connections have to follow it.
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  widgets::InstallIdentifierFilter(services_.Prompt(), ui_->txtName);
  widgets::InstallNoQuotesFilter(services_.Prompt(), ui_->txtDescription);
  modFormUtilities::SelectAllTextOnFocus(ui_->txtName);
  for (QLineEdit* box : {ui_->txtRestartFiles, ui_->txtSaveFiles})
    widgets::InstallFileNameLowerCaseFilter(services_.Prompt(), box);
  for (QWidget* box : {static_cast<QWidget*>(ui_->txtDescription), static_cast<QWidget*>(ui_->txtComment),
                       static_cast<QWidget*>(ui_->txtRestartFiles), static_cast<QWidget*>(ui_->txtSaveFiles)})
    box->installEventFilter(this);
  ConnectControls();
}

// Stands where ui_frmGAMS.h is included, since unique_ptr can delete only a complete type.
frmGAMS::~frmGAMS() = default;

void frmGAMS::ConnectControls() {
  Ui::frmGAMS& ui = *ui_;
  // Connects a text box to a change of state_. The showing_ test skips texts that ShowState itself
  // puts in; without it a redraw would run rules such as RunNameChanged again and start another
  // redraw from within.
  const auto onText = [this](QLineEdit* box, auto take) {
    connect(box, &QLineEdit::textChanged, this, [this, take](const QString& text) {
      if (!showing_) Apply([&] { take(text.toStdString()); });
    });
  };
  onText(ui.txtName, [this](const std::string& text) {
    state_.Name = text;
    runs::RunNameChanged(state_);
  });
  onText(ui.txtDescription, [this](const std::string& text) { state_.Description = text; });
  onText(ui.txtRestartFiles, [this](const std::string& text) { runs::SetRestartFileText(state_, text); });
  onText(ui.txtSaveFiles, [this](const std::string& text) { state_.SaveFile.text = text; });
  // The comment is stored without Apply, so typing in it redraws nothing.
  connect(ui.txtComment, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) state_.Comment = modUtilities::CommentFromBox(ui_->txtComment->toPlainText());
  });

  const std::pair<QRadioButton*, int> restart[] = {{ui.optScratchRestart, runs::kNoBasisFile},
                                                   {ui.optDefaultRestartFile, runs::kDefaultBasisFile},
                                                   {ui.optUserRestartFile, runs::kUserBasisFile}};
  // These options and the boxes below use clicked, which Qt does not emit for setChecked, so
  // ShowState can set them without coming back here. The mode is copied because the array is
  // local.
  for (const auto& [option, mode] : restart)
    connect(option, &QRadioButton::clicked, this, [this, mode = mode] { Apply([&] { runs::SelectRestartOption(state_, mode); }); });
  const std::pair<QRadioButton*, int> save[] = {{ui.optNoSaveFile, runs::kNoBasisFile},
                                                {ui.optDefaultSaveFile, runs::kDefaultBasisFile},
                                                {ui.optUserSaveFile, runs::kUserBasisFile}};
  for (const auto& [option, mode] : save)
    connect(option, &QRadioButton::clicked, this, [this, mode = mode] { Apply([&] { runs::SelectSaveOption(state_, mode); }); });

  for (std::size_t i = 0; i < runs::kRunOptionBoxCount; ++i) {
    const auto option = static_cast<runs::RunOption>(i);
    connect(OptionBox(option), &QCheckBox::clicked, this,
            [this, option](bool ticked) { Apply([&] { runs::ClickRunOptionBox(state_, option, ticked); }); });
  }
  // toggled also fires when ShowState sets the box, but it then writes back the value just taken
  // from state_, so no showing_ test is needed.
  connect(ui.chkEditGams, &QCheckBox::toggled, this, [this](bool ticked) { state_.EditGams = ticked; });
  connect(ui.chkDoNotRun, &QCheckBox::toggled, this, [this](bool ticked) { state_.DoNotRun = ticked; });

  connect(ui.lvCaseScenarios, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (showing_) return;
    // The row number in the list is used as the index into the scenario rows, so the list has to
    // keep their order. No current item gives -1 and clears the current scenario.
    const int row = item ? ui_->lvCaseScenarios->indexOfTopLevelItem(item) : -1;
    state_.Scenarios.SetCurrent(row >= 0 ? std::optional<size_t>(static_cast<size_t>(row)) : std::nullopt);
  });
  connect(ui.lvCaseScenarios, &QWidget::customContextMenuRequested, this, [this] { ShowScenarioPopup(); });

  const std::pair<QPushButton*, void (frmGAMS::*)()> buttons[] = {
      {ui.cmdOK, &frmGAMS::cmdOK_Click},
      {ui.cmdCancel, &frmGAMS::cmdCancel_Click},
      {ui.cmdAddScen, &frmGAMS::cmdAddScen_Click},
      {ui.cmdRemoveScen, &frmGAMS::cmdRemoveScen_Click},
      {ui.cmdMoveUp, &frmGAMS::cmdMoveUp_Click},
      {ui.cmdMoveDown, &frmGAMS::cmdMoveDown_Click},
      {ui.cmdChangeCase, &frmGAMS::cmdChangeCase_Click},
      {ui.cmdRegions, &frmGAMS::cmdRegions_Click},
      {ui.cmdSpecifyMilestoneYears, &frmGAMS::cmdSpecifyMilestoneYears_Click},
      {ui.cmdSpecifyModelVariant, &frmGAMS::cmdSpecifyModelVariant_Click},
      {ui.cmdMoreFilesRestart, &frmGAMS::cmdMoreFilesRestart_Click},
      {ui.cmdMoreFilesSave, &frmGAMS::cmdMoreFilesSave_Click},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
}

void frmGAMS::Form_Load() {
  // Set by Form_Load itself, so a call made before the dialog is shown keeps showEvent from
  // loading a second time.
  loaded_ = true;
  Ui::frmGAMS& ui = *ui_;
  ui.chkEditGams->setEnabled(true);
  ui.chkEditRunRptInc->setEnabled(false);
  ui.chkEditRunRptInc->setVisible(false);
  ui.chkDoNotRun->setText("Generate Files, Do Not Run");
  ui.chkDoNotRun->setEnabled(true);
  ui.chkDoNotRun->setChecked(false);
  setWindowTitle("Run Model");
  const int descriptionWidth = model_.DescriptionWidths[1];
  // A width of 0 or less allows 255 characters; a width of 100 allows 100.
  ui.txtDescription->setMaxLength(descriptionWidth > 0 ? descriptionWidth : kDescriptionWidthWhenUnread);
  ui.txtName->setMaxLength(model_.ScenarioNameWidth);
  ui.lblProgress->clear();
  ui.cmdCancel->setText("Cancel");
  // state_ has to be loaded before both redraws. ShowState leaves the scenario list alone, hence
  // the separate call.
  runs::LoadRunDialog(services_.Prompt(), model_, settings_, state_);
  ShowScenarioList();
  ShowState();
}

template <class Change>
void frmGAMS::Apply(Change change) {
  // The redraw comes after the whole change, so one choice may alter several fields and the
  // controls show them together. The change may also open a dialog, as the file choosers do.
  change();
  ShowState();
}

void frmGAMS::ShowText(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // An equal text is not set again, because setText moves the caret to the end: a letter typed
  // into the middle of the name would otherwise throw the caret behind the last one.
  if (box->text() != shown) box->setText(shown);
}

void frmGAMS::ShowState() {
  showing_ = true;
  Ui::frmGAMS& ui = *ui_;
  ShowText(ui.txtName, state_.Name);
  ShowText(ui.txtDescription, state_.Description);
  // Compared in the stored form, so that a difference only in how the box holds the text does not
  // reset it and move the caret.
  if (modUtilities::CommentFromBox(ui.txtComment->toPlainText()) != state_.Comment)
    ui.txtComment->setPlainText(modUtilities::CommentForBox(state_.Comment));
  ui.txtModelDesc->setPlainText(QString::fromStdString(state_.ModelDesc));
  ShowBasisFiles();
  ShowOptionBoxes();
  ui.chkEditGams->setChecked(state_.EditGams);
  ui.chkDoNotRun->setChecked(state_.DoNotRun);
  ui.cmdOK->setEnabled(runs::EnableOKButton(state_));
  // ShowState and ShowScenarioList each clear the flag at their end, so one must not be called
  // inside the other: the rest of the outer redraw would then count as user input.
  showing_ = false;
}

void frmGAMS::ShowBasisFiles() {
  Ui::frmGAMS& ui = *ui_;
  // Qt does not let the checked button of an exclusive group be unchecked directly. Going from the
  // scratch to the user option, the false here has no effect; the true on the user option is what
  // clears it.
  ui.optScratchRestart->setChecked(state_.BasisRestartMode == runs::kNoBasisFile);
  ui.optDefaultRestartFile->setChecked(state_.BasisRestartMode == runs::kDefaultBasisFile);
  ui.optUserRestartFile->setChecked(state_.BasisRestartMode == runs::kUserBasisFile);
  ShowText(ui.txtRestartFiles, state_.RestartFile.text);
  ui.txtRestartFiles->setEnabled(state_.RestartFile.enabled);
  ui.cmdMoreFilesRestart->setEnabled(state_.RestartFile.enabled);
  ui.optNoSaveFile->setChecked(state_.BasisSaveMode == runs::kNoBasisFile);
  ui.optDefaultSaveFile->setChecked(state_.BasisSaveMode == runs::kDefaultBasisFile);
  ui.optUserSaveFile->setChecked(state_.BasisSaveMode == runs::kUserBasisFile);
  // Disabled on every redraw, so the user cannot pick this option, though it is shown ticked when
  // state_ holds that mode.
  ui.optUserSaveFile->setEnabled(false);
  ShowText(ui.txtSaveFiles, state_.SaveFile.text);
  ui.txtSaveFiles->setEnabled(state_.SaveFile.enabled);
  ui.cmdMoreFilesSave->setEnabled(state_.SaveFile.enabled);
}

QCheckBox* frmGAMS::OptionBox(runs::RunOption option) const {
  Ui::frmGAMS& ui = *ui_;
  // The order has to follow the values of runs::RunOption, because the enum value is the index
  // here and in state_.OptionBoxes. An entry in the wrong place would tie a box to another option.
  QCheckBox* const boxes[runs::kRunOptionBoxCount] = {
      ui.chkRegenerateBaseDD,       ui.chkRegenerateNonBaseDDs,     ui.chkRegenerateRuleBasedDDs,
      ui.chkImportResultsIntoZorvel, ui.chkSuppressPureZeroTSResults, ui.chkImportResultsAutomatically,
      ui.chkAutoRepairAndCompact};
  return boxes[static_cast<std::size_t>(option)];
}

void frmGAMS::ShowOptionBoxes() {
  for (std::size_t i = 0; i < runs::kRunOptionBoxCount; ++i) {
    QCheckBox* box = OptionBox(static_cast<runs::RunOption>(i));
    box->setChecked(state_.OptionBoxes[i].ticked);
    box->setEnabled(state_.OptionBoxes[i].enabled);
  }
}

void frmGAMS::ShowScenarioList() {
  // Clearing the list makes its current item change to none. Without the flag, that signal would
  // wipe the current scenario in state_ before it is selected again below.
  showing_ = true;
  QTreeWidget* list = ui_->lvCaseScenarios;
  list->clear();
  for (const modCaseAndRunModelUtils::CaseScenarioRow& row : state_.Scenarios.Rows()) {
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(row.name), QString::fromStdString(row.description),
                                            QString::fromStdString(row.modified)});
    ListUtils::SetItemKey(item, row.name);
    ListUtils::SetItemIcon(item, row.icon);
  }
  if (const std::optional<size_t> current = state_.Scenarios.Current()) {
    QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(*current));
    list->setCurrentItem(item);
    list->scrollToItem(item);
  }
  ListUtils::SizeScenarioOrCaseListColumns(list);
  showing_ = false;
}

void frmGAMS::SetBasisRestartOptionButtonAndTextBox(bool blnFIXBOHRestartFileSpecified,
                                                    const std::string& strFIXBOHRestartFile) {
  // Lets code outside the controls choose the restart file by the same path as a click, so the
  // option, the text box and OK are redrawn with it.
  Apply([&] { runs::SetBasisRestartOptionButtonAndTextBox(state_, blnFIXBOHRestartFileSpecified, strFIXBOHRestartFile); });
}

std::string frmGAMS::BuildScenarioList(const std::string& separator, const std::string& quote) const {
  return runs::BuildScenarioList(state_.Scenarios, separator, quote);
}

std::string frmGAMS::SavepointLoadpointLines() const { return runs::SavepointLoadpointLines(state_); }

std::string frmGAMS::DefaultBasisFileName() const { return runs::DefaultBasisFileName(state_.SavePath, state_.Name); }

void frmGAMS::cmdOK_Click() {
  // This test, not the disabled button, rules out a second launch: a port call such as
  // ChooseRestartFile ends in ShowState, which may enable OK again while the first launch is at
  // work.
  if (launching_) return;
  launching_ = true;
  // Cleared before the progress object receives it, or a stop asked for in an earlier attempt
  // would carry over to this one.
  cancelRequested_ = false;
  ui_->cmdOK->setEnabled(false);
  widgets::LabelProgress progress(ui_->lblProgress, cancelRequested_);
  // The launch gets the dialog itself, a function that opens the editor on a run file, and the
  // progress display. All three are used only during the call below, as the ports and the progress
  // are locals.
  runs::LaunchPorts ports{*this, [this](const std::string& path, bool doNotRun) { return EditRunFile(path, doNotRun); },
                          progress};
  const bool launched = launch_(state_, ports);
  // Has to be cleared before accept(), because done() refuses to close the dialog while it is set.
  launching_ = false;
  ui_->lblProgress->clear();
  ShowState();
  // A launch that did not go through leaves the dialog open with its choices, so the user can
  // correct them and press OK again.
  if (!launched) return;
  cancel_ = false;
  accept();
}

void frmGAMS::cmdCancel_Click() {
  // During a launch the button only records the wish to stop. The dialog stays open, and
  // cmdOK_Click decides what follows once launch_ has returned.
  if (launching_) {
    cancelRequested_ = true;
    return;
  }
  cancel_ = true;
  reject();
}

void frmGAMS::FocusName() {
  // A hidden or disabled box is left alone, so the focus stays where it was.
  if (!ui_->txtName->isVisible() || !ui_->txtName->isEnabled()) return;
  ui_->txtName->setFocus();
  ui_->txtName->end(false);
}

void frmGAMS::FocusScenarios() { ui_->lvCaseScenarios->setFocus(); }

void frmGAMS::SpecifyMilestoneYears() {
  // The focus moves first, so that it rests on this button when the dialog has closed. The handler
  // is called directly and so runs even when the button is disabled.
  ui_->cmdSpecifyMilestoneYears->setFocus();
  cmdSpecifyMilestoneYears_Click();
}

void frmGAMS::SpecifyRegions() {
  ui_->cmdRegions->setFocus();
  cmdRegions_Click();
}

void frmGAMS::ChooseRestartFile() { cmdMoreFilesRestart_Click(); }

runs::GenEditorDecision frmGAMS::EditRunFile(const std::string& path, bool doNotRun) {
  frmEditor editor(services_.Prompt(), database::FilesInUse(&model_), this);
  // Mode 1 makes the editor modal, so its answers are final when they are read below. Each call
  // builds a new editor, and no decision carries over from an earlier file.
  editor.EditMacro(path, doNotRun, 1);
  return {editor.Abort(), editor.DoNotRun()};
}

void frmGAMS::cmdAddScen_Click() {
  modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(services_.CaseDialogs(), database::DatabaseOf(model_),
                                                          state_.Scenarios);
  ShowScenarioList();
}

void frmGAMS::cmdRemoveScen_Click() {
  modCaseAndRunModelUtils::RemoveScenariosFromCaseScenarioList(services_.Prompt(), state_.Scenarios);
  ShowScenarioList();
}

void frmGAMS::cmdMoveUp_Click() {
  modCaseAndRunModelUtils::MoveScenarioUpInCaseScenarioList(services_.Prompt(), state_.Scenarios);
  ShowScenarioList();
}

void frmGAMS::cmdMoveDown_Click() {
  modCaseAndRunModelUtils::MoveScenarioDownInCaseScenarioList(services_.Prompt(), state_.Scenarios);
  ShowScenarioList();
}

void frmGAMS::cmdChangeCase_Click() {
  Apply([&] { runs::cmdChangeCase_Click(services_.Prompt(), services_.CaseDialogs(), model_, state_); });
  // A changed case can bring other scenarios, and Apply does not redraw their list.
  ShowScenarioList();
}

void frmGAMS::cmdRegions_Click() {
  frmSelectRegions picker;
  picker.PopulateLV(database::DatabaseOf(model_), core::IsTimesFamily(settings_.Family), state_.OfferedRegions);
  // The picker starts with the regions of the run ticked. Its selection replaces them as a whole,
  // and only after OK.
  picker.SelectRegions(state_.RunRegions);
  picker.SetOperation("Run Model");
  picker.SetDescription("Select Regions To Appear in GAMS DD/DDS");
  picker.SetListViewItemCheckDisabled(false);
  picker.Show(services_.Prompt());
  if (picker.OKPressed()) state_.RunRegions = picker.RegionsSelected().Items();
}

void frmGAMS::cmdSpecifyMilestoneYears_Click() {
  frmSpecifyMilestoneYearsBandE dialog(services_.Prompt(), model_, settings_.Options, this);
  dialog.SetCallingMode(kRunDialogMilestoneMode);
  dialog.SetCaseName(modUtilities::TrimBlanks(state_.Name));
  dialog.SetMilestoneYearsBandE(state_.RunMilestoneYears);
  dialog.exec();
  // Only an accepted dialog changes the run's milestone years; after Cancel the earlier list stays
  // in state_.
  if (!dialog.Cancel()) state_.RunMilestoneYears = dialog.MilestoneYearsBandE();
}

void frmGAMS::cmdSpecifyModelVariant_Click() {
  Apply([&] { runs::cmdSpecifyModelVariant_Click(services_.CaseDialogs(), state_); });
}

void frmGAMS::cmdMoreFilesRestart_Click() {
  Apply([&] { runs::ChooseRestartFile(services_.Prompt(), settings_, state_); });
}

void frmGAMS::cmdMoreFilesSave_Click() {
  Apply([&] { runs::ChooseSaveFile(services_.Prompt(), settings_, state_); });
}

void frmGAMS::ShowScenarioPopup() {
  // The menu acts on the current scenario, so without one it does not open.
  if (!state_.Scenarios.Current()) return;
  QMenu popup(this);
  popup.setObjectName("mnuPopup");
  QAction* entry = popup.addAction("Regions with data in this scenario...");
  entry->setObjectName("mnuPopupRegionsWithDataInScenario");
  connect(entry, &QAction::triggered, this, &frmGAMS::mnuPopupRegionsWithDataInScenario_Click);
  // exec returns only when the menu has closed, so the menu can be a local object.
  popup.exec(QCursor::pos());
}

void frmGAMS::mnuPopupRegionsWithDataInScenario_Click() {
  if (const std::optional<size_t> current = state_.Scenarios.Current())
    modMultiRegion::ShowRegionsWithDataInScenario(services_.Prompt(), database::DatabaseOf(model_),
                                                  state_.Scenarios.Rows()[*current].name);
}

void frmGAMS::showEvent(QShowEvent* event) {
  // The stored place is taken once: later activations (after a sub-dialog) leave the window where
  // the user has put it.
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this);
  }
  // Loaded before the base class handles the event, and only once, so showing the dialog again
  // keeps the user's entries.
  if (!loaded_) Form_Load();
  QDialog::showEvent(event);
}

// OK is no default button: Enter presses only the button that has the focus. Esc is Cancel.
void frmGAMS::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return and Enter end here even when no button has the focus; passed on to QDialog they could
    // press a default button.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
    return;
  }
  // Goes through the Cancel button, so that cancel_ is set, or the stop is asked for while a
  // launch is at work.
  if (event->key() == Qt::Key_Escape) return ui_->cmdCancel->click();
  QDialog::keyPressEvent(event);
}

// The description, comment and file boxes take the focus with the caret behind their text.
bool frmGAMS::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(box, [box] { box->end(false); }, Qt::QueuedConnection);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
      QMetaObject::invokeMethod(text, [text] { text->moveCursor(QTextCursor::End); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void frmGAMS::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The columns are fitted after the base class has handled the resize, as ShowScenarioList does
  // after filling the list.
  ListUtils::SizeScenarioOrCaseListColumns(ui_->lvCaseScenarios);
}

// accept() and reject() both end here, so this one place stores the window's position for each way
// of closing and can hold the dialog open during a launch.
void frmGAMS::done(int result) {
  // The close box while OK is at work asks the work to stop, as Cancel does.
  if (launching_) {
    cancelRequested_ = true;
    return;
  }
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
