/*
 * Resolves one rule-based constraint in one region for a case the user picks, and lists the
 * resulting rows with their year values in a grid. The item and region have to be set first, then
 * BeforeShow prepares the case and the empty grid, and then the dialog runs. ShowCase keeps the
 * case's scenarios, which cmdResolve_Click hands to the resolver along with the name in the box.
 * The rows it returns stay in rows_, where grid row r is rows_[r - 1]; the column captions and the
 * cell tips are both drawn from there. Closing the dialog by any route runs done, which closes the
 * resolve case.
 */
#include "filters/forms/frm_resolve_rule_based_constraint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <exception>

#include "cases/case_dialogs.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "grid/forms/opening_width.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/period_columns_layout.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "scenarios/forms/scenario_details.h"
#include "ui_frmResolveRuleBasedConstraint.h"
#include "widgets/form_placement.h"
#include "widgets/qt_text.h"

namespace {

// Scenario, parameter and region, then six item columns. The year columns follow from column 10.
constexpr int kKeyColumns = 9;
constexpr grid::Colour kLightGreen = 0x00E0FFE0;  // red 224, green 255, blue 224
// The background of rows the resolver marks as left out.
constexpr grid::Colour kPink = 0x00E0E0FF;        // red 255, green 224, blue 224
constexpr const char* kMustSelectCase = "Must Select Case";
// Grid columns count from 1, so the six items fill columns 4 to 9. This has to agree with the
// order of kKeys and of the keys in FillGridRow.
constexpr int kFirstItemColumn = 4;
// The case boxes: as designed, the widest they grow to for a description, and the room their frame
// and margins take beside the text.
constexpr int kCaseBoxPixels = 260;
constexpr int kWidestCaseBoxPixels = 600;
constexpr int kCaseBoxMarginPixels = 12;
// With the data grids' width kinds (core/grid_column_widths.h); the item columns are captioned by
// what the rows' parameters hold in them (runs::ResolvedItemCaptions).
constexpr grid::KeyColumn kKeys[kKeyColumns] = {{"Scenario", 1}, {"Parameter", 2}, {"Region", 4}, {"", 6}, {"", 7},
                                                {"", 8},         {"", 9},          {"", 10},       {"", 11}};

using widgets::Q;

}  // namespace

