/*
 * Edits one case by way of state_, which holds the texts, scenario list, model variant, milestone
 * years and regions; the controls are filled from it and typing is copied back into it. BeforeShow
 * loads the state and must precede Show, which opens nothing if the cancelled flag is set.
 * Commands change the state first and the affected controls are then redrawn, with showing_ set so
 * that their signals are ignored. OK lets the state check and store the case, and a refusal sends
 * the user to the control or sub-dialog concerned.
 */
#include "cases/forms/frm_case.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "database/open_model.h"
#include "newdb/forms/frm_specify_milestone_years_b_and_e.h"
#include "regions/forms/frm_select_regions.h"
#include "regions/regions_with_data.h"
#include "runs/milestone_years.h"
#include "ui_frmCase.h"
#include "widgets/control_helpers.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/list_views.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace {

constexpr int kDescriptionPadding = 12;  // pixels beside a column's text, within its cell

using widgets::Q;

}  // namespace

// The model arrives as a function that is called at each use, so the dialog keeps no reference to
// a particular model between calls.
frmCase::frmCase(const services::Services& services, ModelOf model, const core::ProgramOptions& options,
                 const core::FamilyConstants& family, QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(std::move(model)),
      options_(options),
      family_(family),
      ui_(std::make_unique<Ui::frmCase>()),
      state_(services.Prompt()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  widgets::InstallIdentifierFilter(services_.Prompt(), ui_->txtName);
  widgets::InstallNoQuotesFilter(services_.Prompt(), ui_->txtDescription);
  // Qt asks the filter installed last first, so this dialog sees the events of the two boxes
  // before the text filters do. It passes them on, and those filters still work.
  ui_->txtName->installEventFilter(this);
  ui_->txtDescription->installEventFilter(this);
  // An item view receives its mouse events on its viewport, so a filter on the tree itself would
  // miss the right click.
  ui_->lvCaseScenarios->viewport()->installEventFilter(this);
  ConnectControls();
}

frmCase::~frmCase() = default;

void frmCase::ConnectControls() {
  Ui::frmCase& ui = *ui_;
  // A change in any one box copies all three into the state. The showing_ test matters for that
  // reason: while ShowBoxes fills the name, the other boxes still hold their old texts, which
  // would overwrite the new description and comment in the state before they are shown.
  const auto typed = [this] {
    if (showing_) return;
    state_.Name = ui_->txtName->text().toStdString();
    state_.Description = ui_->txtDescription->text().toStdString();
    state_.Comment = modUtilities::CommentFromBox(ui_->txtComment->toPlainText());
    ui_->cmdOK->setEnabled(true);
  };
  connect(ui.txtName, &QLineEdit::textChanged, this, typed);
  connect(ui.txtDescription, &QLineEdit::textChanged, this, typed);
  connect(ui.txtComment, &QPlainTextEdit::textChanged, this, typed);
  // Clearing and refilling the tree moves its current item too. Those signals are ignored, so the
  // current row in the state outlasts the redraw and can be restored from there.
  connect(ui.lvCaseScenarios, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!showing_ && item) state_.Scenarios.SetCurrent(static_cast<size_t>(ui_->lvCaseScenarios->indexOfTopLevelItem(item)));
  });
  connect(ui.cmdAddScen, &QPushButton::clicked, this, [this] {
    Run("cmdAddScen_Click", [this] {
      modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(services_.CaseDialogs(), database::DatabaseOf(model_()),
                                                              state_.Scenarios);
    });
  });
  connect(ui.cmdRemoveScen, &QPushButton::clicked, this, [this] {
    Run("cmdRemoveScen_Click",
        [this] { modCaseAndRunModelUtils::RemoveScenariosFromCaseScenarioList(services_.Prompt(), state_.Scenarios); });
  });
  connect(ui.cmdMoveUp, &QPushButton::clicked, this, [this] {
    Run("cmdMoveUp_Click",
        [this] { modCaseAndRunModelUtils::MoveScenarioUpInCaseScenarioList(services_.Prompt(), state_.Scenarios); });
  });
  connect(ui.cmdMoveDown, &QPushButton::clicked, this, [this] {
    Run("cmdMoveDown_Click",
        [this] { modCaseAndRunModelUtils::MoveScenarioDownInCaseScenarioList(services_.Prompt(), state_.Scenarios); });
  });
  connect(ui.cmdSpecifyModelVariant, &QPushButton::clicked, this, &frmCase::cmdSpecifyModelVariant_Click);
  connect(ui.cmdSpecifyMilestoneYears, &QPushButton::clicked, this, &frmCase::cmdSpecifyMilestoneYears_Click);
  connect(ui.cmdRegions, &QPushButton::clicked, this, &frmCase::cmdRegions_Click);
  connect(ui.cmdOK, &QPushButton::clicked, this, &frmCase::cmdOK_Click);
  connect(ui.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Commands touch the state alone, so the scenario list and the variant text are both redrawn
// afterwards, whichever of them the command changed.
template <class Command>
void frmCase::Run(const char* procedure, Command command) {
  widgets::RunTellingFailure(services_.Prompt(), std::string("frmCase::") + procedure, command);
  ShowScenarioList();
  ui_->txtModelDesc->setText(Q(state_.Variant.ModelDesc));
}

void frmCase::BeforeShow(scenarios::CaseDialogMode nMode, const std::string& sCaseName) {
  const int mode = static_cast<int>(nMode);
  try {
    database::OpenModel& model = model_();
    // A new case starts from the default years; in the other modes the years stored under the
    // given case name are read.
    const modRunModelUtils::MilestoneYearList years = mode == cases::kNewCaseMode
                                                          ? modRunModelUtils::GetDefaultMilestoneYearsBandE(services_.Prompt(), model)
                                                          : modRunModelUtils::GetMilestoneYearsBandE(services_.Prompt(), model, sCaseName);
    if (!state_.BeforeShow(model, mode, sCaseName, years)) return;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    services_.Prompt().Say("Error in frmCase BeforeShow: " + std::to_string(info.number) + " " + info.description);
    // Show() tests this flag, so a case that failed to load opens no dialog.
    state_.mbCancelled = true;
    return;
  }
  const database::OpenModel& model = model_();
  ui_->txtName->setMaxLength(model.ScenarioNameWidth);
  try {
    // The limit follows the database field but does not fall below 255: a field of 100 gives 255
    // and one of 400 gives 400. If the size cannot be read, 255 applies.
    ui_->txtDescription->setMaxLength(std::max(255, database::DatabaseOf(model).FieldSize("tblCases", "Description")));
  } catch (const std::exception&) {
    ui_->txtDescription->setMaxLength(255);
  }
  setWindowTitle(Q(state_.Caption()));
  ui_->lblTitle->setText(Q(state_.Title()));
  // The boxes are filled with their signals ignored, so the handler for typing does not enable OK
  // here; that is done explicitly below.
  ShowBoxes();
  ShowScenarioList();
  // Filling the boxes counts as a change when it gives them a text, as typing would.
  ui_->cmdOK->setEnabled(!state_.Name.empty() || !state_.Description.empty() || !state_.Comment.empty());
}

void frmCase::Show() {
  if (state_.mbCancelled) return;
  state_.mbCancelled = true;  // until OK has stored the case
  ui_->txtName->setFocus();
  exec();
}

void frmCase::ShowBoxes() {
  showing_ = true;
  ui_->txtName->setText(Q(state_.Name));
  ui_->txtDescription->setText(Q(state_.Description));
  ui_->txtComment->setPlainText(modUtilities::CommentForBox(state_.Comment));
  ui_->txtModelDesc->setText(Q(state_.Variant.ModelDesc));
  showing_ = false;
}

void frmCase::ShowScenarioList() {
  showing_ = true;
  QTreeWidget* list = ui_->lvCaseScenarios;
  list->clear();
  for (const modCaseAndRunModelUtils::CaseScenarioRow& row : state_.Scenarios.Rows()) {
    auto* item = new QTreeWidgetItem(list, {Q(row.name), Q(row.description), Q(row.modified)});
    ListUtils::SetItemKey(item, row.name);
    ListUtils::SetItemIcon(item, row.icon);
  }
  // The row comes from the state because the tree has just been cleared. The list's own methods
  // keep it within the rows, so topLevelItem finds an item for it.
  if (const std::optional<size_t> current = state_.Scenarios.Current()) {
    QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(*current));
    list->setCurrentItem(item);
    list->scrollToItem(item);
  }
  showing_ = false;
}

