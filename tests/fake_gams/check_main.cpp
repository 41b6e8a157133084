// The GAMS stand-in's compile check: fake_gams_check <run>.GEN reads, in the current folder, every
// file the run control file includes as GAMS compiles them after the TIMES declarations. It prints
// each violation, "<file> line <n>: <what>", one a line, and exits 1 when there is any, else 0.

#include <iostream>

#include "fake_gams/gams_reading.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fake_gams_check RUN.GEN\n";
    return 2;
  }
  try {
    const gamscheck::TimesDeclarations declarations = gamscheck::TimesDeclarations::OfSourceTree();
    gamscheck::GamsReading reading(declarations);
    for (const std::string& file : gamscheck::IncludedFiles(argv[1])) reading.ReadFile(file, file);
    for (const gamscheck::Violation& violation : reading.Violations()) std::cout << violation.Text() << "\n";
    return reading.Violations().empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cout << error.what() << "\n";
    return 1;
  }
}
