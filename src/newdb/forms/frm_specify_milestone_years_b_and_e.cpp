/*
 * Puts a grid with one column per results year, and rows for tick, B, year and E, in front of
 * dialog_, which holds the state and carries out the commands. OK, the generate, clear and default
 * buttons and the rule options go through Run, which copies the cells into that state, runs the
 * command, redraws the grid and places the focus. A tick takes a shorter way: Change passes it on
 * at once and redraws its own column. Form_Load has to load dialog_ before the grid is sized,
 * because the columns come from the loaded years.
 */
#include "newdb/forms/frm_specify_milestone_years_b_and_e.h"

#include <QRadioButton>

#include "core/settings.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "ui_frmSpecifyMilestoneYearsBandE.h"
#include "widgets/form_placement.h"
#include "widgets/key_press.h"

using newdb::BandERule;
using newdb::MilestoneRow;

namespace {

constexpr int kRowCount = 4;
constexpr int kYearDigits = 4;
constexpr double kMilestoneYearColumnWidth = 7;
constexpr double kMilestoneRowHeaderWidth = 26;

// The enumerator values serve directly as grid row numbers, so renumbering MilestoneRow moves the
// rows.
int Row(MilestoneRow row) { return static_cast<int>(row); }

}  // namespace

frmSpecifyMilestoneYearsBandE::frmSpecifyMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                                             const core::ProgramOptions& options, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      options_(options),
      ui_(std::make_unique<Ui::frmSpecifyMilestoneYearsBandE>()),
      dialog_(prompt) {
  // Has to come first: YearGrid() and the connections below reach widgets that this call creates.
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  YearGrid().SetListener(this);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmSpecifyMilestoneYearsBandE::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmSpecifyMilestoneYearsBandE::cmdCancel_Click);
  connect(ui_->cmdAutoGenerateBandE, &QPushButton::clicked, this,
          &frmSpecifyMilestoneYearsBandE::cmdAutoGenerateBandE_Click);
  connect(ui_->cmdClearBandE, &QPushButton::clicked, this, &frmSpecifyMilestoneYearsBandE::cmdClearBandE_Click);
  connect(ui_->cmdLoadDefaultMYears, &QPushButton::clicked, this,
          &frmSpecifyMilestoneYearsBandE::cmdLoadDefaultMYears_Click);
  connect(ui_->cmdSaveAsDefaultMYears, &QPushButton::clicked, this,
          &frmSpecifyMilestoneYearsBandE::cmdSaveAsDefaultMYears_Click);
  // Connected to clicked, not toggled, so the setChecked calls in ShowRule start no command. The
  // rule is copied into the lambda because the array from RuleOptions is gone after the loop.
  for (const auto& [option, rule] : RuleOptions())
    connect(option, &QRadioButton::clicked, this, [this, rule = rule] { RuleClicked(rule); });
}

frmSpecifyMilestoneYearsBandE::~frmSpecifyMilestoneYearsBandE() = default;

grid::SheetGrid& frmSpecifyMilestoneYearsBandE::YearGrid() { return ui_->vaMilestoneYears->Grid(); }

// The one table of options and rules, used for the connections and for ShowRule; a new rule needs
// an entry here and a larger array size.
std::array<std::pair<QRadioButton*, BandERule>, 3> frmSpecifyMilestoneYearsBandE::RuleOptions() const {
  return {{{ui_->optHalfwayBandE, BandERule::Halfway},
           {ui_->optETSAPBandE, BandERule::ETSAP},
           {ui_->optAlternativeBandE, BandERule::Alternative}}};
}

void frmSpecifyMilestoneYearsBandE::showEvent(QShowEvent* event) {
  // Loading again on a later show would replace the user's edits with the list the caller set.
  if (!loaded_) Form_Load();
  QDialog::showEvent(event);
}

