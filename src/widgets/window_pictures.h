#pragma once
// Pictures of the program's windows as the program draws them, for scripts/screenshot.sh. The
// virtual screen the script uses (Xvfb with Qt's xcb backend) loses the pixels of a window that
// lies wholly inside another window of the program, a message box over a dialog for one: a picture
// the X server gives back shows it black, though the program drew it. When ZORVEL_WINDOW_PICTURES
// names a folder, the program looks for a file "take" there a few times a second; on finding one
// it removes it, writes every shown window as "<native window id in hex>.png" (the id the window
// manager lists, such as 0x400010) and then an empty file "done".

namespace widgets {

// Starts looking for the request when the variable is set; does nothing otherwise.
void OfferWindowPictures();

}  // namespace widgets
