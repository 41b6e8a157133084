#pragma once
// The main window's image list ilContactImages: the small pictures that the lists show, by the
// picture numbers the lists store. Scenarios: 15 BASE, 16 another scenario, 17 and 18 the same with
// the editable mark. Cases by status: 12 imported, 13 not imported, 14 running or pending, 1 failed,
// 34 a remembered definition.

#include <QIcon>

namespace widgets {

// The picture with that number; a null icon for a number that has none.
QIcon ilContactImages(int pictureNumber);

}  // namespace widgets
