/*
 * Keeps the controls of a check dialog in step with its model. A button press goes to the model
 * first; AfterEvent then redraws the controls from what the model reports and closes the dialog if
 * asked. The model can also call back through two hooks, which the constructor installs and the
 * destructor clears, so progress can appear before a click handler returns. The check boxes write
 * straight into the model's controls, and Sync mutes them while it sets them.
 */
#include "library/forms/frm_check_library.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QTimer>

#include <map>
#include <vector>
#include <string>

#include "ui_frmCheckLibrary.h"

namespace {

struct StatusLook {
  const char* symbol;
  QColor colour;
  const char* standIn = nullptr;  // drawn where the font lacks the symbol
};

// The symbol and colour of each status code.
const std::map<std::string, StatusLook>& StatusLooks() {
  static const std::map<std::string, StatusLook> looks = {
      {library::kStatusRunning, {"⌛", QColor(0, 0, 128), "◔"}},   {library::kStatusPassed, {"✓", QColor(0, 128, 0)}},
      {library::kStatusWarnings, {"☹", QColor(255, 128, 0)}}, {library::kStatusErrors, {"✗", QColor(255, 0, 0)}},
      {library::kStatusSkipped, {"↓", QColor(0, 0, 128)}}};
  return looks;
}

QString SymbolOf(const StatusLook& look, const QFont& font) {
  const QString symbol = QString::fromUtf8(look.symbol);
  if (!look.standIn || QFontMetrics(font).inFontUcs4(symbol.toUcs4().front())) return symbol;
  return QString::fromUtf8(look.standIn);
}

void ShowStatus(QLabel* label, const std::string& status) {
  const auto look = StatusLooks().find(status);
  if (look == StatusLooks().end()) {
    // A code outside the table is shown as its own text, in the colour the label already has.
    label->setText(QString::fromStdString(status));
    return;
  }
  label->setText(SymbolOf(look->second, label->font()));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, look->second.colour);
  label->setPalette(palette);
}

// Each symbol in its colour followed by what it means.
QString LegendText(const std::vector<library::StatusMeaning>& legend, const QFont& font) {
  QStringList entries;
  for (const library::StatusMeaning& meaning : legend) {
    const auto look = StatusLooks().find(meaning.status);
    if (look == StatusLooks().end()) continue;
    // The caption is escaped because the legend is HTML. Filling the three places in one arg call
    // keeps a % in a caption from being taken for a place marker.
    entries << QString("<span style=\"color:%1\">%2</span>&nbsp;%3")
                   .arg(look->second.colour.name(), SymbolOf(look->second, font),
                        QString::fromStdString(meaning.caption).toHtmlEscaped());
  }
  return entries.join("&nbsp;&nbsp;&nbsp;");
}

void ShowCheckBox(QCheckBox* box, const library::CheckBoxState& state) {
  box->setVisible(state.visible);
  box->setChecked(state.checked);
  box->setEnabled(state.enabled);
}

}  // namespace

frmCheckLibrary::frmCheckLibrary(library::LibraryCheck& check, QWidget* parent)
    : QDialog(parent), check_(check), ui_(std::make_unique<Ui::frmCheckLibrary>()) {
  ui_->setupUi(this);
  descriptions_ = {ui_->lblTestDescription_0, ui_->lblTestDescription_1, ui_->lblTestDescription_2,
                   ui_->lblTestDescription_3, ui_->lblTestDescription_4, ui_->lblTestDescription_5};
  statuses_ = {ui_->lblTestStatus_0, ui_->lblTestStatus_1, ui_->lblTestStatus_2,
               ui_->lblTestStatus_3, ui_->lblTestStatus_4, ui_->lblTestStatus_5};
  connect(ui_->cmdUpdate, &QPushButton::clicked, this, [this] {
    check_.cmdUpdate_Click();
    AfterEvent();
  });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, [this] {
    check_.cmdCancel_Click();
    AfterEvent();
  });
  connect(ui_->chkPreserveChildParamFlaggedWithU, &QCheckBox::toggled, this,
          [this](bool on) { check_.controls.preserveChildParamFlaggedWithU.checked = on; });
  connect(ui_->chkAutoRepairAndCompact, &QCheckBox::toggled, this,
          [this](bool on) { check_.controls.autoRepairAndCompact.checked = on; });
  // Handles pending events as well, so a click on Cancel can reach the model in the middle of a
  // check. The slots of this dialog may therefore run while the model is still at work.
  check_.letEventsRun = [this] {
    Sync();
    QCoreApplication::processEvents();
  };
  // Draws at once without handling clicks, unlike the hook above.
  check_.repaint = [this] {
    Sync();
    repaint();
  };
  // Runs after the hooks are set, so that they are already in place during loading.
  check_.Form_Load();
  Sync();
}

frmCheckLibrary::~frmCheckLibrary() {
  // The model is only referenced here and can live on after the window. The hooks capture this, so
  // left in place they would call into a destroyed dialog.
  check_.letEventsRun = {};
  check_.repaint = {};
}

void frmCheckLibrary::Sync() {
  const library::CheckDialogControls shown = check_.Shown();
  setWindowTitle(QString::fromStdString(shown.caption));
  for (int row = 0; row < library::kCheckRowCount; ++row) {
    descriptions_[row]->setText(QString::fromStdString(shown.rows[row].description));
    ShowStatus(statuses_[row], shown.rows[row].status);
  }
  ui_->lblLegend->setText(LegendText(shown.legend, ui_->lblLegend->font()));
  ui_->lblProgress->setText(QString::fromStdString(shown.progress));
  ui_->lblProgress2->setText(QString::fromStdString(shown.progress2));
  {
    // Without the blockers setChecked would fire toggled and write the shown state back into the
    // model's controls. They hold until the end of this block.
    const QSignalBlocker quietPreserve(ui_->chkPreserveChildParamFlaggedWithU);
    const QSignalBlocker quietRepair(ui_->chkAutoRepairAndCompact);
    ShowCheckBox(ui_->chkPreserveChildParamFlaggedWithU, shown.preserveChildParamFlaggedWithU);
    ShowCheckBox(ui_->chkAutoRepairAndCompact, shown.autoRepairAndCompact);
  }
  ui_->cmdUpdate->setText(QString::fromStdString(shown.updateCaption));
  ui_->cmdUpdate->setVisible(shown.updateVisible);
  ui_->cmdUpdate->setEnabled(shown.updateEnabled);
  ui_->cmdCancel->setText(QString::fromStdString(shown.cancelCaption));
  if (shown.focus == library::CheckFocus::Update && shown.updateEnabled) ui_->cmdUpdate->setFocus();
  if (shown.focus == library::CheckFocus::Cancel) ui_->cmdCancel->setFocus();
}

void frmCheckLibrary::AfterEvent() {
  Sync();
  if (check_.CloseRequested()) done(QDialog::Rejected);
}

void frmCheckLibrary::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The first activation runs once the window is on the screen.
  QTimer::singleShot(0, this, [this] {
    check_.Form_Activate();
    AfterEvent();
  });
}

void frmCheckLibrary::closeEvent(QCloseEvent* event) {
  // For a visible dialog the base handler calls reject(), overridden below, so a close that
  // Form_Unload allows also passes through cmdCancel_Click.
  if (check_.Form_Unload())
    QDialog::closeEvent(event);
  else
    event->ignore();
}

// Escape arrives here too. QDialog::reject isn't called, so the model decides through
// CloseRequested whether the dialog closes.
void frmCheckLibrary::reject() {
  check_.cmdCancel_Click();
  AfterEvent();
}
