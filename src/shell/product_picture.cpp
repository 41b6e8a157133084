/*
 * Paints a picture of the asked size: a vertical gradient with three translucent curves over it,
 * all placed in proportion to width and height so that the picture scales.
 */
#include "shell/product_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

QPixmap ProductPicture(QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(18, 52, 86));
  sky.setColorAt(1, QColor(40, 120, 110));
  // A new pixmap has undefined content, so the gradient covers all of it first.
  painter.fillRect(picture.rect(), sky);
  // Three rising curves: supply, conversion and demand of an energy system over the periods.
  const QColor curves[] = {QColor(250, 200, 60, 170), QColor(120, 210, 160, 150), QColor(240, 240, 240, 110)};
  const double w = size.width();
  const double h = size.height();
  for (int i = 0; i < 3; ++i) {
    // Heights count downwards: curve 0 climbs from 0.95h to 0.55h, curve 2 from 0.83h to 0.31h.
    QPainterPath path(QPointF(0, h * (0.95 - 0.06 * i)));
    path.cubicTo(w * 0.35, h * (0.9 - 0.08 * i), w * 0.65, h * (0.75 - 0.1 * i), w, h * (0.55 - 0.12 * i));
    painter.setPen(QPen(curves[i], std::max(2.0, h / 60)));
    painter.drawPath(path);
  }
  return picture;
}

}  // namespace shell
