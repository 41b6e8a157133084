/*
 * Runs the dialog that edits one items filter: its name, description and comment, and two criteria
 * grids for what to include and what to exclude. SetUp loads the controls from the
 * ItemsFilterEditor and has it take a snapshot; OK and Cancel hand the dialog to that editor,
 * whose answer decides whether the dialog closes. Each grid reports its events to a
 * CriteriaListener, which has a cell checked when it is left and opens the context menu. The menu
 * entries act on the grid of the last right-click, kept in popupGrid_. SetUp has to come before
 * any editing, since the checks use the model it stores.
 */
#include "filters/forms/frm_items_filter.h"

#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

#include "database/filter_criterion.h"
#include "grid/forms/criteria_grid_actions.h"
#include "grid/forms/sheet_grid_delegate.h"
#include "grid/forms/sheet_grid_tip_look.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_key_codes.h"
#include "grid/sheet_grid_services.h"
#include "grid/spread_filter_utils.h"
#include "selector/forms/frm_enhance_subset_items.h"
#include "ui_frmItemsFilter.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

namespace {

constexpr int kDeleteKey = 46;
constexpr int kF2Key = 113;
constexpr int kItemDescriptionWidth = 2;  // tblITEMS in DescriptionWidths
constexpr double kRowHeaderWidth = 8;     // characters: "Look for:"
constexpr int kCaptionMarginPixels = 12;  // beside a column caption, within its column
constexpr int kDefaultTipDelayMs = 500;
const char* const kColumnCaptions[frmItemsFilter::kColumns] = {
    "Process Name",     "Process Desc",     "Process Sets",     "Input Comm Name", "Input Comm Desc",
    "Input Comm Sets",  "Output Comm Name", "Output Comm Desc", "Output Comm Sets"};

// The columns form three groups of name, description and sets, for the process, the input and the
// output. Sets are therefore at 3, 6 and 9 and descriptions at 2, 5 and 8; key rules, menus and
// the set dialog depend on this, so these tests must follow any change to kColumnCaptions.
bool IsSetColumn(int col) { return col == 3 || col == 6 || col == 9; }
bool IsDescriptionColumn(int col) { return col == 2 || col == 5 || col == 8; }

using widgets::Q;

}  // namespace

// What one criteria grid tells the dialog.
class frmItemsFilter::CriteriaListener : public grid::SheetGridListener {
 public:
  CriteriaListener(frmItemsFilter& form, grid::SheetGrid& grid) : form_(form), grid_(grid) {}

  // Column 0 and row 0 are the headers; the criteria cells count from 1, which is why the handlers
  // below test for 0.
  void Click(int col, int row) override {
    if (col == 0 || row == 0) modSpreadFilterUtils::ShrinkWholeLineSelection(grid_);
  }
  // A double-click or F2 enters the cell, the criterion's text kept.
  void DblClick(int col, int row) override {
    if (col != 0 && row != 0) grid_.StartEdit();
  }
  void KeyDown(int& keyCode, int shift) override {
    // Combinations with Shift, Ctrl or Alt are left untouched, so that only the plain F2 and
    // Delete keys are handled here.
    if (shift & (grid::kShiftMask | grid::kCtrlMask | grid::kAltMask)) return;
    if (keyCode == kF2Key) {
      grid_.StartEdit();
    } else if (keyCode == kDeleteKey) {
      modSpreadFilterUtils::ClearFilterGridCells(grid_);
    } else {
      return;
    }
    // Reached only after F2 or Delete: the zero written through the reference reports the key as
    // dealt with, while other keys have returned above with their code intact.
    keyCode = 0;
  }
  // Setting `cancel` asks the grid to keep the user in a cell whose criterion was refused. The
  // flag validating_ belongs to the dialog, so both grids share it.
  void LeaveCell(int col, int row, int, int, bool& cancel) override {
    if (col != 0 && row != 0 &&
        !modSpreadFilterUtils::ValidateFilterCell(form_.prompt_, grid_, col, row, form_.validating_, form_.CellCheck(),
                                                  modSpreadFilterUtils::kItemsFilterKinds))
      cancel = true;
  }
  void RightClick(int clickType, int col, int row, int, int) override {
    if (clickType == 0) form_.ShowPopup(grid_, col, row);
  }
  // A criterion wider than its cell shows whole in the tip.
  void TextTipFetch(int col, int row, bool&, int&, std::string& tipText, bool& showTip) override {
    if (col < 1 || row < 1) return;
    tipText = grid_.CellText(col, row);
    showTip = !tipText.empty();
  }

