/*
 * Shows one row of drop-down lists, one for each data grid column that has an option, and keeps
 * the choices in modes_, indexed by grid column. Setting the grid or the modes rebuilds the row,
 * so the two may come in either order. OK copies the lists back into modes_, from where the caller
 * fetches them; Cancel leaves modes_ alone.
 */
#include "diagram/forms/frm_extract.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <array>

#include "database/open_model.h"
#include "grid/forms/opening_width.h"
#include "grid/forms/sheet_grid_view.h"
#include "ui_frmExtract.h"
#include "widgets/form_placement.h"

namespace {

// The data grid's columns that have an option, in option order.
constexpr std::array<int, 10> kOptionColumns = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
// The order matters: a choice's place in this list is what links it to the mode number stored for
// a column.
constexpr const char* kChoices = "Hide\tName\tDescription\t";
constexpr const char* kRowHeader = "Option";
constexpr int kHeaderMarginPixels = 12;  // beside the header's text, within its column

}  // namespace

frmExtract::frmExtract(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmExtract>()) {
  ui_->setupUi(this);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmExtract::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmExtract::cmdCancel_Click);
}

frmExtract::~frmExtract() = default;

void frmExtract::SetSpreadControl(const grid::SheetGrid& grid) {
  // Only the address is kept, so the grid must live for as long as the options may be rebuilt.
  spread_ = &grid;
  BuildOptions();
}

void frmExtract::LetColsDisplayed(const database::ExtractColumnModes& modes) {
  for (int col = 1; col <= 11; ++col) modes_[static_cast<size_t>(col)] = modes[static_cast<size_t>(col)];
  BuildOptions();
}

void frmExtract::GetColsDisplayed(database::ExtractColumnModes& modes) const {
  // Entries outside 1 to 11 in the caller's array are left untouched.
  for (int col = 1; col <= 11; ++col) modes[static_cast<size_t>(col)] = modes_[static_cast<size_t>(col)];
}

void frmExtract::BuildOptions() {
  grid::SheetGrid& options = ui_->vasColDisplay->Grid();
  options.SetMaxCols(static_cast<int>(kOptionColumns.size()));
  options.SetMaxRows(1);
  options.SetRowHeaderText(1, kRowHeader);
  // The row header as wide as its text, which is bold in the active row.
  QFont headerFont = ui_->vasColDisplay->verticalHeader()->font();
  headerFont.setBold(true);
  const int headerPixels = QFontMetrics(headerFont).horizontalAdvance(kRowHeader);
  // The width goes from pixels to twips to the grid's own unit: a text of 40 pixels is counted as
  // 52 with the margin.
  options.SetColWidth(0, options.TwipsToColWidth((headerPixels + kHeaderMarginPixels) * grid::kTwipsPerPixel));
  options.SetCellKind({-1, 1, -1, 1}, grid::CellKind::ComboList);
  options.SetComboList({-1, 1, -1, 1}, kChoices);
  for (int option = 1; option <= static_cast<int>(kOptionColumns.size()); ++option) {
    // Options count from 1 without a gap, columns skip 3: option 3 reads index 2 and gets column
    // 4.
    const int col = kOptionColumns[static_cast<size_t>(option - 1)];
    // Without a grid the captions stay empty, as when the modes are set first.
    options.SetColumnCaption(option, spread_ ? spread_->ColumnCaption(col) : std::string());
    options.SetComboChoice(option, 1, modes_[static_cast<size_t>(col)]);
    // Gives every option the width of the first one.
    options.SetColWidth(option, options.ColWidth(1));
  }
}

void frmExtract::cmdOK_Click() {
  cancel_ = false;
  const grid::SheetGrid& options = ui_->vasColDisplay->Grid();
  // Uses the same mapping as BuildOptions, so each choice returns to the column it came from and
  // entry 3 is not written.
  for (int option = 1; option <= static_cast<int>(kOptionColumns.size()); ++option)
    modes_[static_cast<size_t>(kOptionColumns[static_cast<size_t>(option - 1)])] =
        static_cast<std::int16_t>(options.ComboIndex(option, 1));
  accept();
}

void frmExtract::cmdCancel_Click() {
  cancel_ = true;
  reject();
}

void frmExtract::showEvent(QShowEvent* event) {
  // Placed on the first showing only, when the columns exist to be measured; showing the dialog
  // again does not move it.
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this, grid::OpeningWidthShowingEveryColumn(*this, {ui_->vasColDisplay}));
  }
  QDialog::showEvent(event);
}

void frmExtract::done(int result) {
  // accept() and reject() both pass through done(), so the place is stored after OK and Cancel
  // alike.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
