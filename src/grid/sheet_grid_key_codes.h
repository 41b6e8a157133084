#pragma once
// Keys as the grid's KeyDown reports them: the old virtual-key codes (Right 39, Down 40, Insert
// 45, Delete 46, letters their capital's code, F1 to F12 112 to 123, ...) and the shift mask
// (1 Shift, 2 Ctrl, 4 Alt).

namespace grid {

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The code of a Qt::Key, 0 for a key without one.
int KeyCodeOf(int qtKey);
// The shift mask of Qt::KeyboardModifiers.
int ShiftMaskOf(int qtModifiers);

}  // namespace grid
