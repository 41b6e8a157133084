/*
 * Lets the user put together a model variant from rows of options and check boxes, objective and
 * discounting buttons and a few text boxes. The rules and values are in a
 * cases::ModelVariantSpecModel-like member, model_, and the controls only mirror it. Show prepares
 * the model from the request, runs the dialog modally and returns the model's results after OK.
 * Clicks go through Apply, which changes the model and then has ShowState write all of it back,
 * while typed text goes to the model directly. showing_ keeps text written by ShowState from
 * coming back as typing.
 */
#include "cases/forms/frm_model_variant_spec.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "platform/qtprompt/dialog_values.h"
#include "runs/run_folders.h"
#include "ui_frmModelVariantSpec.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

using cases::VariantBox;
using cases::VariantRowLayout;

namespace {

template <class Control>
Control* Member(QObject* form, const char* name, int index) {
  // Builds the object name from the base name and index, so optOBJ and 2 look for optOBJ_2 among
  // all descendants of the form. The result is null if the name or the control type does not
  // match, so the names in the form design must stay in step with the counts used in the
  // constructor.
  return form->findChild<Control*>(QString(name) + "_" + QString::number(index));
}

// Checks or unchecks an option without its group's exclusivity getting in the way, so that a
// group may show no option selected.
void ShowChecked(QAbstractButton* button, bool checked) {
  if (button->isChecked() == checked) return;
  // Qt refuses to uncheck the checked button of an exclusive group, so the rule is lifted for the
  // change. Checking a button this way does not clear its neighbours either, so callers must pass
  // each button of a group with its own state.
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(true);
}

void ShowText(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Equal text is left alone because setText would move the cursor to the end and drop the undo
  // history.
  if (box->text() != shown) box->setText(shown);
}

}  // namespace

frmModelVariantSpec::frmModelVariantSpec(ui::Prompt& prompt, const core::Settings& settings, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      settings_(settings),
      ui_(std::make_unique<Ui::frmModelVariantSpec>()),
      model_(prompt) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  for (int n = 0; n < cases::kVariantChoiceCount; ++n)
    choices_[static_cast<size_t>(n)] = Member<QRadioButton>(this, "optAdditionalVariant", n);
  for (int row = 0; row < cases::kVariantRowCount; ++row) {
    const auto r = static_cast<size_t>(row);
    checkBoxes_[r] = Member<QCheckBox>(this, "chkAdditionalVariant", row);
    rowFrames_[r] = Member<QWidget>(this, "fraAddVariant", row);
    // The choices are stored row after row, so a row's choice 0 is at row times the number of
    // positions: with 4 positions, row 2 begins at index 8. Both rectangles are noted here, before
    // PlaceRow first moves anything, because it works from them each time.
    designedChoiceZero_[r] = choices_[r * cases::kVariantPositionCount]->geometry();
    designedCheckBox_[r] = checkBoxes_[r]->geometry();
  }
  for (int i = 0; i < cases::kObjectiveButtonCount; ++i)
    objectiveButtons_[static_cast<size_t>(i)] = Member<QRadioButton>(this, "optOBJ", i);
  for (int i = 0; i < cases::kDiscountingButtonCount; ++i)
    discountingButtons_[static_cast<size_t>(i)] = Member<QRadioButton>(this, "optDISC", i);
  widgets::InstallDigitsOnlyFilter(prompt_, ui_->txtFIXBOH);
  widgets::InstallLowerCaseFilter(prompt_, ui_->txtFIXBOHRestartFile);
  widgets::InstallDigitsOnlyFilter(prompt_, ui_->txtTimeStep);
  widgets::InstallDigitsOnlyFilter(prompt_, ui_->txtOverLap);
  // Has to follow the lookups above, since it connects the buttons held in the arrays.
  ConnectControls();
}

frmModelVariantSpec::~frmModelVariantSpec() = default;

QLineEdit* frmModelVariantSpec::Box(VariantBox box) const {
  switch (box) {
    case VariantBox::FIXBOH:
      return ui_->txtFIXBOH;
    case VariantBox::FIXBOHRestartFile:
      return ui_->txtFIXBOHRestartFile;
    case VariantBox::TimeStep:
      return ui_->txtTimeStep;
    case VariantBox::Overlap:
      break;
  }
  // Overlap leaves the switch to end here, so the function returns a box on every path.
  return ui_->txtOverLap;
}

