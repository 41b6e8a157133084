#pragma once
// Draws and edits the cells of a sheet grid view by their kind: button cells are drawn as push
// buttons with their caption and are not edited, check cells as a centred tick box that a click or
// the space bar toggles, drop-down cells edit in a list that is not editable and commits at the
// choice, edit cells in a line whose typed keys go through the column's key rule and that takes
// at most the column's edit length (and, where its window asks, widens to show its whole text).

#include <QStyledItemDelegate>

namespace grid {

class SheetGrid;

class SheetGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  SheetGridDelegate(SheetGrid& grid, QObject* parent);

  // An edited cell's text shows whole: its editor widens to the text, as far as the view's width.
  void SetEditorWidensToText(bool widens) { editorWidens_ = widens; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  SheetGrid& grid_;
  bool editorWidens_ = false;
};

}  // namespace grid
