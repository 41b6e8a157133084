/*
 * Sets the picker's title and keeps the accepted text, ignoring its index.
 */
#include "items/forms/frm_io.h"

frmIO::frmIO() : SingleChoicePicker("frmIO", "Commodity Selection", false) {}

void frmIO::Accept(int /*index*/, const std::string& text) { selectedItem_ = text; }