void frmModelVariantSpec::ConnectControls() {
  // The buttons use clicked, which setChecked does not emit, so ShowState can set them without
  // starting a command. textChanged does fire on setText, which is why only the text boxes below
  // test showing_.
  for (int n = 0; n < cases::kVariantChoiceCount; ++n)
    connect(choices_[static_cast<size_t>(n)], &QRadioButton::clicked, this,
            [this, n] { Apply("optAdditionalVariant_Click", [&] { model_.SelectChoice(n); }); });
  for (int row = 0; row < cases::kVariantRowCount; ++row)
    connect(checkBoxes_[static_cast<size_t>(row)], &QCheckBox::clicked, this, [this, row](bool ticked) {
      Apply("chkAdditionalVariant_Click", [&] { model_.SetCheckBox(row, ticked); });
    });
  for (int i = 0; i < cases::kObjectiveButtonCount; ++i)
    connect(objectiveButtons_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Apply("optOBJ_Click", [&] { model_.SelectObjective(i); }); });
  for (int i = 0; i < cases::kDiscountingButtonCount; ++i)
    connect(discountingButtons_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Apply("optDISC_Click", [&] { model_.SelectDiscounting(i); }); });
  for (VariantBox box : {VariantBox::FIXBOH, VariantBox::FIXBOHRestartFile, VariantBox::TimeStep, VariantBox::Overlap})
    connect(Box(box), &QLineEdit::textChanged, this, [this, box](const QString& text) {
      // Goes past Apply, so the form is not redrawn at every keystroke.
      if (!showing_) model_.SetBoxText(box, text.toStdString());
    });
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmModelVariantSpec::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmModelVariantSpec::cmdCancel_Click);
  connect(ui_->cmdMoreFiles, &QPushButton::clicked, this, &frmModelVariantSpec::cmdMoreFiles_Click);
}

template <class Change>
void frmModelVariantSpec::Apply(const char* procedure, Change change) {
  widgets::RunTellingFailure(prompt_, std::string("frmModelVariantSpec::") + procedure, change);
  // Qt has already toggled the clicked button by now. Showing the state again sets it to what the
  // model accepted, also when the change failed.
  ShowState();
}

std::optional<cases::ModelVariantValues> frmModelVariantSpec::Show(const database::OpenModel& model,
                                                                   std::int32_t problemColour,
                                                                   cases::ModelVariantSpecRequest& request) {
  // The mode and case name are put into the model before BeforeShow, so that they are in place
  // while it prepares.
  model_.CallingMode = request.CallingMode;
  model_.CaseName = request.CaseName;
  bool prepared = false;
  try {
    prepared = BeforeShow(model, problemColour, request.Values);
  } catch (const std::exception& error) {
    core::ShowWarning(prompt_, core::UnexpectedErrorText("frmModelVariantSpec::BeforeShow", error));
    return std::nullopt;
  }
  // A preparation that answers false ends here without a warning from this method, unlike one that
  // throws.
  if (!prepared) return std::nullopt;
  // Held only while the dialog runs, because it comes from the caller's request; cmdOK_Click
  // passes it to the model.
  restartOption_ = request.SetBasisRestartOptionButtonAndTextBox;
  exec();
  restartOption_ = nullptr;
  if (!model_.OKPressed()) return std::nullopt;
  return model_.Results();
}

bool frmModelVariantSpec::BeforeShow(const database::OpenModel& model, std::int32_t problemColour,
                                     cases::ModelVariantValues& values) {
  // The values are taken by non-const reference, so anything the model changes in them reaches the
  // caller's request.
  const bool prepared = model_.BeforeShow(model, problemColour, values);
  ShowState();
  return prepared;
}

void frmModelVariantSpec::showEvent(QShowEvent* event) {
  // Centred again on every show, over the window that holds the parent; with no parent, a null
  // window is passed.
  modFormUtilities::CentreForm(this, parentWidget() ? parentWidget()->window() : nullptr);
  QDialog::showEvent(event);
}

void frmModelVariantSpec::cmdOK_Click() {
  std::optional<cases::VariantInputRefusal> refusal;
  Apply("cmdOK_Click", [&] { refusal = model_.cmdOK_Click(restartOption_); });
  if (refusal) {
    // The cursor goes to the refused box so the user can correct it. isEnabled() is also false
    // when a frame around the box is disabled, and then the focus stays where it was.
    if (QLineEdit* box = Box(refusal->box); box->isEnabled()) box->setFocus();
    return;
  }
  // No refusal is not enough to close: the model must also have recorded the OK.
  if (model_.OKPressed()) accept();
}

void frmModelVariantSpec::cmdCancel_Click() { reject(); }

void frmModelVariantSpec::cmdMoreFiles_Click() {
  // The save path is worked out inside the command, so a failure there is told in the same way.
  Apply("cmdMoreFiles_Click", [&] { model_.cmdMoreFiles_Click(runs::GamsSavePath(settings_)); });
}

