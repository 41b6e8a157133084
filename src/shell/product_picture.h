#pragma once
// The program's picture, drawn rather than shipped: the background of the splash window and the
// picture of the about box.

#include <QPixmap>
#include <QSize>

namespace shell {

QPixmap ProductPicture(QSize size);

}  // namespace shell