// Both accept() and reject() end here, so the position is remembered after OK and after Cancel.
void frmSpecifyMilestoneYearsBandE::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmSpecifyMilestoneYearsBandE::Form_Load() {
  // Set before the work, so a caller may run Form_Load itself and the first show does not repeat
  // it.
  loaded_ = true;
  modFormUtilities::RestoreFormPosition(this);
  ui_->lblCalledFromGamsOrCase->setText(QString::fromStdString(dialog_.ModeCaption()));
  ui_->cmdLoadDefaultMYears->setVisible(dialog_.DefaultButtonsShown());
  ui_->cmdSaveAsDefaultMYears->setVisible(dialog_.DefaultButtonsShown());
  const std::vector<std::int32_t>& years = model_.Periods.ResultsPeriodYears;
  // The range constructor converts each year to int. SetupYearGrid below depends on this call for
  // its column count.
  dialog_.Load(std::vector<int>(years.begin(), years.end()));
  SetupYearGrid();
  ShowGrid();
}

// Lays out what stays the same while the dialog is open; ticks, B, E and the cell locks are left
// to ShowYear.
void frmSpecifyMilestoneYearsBandE::SetupYearGrid() {
  grid::SheetGrid& grid = YearGrid();
  const core::ProgramOptions& colours = options_;
  // Grid columns count from 1, with 0 as the row header, while the state's columns count from 0.
  // For 2020, 2025 and 2030 the count is 3, and grid column 2 shows columns[1], 2025.
  const int count = static_cast<int>(dialog_.Grid().columns.size());
  grid.SetMaxCols(count);
  grid.SetMaxRows(kRowCount);
  grid.SetGridLineColour(colours.GridColor);
  grid.SetRowHeaderText(Row(MilestoneRow::Tick), "Milestone Years (M)");
  grid.SetRowHeaderText(Row(MilestoneRow::B), "Beginning Year (B)");
  grid.SetRowHeaderText(Row(MilestoneRow::Year), "Allowable Milestone Years");
  grid.SetRowHeaderText(Row(MilestoneRow::E), "Ending Year (E)");
  grid.SetColWidth(0, kMilestoneRowHeaderWidth);
  grid.SetCellKind({-1, Row(MilestoneRow::Tick), -1, Row(MilestoneRow::Tick)}, grid::CellKind::Check);
  // The year row only labels the columns: it is locked and ReadGrid does not read it back.
  grid.Apply({-1, Row(MilestoneRow::Year), -1, Row(MilestoneRow::Year)},
             {.locked = true, .backColour = colours.BrowseColor});
  for (int col = 1; col <= count; ++col) {
    const std::string year = std::to_string(dialog_.Grid().columns[static_cast<size_t>(col - 1)].year);
    grid.SetColumnCaption(col, year);
    grid.SetCellText(col, Row(MilestoneRow::Year), year);
    grid.SetColWidth(col, kMilestoneYearColumnWidth);
    // The key rule and the length limit apply to the whole column, which covers both typed rows, B
    // and E.
    grid.SetKeyRule(prompt_, col,
                    [](ui::Prompt& told, int& keyCode) { modFormUtilities::DigitsOnlyKeyPress(told, keyCode); });
    grid.SetMaxEditLength(col, kYearDigits);
  }
}

void frmSpecifyMilestoneYearsBandE::ShowYear(size_t column) {
  grid::SheetGrid& grid = YearGrid();
  const newdb::MilestoneYearColumn& year = dialog_.Grid().columns[column];
  const core::ProgramOptions& colours = options_;
  const int col = static_cast<int>(column) + 1;
  grid.SetCellText(col, Row(MilestoneRow::Tick), year.ticked ? "1" : "0");
  grid.SetCellText(col, Row(MilestoneRow::B), year.b);
  grid.SetCellText(col, Row(MilestoneRow::E), year.e);
  // One patch serves B and E, so the two cells of a year are locked or editable together.
  const grid::FormatPatch look{.locked = !year.ticked,
                               .backColour = year.ticked ? colours.EditColor : colours.BrowseColor};
  for (MilestoneRow row : {MilestoneRow::B, MilestoneRow::E}) grid.Apply({col, Row(row), col, Row(row)}, look);
}

