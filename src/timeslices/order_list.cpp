/*
 * Keeps rows in order together with two positions, the selected row and the marked one. Both count
 * from 1, with 0 for none, so a row stands in rows_ at its position minus one. Filling appends;
 * moving, splitting and merging change the rows and correct the positions in the same step.
 * MoveSelectedRow wraps a move and tells the user when the row is already at an end.
 */
#include "timeslices/order_list.h"

#include <utility>

#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace timeslices {

std::vector<std::string> OrderList::Names() const {
  std::vector<std::string> names;
  for (const OrderRow& row : rows_) names.push_back(row.name);
  return names;
}

void OrderList::Clear() {
  rows_.clear();
  miCurOrderRow_ = 0;
  selectedRow_ = 0;
}

void OrderList::FillGlobalOrderList(dao::Database& db, const std::string& parameter) {
  dao::Reader rows = db.OpenReader(
      "SELECT tblITEMS.Item AS Item, Description, [Value] FROM tblITEMS INNER JOIN tblTIDDATA "
      "ON (tblITEMS.Region = tblTIDDATA.Region) AND (tblITEMS.Item = tblTIDDATA.Item5) "
      "WHERE (tblTIDDATA.Region = '_GLOBAL') AND (tblTIDDATA.Parameter = ?) AND (tblTIDDATA.ScenarioName = 'BASE') "
      "ORDER BY [Value], tblITEMS.Item",
      {dao::Value(parameter)});
  while (rows.Next()) Append(rows.Get(0).TextOr(), rows.Get(1).TextOr());
  if (!rows_.empty()) selectedRow_ = static_cast<int>(rows_.size());
}

void OrderList::Append(const std::string& name, const std::string& description) {
  rows_.push_back({name, description, kOrdinarySlicePicture});
}

void OrderList::AppendMarked(const std::string& name, const std::string& description) {
  rows_.push_back({name, description, kMarkedSlicePicture});
  miCurOrderRow_ = static_cast<int>(rows_.size());
}

// Takes the first exact match and does not reset the picture of a row marked earlier;
// MergeIntoOwnRow therefore removes its marked row before calling this.
bool OrderList::MarkRowNamed(const std::string& name) {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].name == name) {
      rows_[i].picture = kMarkedSlicePicture;
      miCurOrderRow_ = static_cast<int>(i) + 1;
      return true;
    }
  return false;
}

// A row outside 1 to the number of rows clears the selection.
void OrderList::Select(int row) { selectedRow_ = row >= 1 && row <= static_cast<int>(rows_.size()) ? row : 0; }

void OrderList::UpdateCurrentRow(const std::string& name, const std::string& description) {
  if (miCurOrderRow_ < 1 || miCurOrderRow_ > static_cast<int>(rows_.size())) return;
  rows_[miCurOrderRow_ - 1].name = name;
  rows_[miCurOrderRow_ - 1].description = description;
}

OrderMove OrderList::MoveUp() { return Move(-1); }
OrderMove OrderList::MoveDown() { return Move(1); }

OrderMove OrderList::Move(int step) {
  const int i = selectedRow_;
  if (i == 0) return OrderMove::NothingSelected;
  if (step < 0 && i == 1) return OrderMove::AtTop;
  if (step > 0 && i == static_cast<int>(rows_.size())) return OrderMove::AtBottom;
  const int j = i + step;
  std::swap(rows_[i - 1], rows_[j - 1]);
  // The mark follows its row, whichever of the two it is. With A, B, C, C selected and B marked,
  // moving up gives A, C, B: the selection becomes 2 and the mark 3.
  if (miCurOrderRow_ == i)
    miCurOrderRow_ = j;
  else if (miCurOrderRow_ == j)
    miCurOrderRow_ = i;
  selectedRow_ = j;
  return OrderMove::Moved;
}

void OrderList::SplitCurrentRow(const std::string& iniName, const std::string& iniDescription,
                                const std::string& name, const std::string& description) {
  if (miCurOrderRow_ < 1 || miCurOrderRow_ > static_cast<int>(rows_.size())) return;
  // The row keeps its place under the first name and loses the mark; the second name goes to the
  // end as the marked row.
  rows_[miCurOrderRow_ - 1] = {iniName, iniDescription, kOrdinarySlicePicture};
  AppendMarked(name, description);
}

void OrderList::MergeIntoOwnRow(const std::string& iniName, const std::string& name, const std::string& description) {
  if (miCurOrderRow_ < 1 || miCurOrderRow_ > static_cast<int>(rows_.size())) return;
  rows_.erase(rows_.begin() + (miCurOrderRow_ - 1));
  // Erasing shifts the later rows up, so the old position would now mean another row.
  miCurOrderRow_ = 0;
  // Selecting again clears a position past the new end: row 3 of 3 becomes 0 when two rows remain.
  Select(selectedRow_);
  if (MarkRowNamed(iniName))
    UpdateCurrentRow(name, description);
  else
    AppendMarked(name, description);
}

bool MoveSelectedRow(ui::Prompt& prompt, OrderList& list, bool up) {
  switch (up ? list.MoveUp() : list.MoveDown()) {
    case OrderMove::AtTop:
      prompt.Say("You cannot move this TimeSlice any higher in the order.", ui::Buttons::OK, ui::Icon::Information);
      return false;
    case OrderMove::AtBottom:
      prompt.Say("You cannot move this TimeSlice any lower in the order.", ui::Buttons::OK, ui::Icon::Information);
      return false;
    case OrderMove::Moved:
      return true;
    case OrderMove::NothingSelected:
      // Without a selection there is nothing to move, and the user gets no message.
      break;
  }
  return false;
}

}  // namespace timeslices
