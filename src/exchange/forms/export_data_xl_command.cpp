#include "exchange/forms/export_data_xl_command.h"

#include <QApplication>

#include "exchange/forms/frm_export_data_xl.h"

namespace exchange {

void ShowExportDataXL() {
  frmExportDataXL dialog(QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

}  // namespace exchange
