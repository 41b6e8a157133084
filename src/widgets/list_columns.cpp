#include "widgets/list_columns.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "widgets/twips.h"

namespace ListUtils {

namespace {

constexpr double kMinimumDescriptionWidth = 1600;
constexpr double kScrollBarAndBorder = 250 + 60;
constexpr double kDateWidth = 1500;
constexpr double kStatusWidth = 930;

void SetWidth(QTreeWidget* list, int column, double twips) {
  if (column >= 0 && column < list->columnCount())
    list->setColumnWidth(column, widgets::Pixels(static_cast<int>(std::lround(twips))));
}

// The width the column's widest entry needs (QTreeView hides the measure that every item view has).
int WidestEntry(const QTreeWidget* list, int column) {
  return static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);
}

// Measures the entries of one column (the description) within the column's width, so that the
// rows of the entries that wrap are as high as their lines; other columns are measured whole.
class WrapInColumnDelegate : public QStyledItemDelegate {
 public:
  explicit WrapInColumnDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
  void SetWrappedColumn(int column) { column_ = column; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.column() != column_) return QStyledItemDelegate::sizeHint(option, index);
    // The style wraps within the option's rectangle only when that is valid, so it is given a height.
    QStyleOptionViewItem within = option;
    within.rect = QRect(0, 0, view_->columnWidth(column_), QWIDGETSIZE_MAX);
    return QStyledItemDelegate::sizeHint(within, index);
  }

 private:
  QTreeView* view_;
  int column_ = -1;
};

// What a column's entries and its caption take.
int ContentWidth(const QTreeWidget* list, int column) {
  return std::max(WidestEntry(list, column), list->header()->sectionSizeHint(column));
}

// The description has no designed width: it takes the rest.
bool IsDescriptionColumn(const QTreeWidget* list, int column) {
  return list->headerItem()->text(column) == QLatin1String("Description");
}

// The designed width in twips of a column but the description; a name column is as wide as the
// database's scenario (and case) names.
double DesignedWidth(const QTreeWidget* list, int column, int scenarioNameWidth) {
  const QString caption = list->headerItem()->text(column);
  if (caption == QLatin1String("Name") || caption == QLatin1String("Scenario")) return scenarioNameWidth * 156.0;
  if (caption == QLatin1String("Status")) return kStatusWidth;
  return kDateWidth;
}

}  // namespace

double ScenarioOrCaseListWidthShowingEveryColumn(const QTreeWidget* list, int scenarioNameWidth) {
  double width = kMinimumDescriptionWidth + kScrollBarAndBorder;
  for (int column = 0; column < list->columnCount(); ++column) {
    if (IsDescriptionColumn(list, column)) continue;
    width += std::max<double>(DesignedWidth(list, column, scenarioNameWidth), widgets::Twips(ContentWidth(list, column)));
  }
  return width;
}

void SizeScenarioOrCaseListColumns(QTreeWidget* list) {
  // The columns share the list's width: each but the description as wide as its entries and its
  // caption, the description the rest, its longer entries wrapped onto further lines.
  list->setWordWrap(true);
  int description = -1;
  double rest = widgets::Twips(list->width()) - kScrollBarAndBorder;
  for (int column = 0; column < list->columnCount(); ++column) {
    if (IsDescriptionColumn(list, column)) {
      description = column;
      continue;
    }
    const int pixels = ContentWidth(list, column);
    list->setColumnWidth(column, pixels);
    rest -= widgets::Twips(pixels);
  }
  SetWidth(list, description, std::max(rest, kMinimumDescriptionWidth));
  auto* delegate = dynamic_cast<WrapInColumnDelegate*>(list->itemDelegate());
  if (!delegate) {
    delegate = new WrapInColumnDelegate(list);
    list->setItemDelegate(delegate);
  }
  delegate->SetWrappedColumn(description);
  list->doItemsLayout();  // the rows' heights for the description's new width
}

void FitColumnsToEntries(QTreeWidget* list) {
  for (int column = 0; column < list->columnCount(); ++column)
    if (!IsDescriptionColumn(list, column) && ContentWidth(list, column) != list->columnWidth(column)) {
      SizeScenarioOrCaseListColumns(list);
      return;
    }
}

void ResizeListViewColumns(QTreeWidget* list, int itemNameWidth) {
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
      const double first = std::max(2500.0, itemNameWidth / 20.0 * 2500);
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