 private:
  // Plain references without ownership: the dialog owns its listeners, and the grid belongs to a
  // view of the dialog.
  frmItemsFilter& form_;
  grid::SheetGrid& grid_;
};

// Does the work that is the same for every filter: grids, input filters, menus and connections.
// Whatever depends on the filter or the model is left to SetUp.
frmItemsFilter::frmItemsFilter(ui::Prompt& prompt, int spreadTextTipDelay, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmItemsFilter>()), editor_(prompt) {
  ui_->setupUi(this);
  setMinimumSize(size());
  setWindowModality(Qt::ApplicationModal);
  for (QLabel* label : {ui_->lblIncludeFilter, ui_->lblExcludeFilter})
    label->setText(label->text().replace("Technologies", filters::ItemsFilterEditor::kKindPlural));
  // The grids receive only the raw pointers, so the listeners are kept in members to stay alive
  // for as long as the grids can call them.
  listenerIncluded_ = std::make_unique<CriteriaListener>(*this, Grid(true));
  listenerExcluded_ = std::make_unique<CriteriaListener>(*this, Grid(false));
  Grid(true).SetListener(listenerIncluded_.get());
  Grid(false).SetListener(listenerExcluded_.get());
  for (grid::SheetGridView* view : {ui_->vasFiltersIncluded, ui_->vasFiltersExcluded}) {
    modUtilities::SetSpreadTextTipAppearance(*view);
    SetUpGrid(view->Grid());
    // A delay of 0 or less is replaced by 500 milliseconds.
    view->Grid().SetTextTips(true, spreadTextTipDelay > 0 ? spreadTextTipDelay : kDefaultTipDelayMs);
    // The view's delegate must be a SheetGridDelegate, as the cast yields null for any other type.
    qobject_cast<grid::SheetGridDelegate*>(view->itemDelegate())->SetEditorWidensToText(true);
    // Lets eventFilter notice when a grid gets the focus.
    view->installEventFilter(this);
  }

  widgets::InstallItemNameFilter(prompt_, ui_->txtName, "1", "a Filter");
  widgets::InstallNoQuotesFilter(prompt_, ui_->txtDescription);
  widgets::InstallNoQuotesFilter(prompt_, ui_->txtComment);
  ui_->txtName->installEventFilter(this);
  ui_->txtDescription->installEventFilter(this);
  connect(ui_->txtName, &QLineEdit::textChanged, this, [this] { UpdateOKEnabled(); });
  connect(ui_->txtDescription, &QLineEdit::textChanged, this, [this] { UpdateOKEnabled(); });
  // When editing ends, each double quote becomes an apostrophe, so that 5" pipe turns into 5'
  // pipe. This also covers text that did not arrive by single key presses.
  connect(ui_->txtDescription, &QLineEdit::editingFinished, this,
          [this] { ui_->txtDescription->setText(ui_->txtDescription->text().replace('"', '\'')); });

  mnuPopupFilter_ = AddMenu("mnuPopupFilter", "Zoom...", mnuZoom_);
  grid::AddEasyFillEntries(mnuPopupFilter_, modSpreadFilterUtils::kEasyFillExamples,
                           [this](const std::string& example) { mnuEasyFill_Click(example); });
  mnuPopupDescriptionFilter_ = AddMenu("mnuPopupDescriptionFilter", "Zoom...", mnuZoomDescription_);
  grid::AddEasyFillEntries(mnuPopupDescriptionFilter_, modSpreadFilterUtils::kEasyFillDescriptionExamples,
                           [this](const std::string& example) { mnuEasyFill_Click(example); });
  // AddMenu hands its zoom entry back through this parameter, but the set menu needs no member for
  // it, since its default is the entry for specifying set memberships.
  QAction* zoomSets = nullptr;
  mnuPopupSetMemberships_ = AddMenu("mnuPopupSetMemberships", "Zoom", zoomSets);
  mnuSpecifySetMemberships_ =
      mnuPopupSetMemberships_->addAction("Specify Set Memberships...", this, &frmItemsFilter::mnuSpecifySetMemberships_Click);
  mnuPopupSetMemberships_->addAction("Toggle Not", this, &frmItemsFilter::mnuToggleNot_Click);
  // The default entry is more than a matter of look: ShowPopup enables or disables exactly this
  // one each time the menu opens.
  mnuPopupFilter_->setDefaultAction(mnuZoom_);
  mnuPopupDescriptionFilter_->setDefaultAction(mnuZoomDescription_);
  mnuPopupSetMemberships_->setDefaultAction(mnuSpecifySetMemberships_);

  connect(ui_->cmdClearIncluded, &QPushButton::clicked, this, [this] { Grid(true).ClearBlockText(1, 1, kColumns, kRows); });
  connect(ui_->cmdClearExcluded, &QPushButton::clicked, this, [this] { Grid(false).ClearBlockText(1, 1, kColumns, kRows); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmItemsFilter::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmItemsFilter::cmdCancel_Click);
}

frmItemsFilter::~frmItemsFilter() = default;

grid::SheetGrid& frmItemsFilter::Grid(bool included) {
  return (included ? ui_->vasFiltersIncluded : ui_->vasFiltersExcluded)->Grid();
}

void frmItemsFilter::SetUpGrid(grid::SheetGrid& grid) {
  modUtilities::SetListGridOptions(grid);
  modUtilities::SetFilterGridOptions(grid);
  grid.SetMaxCols(kColumns);
  grid.SetMaxRows(kRows);
  grid.SetColWidth(0, kRowHeaderWidth);
  grid.SetRowHeaderText(1, "Look for:");
  for (int row = 2; row <= kRows; ++row) grid.SetRowHeaderText(row, "or:");
  for (int col = 1; col <= kColumns; ++col) {
    grid.SetColumnCaption(col, kColumnCaptions[col - 1]);
    // Set columns take the key rule for names, the others the rule for criteria, where only
    // description columns pass keepCase as true. That flag is captured by value because the rule
    // runs long after this loop has ended.
    if (IsSetColumn(col))
      grid.SetKeyRule(prompt_, col, [](ui::Prompt& told, int& key) { modSpreadFilterUtils::NameKeyPress(told, key); });
    else
      grid.SetKeyRule(prompt_, col, [keepCase = IsDescriptionColumn(col)](ui::Prompt& told, int& key) {
        modSpreadFilterUtils::CriteriaKeyPress(told, key, keepCase);
      });
  }
}

// Builds the part that the three menus have in common and returns the zoom entry through
// `zoomEntry`. The actions look up popupGrid_ when they are chosen, not when the menu is built, so
// the same menu serves both grids. The dialog is the menu's parent and deletes it.
QMenu* frmItemsFilter::AddMenu(const char* name, const char* zoomCaption, QAction*& zoomEntry) {
  auto* menu = new QMenu(this);
  menu->setObjectName(name);
  zoomEntry = menu->addAction(zoomCaption, this, &frmItemsFilter::mnuZoom_Click);
  menu->addSeparator();
  menu->addAction("Cut", this, [this] { if (popupGrid_) grid::CutCriteriaBlock(*popupGrid_); });
  menu->addAction("Copy", this, [this] { if (popupGrid_) grid::CopyCriteriaBlock(*popupGrid_); });
  menu->addAction("Paste", this, [this] { if (popupGrid_) grid::PasteCriteriaBlock(*popupGrid_); });
  menu->addSeparator();
  return menu;
}

QMenu* frmItemsFilter::PopupMenu(int column) const {
  if (IsSetColumn(column)) return mnuPopupSetMemberships_;
  return IsDescriptionColumn(column) ? mnuPopupDescriptionFilter_ : mnuPopupFilter_;
}

void frmItemsFilter::ShowPopup(grid::SheetGrid& grid, int col, int row) {
  if (col < 1 || row < 1) return;
  grid.SetFocus();
  // The grid and the set column must be stored before the menu opens, because exec runs the chosen
  // entry's handler before it returns.
  popupGrid_ = &grid;
  if (IsSetColumn(col)) lastSetColumn_ = col;
  QMenu* menu = PopupMenu(col);
  // The menu is passed as a callback: LeaveFilterCell deals with the cell first and tells the
  // callback whether the default entry may be used.
  modSpreadFilterUtils::LeaveFilterCell(prompt_, grid, col, row, validating_, CellCheck(),
                                        modSpreadFilterUtils::kItemsFilterKinds, [menu](bool defaultEnabled) {
                                          menu->defaultAction()->setEnabled(defaultEnabled);
                                          menu->exec(QCursor::pos());
                                        });
}

// The returned check holds a copy of the model pointer, so it goes on using the model that was
// current when it was made. The callers here ask for a new one each time, and SetUp must have set
// the model before.
modSpreadFilterUtils::CriterionCheck frmItemsFilter::CellCheck() const {
  return [model = model_](std::string& criterion, int kind) {
    return modUtilities::TranslateFilterCriterion(criterion, kind, model);
  };
}

// Can be called again for another filter, since every control is overwritten and both grids are
// cleared first. The model is kept as a pointer and must stay alive while the dialog is in use.
void frmItemsFilter::SetUp(const database::OpenModel& model, bool timesFamily, filters::ItemsFilterDialogMode mode,
                           const std::string& name, const std::string& description, const std::string& comment,
                           const std::string& elsewhere) {
  model_ = &model;
  timesFamily_ = timesFamily;
  ui_->txtName->setMaxLength(model.ItemNameWidth);
  const int descriptionWidth = model.DescriptionWidths[kItemDescriptionWidth];
  // A width of 0 or less sets no limit of its own, and the field then gets 32767, the usual
  // maximum of a QLineEdit.
  ui_->txtDescription->setMaxLength(descriptionWidth > 0 ? descriptionWidth : 32767);
  editor_.TechFiltersElsewhere = elsewhere;
  editor_.SetUp(model, timesFamily, mode, name, description, comment);
  setWindowTitle(Q(editor_.Caption()));
  ui_->lblTitle->setText(Q(editor_.Title()).replace("\r\n", "\n"));
  ui_->txtName->setText(Q(name));
  ui_->txtDescription->setText(Q(description));
  ui_->txtComment->setPlainText(Q(editor_.Comment()));
  for (const bool included : {true, false}) {
    grid::SheetGrid& grid = Grid(included);
    grid.ClearBlockText(1, 1, kColumns, kRows);
    const filters::CriteriaGrid& cells = editor_.StoredCells(included);
    // The grid counts from 1 and the stored cells from 0: grid column 1 in row 1 is cells[0][0].
    for (int row = 1; row <= kRows; ++row)
      for (int col = 1; col <= kColumns; ++col)
        if (!cells[row - 1][col - 1].empty()) grid.SetCellText(col, row, cells[row - 1][col - 1]);
  }
  // Taken only now that all texts and cells are in place, so that the snapshot shows the filter as
  // the user first sees it; an earlier one would lack part of the loaded content.
  editor_.TakeSnapshot(*this);
  ui_->lblTechFilterElsewhere->setText(Q(editor_.TechFiltersElsewhere));
  // Needed besides the textChanged connections, because that signal is not sent when a text stays
  // the same, such as an empty name in a new dialog.
  UpdateOKEnabled();
  validating_ = false;
}

// Blocks until the dialog is closed. The result is a reference to a member, so it must be read or
// copied before the dialog is destroyed.
const filters::ItemsFilterEditor& frmItemsFilter::SetupAndShow(const database::OpenModel& model, bool timesFamily,
                                                               filters::ItemsFilterDialogMode mode,
                                                               const std::string& name, const std::string& description,
                                                               const std::string& comment,
                                                               const std::string& elsewhere) {
  SetUp(model, timesFamily, mode, name, description, comment, elsewhere);
  exec();
  return editor_;
}

filters::CriteriaGrid frmItemsFilter::Cells(bool included) const {
  const grid::SheetGrid& grid = (included ? ui_->vasFiltersIncluded : ui_->vasFiltersExcluded)->Grid();
  filters::CriteriaGrid cells(kRows);
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) cells[row - 1][col - 1] = grid.CellText(col, row);
  return cells;
}

