#include "widgets/contact_images.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace widgets {

namespace {

constexpr int kSize = 16;

using Drawing = std::function<void(QPainter&)>;

QIcon Draw(const Drawing& draw) {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  painter.end();
  return QIcon(picture);
}

// A region as a patch of land: filled for one of the model, outlined for one outside it.
Drawing Land(QColor fill, QColor outline) {
  return [=](QPainter& painter) {
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  };
}

void Globe(QPainter& painter) {
  painter.setPen(QPen(QColor(20, 70, 140), 1.2));
  painter.setBrush(QColor(120, 180, 235));
  const QRectF globe(1.5, 1.5, 13, 13);
  painter.drawEllipse(globe);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(5, 1.5, 6, 13));
  painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void PlainRegion(QPainter& painter) {
  painter.setPen(QPen(QColor(90, 90, 90), 1.2));
  painter.setBrush(QColor(215, 215, 200));
  painter.drawRect(QRectF(2.5, 3.5, 11, 9));
}

const QHash<int, Drawing>& Drawings() {
  static const QHash<int, Drawing> drawings = {
      {16, PlainRegion},
      {35, Land(QColor(90, 170, 80), QColor(30, 90, 30))},
      {36, Land(Qt::transparent, QColor(40, 80, 170))},
      {37, Globe},
  };
  return drawings;
}

}  // namespace

QIcon ilContactImages(int pictureNumber) {
  const auto drawing = Drawings().constFind(pictureNumber);
  return drawing == Drawings().constEnd() ? QIcon() : Draw(*drawing);
}

}  // namespace widgets
