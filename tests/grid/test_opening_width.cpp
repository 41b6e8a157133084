// A window with grids opens wide enough for every shown column of its grids, within the screen.

#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>

#include "grid/forms/opening_width.h"
#include "grid/forms/sheet_grid_view.h"
#include "support/qt_application.h"
#include "widgets/form_placement.h"

namespace {

// A window of its design size holding a grid of `columns` columns, each `characters` wide.
struct GridWindow {
  // The view is created by its member initialiser, which runs before this body, so it already
  // exists here. Adding it to the window's layout makes the window its parent, and the window then
  // deletes it; the test must not delete it itself.
  GridWindow(int columns, double characters) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    view->Grid().SetMaxCols(columns);
    view->Grid().SetMaxRows(3);
    // Column -1 stands for the whole grid's columns, so one call gives them the same width,
    // counted in characters rather than pixels.
    view->Grid().SetColWidth(-1, characters);
    window.resize(300, 200);
  }
  // Sums the pixel widths as the view has them. Grid columns count from 1, hence the loop up to
  // and including MaxCols.
  int ShownColumnsWidth() {
    int width = 0;
    for (int col = 1; col <= view->Grid().MaxCols(); ++col) width += view->ColumnWidth(col);
    return width;
  }
  QDialog window;
  grid::SheetGridView* view = new grid::SheetGridView;
};

TEST(OpeningWidth, WidensTheWindowByWhatItsGridLacksWithinTheScreen) {
  enum class Opens { AsDesigned, WiderToShowEveryColumn, AsWideAsTheScreen };
  struct Case {
    const char* name;
    int columns;
    double characters;
    Opens opens;
  };
  const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
  for (const Case& c : {Case{"fits already", 2, 4, Opens::AsDesigned},
                        Case{"lacks room", 8, 8, Opens::WiderToShowEveryColumn},
                        Case{"wider than the screen", 40, 20, Opens::AsWideAsTheScreen}}) {
    SCOPED_TRACE(c.name);
    GridWindow grid(c.columns, c.characters);
    // Taken before the window is shown and resized, as the baseline for what the design alone
    // would give.
    const int opening = modFormUtilities::OpeningSize(&grid.window).width();
    grid.window.show();  // as a window places itself
    const int width = grid::OpeningWidthShowingEveryColumn(grid.window, {grid.view});
    grid.window.resize(width, grid.window.height());
    // Activating the layout applies the new width to the view at once; without it the viewport
    // compared below could still have its old width.
    grid.window.layout()->activate();
    switch (c.opens) {
      case Opens::AsDesigned: EXPECT_EQ(width, opening); break;
      case Opens::WiderToShowEveryColumn:
        // Eight columns of eight characters must need more than the design width yet stay below
        // the screen's. The sum of the columns is then held against the viewport, not the window,
        // because margins and headers take room too.
        EXPECT_GT(width, opening);
        EXPECT_LT(width, screen);
        EXPECT_LE(grid.ShownColumnsWidth(), grid.view->viewport()->width());
        break;
      case Opens::AsWideAsTheScreen: EXPECT_EQ(width, screen); break;
    }
  }
}

}  // namespace
