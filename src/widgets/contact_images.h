#pragma once
// The main window's image list ilContactImages: the small pictures that the lists show, by the
// picture numbers the lists store. 16 is a page of text: a scenario other than BASE, a plain region
// or another name. Scenarios: 15 BASE, 17 and 18 BASE and another scenario with the editable mark.
// Cases by status: 12 imported, 13 not imported, 14 running or pending, 1 failed, 34 a remembered
// definition. Regions: 35 an internal region, 36 an external region, 37 the global region.
// Workbooks of the Excel import list: 40 added, 34 changed since the last import, 12 unchanged,
// 13 missing.

#include <QIcon>

namespace widgets {

// The picture with that number; a null icon for a number that has none.
QIcon ilContactImages(int pictureNumber);

}  // namespace widgets
