#include "widgets/list_columns.h"

#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/program_state.h"
#include "database/current_model.h"
#include "widgets/twips.h"

namespace ListUtils {

namespace {

constexpr double kMinimumDescriptionWidth = 1600;
constexpr double kScrollBarAndBorder = 250 + 60;
constexpr double kDateWidth = 1500;
constexpr int kStatusWidth = 930;  // at least

// A name column: as wide as the database's scenario (and case) names.
double NameWidth() {
  const database::OpenModel* model = database::CurrentModel();
  return (model ? model->ScenarioNameWidth : database::kDefaultScenarioNameWidth) * 156.0;
}

int ItemNameWidth() {
  const database::OpenModel* model = database::CurrentModel();
  return model ? model->ItemNameWidth : database::kDefaultItemNameWidth;
}

void SetWidth(QTreeWidget* list, int column, double twips) {
  if (column >= 0 && column < list->columnCount())
    list->setColumnWidth(column, widgets::Pixels(static_cast<int>(std::lround(twips))));
}

// The width the column's widest entry needs (QTreeView hides the measure that every item view has).
int WidestEntry(const QTreeWidget* list, int column) {
  return static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);
}

int ColumnNamed(const QTreeWidget* list, const char* caption) {
  const QTreeWidgetItem* header = list->headerItem();
  for (int column = 0; column < list->columnCount(); ++column)
    if (header->text(column) == QLatin1String(caption)) return column;
  return -1;
}

// The status column: as designed, or as wide as its widest entry.
int StatusWidth(const QTreeWidget* list) {
  const int column = ColumnNamed(list, "Status");
  return std::max(widgets::Pixels(kStatusWidth), column < 0 ? 0 : WidestEntry(list, column));
}

}  // namespace

double ScenarioOrCaseListWidthShowingEveryColumn(const QTreeWidget* list) {
  const double name = NameWidth();
  const QString which = list->objectName();
  if (which == "lvScenarios") return name + 2 * kDateWidth + kMinimumDescriptionWidth + kScrollBarAndBorder;
  if (which == "lvCases")
    return 2 * name + kDateWidth + widgets::Twips(StatusWidth(list)) + kMinimumDescriptionWidth + kScrollBarAndBorder;
  return name + kDateWidth + kMinimumDescriptionWidth + kScrollBarAndBorder;
}

void SizeScenarioOrCaseListColumns(QTreeWidget* list) {
  const double width = widgets::Twips(list->width());
  const double name = NameWidth();
  const QString which = list->objectName();
  double description = 0;
  if (which == "lvScenarios") {
    SetWidth(list, ColumnNamed(list, "Modified"), kDateWidth);
    SetWidth(list, ColumnNamed(list, "Created"), kDateWidth);
    SetWidth(list, ColumnNamed(list, "Name"), name);
    description = width - name - 2 * kDateWidth - kScrollBarAndBorder;
  } else if (which == "lvCases") {
    const int statusColumn = ColumnNamed(list, "Status");
    const int statusPixels = StatusWidth(list);
    if (statusColumn >= 0) list->setColumnWidth(statusColumn, statusPixels);
    const double status = widgets::Twips(statusPixels);
    SetWidth(list, ColumnNamed(list, "Created"), kDateWidth);
    SetWidth(list, ColumnNamed(list, "Scenario"), name);
    SetWidth(list, ColumnNamed(list, "Name"), name);
    description = width - 2 * name - kDateWidth - status - kScrollBarAndBorder;
  } else {
    SetWidth(list, 2, kDateWidth);
    SetWidth(list, ColumnNamed(list, "Name"), name);
    description = width - name - kDateWidth - kScrollBarAndBorder;
  }
  SetWidth(list, ColumnNamed(list, "Description"), std::max(description, kMinimumDescriptionWidth));
}

void FitStatusColumn(QTreeWidget* list) {
  const int column = ColumnNamed(list, "Status");
  if (column >= 0 && WidestEntry(list, column) > list->columnWidth(column)) SizeScenarioOrCaseListColumns(list);
}

void ResizeListViewColumns(QTreeWidget* list) {
  const double width = widgets::Twips(list->width());
  switch (list->columnCount()) {
    case 3: {
      const double first = list->headerItem()->text(0) == "Name" ? 2500 : 1687.5;
      SetWidth(list, 0, first);
      SetWidth(list, 2, 750);
      SetWidth(list, 1, width - first - 750 - kScrollBarAndBorder);
      break;
    }
    case 4: {
      const double first = std::max(2500.0, ItemNameWidth() / 20.0 * 2500);
      SetWidth(list, 0, first);
      SetWidth(list, 1, 1500);
      SetWidth(list, 3, 750);
      SetWidth(list, 2, width - first - 1500 - 750 - kScrollBarAndBorder);
      break;
    }
    case 8: {
      int column = 0;
      for (double each : {1312.5, 1575.0, 1500.0, 400.0, 1050.0, 1575.0, 1500.0, 750.0}) SetWidth(list, column++, each);
      break;
    }
    default:
      break;
  }
}

}  // namespace ListUtils
