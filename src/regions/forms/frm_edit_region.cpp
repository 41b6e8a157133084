/*
 * Shows the boxes of the region dialog and passes their contents to EditRegionLogic, which decides
 * on the texts, on whether OK is enabled and on the writing. Setup asks the logic for its opening
 * state and fills the boxes; after that each change is sent back to it. OK trims the boxes and
 * lets the logic write, and the window closes when that succeeded. The caller reads the outcome
 * from the accessors once the dialog has closed.
 */
#include "regions/forms/frm_edit_region.h"

#include <QMetaObject>
#include <QStyle>

#include "core/text_helpers.h"
#include "ui_frmEditRegion.h"
#include "widgets/form_placement.h"
#include "widgets/frm_show_progress.h"
#include "widgets/key_filters.h"

frmEditRegion::frmEditRegion(ui::Prompt& prompt, database::OpenModel& model, const core::FamilyConstants& family,
                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEditRegion>()), logic_(prompt, model, family) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  ui_->picTitleBand->setBackgroundRole(QPalette::Base);
  ui_->imgTitle->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
  widgets::InstallItemNameFilter(prompt, ui_->txtName, "@", "a Region");
  widgets::InstallNoQuotesFilter(prompt, ui_->txtDescription);
  widgets::InstallNoQuotesFilter(prompt, ui_->txtComment);
  for (QLineEdit* box : {ui_->txtName, ui_->txtDescription}) {
    // The filter puts the caret at the end of these two boxes; see eventFilter.
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
  }
  connect(ui_->txtName, &QLineEdit::textChanged, this,
          [this](const QString& text) { logic_.SetRegionName(text.toStdString()); });
  connect(ui_->txtComment, &QPlainTextEdit::textChanged, this, [this] { UpdateOKButton(); });
  // clicked is not sent for setChecked, so the choice made in Setup does not pass through here.
  for (QRadioButton* option : {ui_->optInternalRegion, ui_->optExternalRegion})
    connect(option, &QRadioButton::clicked, this, [this] { UpdateOKButton(); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because destroying the unique_ptr needs the complete Ui::frmEditRegion, which the
// header only declares.
frmEditRegion::~frmEditRegion() = default;

void frmEditRegion::Setup(bool editMode, const std::string& region, const std::string& description,
                          const std::string& comment) {
  // The logic is prepared before the boxes are filled, since each text set below fires textChanged
  // and calls into the logic at once.
  const regions::EditRegionOpening opening = logic_.SetupAndShow(editMode, region, description, comment);
  setWindowTitle(QString::fromStdString(opening.caption));
  ui_->lblTitle->setText(QString::fromStdString(opening.title));
  ui_->txtName->setEnabled(opening.nameEnabled);
  ui_->optInternalRegion->setVisible(opening.optionsVisible);
  ui_->optExternalRegion->setVisible(opening.optionsVisible);
  ui_->txtName->setText(QString::fromStdString(opening.boxes.name));
  ui_->txtDescription->setText(QString::fromStdString(opening.boxes.description));
  ui_->txtComment->setPlainText(QString::fromStdString(opening.boxes.comment));
  (opening.boxes.internal ? ui_->optInternalRegion : ui_->optExternalRegion)->setChecked(true);
  // Setting a text equal to the present one sends no signal, so the button is brought up to date
  // explicitly.
  UpdateOKButton();
}

void frmEditRegion::SetupAndShow(bool editMode, const std::string& region, const std::string& description,
                                 const std::string& comment) {
  Setup(editMode, region, description, comment);
  modFormUtilities::RestoreFormPosition(this);
  exec();
}

regions::RegionBoxes frmEditRegion::Boxes() const {
  return {ui_->txtName->text().toStdString(), ui_->txtDescription->text().toStdString(),
          ui_->txtComment->toPlainText().toStdString(), ui_->optInternalRegion->isChecked()};
}

void frmEditRegion::UpdateOKButton() { ui_->cmdOK->setEnabled(logic_.UpdateOKButton(Boxes())); }

// The trimmed texts are written back to the boxes before the logic runs. The window then shows
// what is handed over, and the change of txtName also gives the logic the trimmed region name. The
// logic gets the progress window in New mode and none in Edit.
void frmEditRegion::cmdOK_Click() {
  regions::RegionBoxes boxes = Boxes();
  for (std::string* text : {&boxes.name, &boxes.description, &boxes.comment}) *text = modUtilities::TrimBlanks(*text);
  ui_->txtName->setText(QString::fromStdString(boxes.name));
  ui_->txtDescription->setText(QString::fromStdString(boxes.description));
  ui_->txtComment->setPlainText(QString::fromStdString(boxes.comment));
  bool written;
  if (logic_.EditMode()) {
    written = logic_.cmdOK_Click(boxes);
  } else {
    frmShowProgress progress(this);
    progress.ShowWindowModal("Creating Region " + boxes.name + "\nPlease wait ...", true);
    written = logic_.cmdOK_Click(boxes, &progress);
  }
  // When nothing was written the dialog stays open with the user's entries.
  if (written) accept();
}

// A name or description box that gets the focus has its caret behind its text.
bool frmEditRegion::eventFilter(QObject* watched, QEvent* event) {
  // The call is queued because the box handles the focus after this filter: arriving by Tab
  // selects its text, and a mouse click places the caret. Run directly, end() would be overridden
  // by either. The false drops the selection.
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(box, [box] { box->end(false); }, Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

// accept, reject and the close box all end in done, so the position is saved whichever way the
// dialog closes.
void frmEditRegion::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
