/*
 * Paints the small list pictures in code and hands them out as icons by number. A request looks in
 * the cache of finished icons first; failing that, it takes the painting function from a fixed
 * table, runs it on an empty picture and keeps the result. Some pictures build on others by
 * painting over them. Pixmaps need a running QGuiApplication, so the first request must come after
 * it has been made.
 */
#include "widgets/contact_images.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace widgets {

namespace {

// The drawings below use fixed coordinates within a 16 by 16 square, so a change here does not
// scale them.
constexpr int kSize = 16;

using Drawing = std::function<void(QPainter&)>;

QIcon Draw(const Drawing& draw) {
  QPixmap picture(kSize, kSize);
  // A new pixmap has undefined content, so it is cleared before anything is painted.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  // Painting must end before the pixmap is handed to the icon, as the painter still holds it until
  // then.
  painter.end();
  return QIcon(picture);
}

void WarningTriangle(QPainter& painter) {
  QPainterPath triangle;
  triangle.moveTo(8, 1.5);
  triangle.lineTo(14.5, 14);
  triangle.lineTo(1.5, 14);
  triangle.closeSubpath();
  painter.setPen(QPen(QColor(130, 0, 0), 1));
  painter.setBrush(QColor(220, 30, 30));
  painter.drawPath(triangle);
  painter.setPen(QPen(Qt::white, 1.6));
  painter.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
  // The dot of the exclamation mark, as wide as the pen.
  painter.drawPoint(QPointF(8, 12));
}

// Straight edges lie on half coordinates, so that a pen one pixel wide covers one whole row or
// column; on whole coordinates, antialiasing would smear it over two.
void Tray(QPainter& painter) {
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.setBrush(QColor(250, 250, 240));
  painter.drawRect(QRectF(4.5, 2.5, 7, 7));  // the papers in the tray
  // The tray is painted after the papers so that it covers their lower corners and they seem to
  // stand in it.
  painter.setBrush(QColor(90, 130, 190));
  QPainterPath tray;
  tray.moveTo(1.5, 8.5);
  tray.lineTo(5, 8.5);
  tray.lineTo(6, 10.5);
  tray.lineTo(10, 10.5);
  tray.lineTo(11, 8.5);
  tray.lineTo(14.5, 8.5);
  tray.lineTo(14.5, 14.5);
  tray.lineTo(1.5, 14.5);
  tray.closeSubpath();
  painter.drawPath(tray);
}

// The stroke comes last, or the tray would hide it.
void StruckTray(QPainter& painter) {
  Tray(painter);
  painter.setPen(QPen(QColor(220, 20, 20), 2));
  painter.drawLine(QPointF(2, 2), QPointF(14, 14));
}

void AddingMachine(QPainter& painter) {
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.setBrush(QColor(250, 250, 240));
  painter.drawRect(QRectF(5.5, 0.5, 5, 5));  // the paper roll
  painter.setBrush(QColor(170, 170, 160));
  painter.drawRoundedRect(QRectF(1.5, 5.5, 13, 9), 1.5, 1.5);
  // Without a pen the keys keep their 1.6 pixels; an outline would nearly close the gaps of 1.1
  // between them.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 60, 60));
  // The last key starts at 3 + 3 * 2.7 = 11.1 and ends at 12.7, inside the body's right edge at
  // 14.5.
  for (int row = 0; row < 2; ++row)
    for (int key = 0; key < 4; ++key) painter.drawRect(QRectF(3 + key * 2.7, 8 + row * 3, 1.6, 1.6));
}

void OpenBook(QPainter& painter) {
  painter.setPen(QPen(QColor(40, 60, 120), 1));
  painter.setBrush(QColor(250, 250, 240));
  // The pages mirror each other about the spine at x = 8: 4.5 answers to 11.5 and 1 to 15. A
  // change to one side needs its counterpart on the other.
  QPainterPath left, right;
  left.moveTo(8, 4);
  left.quadTo(4.5, 2, 1, 3.5);
  left.lineTo(1, 13);
  left.quadTo(4.5, 11.5, 8, 13.5);
  left.closeSubpath();
  right.moveTo(8, 4);
  right.quadTo(11.5, 2, 15, 3.5);
  right.lineTo(15, 13);
  right.quadTo(11.5, 11.5, 8, 13.5);
  right.closeSubpath();
  painter.drawPath(left);
  painter.drawPath(right);
  painter.setPen(QPen(QColor(150, 150, 150), 0.8));
  // The lines of text drop half a pixel towards the spine on both pages.
  for (double y : {6.0, 8.0, 10.0}) {
    painter.drawLine(QPointF(2.5, y), QPointF(6.5, y + 0.5));
    painter.drawLine(QPointF(9.5, y + 0.5), QPointF(13.5, y));
  }
}

void TextPage(QPainter& painter) {
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.setBrush(Qt::white);
  QPainterPath page;
  page.moveTo(3.5, 1.5);
  page.lineTo(10, 1.5);
  // This slanted edge cuts off the upper right corner of the page.
  page.lineTo(12.5, 4);
  page.lineTo(12.5, 14.5);
  page.lineTo(3.5, 14.5);
  page.closeSubpath();
  painter.drawPath(page);
  painter.setPen(QPen(QColor(40, 60, 140), 0.8));
  for (double y : {5.5, 7.5, 9.5, 11.5}) painter.drawLine(QPointF(5, y), QPointF(11, y));
}

// The editable mark: a red pencil across the lower right corner.
Drawing WithPencil(void (*picture)(QPainter&)) {
  // The function pointer is captured by value because the lambda is kept in the table long after
  // this call has returned. The pencil is painted over the finished picture.
  return [picture](QPainter& painter) {
    picture(painter);
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    painter.setBrush(QColor(220, 30, 30));
    QPainterPath pencil;
    pencil.moveTo(15, 6);
    pencil.lineTo(16, 7);
    pencil.lineTo(9, 14);
    pencil.lineTo(7, 15);
    pencil.lineTo(8, 13);
    pencil.closeSubpath();
    painter.drawPath(pencil);
  };
}

// A region as a patch of land: filled for one of the model, outlined for one outside it.
Drawing Land(QColor fill, QColor outline) {
  // The colours are copied for the same reason: the lambda outlives the parameters.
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
  // The inner ellipse has the disc's top and height, so it meets the rim at both poles like a
  // meridian.
  painter.drawEllipse(QRectF(5, 1.5, 6, 13));
  painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void RememberedDefinition(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(130, 10, 20));
  painter.drawEllipse(QRectF(1, 1, 14, 14));
  painter.setPen(QPen(Qt::white, 2));
  painter.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
  painter.setPen(QPen(Qt::white, 1.2));
  painter.drawLine(QPointF(6, 4.5), QPointF(10, 4.5));
  painter.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
}

// A workbook added to a list: a green plus.
void GreenPlus(QPainter& painter) {
  painter.setPen(QPen(QColor(20, 100, 30), 1));
  painter.setBrush(QColor(60, 170, 70));
  QPainterPath plus;
  plus.addRect(QRectF(6, 1.5, 4, 13));
  plus.addRect(QRectF(1.5, 6, 13, 4));
  // The two bars overlap in the middle. Under the path's default odd-even fill that square would
  // stay empty and the outlines would cross it; simplified() merges the bars into one shape.
  painter.drawPath(plus.simplified());
}

// The table is built on the first call and lives until the program ends, so the reference returned
// stays valid. A new picture needs an entry here.
const QHash<int, Drawing>& Drawings() {
  static const QHash<int, Drawing> drawings = {
      {1, WarningTriangle},
      {12, Tray},
      {13, StruckTray},
      {14, AddingMachine},
      {15, OpenBook},
      {16, TextPage},
      {17, WithPencil(OpenBook)},
      {18, WithPencil(TextPage)},
      {34, RememberedDefinition},
      {35, Land(QColor(90, 170, 80), QColor(30, 90, 30))},
      {36, Land(Qt::transparent, QColor(40, 80, 170))},
      {37, Globe},
      {40, GreenPlus},
  };
  return drawings;
}

}  // namespace

QIcon ilContactImages(int pictureNumber) {
  static QHash<int, QIcon> drawn;
  // The lookup uses constFind because operator[] would add an empty icon for a number not yet
  // drawn.
  if (const auto icon = drawn.constFind(pictureNumber); icon != drawn.constEnd()) return *icon;
  const auto drawing = Drawings().constFind(pictureNumber);
  // An unknown number is not cached; it gives a null icon on each request.
  if (drawing == Drawings().constEnd()) return QIcon();
  return drawn[pictureNumber] = Draw(*drawing);
}

}  // namespace widgets
