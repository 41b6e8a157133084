#pragma once
// The controls of the main window's client area. The toolbar row and the home page with its
// scenario and case frames are the window's form's (frmHome.ui); these place them at their
// designed places, which scale with the font, and give them what a form cannot hold. The data page
// with its tab strip, item panel, cluster row and the two data grids, empty and unbound until a
// data tab binds them, is made here. Each control is named as in the window's design; the layout
// moves them when the window is resized.

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
namespace Ui {
class frmHome;
}
namespace grid {
class SheetGridView;
}

namespace shell {

// The toolbar's icons and the places of the toolbar, the home-page management buttons, the
// display combos and the decorative lines. The toolbar's buttons but Open Database act on the data
// page: the program starts on the home page, where they are disabled until the data page shows.
void FinishToolbarRow(Ui::frmHome& form);
// The places of mfraHome's "Data Management" and "Results Management" frames and their controls,
// and the columns of the four lists.
void FinishHomePage(Ui::frmHome& form);
// The fixed controls of the data page that the window itself works with.
struct DataPageControls {
  QTabWidget* tabDataTabs = nullptr;
  QWidget* fraData = nullptr;
  QLabel* lblItemName = nullptr;
  QComboBox* cboTypeData = nullptr;
  QPushButton* cmdClusterInfo = nullptr;
  // The buttons of fraItem, "Item Management".
  std::vector<QPushButton*> itemButtons;
  // vasT and vasTID.
  std::array<grid::SheetGridView*, 2> grids{};
};

// tabDataTabs and fraData; fraData starts hidden, as does the tab strip.
DataPageControls BuildDataPage(QWidget* client);

}  // namespace shell
