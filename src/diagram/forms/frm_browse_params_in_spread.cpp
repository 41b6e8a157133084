/*
 * Shows derived emission rows in a modal grid, which is filled by an activation step queued from
 * each show event and not by the constructor. A caller runs BeforeShow, sets the item, regions and
 * mode, and then calls exec, because the activation reads those properties. The activation finds
 * the scenario, refills the temporary tables, loads the rows and writes them to the grid. An error
 * or an empty result sets a flag that closes the window.
 */
#include "diagram/forms/frm_browse_params_in_spread.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/value_helpers.h"
#include "diagram/env_ent_tables.h"
#include "grid/forms/sheet_grid_tip_look.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/period_columns_layout.h"
#include "grid/sheet_grid.h"
#include "items/forms/item_popup_entry_points.h"
#include "platform/prompt/prompt.h"
#include "ui_frmBrowseParamsInSpread.h"
#include "widgets/form_placement.h"
#include "widgets/qt_text.h"

namespace {

// Keys take grid columns 1 to 7, so the first period value goes into column 8.
constexpr int kKeyColumns = 7;
constexpr int kCellMarginPixels = 12;  // beside a cell's text, within its column
constexpr grid::Colour kSumRowColour = 0x00E0FFFF;    // red 255, green 255, blue 224
constexpr grid::Colour kOtherRowColour = 0x00E0FFE0;  // red 224, green 255, blue 224
// With the data grids' width kinds (core/grid_column_widths.h).
constexpr grid::KeyColumn kKeys[kKeyColumns] = {{"Scenario", 1}, {"Parameter", 2},       {"Region", 4},
                                                {"Technology", 6}, {"Emission", 7}, {"Energy/Material", 8},
                                                {"TimeSlice", 9}};

using widgets::Q;

}  // namespace

