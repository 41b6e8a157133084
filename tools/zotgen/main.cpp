#include <iostream>

#include "write_error.h"
#include "zotgen.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << zotgen::kUsage;
    return 0;
  }
  try {
    const zotgen::Output output = zotgen::Generate(zotgen::ParseOptions(arguments));
    std::cout << output.resultsFile.string() << ": " << output.tally.lines << " lines, " << output.tally.bytes
              << " bytes\n";
    return 0;
  } catch (const zotgen::UsageError& error) {
    std::cerr << "zotgen: " << error.what() << " (see zotgen --help)\n";
    return 2;
  } catch (const zotgen::WriteError& error) {
    std::cerr << "zotgen: " << error.what() << "\n";
    return 1;
  }
}
