/*
 * Composes the about text each time the dialog is shown rather than once at construction, so it
 * follows the settings and model as they are then. Both are borrowed and must outlive the dialog.
 */
#include "shell/frm_about.h"

#include <QPushButton>

#include "database/universal_settings.h"
#include "shell/product_picture.h"
#include "widgets/form_placement.h"

#include "ui_frmAbout.h"

frmAbout::frmAbout(const core::Settings& settings, database::OpenModel* model, QWidget* parent)
    : QDialog(parent), settings_(settings), model_(model), ui_(std::make_unique<Ui::frmAbout>()) {
  ui_->setupUi(this);
  ui_->picIcon->setPixmap(shell::ProductPicture(QSize(96, 96)));
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  adjustSize();
  modFormUtilities::CentreForm(this);
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Activate() {
  // Every family name other than the MARKAL one is shown as TIMES.
  const std::string family = settings_.Family.ModelFamilyName == core::kMarkalFamilyName ? "MARKAL" : "TIMES";
  std::string databaseLine;
  // With no open database the line stays empty, but its line break is still written, so the text
  // keeps its layout.
  if (database::HasOpenDatabase(model_))
    databaseLine = "Currently open database is version " + basGlob::GetTblUniversalValue(*model_, "DbValue").TextOr();
  ui_->lbl1->setText(QString::fromStdString("ZORVEL Version " + settings_.ProgramVersion + "\n" + databaseLine + "\n\n" +
                                        family + " Energy Modelling for Windows"));
}

void frmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void frmAbout::cmdOK_Click() { accept(); }
