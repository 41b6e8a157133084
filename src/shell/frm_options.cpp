#include "shell/frm_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <variant>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "platform/qtprompt/dialog_values.h"
#include "widgets/key_filters.h"

using shell::OptionsBox;

namespace {

// The colour parts of the list: the position decides the value.
constexpr std::array<const char*, 8> kColourParts = {
    "Background Color (Browse)",           "Background Color (Edit)",
    "Background Color (Add Row)",          "Background Color (Add Row - Single Item)",
    "Background Color (Add Row - Empty List)", "Background Color (Filter Active)",
    "Grid Color",                          "Grid Color (Filter Active)"};
constexpr std::array<std::int32_t core::ProgramOptions::*, 8> kColourValues = {
    &core::ProgramOptions::BrowseColor,    &core::ProgramOptions::EditColor,
    &core::ProgramOptions::AddColor,       &core::ProgramOptions::AddSingleColor,
    &core::ProgramOptions::ProblemColor,   &core::ProgramOptions::FilterColor,
    &core::ProgramOptions::GridColor,      &core::ProgramOptions::GridFilterColor};

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QLineEdit* NumberBox(ui::Prompt& prompt, const char* name, bool digitsOnly) {
  auto* box = Named(new QLineEdit, name);
  if (digitsOnly)
    widgets::InstallKeyFilter(prompt, box, [](ui::Prompt&, int& code) {
      if (!(code >= '0' && code <= '9') && code != 8) code = 0;
    });
  return box;
}

QPushButton* Button(const char* name, const char* caption) {
  auto* button = Named(new QPushButton(caption), name);
  button->setAutoDefault(false);
  return button;
}

QString Number(std::int64_t value) { return QString::number(value); }

// A label of the design, its "&&" showing one ampersand.
QLabel* Caption(const char* text) {
  auto* label = new QLabel(QString(text).replace("&&", "&"));
  label->setWordWrap(true);
  return label;
}

}  // namespace