// Checks the included grid first and stops at the first grid that fails, moving the focus there;
// the excluded grid is not looked at until the included one passes.
bool frmItemsFilter::ValidateAll() {
  for (const bool included : {true, false})
    if (!modSpreadFilterUtils::ValidateAllFilterCells(prompt_, Grid(included), validating_, CellCheck(),
                                                      modSpreadFilterUtils::kItemsFilterKinds)) {
      Grid(included).SetFocus();
      return false;
    }
  return true;
}

void frmItemsFilter::UpdateOKEnabled() {
  ui_->cmdOK->setEnabled(editor_.OKEnabled(ui_->txtName->text().toStdString(), ui_->txtDescription->text().toStdString()));
}

void frmItemsFilter::cmdOK_Click() {
  std::string name = ui_->txtName->text().toStdString();
  std::string description = ui_->txtDescription->text().toStdString();
  std::string comment = ui_->txtComment->toPlainText().toStdString();
  const filters::ItemsFilterEditor::OkOutcome outcome = editor_.OK(*this, name, description, comment);
  // The three texts went to the editor as changeable copies, so they are written back to show what
  // it made of them. When a criterion needs attention, the fields keep what the user typed.
  if (outcome.focus != filters::ItemsFilterEditor::Focus::Cell) {
    ui_->txtName->setText(Q(name));
    ui_->txtDescription->setText(Q(description));
    ui_->txtComment->setPlainText(Q(comment));
  }
  if (outcome.focus == filters::ItemsFilterEditor::Focus::Name) {
    ui_->txtName->setCursorPosition(0);
    ui_->txtName->setFocus();
  }
  // Message and closing are independent: a message is shown whenever there is one, but only a
  // saved filter closes the dialog.
  if (!outcome.text.empty()) prompt_.Say(outcome.text, ui::Buttons::OK, outcome.icon, outcome.title);
  if (outcome.saved) accept();
}

