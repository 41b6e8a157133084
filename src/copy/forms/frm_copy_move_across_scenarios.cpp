/*
 * Presents an AcrossScenariosDialog in a modal window and sends the user's clicks back to it. The
 * window keeps no answer of its own: combos and check box are filled from the model, and OK closes
 * the window only when the model accepts. Form_Activate must run before the window is executed,
 * because it activates the model and fills the lists.
 */
#include "copy/forms/frm_copy_move_across_scenarios.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "scenarios/forms/scenario_combo.h"
#include "ui_frmCopyMoveAcrossScenarios.h"

frmCopyMoveAcrossScenarios::frmCopyMoveAcrossScenarios(ui::Prompt& prompt, dao::Database& db, int nameWidth,
                                                       copyitems::AcrossScenariosDialog& model, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      db_(db),
      nameWidth_(nameWidth),
      model_(model),
      ui_(std::make_unique<Ui::frmCopyMoveAcrossScenarios>()) {
  ui_->setupUi(this);
  const QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The scenario names are padded with blanks, so the text after them lines up only in a
  // fixed-pitch font.
  ui_->cboOriginScenario->setFont(fixedPitch);
  ui_->cboDestinationScenario->setFont(fixedPitch);
  // `activated` comes only from a user's choice, so filling the combos in code does not reach the
  // model as a click.
  connect(ui_->cboOriginScenario, &QComboBox::activated, this, [this](int index) { model_.ClickOrigin(index); });
  // The check box is shown again because the model may change its tick or its enabled state with
  // the destination.
  connect(ui_->cboDestinationScenario, &QComboBox::activated, this, [this](int index) {
    model_.ClickDestination(index);
    ShowCheckBox();
  });
  connect(ui_->chkCopyDeclarationOnly, &QCheckBox::clicked, this,
          [this](bool ticked) { model_.ClickDeclarationOnly(ticked); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
frmCopyMoveAcrossScenarios::~frmCopyMoveAcrossScenarios() = default;

void frmCopyMoveAcrossScenarios::Form_Activate() {
  setWindowTitle(QString::fromStdString(model_.Caption()));
  // The lists below are read only after this call, so they show the activated model.
  model_.Activate(prompt_, db_, nameWidth_);
  ListUtils::ShowScenarioComboEntries(ui_->cboOriginScenario, model_.OriginEntries());
  ListUtils::ShowScenarioComboEntries(ui_->cboDestinationScenario, model_.DestinationEntries());
  ShowCheckBox();
}

void frmCopyMoveAcrossScenarios::ShowCheckBox() {
  const QSignalBlocker quiet(ui_->chkCopyDeclarationOnly);
  ui_->chkCopyDeclarationOnly->setChecked(model_.DeclarationOnlyTicked());
  ui_->chkCopyDeclarationOnly->setEnabled(model_.DeclarationOnlyBoxEnabled());
}

void frmCopyMoveAcrossScenarios::cmdOK_Click() {
  // When the model refuses, the window stays open and the user can correct the choice.
  if (model_.OK(prompt_, db_)) return accept();
  if (model_.FocusOriginAfterRefusal() && ui_->cboOriginScenario->isVisible() &&
      ui_->cboOriginScenario->isEnabled())
    ui_->cboOriginScenario->setFocus();
}

// Escape answers nothing: Cancel is not bound to it.
void frmCopyMoveAcrossScenarios::keyPressEvent(QKeyEvent* event) {
  // QDialog would close the window on Escape, so the key must not reach the base class.
  if (event->key() == Qt::Key_Escape) return event->ignore();
  QDialog::keyPressEvent(event);
}
