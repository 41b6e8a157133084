#pragma once
// The settings of a sheet grid's cells, in layers: the grid's defaults, a column's, a row's and a
// cell's own, and a row rule that the controller installs to derive a row's settings and header
// text from its fetched cells when the row is shown. A setting made later wins over one made
// earlier wherever both apply, as assigning to a block of cells overwrote what they had: a
// setting of the whole grid replaces every earlier one, a column's replaces earlier cell settings
// in the column, and so on. The rule counts as made when it was installed. Nothing is kept per
// cell unless a single cell (or a block of single cells) is given a setting of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "grid/sheet_grid_types.h"
#include "platform/dao/value.h"

namespace grid {

// A row as a row rule reads it: each cell's value, or the text set over it.
class SheetGridRow {
 public:
  using Reader = std::function<dao::Value(int col, int row)>;
  SheetGridRow(const Reader& reader, int row) : reader_(reader), row_(row) {}
  int Row() const { return row_; }
  dao::Value Value(int col) const { return reader_(col, row_); }
  std::string Text(int col) const;  // numbers in full, Null as ""

 private:
  const Reader& reader_;
  int row_;
};

using RowRule = std::function<RowFormat(const SheetGridRow& row)>;

class SheetGridFormats {
 public:
  explicit SheetGridFormats(SheetGridRow::Reader reader) : reader_(std::move(reader)) {}

  // Block setters: -1 as col1 (rows r1..r2 whole), as row1 (columns c1..c2 whole) or both.
  void Apply(const Block& block, const FormatPatch& patch);
  void SetComboList(const Block& block, const std::string& tabList);
  void SetOpensOnClick(const Block& block, bool opens);
  // The row-header text of one row, or of every row with -1.
  void SetRowHeader(int row, const std::string& text);
  void SetRowRule(RowRule rule);
  void ClearRowRule() { SetRowRule(nullptr); }
  // Forgets the settings of rows from `firstRow` on and of their cells (rows that are no more, or
  // rows read afresh); the grid's and the columns' settings stay.
  void ForgetRowsFrom(int firstRow);
  // The rule is asked again for a row whose cells changed, or for every row.
  void InvalidateRow(int row) { ruleCache_.erase(row); }
  void InvalidateRows() { ruleCache_.clear(); }

  CellFormat Cell(int col, int row) const;
  std::string RowHeader(int row) const;

  // The chosen entry of a drop-down cell, -1 for none; a state of the cell, not a layer.
  int ComboIndex(int col, int row) const;
  void SetComboIndex(int col, int row, int index);

  // Cells and rows that hold settings of their own, for checks of what is kept.
  size_t CellLayerCount() const { return cells_.size(); }
  size_t RowLayerCount() const { return rows_.size(); }

 private:
  template <class T>
  struct Stamped {
    std::uint64_t seq = 0;  // 0: not set here
    T value{};
  };
  struct Layer {
    Stamped<bool> locked;
    Stamped<Colour> backColour;
    Stamped<int> decimals;
    Stamped<CellKind> kind;
    Stamped<std::string> buttonCaption;
    Stamped<std::string> comboList;
    Stamped<bool> opensOnClick;
    Stamped<std::string> header;
    Stamped<bool> centred;
    Stamped<bool> bold;
  };
  static bool IsEmpty(const Layer& layer) {
    return !layer.locked.seq && !layer.backColour.seq && !layer.decimals.seq && !layer.kind.seq &&
           !layer.buttonCaption.seq && !layer.comboList.seq && !layer.opensOnClick.seq && !layer.header.seq && !layer.centred.seq &&
           !layer.bold.seq;
  }
  static std::uint64_t Key(int col, int row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) | static_cast<std::uint32_t>(col);
  }
  // Calls `set` on every layer that `block` names, with a new stamp; a whole-grid setting first
  // forgets the attribute everywhere.
  template <class Member, class T>
  void Set(const Block& block, Member member, const T& value);
  const RowFormat* RuleFormat(int row) const;

  SheetGridRow::Reader reader_;
  std::uint64_t seq_ = 0;
  Layer grid_;
  std::vector<Layer> columns_;  // by column
  std::unordered_map<int, Layer> rows_;
  std::unordered_map<std::uint64_t, Layer> cells_;
  std::unordered_map<std::uint64_t, int> comboIndexes_;
  RowRule rule_;
  std::uint64_t ruleSeq_ = 0;
  mutable std::unordered_map<int, RowFormat> ruleCache_;
};

}  // namespace grid
