#pragma once
// The controls of the main window's client area, made in their designed places: the toolbar row,
// the home page with its scenario and case frames, and the data page with its tab strip, item
// panel, cluster row and the two data grids, empty and unbound until a data tab binds them. Each control is named as in the
// window's design; the layout moves them when the window is resized.

class QWidget;

namespace shell {

// The toolbar, the home-page management buttons, the display combos and the decorative lines.
void BuildToolbarRow(QWidget* client);
// mfraHome: the "Data Management" and "Results Management" frames.
void BuildHomePage(QWidget* client);
// tabDataTabs and fraData; fraData starts hidden, as does the tab strip.
void BuildDataPage(QWidget* client);

}  // namespace shell
