/*
 * Holds the row-header width as a plain number, returned as the size hint the table view lays out
 * by.
 */
#include "grid/forms/sheet_grid_row_header.h"

namespace grid {

namespace {

// With digits 7 pixels wide the starting width is 4 * 7 + 8 = 36.
constexpr int kDefaultCharacters = 4;  // room for the row marks

}  // namespace

SheetGridRowHeader::SheetGridRowHeader(QWidget* parent)
    : QHeaderView(Qt::Vertical, parent),
      width_(kDefaultCharacters * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8) {}

void SheetGridRowHeader::SetWidth(int pixels) {
  width_ = pixels;
  updateGeometry();
}

QSize SheetGridRowHeader::sizeHint() const { return QSize(width_, defaultSectionSize()); }

}  // namespace grid
