#pragma once
// Placing windows: centring a dialog, and remembering a window's position and size between runs
// in the settings section named after the window (its objectName). Left and Top are the outer
// corner of the window with its frame and title bar, as the old system counted them, so that a
// window at 0, 0 keeps its title bar on the screen; Width and Height are the inner area's. All in
// Qt pixels.

#include <optional>

class QLineEdit;
class QSize;
class QWidget;

namespace modFormUtilities {

// Centres the window on its screen, or over `over` (a window, or a control by its place on the
// screen); a window that would start above or left of the screen starts at its edge.
void CentreForm(QWidget* form, const QWidget* over = nullptr);

// Selects the whole text of a line or text edit; dialogs call it when a box gets the focus.
void SelectAllText(QWidget* box);
// Makes the box select its whole text whenever it gets the focus.
void SelectAllTextOnFocus(QWidget* box);
// Puts the caret behind the box's text whenever it gets the focus, whatever the focus selected.
void PutCaretAtEndOnFocus(QLineEdit& box);

// The size a window opens at without a stored one: its design size widened for the font
// (widgets::FontScaledSize), within the screen's free area.
QSize OpeningSize(const QWidget* form);

// Called when a window loads: puts it in the normal state, then takes Left, Top, Width, Height and
// WindowState from its settings section. A window without stored values takes the given size, or
// its OpeningSize, and without a stored place is centred over the main window (the window of its
// parent, else the program's visible main window), or on the screen when there is none.
void RestoreFormPosition(QWidget* form, std::optional<int> defaultWidth = {}, std::optional<int> defaultHeight = {});

// Called when a window unloads: stores its window state (0 normal, 1 minimised, 2 maximised) and
// its normal-state bounds. A window that is not in the normal state is put back to it while the
// SavingFormPosition flag is set.
void SaveFormPosition(QWidget* form);

// True only while SaveFormPosition puts a window back to its normal state; resize handlers return
// at once while it is set.
bool SavingFormPosition();

}  // namespace modFormUtilities
