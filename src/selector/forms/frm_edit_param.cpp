/*
 * Carries one parameter's properties from public fields into the dialog's boxes and back. The
 * caller fills the fields, including DataMode, TID and DescriptionWidth, before showing the
 * dialog; showEvent then runs Load, which copies them into the boxes and decides which can be
 * edited. cmdOK_Click reads the boxes back and clears Cancel, so after a cancel the fields still
 * hold their old values.
 */
#include "selector/forms/frm_edit_param.h"

#include <QPushButton>
#include <QShowEvent>

#include "selector/param_properties.h"
#include "ui_frmEditParam.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {

bool IsDigitTabOrBackspace(int code) { return (code >= '0' && code <= '9') || code == '\t' || code == '\b'; }

}  // namespace

frmEditParam::frmEditParam(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEditParam>()) {
  ui_->setupUi(this);
  setFixedSize(size());
  widgets::InstallDigitsOnlyFilter(prompt, ui_->txtDecimalPlaces);
  widgets::InstallNumberFilter(prompt, ui_->txtDefaultValue);
  widgets::InstallKeyFilter(prompt, ui_->txtDefaultIEOptcode, [](ui::Prompt&, int& code) {
    // The callback rejects a character by setting its code to 0.
    if (!IsDigitTabOrBackspace(code)) code = 0;
  });
  for (QWidget* box : {static_cast<QWidget*>(ui_->txtDescription), static_cast<QWidget*>(ui_->txtDecimalPlaces),
                       static_cast<QWidget*>(ui_->txtDefaultIEOptcode)})
    modFormUtilities::SelectAllTextOnFocus(box);
  connect(ui_->txtDescription, &QPlainTextEdit::textChanged, this, [this] { txtDescription_Change(); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Ui::frmEditParam is a complete type, as unique_ptr needs that to delete the
// object.
frmEditParam::~frmEditParam() = default;

void frmEditParam::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; loading then would overwrite what the user has typed.
  if (!event->spontaneous()) Load();
}

void frmEditParam::Load() {
  // Until OK is pressed the dialog counts as cancelled, also when closed by its title bar.
  Cancel = true;
  modFormUtilities::CentreForm(this);
  const selector::ParamPropertyEnabling enabling = selector::ParamPropertyEnablingFor(DataMode, TID);
  const auto enable = [](bool on, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setEnabled(on);
  };
  enable(enabling.description, {ui_->lblDescription, ui_->txtDescription});
  enable(enabling.decimalPlaces, {ui_->lblDecimalPlaces, ui_->txtDecimalPlaces});
  enable(enabling.defaultValue, {ui_->lblDefaultValue, ui_->txtDefaultValue});
  enable(enabling.ieOptcode, {ui_->lblDefaultIEOptcode, ui_->txtDefaultIEOptcode});
  enable(enabling.compulsory, {ui_->chkCompulsory});
  ui_->txtName->setText(QString::fromStdString(ShortName));
  ui_->txtDescription->setPlainText(QString::fromStdString(Description));
  ui_->txtDecimalPlaces->setText(QString::number(DecimalPlaces));
  ui_->txtDefaultValue->setText(QString::fromStdString(selector::DefaultValueText(DefaultValue)));
  ui_->txtDefaultIEOptcode->setText(QString::fromStdString(selector::IEOptcodeText(IEOptcodeDefault)));
  ui_->chkCompulsory->setChecked(Compulsory);
  // Filling in an empty description can turn OK off through txtDescription_Change, so it is turned
  // on last; a row loaded without a description can still be confirmed.
  ui_->cmdOK->setEnabled(true);
}

// The description is cut at DescriptionWidth; an empty one disables OK.
void frmEditParam::txtDescription_Change() {
  QPlainTextEdit* box = ui_->txtDescription;
  const int width = DescriptionWidth;
  const QString text = box->toPlainText();
  if (width > 0 && text.size() > width) {
    // With a width of 10 and 14 characters in the box, the first 10 are put back; the nested call
    // finds 10 not above 10 and sets OK itself. setPlainText puts the caret at the start, hence
    // the move to the end.
    box->setPlainText(text.left(width));
    box->moveCursor(QTextCursor::End);
    return;  // the cut text comes back through this handler
  }
  ui_->cmdOK->setEnabled(!text.isEmpty());
}

void frmEditParam::cmdOK_Click() {
  Cancel = false;
  ShortName = ui_->txtName->text().toStdString();
  Description = ui_->txtDescription->toPlainText().toStdString();
  DecimalPlaces = selector::DecimalPlacesOfText(ui_->txtDecimalPlaces->text().toStdString());
  DefaultValue = selector::DefaultValueOnOK(DefaultValue, ui_->txtDefaultValue->text().toStdString());
  IEOptcodeDefault = selector::IEOptcodeOfText(ui_->txtDefaultIEOptcode->text().toStdString());
  Compulsory = ui_->chkCompulsory->isChecked();
  accept();
}
