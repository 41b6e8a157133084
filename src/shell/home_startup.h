#pragma once
// The parts of the main window's start-up that prepare the controls of its form: the display
// combos, the entries that depend on the model family and the help context of the home page.

class QComboBox;
namespace Ui {
class frmHome;
}
namespace scenarios {
class Selection;
}
namespace selector {
class DataPage;
}

namespace shell {

// The items and parameters display combos at "All", quietly for the data page; then the data
// page's type-of-data combo, with no choice made.
void FillDisplayCombos(Ui::frmHome& form, QComboBox& typeData, selector::DataPage& page,
                       scenarios::Selection& selection);
void AdaptMenusToFamily(Ui::frmHome& form, bool times);
// The topics of the help file that belong to the scenario frame and its buttons.
void SetHelpContextIds(Ui::frmHome& form);

}  // namespace shell
