/*
 * Collects the periods of a data side and a results side, each in its own PeriodSideWidget, and
 * creates a database from them. BeforeShow fills the controls, from the caller's presets for an
 * import and from the saved settings otherwise, so the caller's values must be set before it. The
 * handlers take a side number and serve both widgets; after a change they call EnableOK, which
 * judges a fresh snapshot of both sides. OK saves the choices, settles the template and the
 * target, and only then hides the dialog and creates the file.
 */
#include "newdb/forms/frm_new_database_times.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QListWidget>

#include <algorithm>
#include <utility>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "database/overwrite_refusal.h"
#include "newdb/dialog_settings.h"
#include "newdb/forms/period_side_widget.h"
#include "newdb/new_database.h"
#include "newdb/template_choices.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "ui_PeriodSideWidget.h"
#include "ui_frmNewDatabaseTIMES.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

using newdb::kDataSide;
using newdb::kResultsSide;
using newdb::PeriodBox;

namespace {

constexpr PeriodBox kPeriodBoxes[] = {PeriodBox::Start, PeriodBox::Period, PeriodBox::NumberOfPeriods};
constexpr int kUnlimitedText = 32767;  // a text box's own maximum

using widgets::BoxText;

}  // namespace

frmNewDatabaseTIMES::frmNewDatabaseTIMES(ui::Prompt& prompt, const core::FamilyConstants& family, QWidget* parent)
    : QDialog(parent), prompt_(prompt), family_(family), ui_(std::make_unique<Ui::frmNewDatabaseTIMES>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  // The order must match kDataSide and kResultsSide, which index this array, and it has to be
  // filled before WireSide reads it.
  sides_ = {ui_->sideData, ui_->sideResults};
  for (int side : {kDataSide, kResultsSide}) WireSide(side);
  widgets::InstallNoQuotesFilter(prompt_, ui_->txtDescription);
  modFormUtilities::SelectAllTextOnFocus(ui_->txtDescription);
  connect(ui_->txtDescription, &QLineEdit::textChanged, this, &frmNewDatabaseTIMES::EnableOK);
  // Selecting a row in code fires this too, so BeforeShow also sets the limit for the row it
  // picks.
  connect(ui_->lstModel, &QListWidget::currentRowChanged, this, &frmNewDatabaseTIMES::LimitDescription);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmNewDatabaseTIMES::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmNewDatabaseTIMES::cmdCancel_Click);
}

frmNewDatabaseTIMES::~frmNewDatabaseTIMES() = default;

// Connects one side's controls to the shared handlers. The lambdas capture side by value, which is
// how a handler knows the widget it was called from, and the value outlives this call.
void frmNewDatabaseTIMES::WireSide(int side) {
  PeriodSideWidget* widget = sides_[static_cast<size_t>(side)];
  widget->setObjectName(side == kDataSide ? "sideData" : "sideResults");
  widget->SetSide(side);
  Ui::PeriodSideWidget& controls = widget->Controls();
  connect(controls.optEqual, &QRadioButton::clicked, this, [this, side] { optEqual_Click(side); });
  connect(controls.optUnequal, &QRadioButton::clicked, this, [this, side] { optUnequal_Click(side); });
  connect(controls.cmdAdd, &QPushButton::clicked, this, [this, side] { cmdAdd_Click(side); });
  connect(controls.cmdRemove, &QPushButton::clicked, this, [this, side] { cmdRemove_Click(side); });
  connect(controls.cmdAddSelectedToOther, &QPushButton::clicked, this,
          [this, side] { cmdAddSelectedToOther_Click(side); });
  for (PeriodBox kind : kPeriodBoxes) {
    QLineEdit* box = Box(side, kind);
    widgets::InstallDigitsOnlyFilter(prompt_, box);
    modFormUtilities::SelectAllTextOnFocus(box);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, side] {
      UpdateEndingPeriod(side);
      EnableOK();
    });
  }
}

QLineEdit* frmNewDatabaseTIMES::Box(int side, PeriodBox box) {
  Ui::PeriodSideWidget& controls = Side(side).Controls();
  switch (box) {
    case PeriodBox::Start: return controls.txtStart;
    case PeriodBox::Period: return controls.txtPeriod;
    // Breaks out to the return below, so the function also ends in a return for a value outside
    // the listed cases.
    case PeriodBox::NumberOfPeriods: break;
  }
  return controls.txtNumberofPeriods;
}

