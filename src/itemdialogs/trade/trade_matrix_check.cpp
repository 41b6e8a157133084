/*
 * Checks a trade matrix against its rules one after another and reports the first one broken as a
 * text and a title. CheckTradeMatrix decides which rules apply from the naming and the type of
 * trade, and Rules reads ticks and commodity cells from the model without changing it. A later
 * rule runs only when the earlier ones found nothing, and the one-tick rules lean on that. Regions
 * are counted from 1 throughout, and the shift to grid rows and columns happens in one place.
 */
#include "itemdialogs/trade/trade_matrix_check.h"

#include <functional>
#include <optional>

#include "core/text_helpers.h"

namespace trade {

namespace {

// The text and title of one broken rule; the rules return an empty optional when they hold.
struct Problem {
  std::string text, title;
};

// The first problem of a walk over the regions, skipping the diagonal, rows outside, columns inside.
std::optional<Problem> FirstOfPairs(int n, const std::function<std::optional<Problem>(int, int)>& at) {
  // Goes exporter by exporter, so for three regions the order is (1,2), (1,3), (2,1), (2,3),
  // (3,1), (3,2), and the user is told of the topmost row first. With fewer than two regions
  // nothing is visited and no problem is found.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j)
        if (std::optional<Problem> problem = at(i, j)) return problem;
  return std::nullopt;
}

// Fills both placeholders. A text that has only one of them is passed with "" for the other
// region, which then replaces nothing.
std::string WithRegions(const std::string& text, const std::string& exporter, const std::string& importer) {
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(text, "<EXPregion>", exporter), "<IMPregion>", importer);
}

// Holds the matrix by reference and its region count as of construction, so the matrix must
// outlive this object and must not be rebuilt while it is in use.
class Rules {
 public:
  explicit Rules(const TradeMatrixModel& matrix) : m_(matrix), n_(matrix.RegionCount()) {}

  // Region 1 sits in row and column 3, hence the shift by 2: the pair (1, 2) is the cell (3, 4).
  // IsTicked is false for cells that cannot be ticked in the current layout.
  bool Ticked(int i, int j) const { return m_.IsTicked(i + 2, j + 2); }
  const std::string& Region(int k) const { return m_.Regions()[static_cast<size_t>(k - 1)]; }
  int TicksInRow(int i) const { return Count([&](int j) { return Ticked(i, j); }, i); }
  int TicksInColumn(int j) const { return Count([&](int i) { return Ticked(i, j); }, j); }

  std::optional<Problem> TicksNeedCommodities() const {
    return FirstOfPairs(n_, [&](int i, int j) -> std::optional<Problem> {
      if (!Ticked(i, j)) return std::nullopt;
      // The model returns these trimmed, so a cell showing the blank list entry counts as empty.
      const bool exported = !m_.ExportCommodity(i).empty(), imported = !m_.ImportCommodity(j).empty();
      if (exported && imported) return std::nullopt;
      std::string text = WithRegions(
          "The checkbox at the intersection of the <EXPregion> row and the <IMPregion> column is checked, but ",
          Region(i), Region(j));
      // Both missing is tested before either alone, as the single-cell texts below would name just
      // one of the two empty cells.
      if (!exported && !imported)
        return Problem{text + "both the " + Region(i) + " Export Commodity and " + Region(j) +
                           " Import Commodity comboboxes are empty.",
                       "No Export Commodity, No Import Commodity"};
      if (!exported) return Problem{text + "the " + Region(i) + " Export Commodity cell is empty.", "No Export Commodity"};
      return Problem{text + "the " + Region(j) + " Import Commodity cell is empty.", "No Import Commodity"};
    });
  }

  std::optional<Problem> CommoditiesNeedTicks() const {
    // All rows are gone through before any column, so an unused export commodity is reported ahead
    // of an unused import commodity.
    for (int i = 1; i <= n_; ++i)
      if (!m_.ExportCommodity(i).empty() && TicksInRow(i) == 0)
        return Problem{WithRegions("The combobox in the <EXPregion> row specifies a commodity, but none of the "
                                   "checkboxes in this row is checked.",
                                   Region(i), ""),
                       "Export Commodity specified, No checkboxes in row are checked"};
    for (int j = 1; j <= n_; ++j)
      if (!m_.ImportCommodity(j).empty() && TicksInColumn(j) == 0)
        return Problem{WithRegions("The combobox in the <IMPregion> column specifies a commodity, but none of the "
                                   "checkboxes in this column is checked.",
                                   "", Region(j)),
                       "Import Commodity specified, No checkboxes in column are checked"};
    return std::nullopt;
  }

  std::optional<Problem> OneTickPerRow() const {
    // Rows without an export commodity can be skipped: once TicksNeedCommodities has passed, such
    // a row has no ticks off the diagonal. Run on its own, this rule would miss them.
    for (int i = 1; i <= n_; ++i)
      if (!m_.ExportCommodity(i).empty() && TicksInRow(i) >= 2)
        return Problem{WithRegions("More than one checkbox is checked in the <EXPregion> row. For Bilateral Trade at "
                                   "most one checkbox may be checked in each row.",
                                   Region(i), ""),
                       "More than one checkbox is checked in " + Region(i) + " row"};
    return std::nullopt;
  }

  std::optional<Problem> OneTickPerColumn() const {
    // The same holds for columns: one without an import commodity has no countable ticks left at
    // this point.
    for (int j = 1; j <= n_; ++j)
      if (!m_.ImportCommodity(j).empty() && TicksInColumn(j) >= 2)
        return Problem{WithRegions("More than one checkbox is checked in the <IMPregion> column. For Bilateral Trade "
                                   "at most one checkbox may be checked in each column.",
                                   "", Region(j)),
                       "More than one checkbox is checked in " + Region(j) + " column"};
    return std::nullopt;
  }

 private:
  // Ticks along a line, the diagonal skipped, stopping at two.
  int Count(const std::function<bool(int)>& ticked, int diagonal) const {
    int count = 0;
    // The result is 0, 1 or 2, where 2 means two or more; the callers only ask for none or for at
    // least two. With ticks at 2, 3 and 4 and the diagonal at 1, the walk ends after k = 3.
    for (int k = 1; k <= n_ && count < 2; ++k)
      if (k != diagonal && ticked(k)) ++count;
    return count;
  }

  const TradeMatrixModel& m_;
  int n_;
};

}  // namespace

TradeMatrixCheck CheckTradeMatrix(const TradeMatrixModel& matrix) {
  const Rules rules(matrix);
  std::optional<Problem> problem = rules.TicksNeedCommodities();
  // With one name in all regions the commodity cells are static, so a filled cell without a tick
  // is not held against the matrix.
  if (!problem && !matrix.SameName()) problem = rules.CommoditiesNeedTicks();
  if (!problem && matrix.Bilateral()) problem = rules.OneTickPerRow();
  if (!problem && matrix.Bilateral()) problem = rules.OneTickPerColumn();
  TradeMatrixCheck check;
  if (problem) {
    check.problem = problem->text;
    check.title = problem->title;
    return check;
  }
  // Reached only when no rule above was broken; a result returned earlier leaves this flag at
  // false.
  check.empty = !matrix.HasTicks();
  // With one name an empty matrix still passes, and the caller sees passed and empty both true.
  if (check.empty && !matrix.SameName()) {
    check.problem = "The Trade Matrix is empty - at least one checkbox must be checked.";
    check.title = "Trade Matrix is Empty";
    return check;
  }
  check.passed = true;
  return check;
}

}  // namespace trade
