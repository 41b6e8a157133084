#pragma once
// The row-header column of a grid view. Its width is set, never measured from its texts: measuring
// would read the header texts of the last rows too, and so the rows of the record source that
// nobody looks at.

#include <QHeaderView>

namespace grid {

class SheetGridRowHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit SheetGridRowHeader(QWidget* parent);

  void SetWidth(int pixels);
  int Width() const { return width_; }
  QSize sizeHint() const override;

 private:
  int width_;
};

}  // namespace grid
