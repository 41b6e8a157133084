/*
 * Answers Qt's model calls, which count cells from 0, out of the cells and formats, which count
 * from 1. What a view shows is worked out on each call from the cell's format and its text or
 * value; the model itself holds only captions and header alignments. A user's edit comes in
 * through setData, which stores it, tells the views and then calls the grid back. Changes made in
 * code bypass setData, so their maker must report them with CellsChanged, RowHeadersChanged or a
 * reset.
 */
#include "grid/sheet_grid_model.h"

#include <QColor>
#include <QFont>

#include "grid/sheet_grid_cell_text.h"
#include "grid/sheet_grid_numbering.h"

namespace grid {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The lowest byte is red, then green, then blue: 0x0000FF gives QColor(255, 0, 0).
QColor FromBgr(Colour colour) { return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff); }

Qt::Alignment AlignmentOf(HeaderAlign align) {
  switch (align) {
    case HeaderAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case HeaderAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case HeaderAlign::Centre: break;
  }
  return Qt::AlignCenter;
}

}  // namespace

// The match is exact, so "true" or "1 " counts as unticked.
bool IsTickedText(const std::string& text) { return text == "1" || text == "-1" || text == "True"; }

// "A\tB\t" splits into "A", "B" and an empty piece after the last TAB, which is dropped. Only that
// one goes: an empty entry before it stays, so the indexes of the others hold.
QStringList ComboEntries(const std::string& tabList) {
  QStringList entries = Q(tabList).split('\t');
  if (!entries.isEmpty() && entries.back().isEmpty()) entries.removeLast();
  return entries;
}

// The formats read cell values through this callback, which captures the model. It relies on
// cells_ being declared before formats_, so that the cells are built first and destroyed last.
SheetGridModel::SheetGridModel(QObject* parent)
    : QAbstractTableModel(parent), formats_([this](int col, int row) { return cells_.Value(col, row); }) {}

// A number cell is tested first, so that even a text set into it is shown with the cell's
// decimals. Other kinds show a set text as it stands and format only a value that has none.
std::string SheetGridModel::CellText(int col, int row) const {
  const CellFormat format = formats_.Cell(col, row);
  if (format.kind == CellKind::Number) return NumberText(cells_.Value(col, row), format.decimals);
  if (const std::string* text = cells_.SetText(col, row)) return *text;
  return DisplayText(cells_.Value(col, row), format.decimals);
}

dao::Value SheetGridModel::CellValue(int col, int row) const {
  const dao::Value value = cells_.Value(col, row);
  return formats_.Cell(col, row).kind == CellKind::Number ? NumberValue(value) : value;
}

// Takes no decimals from the format, so opening and closing an editor can't round a number to what
// the cell displays. setData compares against this text to tell whether an edit changed anything.
std::string SheetGridModel::EditText(int col, int row) const {
  if (const std::string* text = cells_.SetText(col, row)) return *text;
  return PlainText(cells_.Value(col, row));
}

std::string SheetGridModel::ColumnCaption(int col) const {
  // The flag, not the text, says whether a caption was set, so a caption set to an empty text
  // still hides the source's.
  if (col >= 1 && col < static_cast<int>(captionSet_.size()) && captionSet_[static_cast<size_t>(col)])
    return captions_[static_cast<size_t>(col)];
  if (const RowCache* cache = cells_.Cache(); cache && col >= 1 && col <= cache->Layout().ColumnCount()) {
    const SourceColumn& column = cache->Layout().Source().columns[static_cast<size_t>(col - 1)];
    // A source column without a caption is headed by its SQL expression.
    return column.caption.empty() ? column.expression : column.caption;
  }
  return {};
}

