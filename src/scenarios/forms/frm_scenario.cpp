/*
 * Connects the boxes of the scenario dialog with the logic object that decides what they mean. A
 * caller runs BeforeShow, then Show, and afterwards reads the outcome, which is kept in logic_ and
 * not in the window. While the dialog is open, a text change asks the logic whether OK may be
 * enabled, and a click on OK asks it whether to close or which box needs attention.
 */
#include "scenarios/forms/frm_scenario.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>

#include "ui_frmScenario.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

frmScenario::frmScenario(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmScenario>()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  ui_->picTitleBand->setBackgroundRole(QPalette::Base);
  ui_->imgTitle->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
  widgets::InstallIdentifierFilter(prompt_, ui_->txtName);
  widgets::InstallNoQuotesFilter(prompt_, ui_->txtDescription);
  for (QLineEdit* box : {ui_->txtName, ui_->txtDescription}) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] { EnableOK(); });
  }
  connect(ui_->txtComment, &QPlainTextEdit::textChanged, this, [this] { EnableOK(); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmScenario::~frmScenario() = default;

void frmScenario::BeforeShow(database::OpenModel& model, scenarios::ScenarioDialogMode nMode,
                             const std::string& sScenario, const std::string& sDescription) {
  // The limits come before the texts, because a line edit cuts its text to the maximum length in
  // force.
  ui_->txtName->setMaxLength(model.ScenarioNameWidth);
  ui_->txtDescription->setMaxLength(scenarios::ScenarioDescriptionWidth(model));
  const scenarios::ScenarioDialogOpening opening = logic_.BeforeShow(model, nMode, sScenario, sDescription);
  setWindowTitle(QString::fromStdString(opening.caption));
  ui_->lblTitle->setText(QString::fromStdString(opening.title));
  ui_->txtName->setEnabled(opening.nameEnabled);
  ui_->txtName->setText(QString::fromStdString(opening.boxes.name));
  ui_->txtDescription->setText(QString::fromStdString(opening.boxes.description));
  ui_->txtComment->setPlainText(QString::fromStdString(opening.boxes.comment));
  // The texts set above already trigger this check, but with the boxes only partly filled, and a
  // text equal to the previous one triggers nothing. This last call judges the complete contents
  // in the new mode.
  EnableOK();
}

void frmScenario::Show() {
  modFormUtilities::RestoreFormPosition(this);
  if (!ui_->txtName->text().isEmpty() && !ui_->txtDescription->text().isEmpty() && ui_->cmdOK->isEnabled())
    ui_->cmdOK->setFocus();
  exec();
}

scenarios::ScenarioBoxes frmScenario::Boxes() const {
  return {ui_->txtName->text().toStdString(), ui_->txtDescription->text().toStdString(),
          ui_->txtComment->toPlainText().toStdString()};
}

void frmScenario::EnableOK() { ui_->cmdOK->setEnabled(logic_.EnableOK(Boxes())); }

void frmScenario::cmdOK_Click() {
  const scenarios::ScenarioOkOutcome outcome = logic_.cmdOK_Click(prompt_, Boxes());
  // Closing as accepted keeps done() from cancelling the logic, so the result stays readable after
  // Show.
  if (outcome.close) return accept();
  // For any other focus value no box is chosen, and the dialog stays open with its focus unmoved.
  QLineEdit* box = outcome.focus == scenarios::ScenarioBox::Name          ? ui_->txtName
                   : outcome.focus == scenarios::ScenarioBox::Description ? ui_->txtDescription
                                                                          : nullptr;
  // The name box may have been disabled by BeforeShow, in which case it is not given the focus.
  if (box && box->isVisible() && box->isEnabled()) box->setFocus();
}

// OK is no default button: Enter presses only the button that has the focus.
void frmScenario::keyPressEvent(QKeyEvent* event) {
  // Both Enter keys stop here and never reach QDialog, which would look for a default button. In
  // the name or description box Enter therefore does nothing.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// A name or description box that gets the focus has its caret behind its text.
bool frmScenario::eventFilter(QObject* watched, QEvent* event) {
  // The caret is moved by a queued call because the line edit handles the focus event only after
  // this filter; its own selecting of the text on Tab would otherwise undo the move.
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(box, [box] { box->end(false); }, Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

// Cancel, Escape and the close box all end here as a rejection: the logic stays cancelled.
void frmScenario::done(int result) {
  // An accepted close skips this, which keeps what cmdOK_Click left in the logic.
  if (result != QDialog::Accepted) logic_.cmdCancel_Click();
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