void frmModelVariantSpec::ShowState() {
  showing_ = true;
  Ui::frmModelVariantSpec& ui = *ui_;
  setWindowTitle(QString::fromStdString(model_.WindowCaption()));
  ui.lblTitle->setText(QString::fromStdString(model_.TitleLine()));
  ShowRows();
  for (int i = 0; i < cases::kObjectiveButtonCount; ++i)
    ShowChecked(objectiveButtons_[static_cast<size_t>(i)], model_.SelectedObjective() == i);
  for (int i = 0; i < cases::kDiscountingButtonCount; ++i)
    ShowChecked(discountingButtons_[static_cast<size_t>(i)], model_.SelectedDiscounting() == i);
  for (VariantBox box : {VariantBox::FIXBOH, VariantBox::FIXBOHRestartFile, VariantBox::TimeStep, VariantBox::Overlap})
    ShowText(Box(box), model_.BoxText(box));
  ShowText(ui.txtOptimizer, model_.OptimizerText());
  const QString description = QString::fromStdString(model_.DescriptionText());
  // Set only when different, since setPlainText would throw away the user's scroll position and
  // selection.
  if (ui.txtModelVariantDescription->toPlainText() != description) ui.txtModelVariantDescription->setPlainText(description);
  QPalette palette = ui.txtModelVariantDescription->palette();
  palette.setColor(QPalette::Base, ui::ColourOf(static_cast<unsigned>(model_.DescriptionBackColour())));
  ui.txtModelVariantDescription->setPalette(palette);

  const bool editable = !model_.BrowseOnly();
  // A disabled frame disables everything in it, so browsing overrides the Enabled states that
  // ShowRows gave the single buttons. Once the frame is enabled again, those states take effect.
  for (QWidget* frame : rowFrames_) frame->setEnabled(editable);
  for (QWidget* control : {static_cast<QWidget*>(ui.txtOptimizer), static_cast<QWidget*>(ui.txtModelVariantDescription),
                           static_cast<QWidget*>(ui.fraOBJoptions), static_cast<QWidget*>(ui.fraDiscountOptions)})
    control->setEnabled(editable);
  // When only browsing, OK is hidden and the cancel button, with the caption the model gives it,
  // is left to close the dialog.
  ui.cmdOK->setVisible(editable);
  ui.cmdOK->setEnabled(model_.OKEnabled());
  ui.cmdCancel->setText(QString::fromStdString(model_.CancelCaption()));
  showing_ = false;
}

void frmModelVariantSpec::ShowRows() {
  for (int n = 0; n < cases::kVariantChoiceCount; ++n) {
    const cases::VariantChoice& choice = model_.Choice(n);
    QRadioButton* button = choices_[static_cast<size_t>(n)];
    button->setText(QString::fromStdString(choice.Caption));
    button->setEnabled(choice.Enabled);
    button->setVisible(choice.Visible);
    ShowChecked(button, choice.Selected);
  }
  for (int row = 0; row < cases::kVariantRowCount; ++row) {
    const cases::VariantCheckBox& state = model_.CheckBox(row);
    QCheckBox* box = checkBoxes_[static_cast<size_t>(row)];
    box->setText(QString::fromStdString(state.Caption));
    box->setEnabled(state.Enabled);
    box->setVisible(state.Visible);
    box->setChecked(state.Ticked);
    // Comes after the caption is set, because the width of a box alone in its row depends on the
    // size hint for that caption.
    PlaceRow(row);
  }
}

// Choice 0 of an option row is as wide as a wide choice (the second choice of row 0, whose
// horizontal layout every row shares); a check-box row's box stands where choice 0 begins, and a
// box alone in its row widens, within the row, to show its whole caption.
void frmModelVariantSpec::PlaceRow(int row) {
  const auto r = static_cast<size_t>(row);
  QRadioButton* choiceZero = choices_[r * cases::kVariantPositionCount];
  QCheckBox* box = checkBoxes_[r];
  // Taken from the second choice of row 0, which this method does not resize, so the measure stays
  // the same from call to call.
  const int wideWidth = choices_[1]->width();
  // Starts from the designed rectangles, not the current ones, so repeated calls do not add up and
  // a row can return to its design.
  QRect choiceGeometry = designedChoiceZero_[r];
  QRect boxGeometry = designedCheckBox_[r];
  switch (model_.RowLayout(row)) {
    case VariantRowLayout::AsDesigned:
      break;
    case VariantRowLayout::OptionRow:
      choiceGeometry.setWidth(wideWidth);
      break;
    case VariantRowLayout::WideCheckBox:
      boxGeometry.moveLeft(choiceGeometry.left());
      boxGeometry.setWidth(
          std::max(wideWidth, std::min(box->sizeHint().width(), rowFrames_[r]->width() - boxGeometry.left())));
      break;
    case VariantRowLayout::DesignedCheckBox:
      // moveLeft shifts the box and keeps its designed width, where setLeft would stretch it.
      boxGeometry.moveLeft(choiceGeometry.left());
      break;
  }
  choiceZero->setGeometry(choiceGeometry);
  box->setGeometry(boxGeometry);
}