void SheetGridModel::SetColumnCaption(int col, const std::string& caption) {
  if (col < 1) return;
  // Both vectors grow together and are indexed by grid column, which leaves slot 0 unused.
  if (static_cast<int>(captions_.size()) <= col) {
    captions_.resize(static_cast<size_t>(col) + 1);
    captionSet_.resize(static_cast<size_t>(col) + 1, false);
  }
  captions_[static_cast<size_t>(col)] = caption;
  captionSet_[static_cast<size_t>(col)] = true;
  // A caption may be set before its column exists: it is kept, but views are told only of sections
  // the model has.
  if (ModelColumn(col) < columnCount()) emit headerDataChanged(Qt::Horizontal, ModelColumn(col), ModelColumn(col));
}

void SheetGridModel::SetHeaderAlignment(int col, HeaderAlign align) {
  if (col < 1) return;
  if (static_cast<int>(alignments_.size()) <= col) alignments_.resize(static_cast<size_t>(col) + 1, HeaderAlign::Centre);
  alignments_[static_cast<size_t>(col)] = align;
  if (ModelColumn(col) < columnCount()) emit headerDataChanged(Qt::Horizontal, ModelColumn(col), ModelColumn(col));
}

void SheetGridModel::CellsChanged(const Block& block) {
  const int rows = rowCount(), cols = columnCount();
  if (rows == 0 || cols == 0) return;
  // A bound below 1 means the grid's edge. With 10 rows, row1 3 and row2 -1 become model rows 2 to
  // 9.
  const int r1 = block.row1 < 1 ? 0 : ModelRow(block.row1), r2 = block.row2 < 1 ? rows - 1 : ModelRow(block.row2);
  const int c1 = block.col1 < 1 ? 0 : ModelColumn(block.col1), c2 = block.col2 < 1 ? cols - 1 : ModelColumn(block.col2);
  // A block wholly outside the grid is dropped, one partly outside is clipped below: rows 8 to 20
  // of 10 become model rows 7 to 9.
  if (r1 > r2 || c1 > c2 || r1 >= rows || c1 >= cols) return;
  emit dataChanged(index(r1, c1), index(std::min(r2, rows - 1), std::min(c2, cols - 1)));
}

void SheetGridModel::RowHeadersChanged(int row1, int row2) {
  const int rows = rowCount();
  // Without rows, last is -1 and nothing is emitted.
  const int first = row1 < 1 ? 0 : ModelRow(row1), last = row2 < 1 ? rows - 1 : std::min(ModelRow(row2), rows - 1);
  if (first <= last) emit headerDataChanged(Qt::Vertical, first, last);
}

void SheetGridModel::EndReset() {
  // Must come before endResetModel, whose signal makes views read the formats again.
  formats_.InvalidateRows();
  endResetModel();
}

// rowCount reads the cells' own maximum, so the maximum has to change between the begin and end
// calls, which Qt requires around a change of rows. Going from 10 rows to 7 removes model rows 7
// to 9 and forgets the formats from grid row 8 on.
void SheetGridModel::SetMaxRows(int rows) {
  const int before = rowCount();
  rows = std::max(rows, 0);
  if (rows > before) {
    beginInsertRows({}, before, rows - 1);
    cells_.SetMaxRows(rows);
    endInsertRows();
  } else if (rows < before) {
    beginRemoveRows({}, rows, before - 1);
    cells_.SetMaxRows(rows);
    formats_.ForgetRowsFrom(GridRow(rows));
    endRemoveRows();
  }
  formats_.InvalidateRows();
}

// A valid parent is a cell, and cells of a table have no children.
int SheetGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cells_.MaxRows(); }

int SheetGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cells_.MaxCols(); }

