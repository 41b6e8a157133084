/*
 * Keeps a column's filter text, rows and caption in two separate sets and directs each access to
 * one of them by the mode at that moment. The mode is read through a pointer, so changing it
 * elsewhere switches sets without a call here, and the set left behind keeps its contents.
 */
#include "grid/display_filter.h"
#include "core/data_modes.h"


namespace {

using core::kResults;

}  // namespace

DisplayFilter::ModeSet& DisplayFilter::Current() { return *m_dataMode == kResults ? results_ : data_; }

const DisplayFilter::ModeSet& DisplayFilter::Current() const {
  return *m_dataMode == kResults ? results_ : data_;
}

// The reference belongs to the set chosen now and does not follow a later change of mode.
const std::string& DisplayFilter::Filter() const { return Current().filter; }

// Row 1 is not changed: copying goes only from row 1 to the single text, in SetFilterRows.
void DisplayFilter::SetFilter(const std::string& sNewValue) { Current().filter = sNewValue; }

std::string DisplayFilter::FilterRows(int intIndex) const {
  const std::vector<std::string>& rows = Current().rows;
  if (intIndex < 1 || intIndex > static_cast<int>(rows.size())) return "";
  return rows[static_cast<size_t>(intIndex - 1)];
}

void DisplayFilter::SetFilterRows(int intIndex, const std::string& sNewValue) {
  ModeSet& set = Current();
  if (intIndex == 1) set.filter = sNewValue;
  if (intIndex < 1) return;
  // Writing row 3 to a list of one row makes it three long with row 2 empty, and NumberOfRows then
  // gives 3.
  if (static_cast<int>(set.rows.size()) < intIndex) set.rows.resize(static_cast<size_t>(intIndex));
  set.rows[static_cast<size_t>(intIndex - 1)] = sNewValue;
}

int DisplayFilter::NumberOfRows() const { return static_cast<int>(Current().rows.size()); }

// Afterwards FilterRows(1) gives an empty text while Filter() still gives the former one.
void DisplayFilter::ClearFilterRows() { Current().rows.clear(); }

const std::string& DisplayFilter::FilterName() const { return Current().name; }

void DisplayFilter::SetFilterName(const std::string& name) { Current().name = name; }