void frmNewDatabaseTIMES::BeforeShow() {
  std::string caption = "New TIMES Database or New TIMES Library Region Database";
  newdb::DialogChoices choices;
  if (calledForImport_) {
    caption += " for Import TIMES GAMS DD";
    // Set before the model row is chosen: if that row then limits the length, setMaxLength cuts
    // the text already in the box.
    ui_->txtDescription->setText(QString::fromStdString(initialDescription_));
    choices = newdb::PresetChoices(dataTimePeriods_, resultsTimePeriods_);
  } else {
    choices = newdb::LoadDialogSettings();
  }
  setWindowTitle(QString::fromStdString(caption));
  cancel_ = true;

  ui_->lstModel->clear();
  for (const newdb::ModelChoice& model : newdb::kModelChoices) ui_->lstModel->addItem(model.caption);
  // The wide library model is preselected only for an import whose longest item exceeds
  // kNarrowItemLength; an import at or below that length gets the default, like a call without
  // import.
  ui_->lstModel->setCurrentRow(calledForImport_ && maxItemLen_ > newdb::kNarrowItemLength ? newdb::kWideLibraryModelChoice
                                                                                          : newdb::kDefaultModelChoice);
  ui_->opt12->setChecked(true);

  for (int side : {kDataSide, kResultsSide}) Side(side).Show(choices.sides[static_cast<size_t>(side)]);
  ui_->chkCreateInitialRegion->setChecked(choices.createInitialRegion);
  ui_->chkSameTimeSlicesInEveryRegion->setChecked(choices.sameTimeSlicesInEveryRegion);
  ui_->chkSameTimeSlicesInEveryRegion->setEnabled(true);
  ui_->chkSameTimeSlicesInEveryRegion->setVisible(true);
  // Settles the button after the controls are filled, since filling a box with the text it already
  // holds emits no signal.
  EnableOK();
}

// Takes both states anew at each call, in the order that kDataSide and kResultsSide index.
newdb::PeriodSides frmNewDatabaseTIMES::Sides() const {
  return {sides_[kDataSide]->State(), sides_[kResultsSide]->State()};
}

void frmNewDatabaseTIMES::EnableOK() {
  ui_->cmdOK->setEnabled(newdb::OKEnabled(Sides(), BoxText(ui_->txtDescription)));
}

void frmNewDatabaseTIMES::UpdateEndingPeriod(int side) {
  Side(side).Controls().txtEnd->setText(QString::fromStdString(newdb::EndingPeriodText(Side(side).State())));
}

bool frmNewDatabaseTIMES::IsPeriodInList(int side, const std::string& year) const {
  // The list is copied once because begin and end must come from the same vector. Years are
  // compared as text, so "2010" matches "2010" but not "02010". A side outside the array makes at
  // throw.
  const std::vector<std::string> years = sides_.at(static_cast<size_t>(side))->State().years;
  return std::find(years.begin(), years.end(), year) != years.end();
}

// Returns true when the box's text is acceptable, after refreshing the ending period. Otherwise it
// shows the problem, puts the focus back in the box and returns false, so a caller can stop there.
bool frmNewDatabaseTIMES::CheckBox(int side, PeriodBox kind) {
  QLineEdit* box = Box(side, kind);
  const auto problem = newdb::PeriodBoxProblem(kind, BoxText(box));
  if (!problem) {
    UpdateEndingPeriod(side);
    return true;
  }
  // The focus that the message and the box take back leaves other boxes unchecked.
  const bool wasChecking = std::exchange(checkingBox_, true);
  ui::Inform(prompt_, *problem);
  box->setFocus();
  // Focus events still waiting are handled here, while checkingBox_ is set and eventFilter ignores
  // them.
  QCoreApplication::processEvents();
  // Puts back the earlier value instead of false, so a nested check does not lift the guard of the
  // one around it.
  checkingBox_ = wasChecking;
  return false;
}