QVariant SheetGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = GridColumn(index.column()), row = GridRow(index.row());
  switch (role) {
    case Qt::DisplayRole: return Q(CellText(col, row));
    case Qt::EditRole: return Q(EditText(col, row));
    case Qt::BackgroundRole: {
      const CellFormat format = formats_.Cell(col, row);
      return format.backColour ? QVariant(FromBgr(*format.backColour)) : QVariant();
    }
    case Qt::TextAlignmentRole: {
      if (formats_.Cell(col, row).centred) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
      // CellValue turns a number cell's content into a number, so a figure held there as text is
      // right-aligned too.
      const dao::Value value = CellValue(col, row);
      const bool number = value.Type() == dao::ValueType::Double || value.Type() == dao::ValueType::Integer;
      return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    case Qt::FontRole: {
      if (!formats_.Cell(col, row).bold) return {};
      QFont font;
      font.setBold(true);
      return font;
    }
    case Qt::CheckStateRole:
      // An invalid QVariant, unlike Unchecked, keeps the view from drawing a check box.
      if (formats_.Cell(col, row).kind != CellKind::Check) return {};
      return IsTickedText(CellText(col, row)) ? Qt::Checked : Qt::Unchecked;
    case KindRole: return static_cast<int>(formats_.Cell(col, row).kind);
    case ButtonCaptionRole: {
      const CellFormat format = formats_.Cell(col, row);
      return format.buttonCaption ? Q(*format.buttonCaption) : QString();
    }
    case ComboEntriesRole: {
      const CellFormat format = formats_.Cell(col, row);
      return format.comboList ? ComboEntries(*format.comboList) : QStringList();
    }
    case ComboIndexRole: return formats_.ComboIndex(col, row);
    case OpensOnClickRole: return formats_.Cell(col, row).opensOnClick;
    default: return {};
  }
}

// Returns true for an edit that leaves the text as it was, but then sets no change flag and makes
// no callback.
bool SheetGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole)) return false;
  const int col = GridColumn(index.column()), row = GridRow(index.row());
  const CellFormat format = formats_.Cell(col, row);
  const bool tick = role == Qt::CheckStateRole;
  if (tick && (format.kind != CellKind::Check || format.locked)) return false;
  const std::string text = tick ? (value.toInt() == Qt::Checked ? "1" : "0") : value.toString().toStdString();
  const bool combo = format.kind == CellKind::ComboList && format.comboList;
  // Done before the comparison below, so the index is recorded even when the text stays the same.
  // It is -1 for a text not in the list, and the first match when an entry occurs twice.
  if (combo) formats_.SetComboIndex(col, row, static_cast<int>(ComboEntries(*format.comboList).indexOf(value.toString())));
  if (text == EditText(col, row)) return true;
  cells_.SetText(col, row, text);
  cells_.SetChangeFlag(col, row, true);
  // The row's formats may depend on the value just stored, so they are dropped before the signals
  // make views read them.
  formats_.InvalidateRow(row);
  emit dataChanged(index, index);
  emit headerDataChanged(Qt::Vertical, index.row(), index.row());
  // Both callbacks run last, when the cell, its flag and the views are up to date, and the choice
  // is reported before the change.
  if (combo && onUserComboChoice) onUserComboChoice(col, row);
  if (onUserChange) onUserChange(col, row);
  return true;
}

Qt::ItemFlags SheetGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const CellFormat format = formats_.Cell(GridColumn(index.column()), GridRow(index.row()));
  // A locked cell can still be selected, but neither edited nor ticked.
  if (format.locked) return flags;
  // Check cells are not editable, so a click toggles them and no text editor opens.
  if (format.kind == CellKind::Check) return flags | Qt::ItemIsUserCheckable;
  if (format.kind != CellKind::Button && format.kind != CellKind::Static) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant SheetGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole) return Q(formats_.RowHeader(GridRow(section)));
    return {};
  }
  const int col = GridColumn(section);
  if (role == Qt::DisplayRole) return Q(ColumnCaption(col));
  if (role == Qt::TextAlignmentRole) {
    // alignments_ reaches only as far as the highest column ever set; columns beyond it are
    // centred.
    const HeaderAlign align =
        col < static_cast<int>(alignments_.size()) ? alignments_[static_cast<size_t>(col)] : HeaderAlign::Centre;
    return QVariant::fromValue(AlignmentOf(align));
  }
  return {};
}

}  // namespace grid
