/*
 * Fills in the shared single-choice picker with its title, its remembered place and two results:
 * an index and a name.
 */
#include "items/forms/frm_choose.h"

#include <QDialog>

#include "items/list_choices.h"
#include "widgets/form_placement.h"

frmChoose::frmChoose() : SingleChoicePicker("frmChoose", "Add Row Selection", true) {}

// The index is kept in 16 bits, so it holds positions up to 32767.
void frmChoose::EntryMadeCurrent(int index) { selectedItem_ = static_cast<std::int16_t>(index); }

void frmChoose::Accept(int index, const std::string& text) {
  itemName_ = items::ChoiceItemName(text);
  selectedItem_ = static_cast<std::int16_t>(index);
}

void frmChoose::BeforeShowing(QDialog& window) { modFormUtilities::RestoreFormPosition(&window); }

void frmChoose::AfterClosing(QDialog& window) { modFormUtilities::SaveFormPosition(&window); }