frmOptions::frmOptions(ui::Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
  setObjectName("frmOptions");
  setWindowTitle("Options");
  auto* layout = new QVBoxLayout(this);

  auto* colours = new QGroupBox("Spread Sheet Colors");
  auto* coloursRow = new QHBoxLayout(colours);
  cboControlPart_ = Named(new QComboBox, "cboControlPart");
  picSample_ = Named(new QFrame, "picSample");
  picSample_->setFrameShape(QFrame::Box);
  picSample_->setMinimumSize(48, 24);
  picSample_->setAutoFillBackground(true);
  cmdModifyColor_ = Button("cmdModifyColor", "Modify Color...");
  coloursRow->addWidget(cboControlPart_, 1);
  coloursRow->addWidget(picSample_);
  coloursRow->addWidget(cmdModifyColor_);
  layout->addWidget(colours);

  auto* tips = new QGroupBox("Spread Text Tips");
  auto* tipsForm = new QFormLayout(tips);
  chkShowSpreadTextTips_ = Named(new QCheckBox("Show Spread Text Tips"), "chkShowSpreadTextTips");
  txtSpreadTextTipDelay_ = NumberBox(prompt_, "txtSpreadTextTipDelay", true);
  tipsForm->addRow(chkShowSpreadTextTips_);
  tipsForm->addRow(Caption("Text Tip Delay (ms):"), txtSpreadTextTipDelay_);
  layout->addWidget(tips);

  auto* items = new QGroupBox("Maximum Items to Select without Prompt");
  auto* itemsForm = new QFormLayout(items);
  txtMaxNumberItemsInLV_ = NumberBox(prompt_, "txtMaxNumberItemsInLV", true);
  txtMaxNumberItemsInLV_->setText("500");
  itemsForm->addRow(
      Caption("Prompt user on Select All / Multi-Select if number of Items selected in Items listview exceeds:"),
      txtMaxNumberItemsInLV_);
  layout->addWidget(items);

  auto* rows = new QGroupBox("Maximum Rows to Display without Prompt");
  auto* rowsForm = new QFormLayout(rows);
  txtMaxNumberSpreadRecords_ = NumberBox(prompt_, "txtMaxNumberSpreadRecords", true);
  txtMaxNumberSpreadRecords_->setText("1000");
  rowsForm->addRow(
      Caption("Prompt user on Select All / Multi-Select / Remove Filter if number of TS && TID rows exceeds:"),
      txtMaxNumberSpreadRecords_);
  layout->addWidget(rows);

  auto* compact = new QGroupBox("Repair and Compact Current Database");
  auto* compactForm = new QFormLayout(compact);
  chkAutoDBCompactEnabled_ = Named(new QCheckBox("Invoke Automatically"), "chkAutoDBCompactEnabled");
  txtAutoDBCompactSize_ = NumberBox(prompt_, "txtAutoDBCompactSize", false);
  txtAutoDBCompactFrequency_ = NumberBox(prompt_, "txtAutoDBCompactFrequency", false);
  txtAutoDBCompactFrequency_->setText("invisible");
  compactForm->addRow(chkAutoDBCompactEnabled_);
  compactForm->addRow(Caption("If Database Size (in MB) exceeds:"), txtAutoDBCompactSize_);
  compactForm->addRow(txtAutoDBCompactFrequency_);
  txtAutoDBCompactFrequency_->setHidden(true);
  layout->addWidget(compact);

  fraTimingLog_ = Named(new QGroupBox("Run Model Timing Log"), "fraTimingLog");
  auto* timingRow = new QVBoxLayout(fraTimingLog_);
  chkCreateRunModelTimingLog_ = Named(new QCheckBox("Create Run Model Timing Log in Zorvel Work folder"),
                                      "chkCreateRunModelTimingLog");
  timingRow->addWidget(chkCreateRunModelTimingLog_);
  layout->addWidget(fraTimingLog_);

  auto* buttons = new QHBoxLayout;
  cmdOK_ = Button("cmdOK", "OK");
  cmdCancel_ = Button("cmdCancel", "Cancel");
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  layout->addLayout(buttons);

  for (const char* part : kColourParts) cboControlPart_->addItem(part);
  for (QLineEdit* box : {txtSpreadTextTipDelay_, txtMaxNumberItemsInLV_, txtMaxNumberSpreadRecords_})
    box->installEventFilter(this);
  connect(cboControlPart_, &QComboBox::currentIndexChanged, this, &frmOptions::cboControlPart_Click);
  connect(chkShowSpreadTextTips_, &QCheckBox::toggled, this, &frmOptions::chkShowSpreadTextTips_Click);
  connect(cmdModifyColor_, &QPushButton::clicked, this, &frmOptions::cmdModifyColor_Click);
  connect(cmdOK_, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
}

void frmOptions::BeforeShow(const core::ProgramOptions& options, const database::AutoCompactSettings& perDatabase,
                            const core::FamilyConstants& family) {
  options_ = options;
  perDatabase_ = perDatabase;
  {
    const QSignalBlocker quiet(cboControlPart_);
    cboControlPart_->setCurrentIndex(0);
  }
  cboControlPart_Click();
  chkShowSpreadTextTips_->setChecked(options_.SpreadTextTipEnabled);
  txtSpreadTextTipDelay_->setText(Number(options_.SpreadTextTipDelay));
  chkShowSpreadTextTips_Click();
  txtMaxNumberItemsInLV_->setText(Number(options_.MaxItemsToSelect));
  txtMaxNumberSpreadRecords_->setText(Number(options_.MaxRecordsToDisplay));
  chkAutoDBCompactEnabled_->setChecked(options_.AutoDBCompactEnabled);
  txtAutoDBCompactFrequency_->setText(Number(perDatabase_.AutoDBCompactFrequency));
  txtAutoDBCompactSize_->setText(Number(perDatabase_.AutoDBCompactSize));
  const bool timingLogOffered = family.ModelFamilyName == core::kMarkalFamilyName;
  fraTimingLog_->setEnabled(timingLogOffered);
  chkCreateRunModelTimingLog_->setEnabled(timingLogOffered);
  chkCreateRunModelTimingLog_->setChecked(timingLogOffered && perDatabase_.CreateRunModelTimingLog);
  pendingLeaveCheck_.reset();
  cancel_ = true;
}

std::int32_t& frmOptions::ColourOfPart(int position) { return options_.*kColourValues[position]; }

void frmOptions::cboControlPart_Click() {
  const int position = cboControlPart_->currentIndex();
  if (position < 0) return;
  QPalette palette = picSample_->palette();
  palette.setColor(QPalette::Window, ui::ColourOf(static_cast<unsigned>(ColourOfPart(position))));
  picSample_->setPalette(palette);
}

void frmOptions::chkShowSpreadTextTips_Click() {
  txtSpreadTextTipDelay_->setEnabled(chkShowSpreadTextTips_->isChecked());
}

void frmOptions::cmdModifyColor_Click() {
  const std::optional<unsigned> chosen = prompt_.ChooseColour(0);
  const int position = cboControlPart_->currentIndex();
  if (!chosen || position < 0) return;
  ColourOfPart(position) = static_cast<std::int32_t>(*chosen);
  cboControlPart_Click();
}

QLineEdit* frmOptions::BoxOf(OptionsBox box) const {
  switch (box) {
    case OptionsBox::TextTipDelay: return txtSpreadTextTipDelay_;
    case OptionsBox::MaxItems: return txtMaxNumberItemsInLV_;
    case OptionsBox::MaxRows: return txtMaxNumberSpreadRecords_;
    case OptionsBox::CompactFrequency: return txtAutoDBCompactFrequency_;
    case OptionsBox::CompactSize: return txtAutoDBCompactSize_;
  }
  return nullptr;
}

bool frmOptions::LeaveBox(OptionsBox box) {
  QLineEdit* edit = BoxOf(box);
  const auto refusal = shell::CheckOnLeaving(box, edit->text().toStdString());
  if (!refusal) return true;
  prompt_.Say(refusal->text, ui::Buttons::OK, ui::Icon::Exclamation, refusal->title);
  edit->setFocus();
  return false;
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* next = QApplication::focusWidget();
    const bool movedWithin = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && next &&
                             next != cmdCancel_ && next->window() == this;
    if (movedWithin) {
      for (OptionsBox box : {OptionsBox::TextTipDelay, OptionsBox::MaxItems, OptionsBox::MaxRows}) {
        if (watched != BoxOf(box)) continue;
        // The message box must not open inside the focus change: the check runs next, or first
        // thing in OK when the focus went to OK.
        pendingLeaveCheck_ = box;
        QTimer::singleShot(0, this, [this] { RunPendingLeaveCheck(); });
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool frmOptions::RunPendingLeaveCheck() {
  if (!pendingLeaveCheck_) return true;
  const OptionsBox box = *pendingLeaveCheck_;
  pendingLeaveCheck_.reset();
  return LeaveBox(box);
}

void frmOptions::cmdOK_Click() {
  if (!RunPendingLeaveCheck()) return;
  const shell::OptionsTexts texts{txtSpreadTextTipDelay_->text().toStdString(),
                                  txtMaxNumberItemsInLV_->text().toStdString(),
                                  txtMaxNumberSpreadRecords_->text().toStdString(),
                                  txtAutoDBCompactFrequency_->text().toStdString(),
                                  txtAutoDBCompactSize_->text().toStdString()};
  const auto checked = shell::CheckOnOK(texts);
  if (const auto* refusal = std::get_if<shell::OptionsRefusal>(&checked)) {
    prompt_.Say(refusal->text, ui::Buttons::OK, ui::Icon::Exclamation, refusal->title);
    BoxOf(refusal->box)->setFocus();
    return;
  }
  const auto& numbers = std::get<shell::OptionsNumbers>(checked);
  options_.SpreadTextTipDelay = numbers.textTipDelay;
  options_.MaxItemsToSelect = numbers.maxItems;
  options_.MaxRecordsToDisplay = numbers.maxRows;
  perDatabase_.AutoDBCompactFrequency = numbers.compactFrequency;
  perDatabase_.AutoDBCompactSize = numbers.compactSize;
  options_.SpreadTextTipEnabled = chkShowSpreadTextTips_->isChecked();
  options_.AutoDBCompactEnabled = chkAutoDBCompactEnabled_->isChecked();
  perDatabase_.CreateRunModelTimingLog = chkCreateRunModelTimingLog_->isChecked();
  cancel_ = false;
  accept();
}

void frmOptions::cmdCancel_Click() {
  pendingLeaveCheck_.reset();
  cancel_ = true;
  reject();
}
