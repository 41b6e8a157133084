#pragma once
// The rows of the home page's four lists as plain data: the list of all scenarios (lvScenarios),
// the selected scenarios (lvSelectedScenarios), all cases (lvCases) and the selected cases
// (lvSelectedCases). A row has a key unique in its list, its column texts (the first the row's
// text), a picture number and whether it is highlighted; a list has any number of highlighted rows
// and at most one current row, which need not be highlighted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenarios {

// Picture numbers of the main window's image list that the lists give a meaning to.
namespace icon {
inline constexpr int kBase = 15;
inline constexpr int kScenario = 16;
inline constexpr int kEditableBase = 17;
inline constexpr int kEditableScenario = 18;
inline constexpr int kImportedCase = 12;
}  // namespace icon

inline constexpr const char* kScenarioList = "lvScenarios";
inline constexpr const char* kSelectedScenarioList = "lvSelectedScenarios";
inline constexpr const char* kCaseList = "lvCases";
inline constexpr const char* kSelectedCaseList = "lvSelectedCases";

// Columns of lvCases that rules read.
inline constexpr int kCaseScenarioColumn = 2;
inline constexpr int kCaseStatusColumn = 4;

struct ListRow {
  std::string key;
  std::vector<std::string> columns;  // the row's text first
  int icon = 0;
  bool highlighted = false;
  bool operator==(const ListRow&) const = default;

  // The text of a column; empty for a column the row has no text for.
  const std::string& Column(size_t column) const;
};

struct ListSnapshot {
  std::vector<ListRow> rows;  // in list order
  std::optional<int> current;

  std::optional<int> Find(std::string_view key) const;       // letter case ignored, as the lists do
  std::optional<int> FindExactly(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key).has_value(); }
  std::optional<int> FirstHighlighted() const;
  int Size() const { return static_cast<int>(rows.size()); }
};

// The rows' texts (first columns), in list order.
std::vector<std::string> RowTexts(const ListSnapshot& list);

// The column captions of a list, by its name.
std::vector<std::string> ColumnsOf(std::string_view listName);

// BASE (any letter case) shows an open book, another scenario a page.
int ScenarioIcon(std::string_view scenarioName);
// The pictures of the editable scenario, the only record of which scenario is edited.
bool IsEditableIcon(int icon);
bool HasEditableMark(const ListSnapshot& selectedScenarios);

// The copy of a row for its selected list: key and text the source's text, the source's picture or
// the one given, the source's "Description" and, third, the source's fourth column ("Modified" of a
// scenario, "Created" of a case).
ListRow SelectedCopyOf(const ListRow& source, std::optional<int> icon = std::nullopt);

}  // namespace scenarios
