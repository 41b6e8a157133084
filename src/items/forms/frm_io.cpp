#include "items/forms/frm_io.h"

frmIO::frmIO() : SingleChoicePicker("frmIO", "Commodity Selection", false) {}

frmIO& frmIO::Instance() {
  static frmIO picker;
  return picker;
}

void frmIO::Accept(int /*index*/, const std::string& text) { selectedItem_ = text; }
