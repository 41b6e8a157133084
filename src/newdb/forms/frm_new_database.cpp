/*
 * Collects the values of a new database and has creation_ build the file. Form_Load makes
 * creation_ and fills the controls from it, so the caller must run it before the dialog is shown.
 * While the user types, the ending year is worked out from the box texts; when a period box loses
 * the focus, its value goes into creation_, which may reject it. OK reads the controls again, asks
 * for the template and the target file, then hides the dialog and creates the database.
 */
#include "newdb/forms/frm_new_database.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <exception>

#include "core/error_text.h"
#include "database/open_model.h"
#include "database/overwrite_refusal.h"
#include "newdb/other_family_choices.h"
#include "newdb/period_sides.h"
#include "newdb/template_choices.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "ui_frmNewDatabase.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

namespace {

using widgets::BoxText;

QString TextOf(const dao::Value& value) { return QString::fromStdString(value.ToText()); }

}  // namespace

// The family, the prompt and the open model are kept by reference or pointer, so they must outlive
// the dialog. creation_ stays null until Form_Load.
frmNewDatabase::frmNewDatabase(ui::Prompt& prompt, const core::FamilyConstants& family,
                               const database::OpenModel* openModel, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      family_(family),
      openModel_(openModel),
      ui_(std::make_unique<Ui::frmNewDatabase>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  for (QLineEdit* box : {ui_->txtStart, ui_->txtPeriod, ui_->txtNumberofPeriods}) {
    widgets::InstallDigitsOnlyFilter(prompt_, box);
    modFormUtilities::SelectAllTextOnFocus(box);
    box->installEventFilter(this);
    // Runs at each change of the text and uses the boxes alone, so it does not touch creation_ and
    // needs no valid number stored there.
    connect(box, &QLineEdit::textChanged, this, [this] {
      EnableOK();
      const newdb::PeriodSide side{true, BoxText(ui_->txtStart), BoxText(ui_->txtPeriod), BoxText(ui_->txtNumberofPeriods), {}};
      ui_->txtEnd->setText(QString::fromStdString(newdb::EndingPeriodText(side)));
    });
  }
  widgets::InstallNoQuotesFilter(prompt_, ui_->txtDescription);
  modFormUtilities::SelectAllTextOnFocus(ui_->txtDescription);
  connect(ui_->txtDescription, &QLineEdit::textChanged, this, &frmNewDatabase::EnableOK);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmNewDatabase::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmNewDatabase::cmdCancel_Click);
}

frmNewDatabase::~frmNewDatabase() = default;

void frmNewDatabase::Form_Load() {
  // A new object each time drops the values of an earlier attempt. To show the dialog again with
  // those values after a failed creation, it must be shown without this call.
  creation_ = std::make_unique<newdb::NewDatabase>(family_);
  cancel_ = true;
  creationFailed_ = false;
  setWindowTitle("New Database");
  ui_->lstModel->clear();
  for (const newdb::ModelChoice& model : newdb::kOtherFamilyModelChoices) ui_->lstModel->addItem(model.caption);
  ui_->lstModel->setCurrentRow(newdb::kDefaultOtherFamilyModelChoice);
  const int descriptionWidth = newdb::DescriptionLimitOfOpenModel(openModel_);
  // A limit of 0 or less means none applies, and the box keeps the maximum it has.
  if (descriptionWidth > 0) ui_->txtDescription->setMaxLength(descriptionWidth);

  ui_->txtName->setText(QString::fromStdString(creation_->Name()));
  ui_->txtDescription->setText(QString::fromStdString(creation_->Description()));
  // Lengths of 8 and 12 have their own button; any other result selects opt16.
  const int nameLength = newdb::NameLengthOptionFor(creation_->ScenCaseMaxLen());
  (nameLength == 8 ? ui_->opt8 : nameLength == 12 ? ui_->opt12 : ui_->opt16)->setChecked(true);
  ui_->chkCreateStandardMarkalTimeSlices->setChecked(creation_->CreateStandardMarkalTimeSlices());
  ui_->chkCreateInitialRegion->setChecked(creation_->CreateInitialRegion());
  FillPeriodFields();

  ui_->optEqual->setChecked(true);
  ui_->fraEqual->setVisible(true);
  ui_->optUnequal->setEnabled(false);
  ui_->chkCreateStandardMarkalTimeSlices->setEnabled(true);
  // Called outright because textChanged is not emitted when a box is given the text it already
  // holds.
  EnableOK();
}

void frmNewDatabase::FillPeriodFields() {
  ui_->txtNumberofPeriods->setText(TextOf(creation_->NumberOfPeriods()));
  ui_->txtPeriod->setText(TextOf(creation_->Period()));
  ui_->txtStart->setText(TextOf(creation_->StartYear()));
  // Must be the last of the four: each setText above can fire textChanged, which rewrites txtEnd
  // from a mix of old and new boxes.
  ui_->txtEnd->setText(TextOf(creation_->EndYear()));
}

void frmNewDatabase::CalcEndYear() {
  // A box counts as blank when it is empty or holds only spaces, as find_first_not_of then finds
  // nothing. Otherwise the year comes from the values stored in creation_, not from the text in
  // the boxes.
  const bool blank = BoxText(ui_->txtStart).find_first_not_of(' ') == std::string::npos ||
                     BoxText(ui_->txtPeriod).find_first_not_of(' ') == std::string::npos ||
                     BoxText(ui_->txtNumberofPeriods).find_first_not_of(' ') == std::string::npos;
  ui_->txtEnd->setText(blank ? QString() : TextOf(creation_->EndYear()));
}

