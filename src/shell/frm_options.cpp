/*
 * Lets the user edit copies of the program options and of the open database's settings, which
 * BeforeShow takes in and shows in the controls. A colour goes into the copy as soon as it is
 * chosen, while the numbers and check boxes are read back only when OK finds all five texts valid.
 * Leaving one of three number boxes records a pending check, which runs from a zero timer or at
 * the start of OK, whichever comes first. BeforeShow must run before each showing, since it also
 * clears the pending check and sets the cancelled state again.
 */
#include "shell/frm_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <variant>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "platform/qtprompt/dialog_values.h"
#include "widgets/key_filters.h"

#include "ui_frmOptions.h"

using shell::OptionsBox;

namespace {

// The colour parts of the list: the position decides the value.
constexpr std::array<const char*, 8> kColourParts = {
    "Background Color (Browse)",           "Background Color (Edit)",
    "Background Color (Add Row)",          "Background Color (Add Row - Single Item)",
    "Background Color (Add Row - Empty List)", "Background Color (Filter Active)",
    "Grid Color",                          "Grid Color (Filter Active)"};
// Parallel to kColourParts, so both arrays must keep the same order and length: position 4, "Add
// Row - Empty List", edits ProblemColor. A part added to one array alone would show or change the
// wrong colour.
constexpr std::array<std::int32_t core::ProgramOptions::*, 8> kColourValues = {
    &core::ProgramOptions::BrowseColor,    &core::ProgramOptions::EditColor,
    &core::ProgramOptions::AddColor,       &core::ProgramOptions::AddSingleColor,
    &core::ProgramOptions::ProblemColor,   &core::ProgramOptions::FilterColor,
    &core::ProgramOptions::GridColor,      &core::ProgramOptions::GridFilterColor};

// Leaves the digits and code 8, the backspace, as they are and sets every other code to 0. A box
// can still be left empty, so the texts are checked again later.
void DigitsOnly(ui::Prompt& prompt, QLineEdit* box) {
  widgets::InstallKeyFilter(prompt, box, [](ui::Prompt&, int& code) {
    if (!(code >= '0' && code <= '9') && code != 8) code = 0;
  });
}

QString Number(std::int64_t value) { return QString::number(value); }

}  // namespace