bool frmNewDatabaseTIMES::CheckStartingPeriod(int side) { return CheckBox(side, PeriodBox::Start); }
bool frmNewDatabaseTIMES::CheckPeriodLength(int side) { return CheckBox(side, PeriodBox::Period); }
bool frmNewDatabaseTIMES::CheckNumberOfPeriods(int side) { return CheckBox(side, PeriodBox::NumberOfPeriods); }

bool frmNewDatabaseTIMES::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut) return QDialog::eventFilter(watched, event);
  // Leaving the window (for another program or a message box) is no leaving of the box.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  // A blank box may be left without a message, so the user can move through empty boxes; CheckBox
  // itself does not skip blanks when OK calls it. The result false passes the focus event on to
  // the box.
  for (int side : {kDataSide, kResultsSide})
    for (PeriodBox kind : kPeriodBoxes)
      if (watched == Box(side, kind) && !checkingBox_ && !modUtilities::TrimBlanks(BoxText(Box(side, kind))).empty()) {
        try {
          CheckBox(side, kind);
        } catch (...) {
        }
      }
  return false;
}

void frmNewDatabaseTIMES::optEqual_Click(int side) {
  Side(side).SetEqualSpacing(true);
  EnableOK();
}

void frmNewDatabaseTIMES::optUnequal_Click(int side) {
  Side(side).SetEqualSpacing(false);
  EnableOK();
}

void frmNewDatabaseTIMES::cmdAdd_Click(int side) {
  PeriodSideWidget& widget = Side(side);
  const std::vector<std::string> selected = widget.SelectedSourceYears();
  if (selected.empty()) {
    ui::Inform(prompt_, newdb::NothingToAddText());
  } else {
    widget.AddYears(selected);
    // Clearing the selection after the add means that a second click gives the message instead of
    // adding the same years again.
    widget.ClearSourceSelection();
  }
  EnableOK();
}

void frmNewDatabaseTIMES::cmdRemove_Click(int side) {
  PeriodSideWidget& widget = Side(side);
  if (widget.SelectedListedYears().empty()) {
    ui::Inform(prompt_, newdb::NothingToRemoveText());
  } else {
    widget.RemoveSelectedYears();
  }
  EnableOK();
}

void frmNewDatabaseTIMES::cmdAddSelectedToOther_Click(int side) {
  PeriodSideWidget& widget = Side(side);
  const std::vector<std::string> selected = widget.SelectedListedYears();
  if (selected.empty()) {
    ui::Inform(prompt_, newdb::NothingToAddToOtherText(side));
  } else {
    // Years selected on the data side go to the results side and the other way round. They stay
    // listed here; only their selection is cleared.
    Side(side == kDataSide ? kResultsSide : kDataSide).AddYears(selected);
    widget.ClearListedSelection();
  }
  EnableOK();
}

// The list is filled in the order of kModelChoices, so the row is the index of the choice; it is
// -1 when no row is current.
int frmNewDatabaseTIMES::ChosenModel() const { return ui_->lstModel->currentRow(); }

void frmNewDatabaseTIMES::LimitDescription() {
  const int width = newdb::DescriptionLimitOfChoice(ChosenModel());
  // Without the fallback, going from a model with a limit to one without would leave the former
  // limit in force.
  ui_->txtDescription->setMaxLength(width > 0 ? width : kUnlimitedText);
}

void frmNewDatabaseTIMES::cmdOK_Click() {
  try {
    CreateDatabase();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt_, core::UnexpectedErrorText("frmNewDatabaseTIMES::cmdOK_Click", error));
  }
}

