#pragma once
// An order list of the time-slice dialogs (lvTimeSliceLevel): the time slices of one level in
// their global order, top to bottom, each with its description and its mark, a picture of
// ilContactImages (16 an ordinary time slice, 18 the one being created, copied or edited). Rows
// are numbered from 1; the marked row is miCurOrderRow (0 for none), the selected row the one the
// move buttons act on (0 for none).

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace timeslices {

inline constexpr int kOrdinarySlicePicture = 16;
inline constexpr int kMarkedSlicePicture = 18;

struct OrderRow {
  std::string name;
  std::string description;
  int picture = kOrdinarySlicePicture;
  bool operator==(const OrderRow&) const = default;
};

enum class OrderMove { Moved, NothingSelected, AtTop, AtBottom };

class OrderList {
 public:
  const std::vector<OrderRow>& Rows() const { return rows_; }
  int CurrentRow() const { return miCurOrderRow_; }
  int SelectedRow() const { return selectedRow_; }
  // The names top to bottom (GetGlobalOrderCollection, GetOrderListItems).
  std::vector<std::string> Names() const;

  // Empties the list; no row is marked or selected.
  void Clear();
  // FillGlobalOrderList: appends the order parameter's rows of _GLOBAL in BASE that have a _GLOBAL
  // item, by position, equal positions by name, and selects the last row. Failures reach the
  // caller.
  void FillGlobalOrderList(dao::Database& db, const std::string& parameter);
  // Appends an ordinary row at the end.
  void Append(const std::string& name, const std::string& description);
  // Appends the marked row at the end.
  void AppendMarked(const std::string& name, const std::string& description);
  // Marks the first row of exactly that name; false when there is none.
  bool MarkRowNamed(const std::string& name);
  // Selects the row (1-based); another number selects none.
  void Select(int row);
  // The marked row shows the name and description.
  void UpdateCurrentRow(const std::string& name, const std::string& description);
  // The selected row changes places with its neighbour; the selection and the mark go with it.
  OrderMove MoveUp();
  OrderMove MoveDown();

  // The region-only option. Split: the marked row shows the time slice as it was and goes back to
  // ordinary, and the edited one is appended marked. Merge: the marked row goes, and the row of the
  // time slice as it was takes the mark and the edited texts (a marked row is appended when there
  // is none). Both need a marked row.
  void SplitCurrentRow(const std::string& iniName, const std::string& iniDescription, const std::string& name,
                       const std::string& description);
  void MergeIntoOwnRow(const std::string& iniName, const std::string& name, const std::string& description);

 private:
  OrderMove Move(int step);
  std::vector<OrderRow> rows_;
  int miCurOrderRow_ = 0;
  int selectedRow_ = 0;
};

// Moves the selected row one place up or down; at either end tells the user that the time slice
// cannot move further. True when it moved.
bool MoveSelectedRow(ui::Prompt& prompt, OrderList& list, bool up);

}  // namespace timeslices
