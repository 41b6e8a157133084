#include "library/forms/frm_operator_param.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>

#include <utility>

#include "platform/prompt/prompt.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/groups_filter.h"
#include "ui_frmOperatorParam.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {

constexpr int kDescriptionLength = 60;

QString Text(const std::string& text) { return QString::fromStdString(text); }

void FillList(QComboBox* list, const std::vector<std::string>& entries, int selected) {
  list->clear();
  for (const std::string& entry : entries) list->addItem(Text(entry));
  list->setCurrentIndex(selected);
}

}  // namespace

frmOperatorParam::frmOperatorParam(library::OperatorParamForm& form, filters::FilterDialogs& filterDialogs,
                                   std::function<void()> refreshTechnologyTab, QWidget* parent)
    : QDialog(parent),
      form_(form),
      filterDialogs_(filterDialogs),
      refreshTechnologyTab_(std::move(refreshTechnologyTab)),
      ui_(std::make_unique<Ui::frmOperatorParam>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  ui_->cboTechFilter->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ui_->chkCompulsory->setVisible(false);
  ui_->chkCompulsory->setEnabled(false);
  for (const std::string& type : library::kOperatorTypes) ui_->cboOperatorType->addItem(Text(type));

  widgets::InstallItemNameFilter(form_.Prompt(), ui_->txtName, "P");
  widgets::InstallKeyFilter(form_.Prompt(), ui_->txtDescription, [](ui::Prompt&, int& code) {
    if (code == '"' || code == '\'') code = 0;
  });
  widgets::InstallKeyFilter(form_.Prompt(), ui_->txtDecimalPlaces, [](ui::Prompt& told, int& code) {
    if ((code >= '0' && code <= '6') || code == '	' || code == '') return;
    code = 0;
    told.Beep();
  });
  widgets::InstallNumberFilter(form_.Prompt(), ui_->txtDefaultValue);
  for (QWidget* box : {static_cast<QWidget*>(ui_->txtName), static_cast<QWidget*>(ui_->txtDescription),
                       static_cast<QWidget*>(ui_->txtDecimalPlaces)})
    modFormUtilities::SelectAllTextOnFocus(box);
  ui_->txtDescription->installEventFilter(this);

  connect(ui_->txtName, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (showing_) return;
    form_.controls.name = text.toStdString();
    form_.SetOKEnabled();
    ui_->cmdOK->setEnabled(form_.controls.okEnabled);
  });
  connect(ui_->txtDescription, &QPlainTextEdit::textChanged, this, [this] { txtDescription_Change(); });
  connect(ui_->cboMarkalParameter, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing_) return;
    form_.ParameterChosen(index);
    ui_->txtDescription2->setPlainText(Text(form_.controls.parameterDescription));
  });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->cmdEditNamedFilter, &QPushButton::clicked, this, [this] { cmdEditNamedFilter_Click(); });
}

frmOperatorParam::~frmOperatorParam() = default;

void frmOperatorParam::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  form_.Load();
  modFormUtilities::CentreForm(this);
  ShowModel();
}

// A double quote pasted into the description goes when the box is left.
bool frmOperatorParam::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->txtDescription && event->type() == QEvent::FocusOut) {
    const QString text = ui_->txtDescription->toPlainText();
    if (text.contains('"')) ui_->txtDescription->setPlainText(QString(text).remove('"'));
  }
  return QDialog::eventFilter(watched, event);
}

void frmOperatorParam::ShowModel() {
  const library::OperatorParamForm::Controls& controls = form_.controls;
  showing_ = true;
  setWindowTitle(Text(controls.caption));
  ui_->lblTitle->setText(Text(controls.title).replace("\r\n", "\n"));
  ui_->txtName->setText(Text(controls.name));
  ui_->txtDescription->setPlainText(Text(controls.description));
  ui_->cboOperatorType->setCurrentIndex(controls.operatorIndex);
  FillList(ui_->cboMarkalParameter, controls.parameters, controls.parameterIndex);
  ui_->txtDescription2->setPlainText(Text(controls.parameterDescription));
  FillFilterList();
  ui_->txtDecimalPlaces->setText(Text(controls.decimals));
  ui_->txtDefaultValue->setText(Text(controls.defaultValue));
  ui_->txtDefaultIEOptcode->setText(Text(controls.ieOptcode));
  ui_->chkCompulsory->setChecked(controls.compulsory);
  for (QWidget* control : {static_cast<QWidget*>(ui_->lblDescription), static_cast<QWidget*>(ui_->txtDescription)})
    control->setEnabled(controls.descriptionEnabled);
  for (QWidget* control : {static_cast<QWidget*>(ui_->lblDefaultValue), static_cast<QWidget*>(ui_->txtDefaultValue)})
    control->setEnabled(controls.defaultValueEnabled);
  ui_->cmdOK->setEnabled(controls.okEnabled);
  showing_ = false;
  SetFocusOnModelChoice();
}