void frmItemsFilter::cmdCancel_Click() {
  if (editor_.ConfirmCancel(*this)) reject();
}

void frmItemsFilter::mnuZoom_Click() {
  if (popupGrid_) grid::ZoomCriteriaCell(this, *popupGrid_, validating_);
}

void frmItemsFilter::mnuEasyFill_Click(const std::string& example) {
  if (popupGrid_) grid::EasyFillCriteria(*popupGrid_, example);
}

// Works on the active cell of the grid that was right-clicked, replacing its text with the toggled
// form.
void frmItemsFilter::mnuToggleNot_Click() {
  if (!popupGrid_) return;
  const grid::Cell active = popupGrid_->ActiveCell();
  popupGrid_->SetCellText(active.col, active.row, filters::ToggleNot(popupGrid_->CellText(active.col, active.row)));
}

void frmItemsFilter::mnuSpecifySetMemberships_Click() {
  if (!popupGrid_ || !model_) return;
  frmEnhanceSubsetItems sets(prompt_, *model_, timesFamily_, this);
  // Column 3 holds the sets of processes and asks for "T"; columns 6 and 9 hold sets of
  // commodities and ask for "E". lastSetColumn_ comes from the right-click that opened the menu.
  sets.PopulateAndShowEnhanceSubsetItemsForm(1, lastSetColumn_ == 3 ? "T" : "E", true);
  // Without OK the criterion in the cell stays as it was; with OK the description of the chosen
  // sets replaces it entirely.
  if (!sets.OKPressed()) return;
  const grid::Cell active = popupGrid_->ActiveCell();
  popupGrid_->SetCellText(active.col, active.row, sets.DescriptionForFrmItemsFilter());
}

