#include "grid/forms/sheet_grid_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "widgets/key_filters.h"

namespace grid {

namespace {

CellKind KindOf(const QModelIndex& index) {
  return static_cast<CellKind>(index.data(SheetGridModel::KindRole).toInt());
}

}  // namespace

SheetGridDelegate::SheetGridDelegate(SheetGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

QWidget* SheetGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  switch (KindOf(index)) {
    case CellKind::Button: return nullptr;
    case CellKind::ComboList: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      combo->addItems(index.data(SheetGridModel::ComboEntriesRole).toStringList());
      connect(combo, &QComboBox::activated, this, [this, combo] {
        auto* self = const_cast<SheetGridDelegate*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
      });
      QTimer::singleShot(0, combo, &QComboBox::showPopup);
      return combo;
    }
    case CellKind::Edit: break;
  }
  auto* line = new QLineEdit(parent);
  line->setFrame(false);
  if (const KeyRule* rule = grid_.KeyRuleOf(GridColumn(index.column()))) widgets::InstallKeyFilter(line, *rule);
  return line;
}

void SheetGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    int chosen = index.data(SheetGridModel::ComboIndexRole).toInt();
    if (chosen < 0) chosen = combo->findText(index.data(Qt::EditRole).toString());
    combo->setCurrentIndex(chosen);
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void SheetGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

void SheetGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CellKind kind = KindOf(index);
  if (kind == CellKind::Button) {
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = index.data(SheetGridModel::ButtonCaptionRole).toString();
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = option.palette;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    return;
  }
  if (kind != CellKind::ComboList || index.data(SheetGridModel::ComboEntriesRole).toStringList().isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // A drop-down cell: its text beside the arrow.
  const int side = std::min(option.rect.height(), 12);
  const QVariant background = index.data(Qt::BackgroundRole);
  if (background.canConvert<QBrush>()) painter->fillRect(option.rect, background.value<QBrush>());
  QStyleOptionViewItem text = option;
  text.rect.setRight(option.rect.right() - side - 2);
  QStyledItemDelegate::paint(painter, text, index);
  QStyleOption arrow;
  arrow.rect = QRect(option.rect.right() - side - 1, option.rect.center().y() - side / 2, side, side);
  arrow.palette = option.palette;
  QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

}  // namespace grid