void frmCase::cmdOK_Click() {
  // This stays false unless the state reports that the case was stored, so an exception on the way
  // leaves the dialog open.
  bool stored = false;
  std::optional<cases::CaseRefusal> refusal;
  widgets::RunTellingFailure(services_.Prompt(), "frmCase::cmdOK_Click", [&] {
    refusal = state_.cmdOK_Click(model_(), core::IsTimesFamily(family_), dao::DateTime::Now(), stored);
  });
  // The boxes are written again before the result is looked at, so texts that the check changed in
  // the state are shown even when the case is refused.
  ShowBoxes();
  if (stored) {
    accept();
    return;
  }
  // Neither stored nor refused, as after an exception: the dialog stays open and the focus is left
  // alone.
  if (!refusal) return;
  // A hidden or disabled box is skipped, since it could not take the typing.
  const auto focus = [](QWidget* box) {
    if (box->isVisible() && box->isEnabled()) box->setFocus();
  };
  switch (refusal->action) {
    case cases::CaseCheckAction::FocusName:
      focus(ui_->txtName);
      break;
    case cases::CaseCheckAction::FocusNameAtEnd:
      ui_->txtName->setFocus();
      ui_->txtName->end(false);
      break;
    case cases::CaseCheckAction::FocusDescription:
      focus(ui_->txtDescription);
      break;
    // The sub-dialog opens at once, but storing is not tried again when it closes; the user has to
    // press OK once more. The same holds for the regions.
    case cases::CaseCheckAction::SpecifyMilestoneYears:
      ui_->cmdSpecifyMilestoneYears->setFocus();
      cmdSpecifyMilestoneYears_Click();
      break;
    case cases::CaseCheckAction::SpecifyRegions:
      ui_->cmdRegions->setFocus();
      cmdRegions_Click();
      break;
  }
}

