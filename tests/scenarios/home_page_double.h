#pragma once
// A home page for tests: four lists of plain rows, the case flags, and the enabled state of every
// command as last set. A test hands it to the code under test, or makes it the home page of its
// services.

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"

namespace scenariotest {

class RowList : public scenarios::ListView {
 public:
  explicit RowList(std::string name) : name_(std::move(name)) {}

  std::string Name() const override { return name_; }
  scenarios::ListSnapshot Snapshot() const override { return list; }
  void SetColumns(const std::vector<std::string>& captions) override {
    columns = captions;
    RemoveAllRows();
  }
  bool AddRow(const scenarios::ListRow& row) override {
    if (list.HasKey(row.key)) return false;
    list.rows.push_back(row);
    return true;
  }
  void RemoveRow(int row) override {
    list.rows.erase(list.rows.begin() + row);
    if (list.current == row) list.current.reset();
    else if (list.current > row) --*list.current;
  }
  void RemoveAllRows() override { list = {}; }
  void SetHighlighted(int row, bool highlighted) override { list.rows.at(row).highlighted = highlighted; }
  void SetCurrentRow(std::optional<int> row) override { list.current = row; }
  void SetIcon(int row, int icon) override { list.rows.at(row).icon = icon; }
  void SetColumnText(int row, int column, const std::string& text) override {
    list.rows.at(row).columns.at(column) = text;
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const scenarios::ListRow& row : list.rows) keys.push_back(row.key);
    return keys;
  }
  std::vector<int> Icons() const {
    std::vector<int> icons;
    for (const scenarios::ListRow& row : list.rows) icons.push_back(row.icon);
    return icons;
  }
  std::vector<std::string> Highlighted() const {
    std::vector<std::string> keys;
    for (const scenarios::ListRow& row : list.rows)
      if (row.highlighted) keys.push_back(row.key);
    return keys;
  }
  std::optional<std::string> CurrentKey() const {
    if (!list.current) return std::nullopt;
    return list.rows.at(*list.current).key;
  }

  std::vector<std::string> columns;
  scenarios::ListSnapshot list;

 private:
  std::string name_;
};

class HomePageDouble : public scenarios::HomePage {
 public:
  // `selection`: the one whose editable scenario a caption refresh records.
  explicit HomePageDouble(const scenarios::Selection* selection = nullptr) : selection_(selection) {}

  scenarios::ListView& lvScenarios() override { return scenarios; }
  scenarios::ListView& lvSelectedScenarios() override { return selectedScenarios; }
  scenarios::ListView& lvCases() override { return cases; }
  scenarios::ListView& lvSelectedCases() override { return selectedCases; }
  scenarios::CaseSelectionFlags& CaseFlags() override { return flags; }
  void SetEnabled(const scenarios::CommandStates& states) override {
    for (const auto& [name, on] : states) enabled[name] = on;
  }
  void SetCaption(const std::string&) override {
    ++captions;
    if (selection_) captionedEditScenario = selection_->EditScenarioName();
  }
  void ClearItems() override { ++itemClears; }
  void UpdateMenus() override { ++menuUpdates; }
  void FocusCommand(const std::string& name) override { focused = name; }
  ListUtils::TabItemPositions DataTabItemPositions() override { return tabs; }

  // The state last given to the command; the test fails on one never set.
  bool On(const std::string& name) const { return enabled.at(name); }

  RowList scenarios{"lvScenarios"};
  RowList selectedScenarios{"lvSelectedScenarios"};
  RowList cases{"lvCases"};
  RowList selectedCases{"lvSelectedCases"};
  scenarios::CaseSelectionFlags flags;
  scenarios::CommandStates enabled;
  int captions = 0;
  std::string captionedEditScenario;  // the editable scenario when the caption was last refreshed
  int itemClears = 0;
  int menuUpdates = 0;
  std::string focused;
  ListUtils::TabItemPositions tabs;

 private:
  const scenarios::Selection* selection_;
};

// A scenario row of lvScenarios (four columns) or a case row of lvCases (five columns).
inline scenarios::ListRow ScenarioRow(const std::string& name, int icon = 0, bool highlighted = false) {
  return {name, {name, name + " description", "2024/01/02 03:04", "2024/05/06 07:08"},
          icon ? icon : (name == "BASE" ? 15 : 16), highlighted};
}
inline scenarios::ListRow CaseRow(const std::string& name, const std::string& status, int icon,
                                  bool highlighted = false) {
  return {name, {name, name + " description", "BASE+S1", "2024/03/04 05:06", status}, icon, highlighted};
}

}  // namespace scenariotest
