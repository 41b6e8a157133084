/*
 * Edits and paints grid cells according to the kind the model reports for each. Text and number
 * cells get a line editor, drop-down cells a combo box, and check cells toggle directly in
 * editorEvent without an editor. For an edited cell the view calls createEditor, then
 * updateEditorGeometry and setEditorData, and finally setModelData to store the result. With
 * editorWidens_ set, the cell's rectangle travels as a property on the line editor, so that
 * WidenToText can recompute the width on each text change.
 */
#include "grid/forms/sheet_grid_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "widgets/key_filters.h"

namespace grid {

namespace {

CellKind KindOf(const QModelIndex& index) {
  return static_cast<CellKind>(index.data(SheetGridModel::KindRole).toInt());
}

constexpr const char* kCellRect = "cellRect";  // the edited cell's rectangle in the viewport
constexpr int kEditorTextMargin = 6;           // the line's own margins and its caret

// The editor as wide as its text, at least its cell's width and at most the viewport's; a wide one
// starts further left where the cell stands too near the right edge.
void WidenToText(QLineEdit* line) {
  const QVariant placed = line->property(kCellRect);
  // Until updateEditorGeometry has stored the cell's rectangle there is nothing to measure
  // against.
  if (!placed.isValid()) return;
  const QRect cell = placed.toRect();
  const int room = line->parentWidget() ? line->parentWidget()->width() : cell.right() + 1;
  const QMargins margins = line->textMargins();
  const int needed =
      line->fontMetrics().horizontalAdvance(line->text()) + margins.left() + margins.right() + kEditorTextMargin;
  // The cell's width wins even over the viewport's. With a cell at 200, 80 wide, a viewport of 300
  // and text needing 150, the editor becomes 150 wide and moves left to 150, so it ends at the
  // viewport's edge.
  const int width = std::max(cell.width(), std::min(needed, room));
  const int left = std::max(0, std::min(cell.left(), room - width));
  line->setGeometry(left, cell.top(), width, cell.height());
}

}  // namespace

SheetGridDelegate::SheetGridDelegate(SheetGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

QWidget* SheetGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  switch (KindOf(index)) {
    case CellKind::Button:
    case CellKind::Check:
    // A null editor tells the view that the cell is not edited in place.
    case CellKind::Static: return nullptr;
    case CellKind::ComboList: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      combo->addItems(index.data(SheetGridModel::ComboEntriesRole).toStringList());
      // Choosing an entry stores it at once, without waiting for the focus to leave. The commit
      // has to precede the close, which gives up the editor whose value is read. The const_cast is
      // needed because createEditor is const and the signals are not.
      connect(combo, &QComboBox::activated, this, [this, combo] {
        auto* self = const_cast<SheetGridDelegate*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
      });
      // Waits for the event loop, so the list drops down after the view has placed and filled the
      // combo box. With the combo box as context, the call is dropped if it is destroyed first.
      QTimer::singleShot(0, combo, &QComboBox::showPopup);
      return combo;
    }
    case CellKind::Edit:
    case CellKind::Number: break;
  }
  auto* line = new QLineEdit(parent);
  line->setFrame(false);
  // A column without a key rule takes every key.
  if (const ColumnKeyRule* keys = grid_.KeyRuleOf(GridColumn(index.column())))
    widgets::InstallKeyFilter(*keys->prompt, line, keys->rule);
  // Zero or less means no limit of the grid's own, and the line keeps Qt's default.
  if (const int length = grid_.MaxEditLength(GridColumn(index.column())); length > 0) line->setMaxLength(length);
  if (editorWidens_) connect(line, &QLineEdit::textChanged, line, [line] { WidenToText(line); });
  return line;
}

void SheetGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line || !editorWidens_) return;
  // Stores the geometry the base class has just set, which is the cell's own, before WidenToText
  // changes it. Later text changes start from this rectangle, so the editor can also shrink again.
  line->setProperty(kCellRect, editor->geometry());
  WidenToText(line);
}

void SheetGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    int chosen = index.data(SheetGridModel::ComboIndexRole).toInt();
    // Without a stored index the entry is found by the cell's text. Text that is not in the list
    // gives -1, which shows no entry.
    if (chosen < 0) chosen = combo->findText(index.data(Qt::EditRole).toString());
    combo->setCurrentIndex(chosen);
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void SheetGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // With no entry chosen the model keeps its value, so opening and leaving a cell whose text is
    // not in the list does not erase it.
    if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

// A check cell toggles on a click anywhere in it and on the space bar, unless it is locked.
bool SheetGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
  if (KindOf(index) != CellKind::Check) return QStyledItemDelegate::editorEvent(event, model, option, index);
  // A locked cell ignores the event here and does not hand it to the base class.
  if (!(model->flags(index) & Qt::ItemIsUserCheckable)) return false;
  bool toggle = false;
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Counts the release, not the press, and only inside the cell: a press dragged out of it
    // changes nothing.
    toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    toggle = key == Qt::Key_Space || key == Qt::Key_Select;
  }
  if (!toggle) return false;
  // Any state other than Checked counts as not ticked, so the next click ticks the cell.
  const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
  return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void SheetGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CellKind kind = KindOf(index);
  if (kind == CellKind::Check) {
    const QVariant background = index.data(Qt::BackgroundRole);
    // The base class does not paint this kind, so the cell's colour has to be filled in here. A
    // cell without a brush is left unfilled.
    if (background.canConvert<QBrush>()) painter->fillRect(option.rect, background.value<QBrush>());
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionViewItem box = option;
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
    // Centres the box in the cell: with the left edge at 0, a width of 41 and a side of 13, it
    // starts at 20 - 6 = 14 and leaves 14 pixels on either side.
    box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
    // Both flags are cleared before one is set, so the style does not see a state left over in the
    // copied option.
    box.state = (box.state & ~(QStyle::State_On | QStyle::State_Off)) |
                (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    // A locked check is drawn greyed, matching editorEvent, which will not toggle it.
    if (!(index.flags() & Qt::ItemIsUserCheckable)) box.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
    return;
  }
  if (kind == CellKind::Button) {
    QStyleOptionButton button;
    // One pixel is kept free on each side, so neighbouring buttons do not touch.
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = index.data(SheetGridModel::ButtonCaptionRole).toString();
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = option.palette;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    return;
  }
  // A drop-down cell without entries has nothing to open, so it is drawn as plain text without an
  // arrow.
  if (kind != CellKind::ComboList || index.data(SheetGridModel::ComboEntriesRole).toStringList().isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // A drop-down cell: its text beside the arrow.
  const int side = std::min(option.rect.height(), 12);
  const QVariant background = index.data(Qt::BackgroundRole);
  // Fills the whole cell, because the text painted below covers only the part left of the arrow.
  if (background.canConvert<QBrush>()) painter->fillRect(option.rect, background.value<QBrush>());
  QStyleOptionViewItem text = option;
  // Leaves room for the arrow and a small gap. With a row height of 20 the side is 12; a right
  // edge of 99 ends the text at 85 and puts the arrow at 86 to 97.
  text.rect.setRight(option.rect.right() - side - 2);
  QStyledItemDelegate::paint(painter, text, index);
  QStyleOption arrow;
  arrow.rect = QRect(option.rect.right() - side - 1, option.rect.center().y() - side / 2, side, side);
  arrow.palette = option.palette;
  QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

}  // namespace grid
