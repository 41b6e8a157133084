#include "diagram/forms/column_faces.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsObject>
#include <QPainter>
#include <QPolygonF>
#include <QStackedBarSeries>

#include <algorithm>
#include <vector>

namespace diagram {

namespace {

// One box: its front's left and right edges on the category axis, its two ends on the value axis.
struct Box {
  double left, right, from, to;
  QColor colour;
};

class ColumnFaces : public QGraphicsObject {
 public:
  ColumnFaces(QChart& chart, QAbstractBarSeries& bars) : QGraphicsObject(&chart), chart_(chart), bars_(bars) {
    // Above the series and the grid, below the legend.
    setZValue(4.5);
    QObject::connect(&chart, &QChart::plotAreaChanged, this, [this] { prepareGeometryChange(); });
  }

  QRectF boundingRect() const override {
    const QRectF plot = chart_.plotArea();
    return plot.adjusted(0, -plot.height() / 4, plot.width() / 4, 0);
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    const std::vector<Box> boxes = Boxes();
    if (boxes.empty()) return;
    const double barPixels = Pixel(boxes.front().right, 0).x() - Pixel(boxes.front().left, 0).x();
    const double depth = std::clamp(barPixels * 0.35, 3.0, 24.0);
    const QPointF back(depth, -depth * 0.75);
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Box& box : boxes) {
      const QPointF a = Pixel(box.left, std::max(box.from, box.to)), b = Pixel(box.right, std::min(box.from, box.to));
      const QRectF front = QRectF(a, b).normalized();
      const QColor edge = box.colour.darker(170);
      painter->setPen(QPen(edge, 0.6));
      painter->setBrush(box.colour);
      painter->drawRect(front);
      painter->setBrush(box.colour.lighter(135));
      painter->drawPolygon(QPolygonF{front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back});
      painter->setBrush(box.colour.darker(140));
      painter->drawPolygon(
          QPolygonF{front.topRight(), front.topRight() + back, front.bottomRight() + back, front.bottomRight()});
    }
  }

 private:
  QPointF Pixel(double category, double value) const { return chart_.mapToPosition(QPointF(category, value), &bars_); }

  // The boxes in the order they are drawn: category by category, left to right side by side, and
  // in a stack those below zero from the deepest up, then those above zero from the bottom up, so
  // that a box nearer the eye covers the back of the one before it.
  std::vector<Box> Boxes() const {
    const QList<QBarSet*> sets = bars_.barSets();
    const bool stacked = qobject_cast<QStackedBarSeries*>(&bars_) != nullptr;
    const double width = bars_.barWidth();
    qsizetype categories = 0;
    for (const QBarSet* set : sets) categories = std::max<qsizetype>(categories, set->count());
    std::vector<Box> boxes;
    for (qsizetype c = 0; c < categories; ++c) {
      const double left = static_cast<double>(c) - width / 2;
      if (!stacked) {
        const double each = width / static_cast<double>(sets.size());
        // A column of no height (an empty cell among them) shows nothing, as in a flat chart.
        for (qsizetype s = 0; s < sets.size(); ++s)
          if (c < sets[s]->count() && sets[s]->at(c) != 0)
            boxes.push_back({left + static_cast<double>(s) * each, left + static_cast<double>(s + 1) * each, 0,
                             sets[s]->at(c), sets[s]->color()});
        continue;
      }
      std::vector<Box> below, above;  // each from zero outwards
      double up = 0, down = 0;
      for (QBarSet* set : sets) {
        const double value = c < set->count() ? set->at(c) : 0;
        if (value == 0) continue;
        double& end = value < 0 ? down : up;
        (value < 0 ? below : above).push_back({left, left + width, end, end + value, set->color()});
        end += value;
      }
      boxes.insert(boxes.end(), below.rbegin(), below.rend());
      boxes.insert(boxes.end(), above.begin(), above.end());
    }
    return boxes;
  }

  QChart& chart_;
  QAbstractBarSeries& bars_;
};

}  // namespace

void DrawColumnsIn3D(QChart& chart, QAbstractBarSeries& bars) {
  bars.setOpacity(0);
  new ColumnFaces(chart, bars);
}

}  // namespace diagram
