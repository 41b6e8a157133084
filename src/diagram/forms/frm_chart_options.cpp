/*
 * Keeps each choice twice, in a field and in its control. The setters write both, so a caller can
 * propose values before the dialog opens. OK reads the controls back through the same setters,
 * which brings the fields in line with what the user typed; Cancel leaves the fields as proposed.
 */
#include "diagram/forms/frm_chart_options.h"

#include <QLineEdit>

#include "diagram/chart_options.h"
#include "ui_frmChartOptions.h"
#include "widgets/caption_width.h"
#include "widgets/form_placement.h"
#include "widgets/qt_text.h"

namespace {

using widgets::Q;

// A text longer than its box shows its start, where setting it would show its end.
void ShowTextStart(QLineEdit* box, const std::string& text) {
  box->setText(Q(text));
  box->setCursorPosition(0);
}

}  // namespace

frmChartOptions::frmChartOptions(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmChartOptions>()) {
  ui_->setupUi(this);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmChartOptions::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmChartOptions::cmdCancel_Click);
  modFormUtilities::CentreForm(this);
  // The style's code travels as the item's data, which is how SetChartType finds a style and OK
  // reads it back.
  for (const diagram::ChartStyle& style : diagram::kChartStyles) ui_->cboStyle->addItem(style.name, style.code);
  ui_->cboStyle->setCurrentIndex(0);
  shownSubTitles_ = diagram::RememberedSubTitles();
  for (const std::string& subTitle : shownSubTitles_) ui_->cboSubTitle->addItem(Q(subTitle));
  // front() is undefined on an empty list, so that case gets an empty text.
  ui_->cboSubTitle->setCurrentText(shownSubTitles_.empty() ? QString() : Q(shownSubTitles_.front()));
}

frmChartOptions::~frmChartOptions() = default;

void frmChartOptions::SetChartSubTitle(const std::string& subTitle) {
  subTitle_ = subTitle;
  ui_->cboSubTitle->setCurrentText(Q(subTitle));
  ui_->cboSubTitle->lineEdit()->setCursorPosition(0);
}

void frmChartOptions::SetChartTitle(const std::string& title) {
  title_ = title;
  ShowTextStart(ui_->txtTitle, title);
}

void frmChartOptions::SetXLabel(const std::string& label) {
  xLabel_ = label;
  ShowTextStart(ui_->txtXLabel, label);
}

void frmChartOptions::SetYLabel(const std::string& label) {
  yLabel_ = label;
  ShowTextStart(ui_->txtYLabel, label);
}

void frmChartOptions::SetChartType(int code) {
  chartType_ = code;
  // With an unknown code the field holds that code until OK, which replaces it with the code of
  // the style still selected.
  if (const int index = ui_->cboStyle->findData(code); index >= 0) ui_->cboStyle->setCurrentIndex(index);
}

void frmChartOptions::showEvent(QShowEvent* event) {
  // Measured on showing, not in the constructor, because the caller sets the texts in between.
  resize(widgets::WidthShowingTexts(*this, {ui_->txtTitle, ui_->cboSubTitle, ui_->txtXLabel, ui_->txtYLabel}), height());
  modFormUtilities::CentreForm(this);
  QDialog::showEvent(event);
}

void frmChartOptions::cmdOK_Click() {
  SetChartType(ui_->cboStyle->currentData().toInt());
  SetChartTitle(ui_->txtTitle->text().toStdString());
  SetXLabel(ui_->txtXLabel->text().toStdString());
  SetYLabel(ui_->txtYLabel->text().toStdString());
  SetChartSubTitle(ui_->cboSubTitle->currentText().toStdString());
  // cancel_ starts true and only OK clears it here, so closing the dialog by its title bar counts
  // as Cancel.
  cancel_ = false;
  // Comes after SetChartSubTitle, since it passes on the subTitle_ set there.
  diagram::RememberSubTitle(subTitle_, shownSubTitles_);
  accept();
}

void frmChartOptions::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
