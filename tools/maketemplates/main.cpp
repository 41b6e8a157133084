// Builds the template databases, the set-group update database and the demonstration model from
// the template source folder: maketemplates <template source folder> <output folder>

#include <exception>
#include <iostream>

#include "maketemplates/template_build.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: maketemplates <template source folder> <output folder>\n";
    return 2;
  }
  try {
    maketemplates::BuildAll(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "maketemplates: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
