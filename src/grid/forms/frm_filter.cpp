/*
 * A window over grid::FilterEditor: the widgets pass the user's actions to the editor, and
 * ShowEditor copies the editor's state back into the widgets. The two criteria grids share one
 * popup menu, and a right click records the grid its entries work on. The editor's Validating flag
 * is shared by both grids' listeners and the zoom box. PopulateForm gives the editor its filters
 * before the dialog is shown, and accepting or rejecting it ends in done, which can refuse to
 * close.
 */
#include "grid/forms/frm_filter.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>

#include "grid/forms/frm_filter_save.h"
#include "grid/forms/sheet_grid_tip_look.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_key_codes.h"
#include "grid/sheet_grid_services.h"
#include "grid/spread_filter_utils.h"
#include "ui_frmFilter.h"
#include "widgets/form_placement.h"
#include "widgets/frm_zoom.h"
#include "widgets/key_filters.h"

namespace {

constexpr int kDeleteKey = 46;

// The examples of the popup menu; an empty entry is a separator.
const char* const kEasyFill[] = {"= \"E01\"",
                                 "Between \"E01\" And \"E70\"",
                                 "In (\"E01\", \"E21\", \"E31\")",
                                 "Like \"??P[D-G]*\"",
                                 "",
                                 "<> \"E01\"",
                                 "Not Between \"E01\" And \"E70\"",
                                 "Not In (\"E01\", \"E21\", \"E31\")",
                                 "Not Like \"??P[D-G]*\"",
                                 "",
                                 "> \"E01\"",
                                 ">= \"E01\"",
                                 "< \"E01\"",
                                 "<= \"E01\""};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// What one criteria grid tells the dialog.
class frmFilter::CriteriaListener : public grid::SheetGridListener {
 public:
  CriteriaListener(frmFilter& form, grid::SheetGrid& grid) : form_(form), grid_(grid) {}

  // Lowers the shared flag on a click, so a value left set earlier does not reach the next cell
  // check.
  void Click(int, int) override { form_.editor_->Validating() = false; }
  void KeyDown(int& keyCode, int shift) override {
    // Delete together with Shift is left to the grid.
    if (keyCode != kDeleteKey || (shift & grid::kShiftMask)) return;
    modSpreadFilterUtils::ClearFilterGridCells(grid_);
    // Zeroing the caller's key code marks the key as used up.
    keyCode = 0;
  }
  void LeaveCell(int col, int row, int, int, bool& cancel) override {
    // Column 0 and row 0 hold headers, not criteria, so they are left without a check. `cancel` is
    // only ever raised here: a passed check does not undo a refusal already set by the caller.
    if (col != 0 && row != 0 && !modSpreadFilterUtils::ValidateFilterCell(grid_, col, row, form_.editor_->Validating()))
      cancel = true;
  }
  void RightClick(int clickType, int col, int row, int, int) override {
    if (clickType != 0) return;
    grid_.SetFocus();
    // Has to be set before the menu runs, because its entries find their grid through ActiveGrid.
    form_.popupGrid_ = &grid_;
    // The menu opens inside the callback, so LeaveFilterCell determines when it appears and
    // whether Zoom is enabled. exec blocks until the menu closes.
    modSpreadFilterUtils::LeaveFilterCell(grid_, col, row, form_.editor_->Validating(), {}, [this](bool zoomEnabled) {
      form_.mnuZoom_->setEnabled(zoomEnabled);
      form_.mnuPopupFilter_->setDefaultAction(form_.mnuZoom_);
      form_.mnuPopupFilter_->exec(QCursor::pos());
    });
  }

