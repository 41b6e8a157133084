/*
 * Picks the print target in a fixed order: the path set in the program, then the environment
 * variable, then the default printer.
 */
#include "widgets/print_seam.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cstdlib>

namespace widgets {

namespace {

std::string& PdfPath() {
  static std::string path;
  return path;
}

}  // namespace

void SetPrintToPdf(const std::string& path) { PdfPath() = path; }

PrintTarget OpenPrintTarget() {
  // Works on a copy, so a path from the environment never enters the stored setting and is looked
  // up again at the next call.
  std::string pdf = PdfPath();
  if (pdf.empty())
    if (const char* fromEnvironment = std::getenv("ZORVEL_PRINT_TO_PDF")) pdf = fromEnvironment;
  if (!pdf.empty()) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    return {std::move(printer), pdf};
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return {};
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  return {std::move(printer), info.printerName().toStdString()};
}

}  // namespace widgets
