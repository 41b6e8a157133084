#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMessageBox::information(nullptr, "ZorvelTIMES", "The workbench's main window is not built yet.");
  return 0;
}