 private:
  frmFilter& form_;
  grid::SheetGrid& grid_;
};

frmFilter& frmFilter::Instance() {
  // Built on the first call, which must come after the QApplication exists. The same dialog serves
  // later calls, so widgets and editor keep their state until the next PopulateForm.
  static frmFilter instance;
  return instance;
}

frmFilter::frmFilter(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmFilter>()), saveDialog_(std::make_unique<frmFilterSave>(this)) {
  ui_->setupUi(this);
  // The size from the form design becomes the smallest the user can drag the window to.
  setMinimumSize(size());
  ui_->cboRowComp->addItems({grid::FilterEditor::kShowAllRows, grid::FilterEditor::kHideIdenticalRows});
  // Needs the grids that setupUi has just created. The callback lets the editor ask for a name
  // without knowing the dialog class; PopupFilterSave is modal, so `choice` holds the user's
  // decision when the callback returns.
  editor_ = std::make_unique<grid::FilterEditor>(
      ui_->vasFiltersTS->Grid(), ui_->vasFiltersTID->Grid(),
      [this](grid::FilterSave& choice, bool apply, bool selectAll, const std::string& plural,
             const std::string& modeWord) { saveDialog_->PopupFilterSave(choice, apply, selectAll, plural, modeWord); });
  // The grids get only raw pointers below, so these members must own the listeners for as long as
  // the grids may call them.
  listenerTS_ = std::make_unique<CriteriaListener>(*this, ui_->vasFiltersTS->Grid());
  listenerTID_ = std::make_unique<CriteriaListener>(*this, ui_->vasFiltersTID->Grid());
  for (grid::SheetGridView* view : {ui_->vasFiltersTS, ui_->vasFiltersTID}) {
    modUtilities::SetSpreadTextTipAppearance(*view);
    modUtilities::SetListGridOptions(view->Grid());
    // Columns 1 to 10 share one key rule; the header column 0 gets none.
    for (int col = 1; col <= 10; ++col)
      view->Grid().SetKeyRule(col, [](int& key) { modSpreadFilterUtils::CriteriaKeyPress(key); });
  }
  ui_->vasFiltersTS->Grid().SetListener(listenerTS_.get());
  ui_->vasFiltersTID->Grid().SetListener(listenerTID_.get());
  // A typed double quote is dropped by turning its key into 0. The editingFinished handler below
  // deals with quotes that arrive in other ways, such as pasting.
  widgets::InstallKeyFilter(ui_->txtDescription, [](int& key) {
    if (key == '"') key = 0;
  });

  mnuPopupFilter_ = new QMenu(this);
  mnuPopupFilter_->setObjectName("mnuPopupFilter");
  mnuZoom_ = mnuPopupFilter_->addAction("Zoom...", this, &frmFilter::mnuZoom_Click);
  mnuPopupFilter_->addSeparator();
  mnuPopupFilter_->addAction("Cut", this, &frmFilter::mnuCut_Click);
  mnuPopupFilter_->addAction("Copy", this, &frmFilter::mnuCopy_Click);
  mnuPopupFilter_->addAction("Paste", this, &frmFilter::mnuPaste_Click);
  mnuPopupFilter_->addSeparator();
  // An empty string adds a separator. The lambda holds its own copy of the example with single
  // '&', while the menu text doubles them so that they show as typed.
  for (const char* example : kEasyFill) {
    if (*example == '\0') {
      mnuPopupFilter_->addSeparator();
      continue;
    }
    const QString text = example;
    QAction* entry = mnuPopupFilter_->addAction(QString(text).replace("&", "&&"));
    connect(entry, &QAction::triggered, this, [this, text] { mnuEasyFill_Click(text); });
  }

  // `activated` fires for the user's choice only, so ShowEditor can refill the combo box and set
  // its index without calling this handler again.
  connect(ui_->cboCurrentFilter, &QComboBox::activated, this, &frmFilter::cboCurrentFilter_Click);
  connect(ui_->cboRowComp, &QComboBox::activated, this,
          [this] { editor_->SetRowComparison(ui_->cboRowComp->currentText().toStdString()); });
  connect(ui_->txtDescription, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_->SetDescription(text.toStdString()); });
  connect(ui_->txtDescription, &QLineEdit::editingFinished, this, [this] {
    QString text = ui_->txtDescription->text();
    // replace changes `text` itself, so the editor below gets the same wording as the box: 5" pipe
    // becomes 5' pipe. setText does not emit textEdited, which is why the editor has to be told
    // separately.
    ui_->txtDescription->setText(text.replace('"', '\''));
    editor_->SetDescription(text.toStdString());
  });
  connect(ui_->cmdSave, &QPushButton::clicked, this, [this] {
    editor_->SaveFilter(false, false);
    // Saving can change the list, the current entry and the enabled buttons, so the widgets are
    // filled again.
    ShowEditor();
  });
  // Both buttons share one handler that differs in `selectAll`. The capture has an initializer
  // because a structured binding could not be captured by its plain name before C++20.
  for (const auto& [button, selectAll] : {std::pair{ui_->cmdSaveApply, false}, {ui_->cmdSaveApplySelectAll, true}})
    connect(button, &QPushButton::clicked, this, [this, selectAll = selectAll] {
      if (editor_->SaveAndApply(selectAll)) {
        // accept leads to done, where ConfirmClose is still asked. When nothing was applied, the
        // dialog stays open and shows the editor's current state instead.
        accept();
        return;
      }
      ShowEditor();
    });
  connect(ui_->cmdDelete, &QPushButton::clicked, this, [this] {
    editor_->DeleteFilter();
    ShowEditor();
  });
  connect(ui_->cmdCopyTStoTID, &QPushButton::clicked, this, [this] { editor_->CopyTSToTID(); });
  connect(ui_->cmdClearTS, &QPushButton::clicked, this,
          [this] { grid::FilterEditor::ClearGrid(ui_->vasFiltersTS->Grid()); });
  connect(ui_->cmdClearTID, &QPushButton::clicked, this,
          [this] { grid::FilterEditor::ClearGrid(ui_->vasFiltersTID->Grid()); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the types behind the unique_ptr members are complete; their deletion would
// not compile with the forward declarations alone.
frmFilter::~frmFilter() = default;

void frmFilter::PopulateForm(grid::ColumnFilters& FiltersTS, grid::ColumnFilters& FiltersTID, bool bSelectAll,
                             selector::SelectorState* CSel, std::vector<selector::SelectorState*> colSels) {
  editor_->Populate(FiltersTS, FiltersTID, bSelectAll, CSel, std::move(colSels));
  ShowEditor();
}

void frmFilter::PopulateAndShowFilterForm(grid::ColumnFilters& FiltersTS, grid::ColumnFilters& FiltersTID,
                                          bool bSelectAll, selector::SelectorState* CSel,
                                          std::vector<selector::SelectorState*> colSels) {
  PopulateForm(FiltersTS, FiltersTID, bSelectAll, CSel, std::move(colSels));
  // Blocks until done lets the dialog close.
  exec();
}

// Copies in one direction, from editor to widgets. None of the setters used here emits the signals
// connected in the constructor (`activated`, `textEdited`), so a refresh does not write back into
// the editor. Call it after any editor action that may change the list, texts or button states.
void frmFilter::ShowEditor() {
  ui_->txtAppliedFilter->setText(Q(editor_->AppliedFilter()));
  ui_->cboCurrentFilter->clear();
  for (const grid::FilterEditor::ListEntry& entry : editor_->FilterList())
    ui_->cboCurrentFilter->addItem(Q(entry.name), QVariant::fromValue<qlonglong>(entry.id));
  // Comes after the items are added, since an index can only select an entry that exists.
  ui_->cboCurrentFilter->setCurrentIndex(editor_->CurrentIndex());
  ui_->txtDescription->setText(Q(editor_->Description()));
  ui_->cboRowComp->setCurrentText(Q(editor_->RowComparison()));
  ui_->cmdDelete->setEnabled(editor_->DeleteEnabled());
  ui_->cmdSaveApply->setEnabled(editor_->SaveApplyEnabled());
}

void frmFilter::cboCurrentFilter_Click(int index) {
  editor_->ChooseFilter(index);
  // The index is read back from the editor, so the combo box shows the filter the editor really
  // holds, even if that is not the one clicked.
  ShowEditor();
  ui_->cboRowComp->setFocus();
}

// Returning without the base call keeps the dialog open and its exec running. The position is
// saved while the window is still visible, before QDialog::done hides it.
void frmFilter::done(int result) {
  if (!editor_->ConfirmClose()) return;
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmFilter::showEvent(QShowEvent* event) {
  // Placed before the base class handles the event.
  modFormUtilities::RestoreFormPosition(this);
  QDialog::showEvent(event);
}

// Null until the first right click and afterwards the grid clicked last, which is why the menu
// handlers test it.
grid::SheetGrid* frmFilter::ActiveGrid() const { return popupGrid_; }

void frmFilter::mnuZoom_Click() {
  grid::SheetGrid* grid = ActiveGrid();
  if (!grid) return;
  const grid::Cell active = grid->ActiveCell();
  // Raised while the zoom box is open and lowered before the cell is written. The cell was read
  // beforehand, so the text returns to where it came from.
  editor_->Validating() = true;
  frmZoom zoom(this);
  zoom.PopupWithText(grid->CellText(active.col, active.row));
  editor_->Validating() = false;
  if (zoom.OKPressed()) grid->SetCellText(active.col, active.row, frmZoom::ZoomText());
}

void frmFilter::mnuCopy_Click() {
  grid::SheetGrid* grid = ActiveGrid();
  if (!grid) return;
  const grid::Block block = grid->SelBlock();
  QGuiApplication::clipboard()->setText(Q(grid->BlockText(block.col1, block.row1, block.col2, block.row2)));
}

// Copying comes first, as the clearing removes the text the clipboard needs.
void frmFilter::mnuCut_Click() {
  mnuCopy_Click();
  if (grid::SheetGrid* grid = ActiveGrid()) modSpreadFilterUtils::ClearFilterGridCells(*grid);
}

void frmFilter::mnuPaste_Click() {
  grid::SheetGrid* grid = ActiveGrid();
  if (!grid) return;
  const grid::Block block = grid->SelBlock();
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  for (int r = 0; r < lines.size(); ++r) {
    // Each line is a row and each TAB starts a new column; the '\r' of Windows line ends is
    // removed. In a grid of 10 columns, a three-cell line pasted at column 9 fills 9 and 10, and
    // the third cell (9 + 2 = 11) is dropped.
    const QStringList cells = QString(lines[r]).remove('\r').split('\t');
    for (int c = 0; c < cells.size(); ++c)
      if (block.col1 + c <= grid->MaxCols() && block.row1 + r <= grid->MaxRows())
        grid->SetCellText(block.col1 + c, block.row1 + r, cells[c].toStdString());
  }
}

void frmFilter::mnuEasyFill_Click(const QString& example) {
  grid::SheetGrid* grid = ActiveGrid();
  if (!grid) return;
  const std::vector<grid::Block> blocks = grid->SelectedBlocks();
  // Without a block the example goes into the active cell, which opens for editing so the sample
  // values can be typed over.
  if (blocks.empty()) {
    const grid::Cell active = grid->ActiveCell();
    grid->SetCellText(active.col, active.row, example.toStdString());
    grid->StartEdit();
    return;
  }
  // -1 as the first row stands for whole columns and as the first column for whole rows; the loops
  // then run from 1 to the grid's maximum. Row 4 with column -1 in a grid of 10 columns writes 10
  // cells.
  for (const grid::Block& block : blocks)
    for (int row = block.row1 == -1 ? 1 : block.row1; row <= (block.row1 == -1 ? grid->MaxRows() : block.row2); ++row)
      for (int col = block.col1 == -1 ? 1 : block.col1; col <= (block.col1 == -1 ? grid->MaxCols() : block.col2); ++col)
        grid->SetCellText(col, row, example.toStdString());
}
