#pragma once
// The Qt table model of a sheet grid over its cells and formats (QtCore and QtGui only). It shows
// what the cells hold as the formats say and hands a user's committed edit to the grid; every
// other change is made through the grid, which tells the model what to repaint.

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

#include "grid/sheet_grid_cells.h"
#include "grid/sheet_grid_formats.h"

namespace grid {

class SheetGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Roles the view's delegate reads.
  enum Role {
    KindRole = Qt::UserRole + 1,  // CellKind as int
    ButtonCaptionRole,
    ComboEntriesRole,  // QStringList
    ComboIndexRole,
    OpensOnClickRole,
  };

  explicit SheetGridModel(QObject* parent = nullptr);

  SheetGridCells& Cells() { return cells_; }
  const SheetGridCells& Cells() const { return cells_; }
  SheetGridFormats& Formats() { return formats_; }
  const SheetGridFormats& Formats() const { return formats_; }

  // Texts in the grid's numbering.
  std::string CellText(int col, int row) const;  // as shown: numbers with the cell's decimals
  dao::Value CellValue(int col, int row) const;  // a number cell's as a number
  std::string EditText(int col, int row) const;  // as edited: numbers in full

  // Column captions (grid columns from 1) and their alignment in the header row.
  std::string ColumnCaption(int col) const;
  void SetColumnCaption(int col, const std::string& caption);
  void SetHeaderAlignment(int col, HeaderAlign align);

  // Called with a cell's grid column and row after a user's committed edit changed its text.
  std::function<void(int col, int row)> onUserChange;
  // Called before onUserChange when that edit was a user's choice of another entry of a drop-down.
  std::function<void(int col, int row)> onUserComboChoice;

  // What changed, for the views.
  void CellsChanged(const Block& block);  // -1 as in block setters
  void RowHeadersChanged(int row1 = -1, int row2 = -1);  // grid rows; -1 for all
  void BeginReset() { beginResetModel(); }
  void EndReset();
  void SetMaxRows(int rows);

  // QAbstractTableModel.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  SheetGridCells cells_;
  SheetGridFormats formats_;
  std::vector<std::string> captions_;  // by grid column; set ones override the source's
  std::vector<bool> captionSet_;
  std::vector<HeaderAlign> alignments_;
};

// Whether a check cell's text stands for a tick: "1" as set by a tick, or a Yes/No field's True.
bool IsTickedText(const std::string& text);

// The entries of a drop-down list given as text with a TAB after each entry.
QStringList ComboEntries(const std::string& tabList);

}  // namespace grid