void frmCase::cmdSpecifyModelVariant_Click() {
  Run("cmdSpecifyModelVariant_Click", [this] { state_.SpecifyModelVariant(services_.CaseDialogs()); });
}

void frmCase::cmdSpecifyMilestoneYears_Click() {
  frmSpecifyMilestoneYearsBandE dialog(services_.Prompt(), model_(), options_, this);
  dialog.SetCallingMode(state_.SubDialogMode());
  dialog.SetCaseName(state_.GivenName());
  dialog.SetMilestoneYearsBandE(state_.MilestoneYears);
  dialog.exec();
  // The years are read back only if the sub-dialog was not cancelled, and they then replace the
  // whole list.
  if (!dialog.Cancel()) state_.MilestoneYears = dialog.MilestoneYearsBandE();
}

void frmCase::cmdRegions_Click() {
  frmSelectRegions picker;
  picker.PopulateLV(database::DatabaseOf(model_()), core::IsTimesFamily(family_), state_.OfferedRegions);
  picker.SelectRegions(state_.Regions);
  picker.SetOperation(state_.Caption());
  picker.SetDescription("Select Regions for Case");
  picker.SetListViewItemCheckDisabled(false);
  picker.Show(services_.Prompt());
  // OK replaces the case's regions as a whole, so a region missing from the picker's selection is
  // dropped from the case.
  if (picker.OKPressed()) state_.Regions = picker.RegionsSelected().Items();
}

void frmCase::mnuPopupRegionsWithDataInScenario_Click() {
  if (const std::optional<size_t> current = state_.Scenarios.Current())
    modMultiRegion::ShowRegionsWithDataInScenario(services_.Prompt(), database::DatabaseOf(model_()),
                                                  state_.Scenarios.Rows()[*current].name);
}

bool frmCase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(box, [box] { box->end(false); }, Qt::QueuedConnection);
  } else if (event->type() == QEvent::MouseButtonRelease && watched == ui_->lvCaseScenarios->viewport() &&
             static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && state_.Scenarios.Current()) {
    // The menu opens on release because the press before it has already made a clicked row
    // current, and the signal has passed that row to the state. Without a current row no menu
    // appears.
    QMenu popup(this);
    QAction* entry = popup.addAction("Regions with data in this scenario...");
    entry->setObjectName("mnuPopupRegionsWithDataInScenario");
    connect(entry, &QAction::triggered, this, &frmCase::mnuPopupRegionsWithDataInScenario_Click);
    popup.exec(QCursor::pos());
    // Returning true keeps the release from the tree, as the menu has dealt with it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmCase::SizeColumns() {
  QTreeWidget* list = ui_->lvCaseScenarios;
  const int name = widgets::Pixels(156 * model_().ScenarioNameWidth);
  const int modified = widgets::Pixels(1500);
  list->setColumnWidth(0, name);
  // The description takes the rest: a list 900 pixels wide with name 300, modified 100 and a
  // margin of 20 leaves 480. The floor of 0 avoids a negative width in a narrow window.
  list->setColumnWidth(1, std::max(0, list->width() - name - modified - widgets::Pixels(310)));
  list->setColumnWidth(2, modified);
}

void frmCase::showEvent(QShowEvent* event) {
  // The stored place is taken once: later activations (after a sub-dialog) leave the window where
  // the user has put it.
  if (!placed_) {
    placed_ = true;
    WidenToDescriptions();
    modFormUtilities::RestoreFormPosition(this);
  }
  QDialog::showEvent(event);
  SizeColumns();
}

// The window widens, within the screen, until the Description column shows the longest scenario
// description of the list whole.
void frmCase::WidenToDescriptions() {
  QTreeWidget* list = ui_->lvCaseScenarios;
  int widest = 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->topLevelItem(i)->text(1)));
  // Before the first showing the tree does not have its final width yet. Activating the layout
  // sets it, and SizeColumns then derives the description column that the shortfall is measured
  // against.
  layout()->activate();
  SizeColumns();
  // A widest text of 400 pixels in a column of 300 gives 400 + 12 - 300 = 112 pixels to add.
  const int shortfall = widest + kDescriptionPadding - list->columnWidth(1);
  if (shortfall <= 0) return;
  // The window frame needs space too: on a screen 1920 wide, with a frame adding 16, the content
  // can have 1904.
  const int room = screen()->availableGeometry().width() - (frameGeometry().width() - width());
  // A window of 800 with a shortfall of 112 becomes 912, or less if the room is smaller. The outer
  // max prevents shrinking: with room for only 700 it stays at 800.
  resize(std::max(width(), std::min(width() + shortfall, room)), height());
}

void frmCase::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

void frmCase::done(int result) {
  // The position is saved on OK and Cancel alike, while the window is still open.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