// Turns the controls into a NewDatabase and creates the file. Each early return comes before hide,
// so a refused check or a cancelled choice leaves the dialog open with its entries.
void frmNewDatabaseTIMES::CreateDatabase() {
  newdb::NewDatabase creation(family_);
  // Anything but a checked opt8 or opt16 gives 12, the same width that BeforeShow preselects.
  scenCaseMaxLen_ = ui_->opt8->isChecked() ? 8 : ui_->opt16->isChecked() ? 16 : 12;
  creation.SetScenCaseMaxLen(scenCaseMaxLen_);

  const newdb::DialogChoices choices{Sides(), ui_->chkCreateInitialRegion->isChecked(),
                                     ui_->chkSameTimeSlicesInEveryRegion->isChecked()};
  const newdb::PeriodSide& data = choices.sides[kDataSide];
  std::vector<std::string> dataYears = data.years;
  // With unequal spacing the listed years are used as they are; with equal spacing the three
  // numbers are handed over and the years are worked out from them.
  if (data.equalSpacing) {
    creation.SetStartYear(dao::Value(newdb::WholeNumberOf(data.start)));
    creation.SetPeriod(dao::Value(newdb::WholeNumberOf(data.period)));
    creation.SetNumberOfPeriods(dao::Value(newdb::WholeNumberOf(data.numberOfPeriods)));
    dataYears = newdb::EqualSpacingYearsOf(data);
  }
  const newdb::PeriodSide& results = choices.sides[kResultsSide];
  std::vector<std::string> resultsYears = results.years;
  if (results.equalSpacing) {
    // The || stops at the first bad box, so the user sees one message and ends up in the box it is
    // about.
    if (!CheckStartingPeriod(kResultsSide) || !CheckPeriodLength(kResultsSide) ||
        !CheckNumberOfPeriods(kResultsSide))
      return;
    resultsYears = newdb::EqualSpacingYearsOf(results);
  }
  // Saved before any file is chosen, so the choices are kept even if the user cancels the steps
  // below.
  newdb::SaveDialogSettings(choices, dataYears, resultsYears, scenCaseMaxLen_);

  const std::string description = BoxText(ui_->txtDescription);
  creation.SetMilestoneYears(dataYears);
  creation.SetMilestoneYearsResults(resultsYears);
  creation.SetDescription(modUtilities::TrimBlanks(description));
  creation.SetName(BoxText(ui_->txtName));
  const std::optional<std::string> templatePath = newdb::ChooseTemplate(prompt_, ChosenModel(), isLibraryDatabase_);
  if (!templatePath) return;
  // The check is optional; a false result ends the attempt without a message from here.
  if (templateCheck_ && !templateCheck_(*templatePath)) return;
  // Measured in the chosen template itself, while LimitDescription goes by the selected row. A
  // width of 0 or less skips the test. The length is taken from a QString because std::string
  // counts UTF-8 bytes: "é" is 2 bytes but 1 QString unit.
  const int descriptionWidth = newdb::TemplateDescriptionWidth(*templatePath);
  if (descriptionWidth > 0 &&
      QString::fromStdString(modUtilities::TrimBlanks(description)).size() > descriptionWidth) {
    core::ShowWarning(prompt_, newdb::DescriptionTooLongText(descriptionWidth, *templatePath), "New Database");
    return;
  }
  const std::optional<std::string> target = newdb::ChooseNewDatabaseFile(prompt_, family_, description);
  if (!target) return;
  // The template is the source of the new database, so choosing the same file as target is refused
  // before anything is written.
  if (folders::IsSameFile(*target, *templatePath)) {
    core::ShowWarning(prompt_, newdb::TargetIsTemplateText(*templatePath), "New Database");
    return;
  }
  if (database::RefusedOverwrite(prompt_, *target, filesInUse_)) return;

  // No question follows from here on. The parent is repainted at once because the creation keeps
  // the event loop waiting.
  hide();
  if (parentWidget()) parentWidget()->repaint();
  creation.SetIsLibraryDatabase(isLibraryDatabase_);
  creation.SetSameTimeSlicesInEveryRegion(choices.sameTimeSlicesInEveryRegion);
  creation.SetCreateInitialRegion(choices.createInitialRegion);
  creation.SetTemplateFilename(*templatePath);
  creation.SetFilename(*target);
  {
    // The block ends the life of busy before accept, and also when CreateDatabase throws, ahead of
    // the warning in cmdOK_Click.
    ui::BusyCursor busy(prompt_);
    creation.CreateDatabase(prompt_, family_);
  }
  // filename_ and cancel_ are set only after the creation has returned, so a throw leaves Cancel
  // as BeforeShow set it.
  filename_ = creation.Filename();
  cancel_ = false;
  accept();
}

void frmNewDatabaseTIMES::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