// Only observes: the event always goes on to QDialog, so focus handling is not cut short.
bool frmItemsFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // A grid that gets the focus starts with a cleared flag, so that one left set by an earlier
    // check does not carry over.
    if (watched == ui_->vasFiltersIncluded || watched == ui_->vasFiltersExcluded) validating_ = false;
    if (watched == ui_->txtName || watched == ui_->txtDescription)
      QMetaObject::invokeMethod(watched, "selectAll", Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

// The placing is done once per dialog object; when the same dialog is shown again, it keeps the
// place and size it has.
void frmItemsFilter::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this, OpeningWidth());
  }
  QDialog::showEvent(event);
}

// The opening width widened, within the screen, until the grids' equal columns hold their widest
// caption, so that every column is in view.
int frmItemsFilter::OpeningWidth() {
  const QSize opening = modFormUtilities::OpeningSize(this);
  resize(opening);
  // Applies the layout at once, so that FitColumns measures the grids at the opening size and not
  // at their earlier geometry.
  layout()->activate();
  int lacking = 0;
  for (grid::SheetGridView* view : {ui_->vasFiltersIncluded, ui_->vasFiltersExcluded})
    lacking = std::max(lacking, FitColumns(*view));
  // With an opening width of 900 pixels and 216 lacking, the dialog asks for 1116, or for 1000 if
  // the screen offers no more.
  return std::min(opening.width() + lacking, screen()->availableGeometry().width());
}

