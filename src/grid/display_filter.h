#pragma once
// The filter of one filterable column of a data grid: its criteria, one per filter row (the rows
// are alternatives, the columns of one row hold together), its single filter text and its caption,
// each kept once for the two data modes and once for the Results mode. Which set a member reads
// or writes is chosen by the data page's mode at each call (3 the Results set, anything else the
// data set).
//
// An entry holds a criterion in its stored form (= "E01", Like "??P[D-G]*", In ("A", "B")), never
// SQL: whoever queries with it translates it with modUtilities::CriterionToSqlCondition.

#include <string>
#include <utility>
#include <vector>

class DisplayFilter {
 public:
  // `dataMode`: the data page's mode, which outlives the filter.
  DisplayFilter(std::string itemName, const int& dataMode) : m_sItemName(std::move(itemName)), m_dataMode(&dataMode) {}

  // The single filter text: the criterion of row 1, or the text FilterBySelection chose.
  const std::string& Filter() const;
  void SetFilter(const std::string& sNewValue);
  // Row intIndex (1-based); the empty text past the last row.
  std::string FilterRows(int intIndex) const;
  // Writes row intIndex, appending empty rows before it when the list is shorter; row 1 also
  // becomes the single filter text.
  void SetFilterRows(int intIndex, const std::string& sNewValue);
  int NumberOfRows() const;
  // Removes every row; the single filter text and the caption stay.
  void ClearFilterRows();

  const std::string& ItemName() const { return m_sItemName; }
  void SetItemName(const std::string& name) { m_sItemName = name; }
  // The column's caption as the grid's header shows it.
  const std::string& FilterName() const;
  void SetFilterName(const std::string& name);

 private:
  struct ModeSet {
    std::string filter;
    std::vector<std::string> rows;
    std::string name;
  };
  ModeSet& Current();
  const ModeSet& Current() const;

  std::string m_sItemName;
  const int* m_dataMode;
  ModeSet data_;
  ModeSet results_;
};