void frmNewDatabase::EnableOK() {
  ui_->cmdOK->setEnabled(newdb::OtherFamilyOKEnabled(BoxText(ui_->txtDescription), BoxText(ui_->txtStart),
                                                     BoxText(ui_->txtPeriod), BoxText(ui_->txtName),
                                                     BoxText(ui_->txtNumberofPeriods)));
}

// Stores the box's value in creation_, whose setters refuse a bad one by throwing DbError; the
// user then gets the message and is put back in the box. validating_ is held meanwhile, because
// the message and setFocus move the focus themselves and eventFilter would otherwise start a
// further check.
void frmNewDatabase::CheckPeriodBox(QLineEdit* box) {
  validating_ = true;
  try {
    const dao::Value value(BoxText(box));
    if (box == ui_->txtStart) creation_->SetStartYear(value);
    else if (box == ui_->txtPeriod) creation_->SetPeriod(value);
    else creation_->SetNumberOfPeriods(value);
    CalcEndYear();
  } catch (const dao::DbError& error) {
    prompt_.Beep();
    prompt_.Say(error.Description(), ui::Buttons::OK, ui::Icon::Exclamation);
    box->setFocus();
    // Delivers waiting events while validating_ is still true, so focus changes among them start
    // no check.
    QCoreApplication::processEvents();
  }
  validating_ = false;
}

bool frmNewDatabase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut || validating_) return QDialog::eventFilter(watched, event);
  // Leaving the window (for another program or a message box) is no leaving of the box.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  // Tab from one box to the next gives another reason and leads to the check; switching to another
  // program gives ActiveWindowFocusReason and does not. Returning false lets the box handle its
  // own focus event.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  for (QLineEdit* box : {ui_->txtStart, ui_->txtPeriod, ui_->txtNumberofPeriods})
    if (watched == box) CheckPeriodBox(box);
  return false;
}

void frmNewDatabase::cmdOK_Click() {
  try {
    CreateDatabase();
  } catch (const std::exception& error) {
    prompt_.Say("Error creating the new database: " + core::ErrorOf(error).description, ui::Buttons::OK,
                ui::Icon::Exclamation);
    // CreateDatabase hides the dialog only once every question is answered. A dialog still visible
    // therefore failed earlier and stays open for another try, while a hidden one has to be ended
    // here with a rejected result.
    if (isHidden()) {
      creationFailed_ = true;
      cancel_ = true;
      done(QDialog::Rejected);
    }
  }
}

void frmNewDatabase::CreateDatabase() {
  const std::string start = BoxText(ui_->txtStart);
  const std::string period = BoxText(ui_->txtPeriod);
  // The boxes are read again, so the creation does not depend on a focus check having run for the
  // last one edited.
  creation_->SetStartYear(dao::Value(newdb::WholeNumberOf(start)));
  creation_->SetPeriod(dao::Value(newdb::WholeNumberOf(period)));
  creation_->SetNumberOfPeriods(dao::Value(newdb::WholeNumberOf(BoxText(ui_->txtNumberofPeriods))));
  creation_->SetMilestoneYears(newdb::MilestoneYearsOf(start, period, BoxText(ui_->txtEnd)));
  // The length is the Tag of the checked button; with none checked, scenCaseMaxLen_ keeps its
  // previous value.
  for (QRadioButton* option : {ui_->opt8, ui_->opt12, ui_->opt16})
    if (option->isChecked()) scenCaseMaxLen_ = static_cast<std::int16_t>(option->property("Tag").toInt());
  creation_->SetScenCaseMaxLen(scenCaseMaxLen_);
  const std::string description = BoxText(ui_->txtDescription);
  creation_->SetDescription(description);
  creation_->SetName(BoxText(ui_->txtName));
  FillPeriodFields();

  const std::optional<std::string> templatePath =
      newdb::ChooseOtherFamilyTemplate(prompt_, ui_->lstModel->currentRow());
  // Leaving either choice or being refused the overwrite returns with the dialog still open and no
  // database created.
  if (!templatePath) return;
  const std::optional<std::string> target = newdb::ChooseNewDatabaseFile(prompt_, family_, description);
  if (!target || database::RefusedOverwrite(prompt_, *target, database::FilesInUse(openModel_))) return;

  hide();
  // The creation runs inside this call, so the parent is painted now; otherwise the place the
  // dialog covered could stay stale until it ends.
  if (parentWidget()) parentWidget()->repaint();
  creation_->SetIsLibraryDatabase(isLibraryDatabase_);
  creation_->SetCreateStandardMarkalTimeSlices(ui_->chkCreateStandardMarkalTimeSlices->isChecked());
  creation_->SetCreateInitialRegion(ui_->chkCreateInitialRegion->isChecked());
  creation_->SetTemplateFilename(*templatePath);
  creation_->SetFilename(*target);
  {
    // The block ends the life of busy before accept, and also when CreateDatabase throws, so it is
    // gone before cmdOK_Click shows the error.
    ui::BusyCursor busy(prompt_);
    creation_->CreateDatabase(prompt_, family_);
  }
  filename_ = creation_->Filename();
  // Reached only when the creation did not throw, so Cancel turns false together with a valid
  // Filename.
  cancel_ = false;
  creationFailed_ = false;
  accept();
}

void frmNewDatabase::cmdCancel_Click() {
  cancel_ = true;
  creationFailed_ = false;
  reject();
}