// The base class goes first; the columns are then shared out anew for the changed width, in both
// grids.
void frmItemsFilter::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  for (grid::SheetGridView* view : {ui_->vasFiltersIncluded, ui_->vasFiltersExcluded}) FitColumns(*view);
}

// The grid's width shared equally among the criterion columns, none narrower than its caption:
// where the captions need more room than the dialog has, the grid scrolls sideways. Returns the
// pixels the grid lacks for its equal columns to hold the widest caption.
int frmItemsFilter::FitColumns(grid::SheetGridView& view) {
  grid::SheetGrid& grid = view.Grid();
  modUtilities::FitGridColumnsToWidth(grid);
  // Read after the equal distribution and before the loop widens any column, so column 1 stands
  // for all of them.
  const int share = view.ColumnWidth(1);
  const QFontMetrics metrics = view.horizontalHeader()->fontMetrics();
  int widest = 0;
  for (int col = 1; col <= kColumns; ++col) {
    const int captionPixels = metrics.horizontalAdvance(kColumnCaptions[col - 1]) + kCaptionMarginPixels;
    widest = std::max(widest, captionPixels);
    // Column widths use a unit of their own, so the pixels are turned into twips and then into
    // that unit before the comparison.
    const double captionWidth = grid.TwipsToColWidth(captionPixels * grid::kTwipsPerPixel);
    if (grid.ColWidth(col) < captionWidth) grid.SetColWidth(col, captionWidth);
  }
  // If each column got 80 pixels and the widest caption needs 104 with its margin, 9 * 24 = 216
  // pixels are lacking; if the share suffices, the result is 0.
  return kColumns * std::max(0, widest - share);
}

// In QDialog, accept, reject and closing the window all end here, so the position is saved
// whichever way the user leaves.
void frmItemsFilter::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
