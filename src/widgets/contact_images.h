#pragma once
// The main window's image list ilContactImages: the small pictures that the lists show, by the
// picture numbers the lists store. Regions: 16 a plain region or another name, 35 an internal
// region, 36 an external region, 37 the global region.

#include <QIcon>

namespace widgets {

// The picture with that number; a null icon for a number that has none.
QIcon ilContactImages(int pictureNumber);

}  // namespace widgets