void frmOperatorParam::FillFilterList() { FillList(ui_->cboTechFilter, form_.controls.filters, form_.controls.filterIndex); }

void frmOperatorParam::SetFocusOnModelChoice() {
  if (form_.focus == library::OperatorParamForm::Focus::Description && ui_->txtDescription->isEnabled()) {
    ui_->txtDescription->setFocus();
    modFormUtilities::SelectAllText(ui_->txtDescription);
    return;
  }
  ui_->txtName->setFocus();
  ui_->txtName->selectAll();
}

void frmOperatorParam::txtDescription_Change() {
  if (showing_) return;
  QPlainTextEdit* box = ui_->txtDescription;
  const QString text = box->toPlainText();
  if (text.size() > kDescriptionLength) {
    box->setPlainText(text.left(kDescriptionLength));
    box->moveCursor(QTextCursor::End);
    return;  // the cut text comes back through this handler
  }
  form_.controls.description = text.toStdString();
  form_.SetOKEnabled();
  ui_->cmdOK->setEnabled(form_.controls.okEnabled);
}

void frmOperatorParam::ReadControls() {
  library::OperatorParamForm::Controls& controls = form_.controls;
  controls.name = ui_->txtName->text().toStdString();
  controls.description = ui_->txtDescription->toPlainText().toStdString();
  controls.operatorIndex = ui_->cboOperatorType->currentIndex();
  controls.parameterIndex = ui_->cboMarkalParameter->currentIndex();
  controls.filterIndex = ui_->cboTechFilter->currentIndex();
  controls.decimals = ui_->txtDecimalPlaces->text().toStdString();
  controls.defaultValue = ui_->txtDefaultValue->text().toStdString();
  controls.ieOptcode = ui_->txtDefaultIEOptcode->text().toStdString();
  controls.compulsory = ui_->chkCompulsory->isChecked();
}

void frmOperatorParam::cmdOK_Click() {
  ReadControls();
  if (form_.cmdOK_Click()) {
    accept();
    return;
  }
  SetFocusOnModelChoice();
}

void frmOperatorParam::cmdEditNamedFilter_Click() {
  ReadControls();
  form_.cmdEditNamedFilter_Click(filterDialogs_, refreshTechnologyTab_);
  showing_ = true;
  FillFilterList();
  showing_ = false;
}

namespace library {

bool ShowOperatorParamDialog(ui::Prompt& prompt, filters::FilterDialogs& filterDialogs,
                             const database::OpenModel& model, scenarios::Selection& selection, int dataMode,
                             modOperatorParameter::OperatorParamProperties& properties,
                             std::function<void()> refreshTechnologyTab) {
  OperatorParamForm form(prompt, model, selection, dataMode);
  form.Properties = properties;
  frmOperatorParam dialog(form, filterDialogs, std::move(refreshTechnologyTab), QApplication::activeWindow());
  dialog.exec();
  if (form.Cancel) return false;
  properties = form.Properties;
  return true;
}

void RefreshTechnologyTabNamedFilters(selector::DataPage& page, int itemNameWidth, scenarios::Selection& selection) {
  CSelector* technology = page.GetCsel("T");
  if (!technology || !technology->m_optNamedFilter->isChecked()) return;
  page.SuppressControlEvents = true;
  technology->PopulateGroupsComboWithNamedFilters();
  technology->SelectItemInNamedFilterGroupsCombo(selection.CurrentNamedFilterName());
  technology->msNamedGroupsFilterName =
      selector::FilterNameOfEntry(technology->m_cboGroups->currentText().toStdString(), itemNameWidth);
  selection.SetCurrentNamedFilterName(technology->msNamedGroupsFilterName);
  page.SuppressControlEvents = false;
}

}  // namespace library