void frmSpecifyMilestoneYearsBandE::ShowRule() {
  for (const auto& [option, rule] : RuleOptions()) {
    // An exclusive option cannot be unchecked while it is exclusive.
    option->setAutoExclusive(false);
    // If the state's rule matches none of the three, all of them end up unchecked.
    option->setChecked(dialog_.Grid().rule == rule);
    option->setAutoExclusive(true);
  }
}

void frmSpecifyMilestoneYearsBandE::ShowGrid() {
  for (size_t column = 0; column < dialog_.Grid().columns.size(); ++column) ShowYear(column);
  ShowRule();
}

// The reverse of ShowYear: takes the cell texts as typed, without checking them. The rule is not
// read here, since RuleClicked hands it over itself.
void frmSpecifyMilestoneYearsBandE::ReadGrid() {
  grid::SheetGrid& grid = YearGrid();
  newdb::MilestoneGrid& state = dialog_.Grid();
  for (size_t column = 0; column < state.columns.size(); ++column) {
    const int col = static_cast<int>(column) + 1;
    state.columns[column].ticked = grid::IsTickedText(grid.CellText(col, Row(MilestoneRow::Tick)));
    state.columns[column].b = grid.CellText(col, Row(MilestoneRow::B));
    state.columns[column].e = grid.CellText(col, Row(MilestoneRow::E));
  }
}

void frmSpecifyMilestoneYearsBandE::ApplyFocus() {
  // Without a request from the command the focus stays where it is; a request without a cell
  // focuses the grid alone.
  const std::optional<newdb::MilestoneFocus> focus = dialog_.TakeFocus();
  if (!focus) return;
  grid::SheetGrid& grid = YearGrid();
  grid.SetFocus();
  if (focus->activeCell) grid.SetActiveCell(static_cast<int>(focus->activeCell->column) + 1, Row(focus->activeCell->row));
}

// The order matters. B and E typed since the last command exist only in the cells, so without
// ReadGrid the command would miss them and ShowGrid would overwrite them with the older state. The
// focus comes last, on the redrawn grid.
template <class Command>
void frmSpecifyMilestoneYearsBandE::Run(Command command) {
  ReadGrid();
  command();
  ShowGrid();
  ApplyFocus();
}

void frmSpecifyMilestoneYearsBandE::Change(int col, int row) {
  // Typed B and E wait for the next command. A column below 1 is no year, and col - 1 would wrap
  // to a huge index when cast to size_t.
  if (row != Row(MilestoneRow::Tick) || col < 1) return;
  const size_t column = static_cast<size_t>(col - 1);
  newdb::SetYearTicked(dialog_.Grid(), column, grid::IsTickedText(YearGrid().CellText(col, row)));
  ShowYear(column);
}

void frmSpecifyMilestoneYearsBandE::cmdOK_Click() {
  bool close = false;
  Run([&] { close = dialog_.cmdOK_Click(); });
  // Closes only after Run has finished; if dialog_ refuses, the window stays open with the focus
  // that ApplyFocus has set.
  if (close) accept();
}

// Does not go through Run, so texts typed since the last command are dropped unread.
void frmSpecifyMilestoneYearsBandE::cmdCancel_Click() {
  dialog_.cmdCancel_Click();
  reject();
}

void frmSpecifyMilestoneYearsBandE::cmdAutoGenerateBandE_Click() {
  Run([this] { dialog_.cmdAutoGenerateBandE_Click(); });
}

void frmSpecifyMilestoneYearsBandE::cmdClearBandE_Click() {
  Run([this] { dialog_.cmdClearBandE_Click(); });
}

void frmSpecifyMilestoneYearsBandE::cmdLoadDefaultMYears_Click() {
  Run([this] { dialog_.cmdLoadDefaultMYears_Click(model_); });
}

void frmSpecifyMilestoneYearsBandE::cmdSaveAsDefaultMYears_Click() {
  Run([this] { dialog_.cmdSaveAsDefaultMYears_Click(model_); });
}

// ShowRule afterwards sets the options from the state, so the clicked option stays checked only if
// dialog_ has taken the rule.
void frmSpecifyMilestoneYearsBandE::RuleClicked(BandERule rule) {
  Run([this, rule] { dialog_.RuleClicked(rule); });
}