frmOptions::frmOptions(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmOptions>()) {
  ui_->setupUi(this);
  // Only these three boxes get the key filter and the focus watch. The two compaction boxes have
  // neither, and their texts are first checked in cmdOK_Click.
  for (QLineEdit* box : {ui_->txtSpreadTextTipDelay, ui_->txtMaxNumberItemsInLV, ui_->txtMaxNumberSpreadRecords}) {
    DigitsOnly(prompt_, box);
    box->installEventFilter(this);
  }
  // The items go in before the signals are connected: adding the first one to an empty combo box
  // selects it, which would otherwise run the click handler before BeforeShow has supplied any
  // options.
  for (const char* part : kColourParts) ui_->cboControlPart->addItem(part);
  connect(ui_->cboControlPart, &QComboBox::currentIndexChanged, this, &frmOptions::cboControlPart_Click);
  connect(ui_->chkShowSpreadTextTips, &QCheckBox::toggled, this, &frmOptions::chkShowSpreadTextTips_Click);
  connect(ui_->cmdModifyColor, &QPushButton::clicked, this, &frmOptions::cmdModifyColor_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
}

frmOptions::~frmOptions() = default;

void frmOptions::BeforeShow(const core::ProgramOptions& options, const database::AutoCompactSettings& perDatabase,
                            const core::FamilyConstants& family) {
  options_ = options;
  perDatabase_ = perDatabase;
  {
    // The signal is held back because the handler is called by hand below. That call is needed
    // anyway, as setting an index that is already 0 emits nothing and the sample would keep the
    // colour of an earlier showing.
    const QSignalBlocker quiet(ui_->cboControlPart);
    ui_->cboControlPart->setCurrentIndex(0);
  }
  cboControlPart_Click();
  ui_->chkShowSpreadTextTips->setChecked(options_.SpreadTextTipEnabled);
  ui_->txtSpreadTextTipDelay->setText(Number(options_.SpreadTextTipDelay));
  // Called directly, since toggled is emitted only when the check mark changes. Without it the
  // delay box could stay enabled while the tips are off.
  chkShowSpreadTextTips_Click();
  ui_->txtMaxNumberItemsInLV->setText(Number(options_.MaxItemsToSelect));
  ui_->txtMaxNumberSpreadRecords->setText(Number(options_.MaxRecordsToDisplay));
  ui_->chkAutoDBCompactEnabled->setChecked(options_.AutoDBCompactEnabled);
  ui_->txtAutoDBCompactFrequency->setText(Number(perDatabase_.AutoDBCompactFrequency));
  ui_->txtAutoDBCompactSize->setText(Number(perDatabase_.AutoDBCompactSize));
  // For another family the check box is disabled and also cleared, so a passed OK stores false for
  // the timing log whatever the database settings held.
  const bool timingLogOffered = family.ModelFamilyName == core::kMarkalFamilyName;
  ui_->fraTimingLog->setEnabled(timingLogOffered);
  ui_->chkCreateRunModelTimingLog->setEnabled(timingLogOffered);
  ui_->chkCreateRunModelTimingLog->setChecked(timingLogOffered && perDatabase_.CreateRunModelTimingLog);
  pendingLeaveCheck_.reset();
  // Stays true unless OK passes, so closing the window in some other way also counts as
  // cancelling.
  cancel_ = true;
}

// Returns a reference into options_, so assigning to it changes the edited copy. The position is
// not checked here: callers must first rule out -1, the index of a combo box without a selection.
std::int32_t& frmOptions::ColourOfPart(int position) { return options_.*kColourValues[position]; }

void frmOptions::cboControlPart_Click() {
  const int position = ui_->cboControlPart->currentIndex();
  if (position < 0) return;
  QPalette palette = ui_->picSample->palette();
  palette.setColor(QPalette::Window, ui::ColourOf(static_cast<unsigned>(ColourOfPart(position))));
  ui_->picSample->setPalette(palette);
}

void frmOptions::chkShowSpreadTextTips_Click() {
  ui_->txtSpreadTextTipDelay->setEnabled(ui_->chkShowSpreadTextTips->isChecked());
}

void frmOptions::cmdModifyColor_Click() {
  const std::optional<unsigned> chosen = prompt_.ChooseColour(0);
  const int position = ui_->cboControlPart->currentIndex();
  if (!chosen || position < 0) return;
  // Takes effect in the copy at once and is not undone by Cancel, which is why the values may be
  // used only when Cancel() is false.
  ColourOfPart(position) = static_cast<std::int32_t>(*chosen);
  cboControlPart_Click();
}

// LeaveBox and cmdOK_Click use the result without a null check, so a new kind of box needs its own
// case here.
QLineEdit* frmOptions::BoxOf(OptionsBox box) const {
  switch (box) {
    case OptionsBox::TextTipDelay: return ui_->txtSpreadTextTipDelay;
    case OptionsBox::MaxItems: return ui_->txtMaxNumberItemsInLV;
    case OptionsBox::MaxRows: return ui_->txtMaxNumberSpreadRecords;
    case OptionsBox::CompactFrequency: return ui_->txtAutoDBCompactFrequency;
    case OptionsBox::CompactSize: return ui_->txtAutoDBCompactSize;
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
    // Switching to another window or opening a popup, such as a combo box's list, does not count
    // as leaving the box. Cancel is exempt so that a bad entry cannot hold up abandoning the
    // dialog.
    const bool movedWithin = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && next &&
                             next != ui_->cmdCancel && next->window() == this;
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

// Called by both the timer and OK; whichever comes second finds nothing pending and gets true. The
// mark is cleared before LeaveBox runs, because its message box processes events and a timer
// firing meanwhile would repeat the check.
bool frmOptions::RunPendingLeaveCheck() {
  if (!pendingLeaveCheck_) return true;
  const OptionsBox box = *pendingLeaveCheck_;
  pendingLeaveCheck_.reset();
  return LeaveBox(box);
}

void frmOptions::cmdOK_Click() {
  // A refusal here has already shown its message and moved the focus back, so OK just stops and
  // the dialog stays open.
  if (!RunPendingLeaveCheck()) return;
  const shell::OptionsTexts texts{ui_->txtSpreadTextTipDelay->text().toStdString(),
                                  ui_->txtMaxNumberItemsInLV->text().toStdString(),
                                  ui_->txtMaxNumberSpreadRecords->text().toStdString(),
                                  ui_->txtAutoDBCompactFrequency->text().toStdString(),
                                  ui_->txtAutoDBCompactSize->text().toStdString()};
  const auto checked = shell::CheckOnOK(texts);
  if (const auto* refusal = std::get_if<shell::OptionsRefusal>(&checked)) {
    prompt_.Say(refusal->text, ui::Buttons::OK, ui::Icon::Exclamation, refusal->title);
    BoxOf(refusal->box)->setFocus();
    return;
  }
  // The refusal has returned above, so the numbers are present. Nothing was stored before this
  // point, and a refused OK therefore leaves the earlier numbers and check box values whole.
  const auto& numbers = std::get<shell::OptionsNumbers>(checked);
  options_.SpreadTextTipDelay = numbers.textTipDelay;
  options_.MaxItemsToSelect = numbers.maxItems;
  options_.MaxRecordsToDisplay = numbers.maxRows;
  perDatabase_.AutoDBCompactFrequency = numbers.compactFrequency;
  perDatabase_.AutoDBCompactSize = numbers.compactSize;
  options_.SpreadTextTipEnabled = ui_->chkShowSpreadTextTips->isChecked();
  options_.AutoDBCompactEnabled = ui_->chkAutoDBCompactEnabled->isChecked();
  perDatabase_.CreateRunModelTimingLog = ui_->chkCreateRunModelTimingLog->isChecked();
  cancel_ = false;
  accept();
}

void frmOptions::cmdCancel_Click() {
  // Drops a check whose timer is still waiting, so no message appears after the dialog has been
  // cancelled.
  pendingLeaveCheck_.reset();
  cancel_ = true;
  reject();
}
