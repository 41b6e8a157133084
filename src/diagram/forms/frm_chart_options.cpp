#include "diagram/forms/frm_chart_options.h"

#include "diagram/chart_options.h"
#include "ui_frmChartOptions.h"
#include "widgets/form_placement.h"
#include "widgets/qt_text.h"

namespace {

using widgets::Q;

}  // namespace

frmChartOptions::frmChartOptions(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmChartOptions>()) {
  ui_->setupUi(this);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmChartOptions::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmChartOptions::cmdCancel_Click);
  modFormUtilities::CentreForm(this);
  for (const diagram::ChartStyle& style : diagram::kChartStyles) ui_->cboStyle->addItem(style.name, style.code);
  ui_->cboStyle->setCurrentIndex(0);
  shownSubTitles_ = diagram::RememberedSubTitles();
  for (const std::string& subTitle : shownSubTitles_) ui_->cboSubTitle->addItem(Q(subTitle));
  ui_->cboSubTitle->setCurrentText(shownSubTitles_.empty() ? QString() : Q(shownSubTitles_.front()));
}

frmChartOptions::~frmChartOptions() = default;

void frmChartOptions::SetChartSubTitle(const std::string& subTitle) {
  subTitle_ = subTitle;
  ui_->cboSubTitle->setCurrentText(Q(subTitle));
}

void frmChartOptions::SetChartTitle(const std::string& title) {
  title_ = title;
  ui_->txtTitle->setText(Q(title));
}

void frmChartOptions::SetXLabel(const std::string& label) {
  xLabel_ = label;
  ui_->txtXLabel->setText(Q(label));
}

void frmChartOptions::SetYLabel(const std::string& label) {
  yLabel_ = label;
  ui_->txtYLabel->setText(Q(label));
}

void frmChartOptions::SetChartType(int code) {
  chartType_ = code;
  if (const int index = ui_->cboStyle->findData(code); index >= 0) ui_->cboStyle->setCurrentIndex(index);
}

void frmChartOptions::cmdOK_Click() {
  SetChartType(ui_->cboStyle->currentData().toInt());
  SetChartTitle(ui_->txtTitle->text().toStdString());
  SetXLabel(ui_->txtXLabel->text().toStdString());
  SetYLabel(ui_->txtYLabel->text().toStdString());
  SetChartSubTitle(ui_->cboSubTitle->currentText().toStdString());
  cancel_ = false;
  diagram::RememberSubTitle(subTitle_, shownSubTitles_);
  accept();
}

void frmChartOptions::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
