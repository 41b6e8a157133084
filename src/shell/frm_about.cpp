#include "shell/frm_about.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "database/universal_settings.h"
#include "shell/product_picture.h"
#include "widgets/form_placement.h"

frmAbout::frmAbout(const core::Settings& settings, database::OpenModel* model, QWidget* parent)
    : QDialog(parent), settings_(settings), model_(model) {
  setObjectName("frmAbout");
  setWindowTitle("About ZORVEL");
  auto* layout = new QGridLayout(this);
  auto* picture = new QLabel;
  picture->setObjectName("picIcon");
  picture->setPixmap(shell::ProductPicture(QSize(96, 96)));
  lbl1_ = new QLabel;
  lbl1_->setObjectName("lbl1");
  lbl1_->setMinimumWidth(320);
  auto* lbl2 = new QLabel("For further enquiries please contact Veltrane.");
  lbl2->setObjectName("lbl2");
  auto* cmdOK = new QPushButton("Close");
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(lbl1_, 0, 1);
  layout->addWidget(lbl2, 1, 1);
  layout->addWidget(cmdOK, 2, 1, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  adjustSize();
  modFormUtilities::CentreForm(this);
}

void frmAbout::Form_Activate() {
  const std::string family = settings_.Family.ModelFamilyName == core::kMarkalFamilyName ? "MARKAL" : "TIMES";
  std::string databaseLine;
  if (database::HasOpenDatabase(model_))
    databaseLine = "Currently open database is version " + basGlob::GetTblUniversalValue(*model_, "DbValue").TextOr();
  lbl1_->setText(QString::fromStdString("ZORVEL Version " + settings_.ProgramVersion + "\n" + databaseLine + "\n\n" +
                                        family + " Energy Modelling for Windows"));
}

void frmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void frmAbout::cmdOK_Click() { accept(); }
