/*
 * Joins a cell and format model, a Qt selection model, an optional view and an optional listener
 * into one grid. Calls from code change the model's cells or formats and then announce the changed
 * block or row headers, while layout such as widths and hidden columns is kept here and passed to
 * the view if one is attached. Changes of the record source or the column count run inside a model
 * reset, after which the layout is sent to the view again. User actions come in through the User
 * methods and the model's two callbacks, and go out as listener events.
 */
#include "grid/sheet_grid.h"

#include <algorithm>
#include <cmath>

#include "grid/sheet_grid_key_codes.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "grid/sheet_grid_selection.h"

namespace grid {

namespace {

// Pixels taken for one "0" when no view can measure the font; only the twips conversions use it.
constexpr int kZeroWidthWithoutView = 7;

}  // namespace

// The selection model is built on the model, so model_ must stay declared before selection_: it is
// then created first and destroyed last. The callbacks look up listener_ at each call, so a
// listener may be set, replaced or removed at any time.
SheetGrid::SheetGrid()
    : model_(std::make_unique<SheetGridModel>()), selection_(std::make_unique<QItemSelectionModel>(model_.get())) {
  model_->onUserChange = [this](int col, int row) {
    if (listener_) listener_->Change(col, row);
  };
  model_->onUserComboChoice = [this](int col, int row) {
    if (listener_) listener_->ComboSelChange(col, row);
  };
}

// Defined here because the header only forward-declares SheetGridModel, and unique_ptr needs the
// complete type to delete it.
SheetGrid::~SheetGrid() = default;

// --- Record source ---------------------------------------------------------------------------------

void SheetGrid::SetRecordSource(dao::Database& db, RecordSource source) {
  model_->Cells().SetRecordSource(db, std::move(source));
}

void SheetGrid::Refresh() {
  // Tells whether the reset has begun. An error before the callback runs must not end a reset that
  // was never started, while one after it must, or the model would stay in the middle of a reset.
  // The EndReset after the try block relies on the callback having run whenever Cells().Refresh
  // returns normally.
  bool resetting = false;
  try {
    model_->Cells().Refresh([&] {
      model_->BeginReset();
      resetting = true;
      model_->Formats().ForgetRowsFrom(1);  // the rows are read afresh; so are their settings
    });
  } catch (...) {
    if (resetting) model_->EndReset();
    throw;
  }
  model_->EndReset();
  AfterReset();
}

long long SheetGrid::RecordCount() const { return model_->Cells().RecordCount(); }

void SheetGrid::ClearRecordSource() {
  model_->BeginReset();
  model_->Cells().ClearRecordSource();
  model_->EndReset();
  AfterReset();
}

bool SheetGrid::IsBound() const { return model_->Cells().IsBound(); }

std::vector<dao::Value> SheetGrid::DistinctRecordValues(int col) {
  RowCache* cache = model_->Cells().Cache();
  return cache ? cache->DistinctValues(col) : std::vector<dao::Value>{};
}

const FetchLog* SheetGrid::ReadLog() const {
  const RowCache* cache = model_->Cells().Cache();
  return cache ? &cache->Log() : nullptr;
}

// --- Counts ------------------------------------------------------------------------------------------

int SheetGrid::MaxRows() const { return model_->Cells().MaxRows(); }

void SheetGrid::SetMaxRows(int rows) { model_->SetMaxRows(rows); }

int SheetGrid::MaxCols() const { return model_->Cells().MaxCols(); }

void SheetGrid::SetMaxCols(int cols) {
  // A bound grid takes its columns from its source, so the call is ignored there. An unchanged
  // count also skips the reset, which would make the view lay itself out again for nothing.
  if (IsBound() || cols == MaxCols()) return;
  model_->BeginReset();
  model_->Cells().SetMaxCols(cols);
  model_->EndReset();
  AfterReset();
}

// --- Texts -------------------------------------------------------------------------------------------

std::string SheetGrid::CellText(int col, int row) const { return model_->CellText(col, row); }

dao::Value SheetGrid::CellValue(int col, int row) const { return model_->CellValue(col, row); }

void SheetGrid::SetCellText(int col, int row, const std::string& text) {
  model_->Cells().SetText(col, row, text);
  // A row rule derives settings and header text from the row's cells, so one new text can change
  // the look of the whole row. The cached result is dropped before the repaint is announced, and
  // the row header is announced too.
  model_->Formats().InvalidateRow(row);
  model_->CellsChanged({col, row, col, row});
  model_->RowHeadersChanged(row, row);
}

// Turns a block argument into real cell bounds. If either end of an axis is below 1, the whole
// axis is meant; reversed ends are swapped; the far end is cut to the count. In a grid of 4
// columns and 10 rows, {-1, 3, -1, 5} becomes {1, 3, 4, 5} and {3, 8, 2, 20} becomes {2, 8, 3,
// 10}. The near end is not cut, so a block that starts past the last row keeps row1 above row2 and
// loops over it do nothing.
Block SheetGrid::Normalised(const Block& block) const {
  Block b = block;
  if (b.col1 < 1 || b.col2 < 1) b.col1 = 1, b.col2 = MaxCols();
  if (b.row1 < 1 || b.row2 < 1) b.row1 = 1, b.row2 = MaxRows();
  if (b.col1 > b.col2) std::swap(b.col1, b.col2);
  if (b.row1 > b.row2) std::swap(b.row1, b.row2);
  b.col2 = std::min(b.col2, MaxCols());
  b.row2 = std::min(b.row2, MaxRows());
  return b;
}

// Separators go only between cells and rows, so a single cell gives just its own text and nothing
// trails the last row. Hidden rows and columns are included.
std::string SheetGrid::BlockText(int col1, int row1, int col2, int row2) const {
  const Block b = Normalised({col1, row1, col2, row2});
  std::string text;
  for (int r = b.row1; r <= b.row2; ++r) {
    if (r > b.row1) text += "\r\n";
    for (int c = b.col1; c <= b.col2; ++c) {
      if (c > b.col1) text += '\t';
      text += CellText(c, r);
    }
  }
  return text;
}

void SheetGrid::ClearBlockText(int col1, int row1, int col2, int row2) {
  const Block b = Normalised({col1, row1, col2, row2});
  model_->Cells().ClearTexts(b);
  // Each row of the block may have settings derived from the texts just cleared, so each is
  // dropped before the repaint.
  for (int r = b.row1; r <= b.row2; ++r) model_->Formats().InvalidateRow(r);
  model_->CellsChanged(b);
  model_->RowHeadersChanged(b.row1, b.row2);
}

// --- Change flags and writes -------------------------------------------------------------------------

bool SheetGrid::ChangeFlag(int col, int row) const { return model_->Cells().ChangeFlag(col, row); }

void SheetGrid::SetChangeFlag(int col, int row, bool changed) { model_->Cells().SetChangeFlag(col, row, changed); }

void SheetGrid::SaveRow(int row) {
  // The listener is asked through DataFill for each flagged cell and can set cancel by reference;
  // without a listener nothing objects. If the write throws, the steps below are skipped and
  // nothing is announced.
  model_->Cells().SaveRow(row, [this](int col, int r, int dataType, bool& cancel) {
    if (listener_) listener_->DataFill(col, r, dataType, false, cancel);
  });
  model_->Formats().InvalidateRow(row);
  model_->CellsChanged({-1, row, -1, row});
  model_->RowHeadersChanged(row, row);
}

void SheetGrid::AddNew(const NamedValues& values) { model_->Cells().AddNew(values); }

void SheetGrid::DeleteRow(int row) { model_->Cells().DeleteRow(row); }

// --- Cell settings -----------------------------------------------------------------------------------

void SheetGrid::Apply(const Block& block, const FormatPatch& patch) {
  // The block goes on as given, with any -1 in it, rather than cut to the present counts. The
  // single-setting methods such as SetLock and SetDecimals come through here with a patch that
  // names one field.
  model_->Formats().Apply(block, patch);
  model_->CellsChanged(block);
}

void SheetGrid::SetCellKind(const Block& block, CellKind kind) { Apply(block, {.kind = kind}); }

CellKind SheetGrid::CellKindAt(int col, int row) const { return model_->Formats().Cell(col, row).kind; }

void SheetGrid::SetButtonCaption(const Block& block, const std::string& caption) {
  Apply(block, {.buttonCaption = caption});
}

// The format holds a pointer that is null when no caption applies; the caller gets a copy, so it
// does not depend on how long the format lives.
std::string SheetGrid::ButtonCaption(int col, int row) const {
  const std::string* caption = model_->Formats().Cell(col, row).buttonCaption;
  return caption ? *caption : std::string();
}

void SheetGrid::SetComboList(const Block& block, const std::string& tabList) {
  model_->Formats().SetComboList(block, tabList);
  model_->CellsChanged(block);
}

std::string SheetGrid::ComboList(int col, int row) const {
  const std::string* list = model_->Formats().Cell(col, row).comboList;
  return list ? *list : std::string();
}

int SheetGrid::ComboIndex(int col, int row) const { return model_->Formats().ComboIndex(col, row); }

// Changes the stored index and repaints, but sets no cell text; SetComboChoice does both.
void SheetGrid::SetComboIndex(int col, int row, int index) {
  model_->Formats().SetComboIndex(col, row, index);
  model_->CellsChanged({col, row, col, row});
}

void SheetGrid::SetComboChoice(int col, int row, int index) {
  const std::string list = ComboList(col, row);
  const QStringList entries = ComboEntries(list);
  // In a list of 3 entries, index 2 picks the last one, while 3 or -1 stores -1 and empties the
  // cell.
  const bool chosen = index >= 0 && index < entries.size();
  model_->Formats().SetComboIndex(col, row, chosen ? index : -1);
  // Comes after the index is stored, because SetCellText announces the cell as changed and the
  // repaint should find both the index and the text in place.
  SetCellText(col, row, chosen ? entries[index].toStdString() : std::string());
}

void SheetGrid::SetComboOpensOnClick(int col, int row, bool opens) {
  model_->Formats().SetOpensOnClick({col, row, col, row}, opens);
}

void SheetGrid::SetLock(const Block& block, bool locked) { Apply(block, {.locked = locked}); }

bool SheetGrid::IsLocked(int col, int row) const { return model_->Formats().Cell(col, row).locked; }

void SheetGrid::SetBackColour(const Block& block, Colour colour) { Apply(block, {.backColour = colour}); }

Colour SheetGrid::BackColour(int col, int row) const {
  return model_->Formats().Cell(col, row).backColour.value_or(kDefaultBackColour);
}

void SheetGrid::SetFontBold(const Block& block, bool bold) { Apply(block, {.bold = bold}); }

bool SheetGrid::IsFontBold(int col, int row) const { return model_->Formats().Cell(col, row).bold; }

void SheetGrid::SetDecimals(const Block& block, int decimals) { Apply(block, {.decimals = decimals}); }

int SheetGrid::Decimals(int col, int row) const { return model_->Formats().Cell(col, row).decimals; }

// A rule can change the settings and the header of every row, so all cells and all row headers are
// announced. ClearRowRule passes an empty rule through the same path, which also repaints what the
// old rule had coloured.
void SheetGrid::SetRowRule(RowRule rule) {
  model_->Formats().SetRowRule(std::move(rule));
  model_->CellsChanged({-1, -1, -1, -1});
  model_->RowHeadersChanged();
}

void SheetGrid::ClearRowRule() { SetRowRule(nullptr); }

// --- Headers and columns -----------------------------------------------------------------------------

void SheetGrid::SetRowHeaderText(int row, const std::string& text) {
  model_->Formats().SetRowHeader(row, text);
  model_->RowHeadersChanged(row, row);
}

std::string SheetGrid::RowHeaderText(int row) const { return model_->Formats().RowHeader(row); }

void SheetGrid::SetColumnCaption(int col, const std::string& caption) { model_->SetColumnCaption(col, caption); }

std::string SheetGrid::ColumnCaption(int col) const { return model_->ColumnCaption(col); }

void SheetGrid::SetHeaderAlignment(int col1, int col2, HeaderAlign align) {
  for (int c = col1; c <= col2; ++c) model_->SetHeaderAlignment(c, align);
}

// The flag is remembered even without a view, or for a column that does not exist yet, and
// ApplyLayoutToView sends it later. The vector is indexed by grid column, so slot 0 stays unused:
// hiding column 5 first makes 6 slots.
void SheetGrid::SetColumnHidden(int col, bool hidden) {
  if (col < 1) return;
  if (static_cast<int>(hidden_.size()) <= col) hidden_.resize(static_cast<size_t>(col) + 1, false);
  hidden_[static_cast<size_t>(col)] = hidden;
  if (view_) view_->SetColumnHidden(col, hidden);
}

// A column past the end of the vector was never hidden, so it counts as shown.
bool SheetGrid::IsColumnHidden(int col) const {
  return col >= 1 && col < static_cast<int>(hidden_.size()) && hidden_[static_cast<size_t>(col)];
}

// Kept like the column flags, by row number: hiding row 1000 grows the vector to 1001 flags.
void SheetGrid::SetRowHidden(int row, bool hidden) {
  if (row < 1) return;
  if (static_cast<int>(hiddenRows_.size()) <= row) hiddenRows_.resize(static_cast<size_t>(row) + 1, false);
  hiddenRows_[static_cast<size_t>(row)] = hidden;
  if (view_) view_->SetRowHidden(row, hidden);
}

bool SheetGrid::IsRowHidden(int row) const {
  return row >= 1 && row < static_cast<int>(hiddenRows_.size()) && hiddenRows_[static_cast<size_t>(row)];
}

void SheetGrid::SetFrozenColumns(int count) {
  frozenColumns_ = std::max(count, 0);
  if (view_) view_->SetFrozenColumns(frozenColumns_);
}

void SheetGrid::SetColWidth(int col, double characters) {
  // A negative column means every data column now present; the row-header column 0 is left out and
  // must be set by itself.
  if (col < 0) {
    for (int c = 1; c <= MaxCols(); ++c) SetColWidth(c, characters);
    return;
  }
  if (static_cast<int>(widths_.size()) <= col) widths_.resize(static_cast<size_t>(col) + 1, -1);
  widths_[static_cast<size_t>(col)] = characters;
  // A width for a column past the count is only stored; it reaches the view when the columns are
  // added and the layout is applied again.
  if (view_ && col <= MaxCols()) view_->SetColumnWidth(col, PixelsOf(characters));
}

double SheetGrid::ColWidth(int col) const {
  // With a view attached, its actual width is the answer, converted back from pixels. The stored
  // width serves when there is no view or the column is past the count, and 0 stands for one never
  // set.
  if (view_ && col >= 0 && col <= MaxCols()) return CharactersOf(view_->ColumnWidth(col));
  if (col >= 0 && col < static_cast<int>(widths_.size()) && widths_[static_cast<size_t>(col)] >= 0)
    return widths_[static_cast<size_t>(col)];
  return 0;
}

void SheetGrid::WidenColumnsToText(int col1, int col2) {
  // The lambda uses view_ unchecked; WidenColumnsTo returns before calling it when there is no
  // view.
  WidenColumnsTo(col1, col2, [this](int col) { return view_->TextWidth(col); });
}

void SheetGrid::WidenColumnsToCaptions(int col1, int col2) {
  WidenColumnsTo(col1, col2, [this](int col) { return view_->CaptionWidth(col); });
}

void SheetGrid::WidenColumnsTo(int col1, int col2, const std::function<int(int col)>& needed) {
  if (!view_) return;
  // The range is cut to the data columns, so the row header is never widened here.
  for (int col = std::max(col1, 1); col <= std::min(col2, MaxCols()); ++col) {
    if (IsColumnHidden(col)) continue;
    const int pixels = needed(col);
    // Going through SetColWidth stores the new width as well, so it survives the next reset.
    if (pixels > view_->ColumnWidth(col)) SetColWidth(col, CharactersOf(pixels));
  }
}

double SheetGrid::ColWidthToTwips(double characters) const {
  // Without a view a character is a flat 7 pixels with no padding, so 10 characters are 70 pixels
  // before the change to twips. With a view the result includes the padding and is rounded to
  // whole pixels.
  return view_ ? PixelsOf(characters) * kTwipsPerPixel : characters * kZeroWidthWithoutView * kTwipsPerPixel;
}

double SheetGrid::TwipsToColWidth(double twips) const {
  return view_ ? CharactersOf(twips / kTwipsPerPixel) : twips / kTwipsPerPixel / kZeroWidthWithoutView;
}

// The first character carries the cell's padding and each further one adds the width of a "0".
// With a "0" of 7 pixels and a padding of 5, 10 characters take 12 + 9 * 7 = 75 pixels, and half a
// character takes 6. Needs a view.
int SheetGrid::PixelsOf(double characters) const {
  const double zero = view_->ZeroWidth();
  const double first = zero + view_->NumberPadding();
  return static_cast<int>(std::lround(characters < 1 ? characters * first : first + (characters - 1) * zero));
}

// The inverse of PixelsOf, with the same bend at one character: 75 pixels give 1 + 63 / 7 = 10 and
// 6 give 0.5. PixelsOf rounds, so a fractional width may come back slightly changed: 10.1 becomes
// 76 pixels and then about 10.14. Needs a view.
double SheetGrid::CharactersOf(double pixels) const {
  const double zero = view_->ZeroWidth();
  const double first = zero + view_->NumberPadding();
  return pixels < first ? pixels / first : 1 + (pixels - first) / zero;
}

// --- The grid as a control ---------------------------------------------------------------------------

void SheetGrid::SetGridLineColour(Colour colour) {
  gridLineColour_ = colour;
  if (view_) view_->SetGridLineColour(colour);
}

void SheetGrid::SetToolTip(const std::string& text) {
  toolTip_ = text;
  if (view_) view_->SetToolTip(text);
}

void SheetGrid::SetRedraw(bool redraw) {
  redraw_ = redraw;
  if (view_) view_->SetRedraw(redraw);
}

void SheetGrid::SetVisible(bool visible) {
  visible_ = visible;
  if (view_) view_->SetVisible(visible);
}

// An attached view decides, so the answer can differ from the value last set here.
bool SheetGrid::IsVisible() const { return view_ ? view_->IsVisible() : visible_; }

QRect SheetGrid::Geometry() const { return view_ ? view_->Geometry() : geometry_; }

void SheetGrid::SetGeometry(const QRect& rect) {
  geometry_ = rect;
  if (view_) view_->SetGeometry(rect);
}

void SheetGrid::BringToFront() {
  if (view_) view_->Raise();
}

void SheetGrid::SetFocus() {
  if (view_) view_->SetFocus();
}

void SheetGrid::SetTextTips(bool enabled, int delayMs) {
  tipsEnabled_ = enabled;
  tipDelay_ = std::max(delayMs, 0);
  if (view_) view_->SetTextTips(enabled, tipDelay_);
}

void SheetGrid::SetKeyRule(ui::Prompt& prompt, int col, KeyRule rule) {
  if (col < 1) return;
  if (static_cast<int>(keyRules_.size()) <= col) keyRules_.resize(static_cast<size_t>(col) + 1);
  // Only the address of the prompt is kept, so the prompt must outlive the rule.
  keyRules_[static_cast<size_t>(col)] = {&prompt, std::move(rule)};
}

// An empty rule counts as none, so setting one removes a column's rule. The pointer leads into
// keyRules_ and may dangle once SetKeyRule grows that vector for a higher column.
const ColumnKeyRule* SheetGrid::KeyRuleOf(int col) const {
  if (col < 1 || col >= static_cast<int>(keyRules_.size()) || !keyRules_[static_cast<size_t>(col)].rule) return nullptr;
  return &keyRules_[static_cast<size_t>(col)];
}

void SheetGrid::SetMaxEditLength(int col, int length) {
  if (col < 1) return;
  if (static_cast<int>(maxEditLengths_.size()) <= col) maxEditLengths_.resize(static_cast<size_t>(col) + 1, 0);
  maxEditLengths_[static_cast<size_t>(col)] = std::max(length, 0);
}

int SheetGrid::MaxEditLength(int col) const {
  return col >= 1 && col < static_cast<int>(maxEditLengths_.size()) ? maxEditLengths_[static_cast<size_t>(col)] : 0;
}

// --- Selection and active cell -----------------------------------------------------------------------

std::vector<Block> SheetGrid::SelectedBlocks() const {
  std::vector<SelectionRange> ranges;
  for (const QItemSelectionRange& range : selection_->selection())
    ranges.push_back({GridColumn(range.left()), GridRow(range.top()), GridColumn(range.right()), GridRow(range.bottom())});
  // The raw Qt ranges do not say whether whole rows or columns were meant, so the counts, the
  // hidden rows and columns and the active cell go along for BlocksOfSelection to judge.
  SelectionShape shape;
  shape.rows = MaxRows();
  shape.cols = MaxCols();
  shape.columnHidden = [this](int col) { return IsColumnHidden(col); };
  shape.rowHidden = [this](int row) { return IsRowHidden(row); };
  shape.active = ActiveCell();
  return BlocksOfSelection(ranges, shape);
}

// With neither a block nor an active cell the result is {0, 0, 0, 0}, which Normalised reads as
// the whole grid; callers that act on the block need to tell this case apart.
Block SheetGrid::SelBlock() const {
  const std::vector<Block> blocks = SelectedBlocks();
  if (!blocks.empty()) return blocks.back();
  const Cell active = ActiveCell();
  return {active.col, active.row, active.col, active.row};
}

void SheetGrid::ClearSelection() { selection_->clearSelection(); }

void SheetGrid::SetSelection(const Block& block) {
  if (MaxRows() == 0 || MaxCols() == 0) return;
  const Block b = Normalised(block);
  QItemSelection selection(model_->index(ModelRow(b.row1), ModelColumn(b.col1)),
                           model_->index(ModelRow(b.row2), ModelColumn(b.col2)));
  // Replaces the selection but does not move the active cell, which is the selection model's
  // current index.
  selection_->select(selection, QItemSelectionModel::ClearAndSelect);
}

Cell SheetGrid::ActiveCell() const {
  const QModelIndex current = selection_->currentIndex();
  // Real cells start at 1, so a row of 0 tells callers that there is no active cell.
  if (!current.isValid()) return {0, 0};
  return {GridColumn(current.column()), GridRow(current.row())};
}

void SheetGrid::SetActiveCell(int col, int row) {
  // Without rows or columns there is no cell to go to, and std::clamp needs an upper bound that is
  // not below 1.
  if (MaxRows() == 0 || MaxCols() == 0) return;
  const int c = std::clamp(col, 1, MaxCols()), r = std::clamp(row, 1, MaxRows());
  // NoUpdate moves the active cell and leaves the selected blocks alone. In a grid of 10 rows, a
  // call for column 0, row 99 lands on column 1, row 10.
  selection_->setCurrentIndex(model_->index(ModelRow(r), ModelColumn(c)), QItemSelectionModel::NoUpdate);
}

void SheetGrid::ShowCell(int col, int row) {
  if (view_) view_->ScrollTo(col, row);
}

void SheetGrid::StartEdit() {
  const Cell active = ActiveCell();
  if (view_ && active.row > 0) view_->StartEdit(active.col, active.row);
}

bool SheetGrid::IsEditing() const { return view_ && view_->IsEditing(); }

// --- For the view ------------------------------------------------------------------------------------

void SheetGrid::SetView(SheetGridViewPort* view) {
  // The view is not owned, so it must be detached with null before it is destroyed. A newly
  // attached view receives the settings made while there was none.
  view_ = view;
  if (!view_) return;
  view_->SetGridLineColour(gridLineColour_);
  view_->SetTextTips(tipsEnabled_, tipDelay_);
  ApplyLayoutToView();
}

// Runs after the resets made by this class, so the view shows the stored layout for the new
// columns and rows.
void SheetGrid::AfterReset() { ApplyLayoutToView(); }

// Columns are sent as hidden or shown, but rows only when hidden, which spares a call for every
// shown row. A column whose width was never set keeps the one the view gives it.
void SheetGrid::ApplyLayoutToView() {
  if (!view_) return;
  for (int c = 1; c <= MaxCols(); ++c) {
    view_->SetColumnHidden(c, IsColumnHidden(c));
    if (c < static_cast<int>(widths_.size()) && widths_[static_cast<size_t>(c)] >= 0)
      view_->SetColumnWidth(c, PixelsOf(widths_[static_cast<size_t>(c)]));
  }
  // The loop above starts at 1, so the row-header column gets its width here.
  if (!widths_.empty() && widths_[0] >= 0) view_->SetColumnWidth(0, PixelsOf(widths_[0]));
  for (size_t r = 1; r < hiddenRows_.size(); ++r)
    if (hiddenRows_[r]) view_->SetRowHidden(static_cast<int>(r), true);
  view_->SetFrozenColumns(frozenColumns_);
}

void SheetGrid::UserClick(int col, int row) {
  if (listener_) listener_->Click(col, row);
}

void SheetGrid::UserDblClick(int col, int row) {
  if (listener_) listener_->DblClick(col, row);
}

void SheetGrid::UserRightClick(int col, int row, int x, int y) {
  if (listener_) listener_->RightClick(0, col, row, x, y);
}

bool SheetGrid::UserKeyDown(int qtKey, int qtModifiers) {
  int code = KeyCodeOf(qtKey);
  // A key without a code, or one with nobody to hear it, is reported as not swallowed.
  if (code == 0 || !listener_) return true;
  listener_->KeyDown(code, ShiftMaskOf(qtModifiers));
  // The code was not 0 before the call, so it can be 0 here only if the listener set it to 0 to
  // swallow the key.
  return code != 0;
}

void SheetGrid::UserResizedColumns(int col1, int col2) {
  if (view_) {
    // The user's widths are stored before the event is raised, so they hold through later resets
    // and the listener can already rely on them.
    if (static_cast<int>(widths_.size()) <= col2) widths_.resize(static_cast<size_t>(col2) + 1, -1);
    for (int c = col1; c <= col2; ++c)
      widths_[static_cast<size_t>(c)] = CharactersOf(view_->ColumnWidth(c));
  }
  if (listener_) listener_->ColWidthChange(col1, col2);
}

void SheetGrid::UserRestsOn(int col, int row) {
  if (!tipsEnabled_ || !listener_) return;
  bool multiLine = false, showTip = false;
  int tipWidth = 0;
  std::string text;
  listener_->TextTipFetch(col, row, multiLine, tipWidth, text, showTip);
  // The listener must both ask for the tip and supply a text; either one alone shows nothing.
  if (showTip && !text.empty() && view_) view_->ShowTip(col, row, text);
}

bool SheetGrid::UserLeavesCell(int newCol, int newRow) {
  const Cell active = ActiveCell();
  // Without an active cell (the view giving itself its first one) nothing is left.
  if (!listener_ || active.row == 0 || (active.col == newCol && active.row == newRow)) return true;
  bool cancel = false;
  // The event comes before the move, so ActiveCell still gives the old cell while the listener
  // decides; setting cancel keeps the user there.
  listener_->LeaveCell(active.col, active.row, newCol, newRow, cancel);
  return !cancel;
}

}  // namespace grid
