/*
 * Edits four texts by way of four frames of three radio buttons, where each button's Tag property
 * holds the text it stands for. Showing the dialog turns texts_ into checked buttons through
 * UpdateForm; OK turns the checked buttons back into texts_ through UpdateProperties. The frame
 * number is also the index into texts_, so the order of the frames must match the accessors in the
 * header.
 */
#include "newdb/forms/frm_mapping_nulls_in_dd.h"

#include <QRadioButton>
#include <QShowEvent>

#include "platform/prompt/prompt.h"
#include "ui_frmMappingNullsInDD.h"
#include "widgets/form_placement.h"
#include "widgets/indexed_names.h"

namespace {

void ShowLogicErrors(ui::Prompt& prompt, const std::vector<std::string>& messages) {
  for (const std::string& message : messages) prompt.Say(message);
}

}  // namespace

frmMappingNullsInDD::frmMappingNullsInDD(ui::Prompt& prompt, bool timesFamily, QWidget* parent)
    : QDialog(parent), prompt_(prompt), timesFamily_(timesFamily), ui_(std::make_unique<Ui::frmMappingNullsInDD>()) {
  ui_->setupUi(this);
  widgets::NameIndexedControls(this);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmMappingNullsInDD::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmMappingNullsInDD::cmdCancel_Click);
}

frmMappingNullsInDD::~frmMappingNullsInDD() = default;

// In the control names the first digit is option + 1 and the last is the frame: Option(2, 0) is
// Option1_2. The indices are not checked, so frame must be 0 to 3 and option 0 to 2.
QRadioButton* frmMappingNullsInDD::Option(int frame, int option) const {
  const std::array<std::array<QRadioButton*, 3>, 4> options = {{
      {ui_->Option1_0, ui_->Option2_0, ui_->Option3_0},
      {ui_->Option1_1, ui_->Option2_1, ui_->Option3_1},
      {ui_->Option1_2, ui_->Option2_2, ui_->Option3_2},
      {ui_->Option1_3, ui_->Option2_3, ui_->Option3_3},
  }};
  return options[frame][option];
}

newdb::NullMappingTags frmMappingNullsInDD::Tags() const {
  newdb::NullMappingTags tags;
  for (int frame = 0; frame < 4; ++frame)
    for (int option = 0; option < 3; ++option)
      tags[frame][option] = Option(frame, option)->property("Tag").toString().toStdString();
  return tags;
}

void frmMappingNullsInDD::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as a restore after minimizing; loading
  // then would put the buttons back to texts_ and lose the user's picks.
  if (!event->spontaneous()) Form_Load();
  QDialog::showEvent(event);
}

void frmMappingNullsInDD::Form_Load() {
  modFormUtilities::CentreForm(this);
  UpdateForm();
  // Disabling a button does not uncheck it, so a selection made by UpdateForm stays visible even
  // where the family does not offer that option.
  for (int frame = 0; frame < 4; ++frame)
    for (int option = 0; option < 3; ++option)
      Option(frame, option)->setEnabled(newdb::NullMappingOptionEnabled(timesFamily_, frame, option));
  cancel_ = true;
}

void frmMappingNullsInDD::UpdateForm() {
  std::vector<std::string> messages;
  const std::array<int, 4> selected = newdb::NullMappingSelection(texts_, Tags(), messages);
  for (int frame = 0; frame < 4; ++frame) Option(frame, selected[frame])->setChecked(true);
  ShowLogicErrors(prompt_, messages);
}

void frmMappingNullsInDD::UpdateProperties() {
  std::array<int, 4> selected;
  for (int frame = 0; frame < 4; ++frame) {
    // -1 stands for a frame with no button checked. Counting down lets the lowest checked option
    // win, as the last one written.
    selected[frame] = -1;
    for (int option = 2; option >= 0; --option)
      if (Option(frame, option)->isChecked()) selected[frame] = option;
  }
  std::vector<std::string> messages;
  texts_ = newdb::NullMappingTextsOf(Tags(), selected, messages);
  ShowLogicErrors(prompt_, messages);
}

void frmMappingNullsInDD::cmdOK_Click() {
  cancel_ = false;
  // Has to come before accept, so that the caller reads the new texts. Messages raised here are
  // shown but do not keep the dialog open.
  UpdateProperties();
  accept();
}

void frmMappingNullsInDD::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