// properties_ refers to a state that outlives the window, so a property the caller does not set
// keeps its value from an earlier use.
frmBrowseParamsInSpread::frmBrowseParamsInSpread(ui::Prompt& prompt, const database::OpenModel& model,
                                                 const core::Settings& settings, const scenarios::Selection& selection,
                                                 QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmBrowseParamsInSpread>()),
      properties_(diagram::BrowseParamsInSpreadState()) {
  ui_->setupUi(this);
  Grid().SetListener(this);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here, where the generated Ui header is included, because the unique_ptr needs the
// complete type to delete it.
frmBrowseParamsInSpread::~frmBrowseParamsInSpread() = default;

grid::SheetGrid& frmBrowseParamsInSpread::Grid() { return ui_->vasBPIS->Grid(); }

void frmBrowseParamsInSpread::BeforeShow() {
  // Without this reset, a window that had closed itself once would close again after its next
  // activation.
  mbCloseAfterActivate = false;
  modUtilities::SetSpreadTextTipAppearance(*ui_->vasBPIS);
  ApplyTextTipSettings();
}

void frmBrowseParamsInSpread::ApplyTextTipSettings() {
  const core::ProgramOptions& options = settings_.Options;
  Grid().SetTextTips(options.SpreadTextTipEnabled, options.SpreadTextTipDelay);
}

void frmBrowseParamsInSpread::showEvent(QShowEvent* event) {
  // Only the first show restores the stored place; a later show of the same object leaves the
  // window where it is.
  if (!positioned_) {
    positioned_ = true;
    modFormUtilities::RestoreFormPosition(this);
  }
  QDialog::showEvent(event);
  // Queued so that the activation runs after the show event is finished, when the event loop of
  // exec() is running and a reject() can end it.
  QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void frmBrowseParamsInSpread::done(int result) {
  // accept() and reject() both end in done(), so the place is saved whichever of them closes the
  // window.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmBrowseParamsInSpread::Form_Activate() {
  try {
    scenario_ = modEnv_EntUtils::DerivedEmissionsScenario(selection_);
    SetCaptionAndMessage();
    // This must come before the table refill, which takes its regions from mcolRegions. In
    // one-item mode the single region replaces any list left from an earlier use.
    if (diagram::IsOneItemMode(properties_.BrowseParamsInSpreadMode)) properties_.mcolRegions = {properties_.RegionSelected};
    ListUtils::FillTblTDataENV_ENTTempInputAndOutput(model_, settings_, selection_, true, properties_.mcolRegions);
    LoadDerivedEmissions();
  } catch (const std::exception& error) {
    // An exception must not pass into Qt's event loop, so it ends here as a message and the window
    // closes.
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Unexpected error in frmBrowseParamsInSpread::Form_Activate: " + std::to_string(info.number) + " " +
                info.description);
    mbCloseAfterActivate = true;
  }
  if (mbCloseAfterActivate) reject();
}

void frmBrowseParamsInSpread::SetCaptionAndMessage() {
  setWindowTitle(Q(diagram::BrowseCaption(properties_.BrowseParamsInSpreadMode)));
  ui_->lblMessage->setText(Q(diagram::BrowseMessage(properties_, scenario_)));
}

void frmBrowseParamsInSpread::LoadDerivedEmissions() {
  rows_ = diagram::LoadDerivedEmissions(model_, scenario_, diagram::SecondCriteria(properties_));
  if (rows_.empty()) {
    ShowNoRowsMessage();
    return;
  }
  SetUpGrid();
  for (size_t r = 0; r < rows_.size(); ++r) FillGridRow(static_cast<int>(r + 1), rows_[r]);
  FitColumnsToTexts();
}

// Every column as wide as its header and its texts; a window opening at its design size widens,
// within the screen, to show the columns.
void frmBrowseParamsInSpread::FitColumnsToTexts() {
  grid::SheetGridView& view = *ui_->vasBPIS;
  grid::SheetGrid& grid = Grid();
  const QFontMetrics headers = view.horizontalHeader()->fontMetrics();
  const QFontMetrics cells = view.fontMetrics();
  // The sum starts with column 0, the row headers, which the loop below does not resize.
  int columns = view.ColumnWidth(0);
  for (int col = 1; col <= grid.MaxCols(); ++col) {
    int widest = headers.horizontalAdvance(Q(grid.ColumnCaption(col)));
    for (int row = 1; row <= grid.MaxRows(); ++row)
      widest = std::max(widest, cells.horizontalAdvance(Q(grid.CellText(col, row))));
    const int needed = widest + kCellMarginPixels;
    // Columns only grow. A widest text of 90 pixels needs 90 + 12 = 102, so a column of 80 is
    // widened and one of 120 stays.
    if (view.ColumnWidth(col) < needed) grid.SetColWidth(col, grid.TwipsToColWidth(needed * grid::kTwipsPerPixel));
    // The width is read back from the view, since the conversion to grid units may round the one
    // asked for.
    columns += view.ColumnWidth(col);
  }
  // With columns of 900 pixels in all, a scroll bar of 17, a frame of 1 on each side and a view of
  // 700, the shortfall is 900 + 17 + 2 - 700 = 219.
  const int shortfall = columns + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth() - view.width();
  if (shortfall <= 0) return;
  // The window's side borders are taken off the screen width, because width() does not count them.
  // On a screen of 1920 with 16 pixels of borders the limit is 1904, so a window of 800 that lacks
  // 219 asks for 1019.
  const int room = screen()->availableGeometry().width() - (frameGeometry().width() - width());
  modFormUtilities::RestoreFormPosition(this, std::min(width() + shortfall, room));
}

void frmBrowseParamsInSpread::SetUpGrid() {
  grid::LayOutKeyAndPeriodColumns(Grid(), static_cast<int>(rows_.size()), kKeys, kOtherRowColour,
                                 model_.Periods.PeriodYears, settings_.gdColWidths);
}

void frmBrowseParamsInSpread::FillGridRow(int row, const diagram::DerivedEmissionRow& derived) {
  grid::SheetGrid& grid = Grid();
  grid.SetRowHeaderText(row, (derived.sum ? "S-" : "") + derived.io);
  // The order must match kKeys: items[0] goes under Technology, items[1] under Emission, items[2]
  // under Energy/Material and items[3] under TimeSlice.
  const std::string keys[kKeyColumns] = {scenario_,        derived.parameter, derived.region,   derived.items[0],
                                         derived.items[1], derived.items[2],  derived.items[3]};
  for (int c = 1; c <= kKeyColumns; ++c) grid.SetCellText(c, row, keys[c - 1]);
  for (size_t p = 0; p < derived.values.size(); ++p)
    grid.SetCellText(kKeyColumns + 1 + static_cast<int>(p), row, modUtilities::NullToEmpty(derived.values[p]));
  if (derived.sum) grid.SetBackColour({1, row, grid.MaxCols(), row}, kSumRowColour);
}

void frmBrowseParamsInSpread::ShowNoRowsMessage() {
  // Hidden first, so that the message does not stand over an unfilled grid; Form_Activate then
  // sees the flag and rejects the dialog.
  hide();
  prompt_.Say(diagram::NoRowsMessage(properties_), ui::Buttons::OK, ui::Icon::Exclamation, diagram::kNoRowsTitle);
  mbCloseAfterActivate = true;
}

std::optional<std::string> frmBrowseParamsInSpread::GetCellTextTip(int col, int row) const {
  // Grid rows count from 1 and rows_ from 0, so row 1 reads rows_[0]. The check keeps the header
  // row and rows past the data from indexing outside the vector.
  if (row < 1 || row > static_cast<int>(rows_.size())) return std::nullopt;
  if (ui_->vasBPIS->Grid().BackColour(col, row) == settings_.Options.ProblemColor) return std::nullopt;
  return diagram::DerivedEmissionCellTip(database::DatabaseOf(model_), rows_[static_cast<size_t>(row - 1)], scenario_,
                                        col);
}

void frmBrowseParamsInSpread::TextTipFetch(int col, int row, bool&, int&, std::string& tipText, bool& showTip) {
  Grid().SetToolTip("");
  const std::optional<std::string> tip = GetCellTextTip(col, row);
  showTip = tip.has_value();
  if (tip) tipText = *tip;
}

namespace diagram {

void BrowseDerivedEmissions(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                            const scenarios::Selection& selection, const std::string& item,
                            const std::string& component, const std::string& region) {
  frmBrowseParamsInSpread window(prompt, model, settings, selection, QApplication::activeWindow());
  window.BeforeShow();
  window.SetItemSelected(item);
  window.SetRegionSelected(region);
  const std::pair<const char*, long> modes[] = {{"T", 1}, {"E", 3}, {"L", 5}, {"M", 7}};
  for (const auto& [letter, mode] : modes)
    if (component == letter) window.SetBrowseParamsInSpreadMode(mode);
  window.exec();
}

void BrowseSelectedDerivedEmissions(ui::Prompt& prompt, const database::OpenModel& model,
                                    const core::Settings& settings, const scenarios::Selection& selection,
                                    const items::DerivedEmissionsSelection& itemsSelection) {
  frmBrowseParamsInSpread window(prompt, model, settings, selection, QApplication::activeWindow());
  window.BeforeShow();
  window.RegionsSelected(itemsSelection.regions);
  // The regions are always replaced, but a condition or mode that the selection lacks leaves the
  // one from the earlier use in force.
  if (itemsSelection.condition) window.SetRegionItemsForSpreadRecordSource(*itemsSelection.condition);
  if (itemsSelection.mode) window.SetBrowseParamsInSpreadMode(*itemsSelection.mode);
  window.exec();
}

}  // namespace diagram
