#pragma once
// Where a window's print command sends its page: the default printer, or a PDF file when one is
// set (by tests, or for the program and formview by the environment variable ZORVEL_PRINT_TO_PDF).

#include <memory>
#include <string>

class QPrinter;

namespace widgets {

// A PDF file to print to in place of the default printer; "" returns to the printer.
void SetPrintToPdf(const std::string& path);

// A printer ready for one document, and the name that tells the user where it went: the
// printer's name, or the PDF file's path. Null when there is no printer.
struct PrintTarget {
  std::unique_ptr<QPrinter> printer;
  std::string name;
};
PrintTarget OpenPrintTarget();

}  // namespace widgets