frmResolveRuleBasedConstraint::frmResolveRuleBasedConstraint(const services::Services& services,
                                                             database::OpenModel& model,
                                                             const core::Settings& settings, QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(model), settings_(settings), ui_(std::make_unique<Ui::frmResolveRuleBasedConstraint>()) {
  ui_->setupUi(this);
  // Makes the dialog the grid's listener, through which TextTipFetch supplies the cell tips.
  Grid().SetListener(this);
  connect(ui_->cmdSelectCase, &QPushButton::clicked, this, &frmResolveRuleBasedConstraint::cmdSelectCase_Click);
  connect(ui_->cmdCaseScenarioDetails, &QPushButton::clicked, this,
          &frmResolveRuleBasedConstraint::cmdCaseScenarioDetails_Click);
  connect(ui_->cmdResolve, &QPushButton::clicked, this, &frmResolveRuleBasedConstraint::cmdResolve_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmResolveRuleBasedConstraint::~frmResolveRuleBasedConstraint() = default;

grid::SheetGrid& frmResolveRuleBasedConstraint::Grid() { return ui_->vasBPIS->Grid(); }

// Needs the item and region already set. The temporary case is created first, so that it exists by
// the time InitialiseDialog asks for the initial case.
void frmResolveRuleBasedConstraint::BeforeShow(const std::vector<std::string>& selectedScenarios) {
  runs::CreateTempCaseComprisingSelectedScenarios(services_.Prompt(), database::DatabaseOf(model_), region_,
                                                 selectedScenarios);
  InitialiseDialog();
  Grid().SetTextTips(settings_.Options.SpreadTextTipEnabled, settings_.Options.SpreadTextTipDelay);
}

void frmResolveRuleBasedConstraint::InitialiseDialog() {
  setWindowTitle(Q(runs::DialogCaption(item_, region_)));
  // Keeps a case name within the width the model has for scenario names.
  ui_->txtCaseName->setMaxLength(model_.ScenarioNameWidth);
  ShowCase(runs::InitialResolveCase(services_.Prompt(), model_, region_));
  ui_->cmdSelectCase->setToolTip(Q("Select from online Cases that involve region " + region_));
  ui_->cmdResolve->setToolTip(
      Q("Resolve Rule-based Constraint " + item_ + " in region " + region_ + " for the selected Case"));
  ui_->cmdCaseScenarioDetails->setToolTip("Display Scenario details for the selected Case");
  ui_->lblMessage->setText(Q(runs::MessageText("")));
  // Cleared before the layout, because LayoutGrid takes the item captions from rows_. The grid
  // then starts with one blank row.
  rows_.clear();
  LayoutGrid(1);
}

// Shows a case and keeps its scenarios for the next resolve. The grid and the message are not
// touched, so they show the last resolution until cmdResolve_Click runs again.
void frmResolveRuleBasedConstraint::ShowCase(const runs::ResolveCase& resolveCase) {
  ui_->txtCaseName->setText(Q(resolveCase.name));
  ui_->txtCaseDesc->setText(Q(resolveCase.description));
  caseScenarios_ = resolveCase.scenarios;
  std::string shown;
  // The comma goes in front of each name but the first: "A" and "B" give "A,B", and a case without
  // scenarios gives an empty text.
  for (const std::string& scenario : caseScenarios_) shown += (shown.empty() ? "" : ",") + scenario;
  ui_->txtCaseScenarios->setText(Q(shown));
  // A long text shows from its start; the case's description shows whole where it is not too wide
  // (the three boxes share the description's width).
  for (QLineEdit* box : {ui_->txtCaseName, ui_->txtCaseDesc, ui_->txtCaseScenarios}) box->setCursorPosition(0);
  const int description = ui_->txtCaseDesc->fontMetrics().horizontalAdvance(ui_->txtCaseDesc->text());
  // Text width plus margin, held between the two limits: 400 pixels of text give 412, 100 give 112
  // and so the minimum of 260, and 900 give 912, cut to 600.
  ui_->txtCaseDesc->setMinimumWidth(
      std::clamp(description + kCaseBoxMarginPixels, kCaseBoxPixels, kWidestCaseBoxPixels));
}

// The case in use is whatever the name box holds. Blanks around it are dropped, so a box with only
// blanks counts as no case selected.
std::string frmResolveRuleBasedConstraint::CaseName() const {
  return std::string(modUtilities::BlanksTrimmed(ui_->txtCaseName->text().toStdString()));
}

void frmResolveRuleBasedConstraint::showEvent(QShowEvent* event) {
  // Placed once, at the first showing. The width that shows every column can be worked out here
  // because BeforeShow has already laid out the grid.
  if (!positioned_) {
    positioned_ = true;
    modFormUtilities::RestoreFormPosition(this, grid::OpeningWidthShowingEveryColumn(*this, {ui_->vasBPIS}));
  }
  QDialog::showEvent(event);
}

void frmResolveRuleBasedConstraint::done(int result) {
  // A failure to close the case is told but must not keep the dialog open, so it is caught here
  // and the position is still saved and the dialog still ends.
  try {
    runs::CloseResolveCase(services_.Prompt(), model_, CaseName());
  } catch (const std::exception& error) {
    core::ShowWarning(services_.Prompt(),
                      core::UnexpectedErrorText("frmResolveRuleBasedConstraint::Form_Unload", error));
  }
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmResolveRuleBasedConstraint::cmdSelectCase_Click() {
  try {
    std::vector<cases::CaseScenPickerRow> rows = runs::CasesInvolvingRegion(database::DatabaseOf(model_), region_);
    // Without a case for the region there is nothing to pick from; the case shown stays as it was.
    if (rows.empty()) {
      services_.Prompt().Say("There are no Cases that involve the Region " + region_ +
                                 ". To resolve this Rule-based Constraint, " +
                                 "you must first create a Case that involves Region " + region_ + ".",
                             ui::Buttons::OK, ui::Icon::Information, "No Cases involve Region " + region_);
      return;
    }
    // The picker opens on the case now in the box. The rows are moved into the request, so they
    // cannot be used after this call.
    const std::optional<std::vector<std::string>> picked = services_.CaseDialogs().PickCasesOrScenarios(
        {.calledForCase = true,
         .multiSelect = false,
         .caption = "Case Selection - cases involving region " + region_,
         .dateHeading = "Created",
         .rows = std::move(rows),
         .nameToSelect = CaseName()});
    // No value means the picker was given up, which passes silently. An empty list means it was
    // confirmed with nothing selected, which is told to the user. Both leave the current case as
    // it is.
    if (!picked) return;
    if (picked->empty()) {
      ui::Inform(services_.Prompt(),
                 "When you did 'Select Case' and clicked 'OK', you did not have any Case selected.");
      return;
    }
    // With multiSelect off the first name is the one picked.
    ShowCase(runs::ResolveCaseOf(database::DatabaseOf(model_), picked->front()));
    ui_->cmdResolve->setFocus();
  } catch (const std::exception& error) {
    // Caught here so that a database error ends in a message and not in an exception passing
    // through Qt's signal handling.
    const core::ErrorInfo info = core::ErrorOf(error);
    services_.Prompt().Say("Error in frmResolveRuleBasedConstraint::cmdSelectCase: " + std::to_string(info.number) +
                           " " + info.description);
  }
}

void frmResolveRuleBasedConstraint::cmdCaseScenarioDetails_Click() {
  // The details are looked up by name, so an empty box is turned away first and the focus goes to
  // the button that fills it.
  const std::string caseName = CaseName();
  if (caseName.empty()) {
    ui::Warn(services_.Prompt(), "You must have a Case selected before you can display its Scenario details!",
             kMustSelectCase);
    ui_->cmdSelectCase->setFocus();
    return;
  }
  scenarios::ShowScenarioDetails(database::DatabaseOf(model_), caseName);
}

// Resolves the constraint for the case shown, redraws the grid and only then reports the outcome,
// so the user sees the rows behind the message. If the resolver throws, rows_ and the grid keep
// the previous result.
void frmResolveRuleBasedConstraint::cmdResolve_Click() {
  const std::string caseName = CaseName();
  if (caseName.empty()) {
    ui::Warn(services_.Prompt(), "You must have a Case selected before you can resolve the Rule-based Constraint!",
             kMustSelectCase);
    ui_->cmdSelectCase->setFocus();
    return;
  }
  // The names as a list: a scenario's name may hold a comma.
  const std::vector<std::string>& scenarios = caseScenarios_;
  ui_->lblMessage->setText(Q(runs::MessageText(caseName)));
  try {
    const runs::Resolution resolved = runs::ResolveRuleBasedConstraint(
        services_.Prompt(), model_, core::IsTimesFamily(settings_.Family), item_, region_, caseName, scenarios);
    // Stored before LayoutGrid, which captions and hides the item columns by what these rows hold.
    rows_ = resolved.rows;
    // The grid keeps one blank row when nothing was found, so 0 rows lay out 1 and 5 rows lay out
    // 5.
    LayoutGrid(rows_.empty() ? 1 : static_cast<int>(rows_.size()));
    // Grid rows count from 1 and rows_ from 0: rows_[0] goes to row 1.
    for (size_t r = 0; r < rows_.size(); ++r) FillGridRow(static_cast<int>(r + 1), rows_[r]);
    // Comes after the filling, since the widths depend on the cells' texts.
    Grid().WidenColumnsToText(1, Grid().MaxCols());
    switch (resolved.outcome) {
      case runs::Resolution::Outcome::NoConstraintRows:
        ui::Inform(services_.Prompt(), runs::NoConstraintRowsText(item_, region_, scenarios, caseName));
        break;
      case runs::Resolution::Outcome::NoParameters:
        ui::Warn(services_.Prompt(), runs::NoParametersText(item_, region_, scenarios), runs::kNoParametersTitle);
        ui_->cmdSelectCase->setFocus();
        break;
      // Closes quietly: no message is added here for this outcome.
      case runs::Resolution::Outcome::Failed:
        break;
      case runs::Resolution::Outcome::Rows:
        // Left-out rows are in the grid too, in pink; the warning gives their number.
        if (resolved.leftOutCount > 0)
          ui::Warn(services_.Prompt(), runs::LeftOutRowsText(resolved.leftOutCount), runs::kLeftOutRowsTitle);
        break;
    }
  } catch (const std::exception& error) {
    core::ShowWarning(services_.Prompt(), core::UnexpectedErrorText("frmResolveRuleBasedConstraint::cmdResolve_Click",
                                                                    error, core::ContactNote::OwnLine));
  }
}

// Lays out key and year columns afresh, then captions the six item columns from rows_. An item
// column with an empty caption is hidden, so only those the current rows use take up room. With i
// from 0 to 5 the columns are 4 to 9.
void frmResolveRuleBasedConstraint::LayoutGrid(int rowCount) {
  grid::SheetGrid& grid = Grid();
  grid::LayOutKeyAndPeriodColumns(grid, rowCount, kKeys, kLightGreen, model_.Periods.PeriodYears,
                                 settings_.gdColWidths);
  const std::array<std::string, 6> captions = runs::ResolvedItemCaptions(model_, rows_);
  for (int i = 0; i < 6; ++i) {
    const std::string& caption = captions[static_cast<size_t>(i)];
    grid.SetColumnCaption(kFirstItemColumn + i, caption);
    grid.SetColumnHidden(kFirstItemColumn + i, caption.empty());
  }
}

// Writes one resolved row; LayoutGrid must already have made the grid large enough.
void frmResolveRuleBasedConstraint::FillGridRow(int row, const runs::ResolvedRow& resolved) {
  grid::SheetGrid& grid = Grid();
  const std::string keys[kKeyColumns] = {resolved.scenario, resolved.parameter, resolved.region,
                                         resolved.items[0], resolved.items[1],  resolved.items[2],
                                         resolved.items[3], resolved.items[4],  resolved.items[5]};
  // The array counts from 0 and the columns from 1, so keys[0], the scenario, goes to column 1 and
  // keys[8], the last item, to column 9.
  for (int c = 1; c <= kKeyColumns; ++c) grid.SetCellText(c, row, keys[c - 1]);
  // The first year lands in column 10, right after the nine keys. A year without a value shows as
  // an empty cell.
  for (size_t y = 0; y < resolved.years.size(); ++y)
    grid.SetCellText(kKeyColumns + 1 + static_cast<int>(y), row, resolved.years[y].TextOr(""));
  if (resolved.leftOut) grid.SetBackColour({1, row, grid.MaxCols(), row}, kPink);
}

// Gives no tip for the header, for the blank row of an empty grid (row 1 with 0 rows stored), for
// a left-out row or for a cell in the problem colour. The range test comes first, as it guards the
// access to rows_.
std::optional<std::string> frmResolveRuleBasedConstraint::GetCellTextTip(int col, int row) const {
  if (row < 1 || row > static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(row - 1)].leftOut) return std::nullopt;
  if (ui_->vasBPIS->Grid().BackColour(col, row) == settings_.Options.ProblemColor) return std::nullopt;
  return runs::ResolvedCellTip(model_, rows_[static_cast<size_t>(row - 1)], col);
}

// Without a tip only showTip is set, to false, and tipText keeps what the caller put in it. The
// width and the multi-line flag are left alone in either case.
void frmResolveRuleBasedConstraint::TextTipFetch(int col, int row, bool& multiLine, int& tipWidth,
                                                 std::string& tipText, bool& showTip) {
  const std::optional<std::string> tip = GetCellTextTip(col, row);
  showTip = tip.has_value();
  if (tip) tipText = *tip;
}

namespace filters {

void ShowResolveRuleBasedConstraint(const services::Services& services, database::OpenModel& model,
                                    const core::Settings& settings,
                                    const std::vector<std::string>& selectedScenarios, const std::string& item,
                                    const std::string& region) {
  // The dialog lives on the stack and exec returns only when it is closed, so the references it
  // holds to the services, model and settings need to last no longer than this call.
  frmResolveRuleBasedConstraint dialog(services, model, settings, QApplication::activeWindow());
  // Item and region go in before BeforeShow, which puts them into the caption and tool tips and
  // uses the region to prepare the case.
  dialog.SetItemSelected(item);
  dialog.SetRegionSelected(region);
  dialog.BeforeShow(selectedScenarios);
  dialog.exec();
}

}  // namespace filters
