#pragma once
// The program root made ready when a program starts: everything the program keeps lives under it.

#include <string>

namespace folders {

// Creates the program root when missing and proves it writable; empty when it can be used, else
// the message that names the folder and why it cannot be used.
std::string PrepareProgramRoot();

}  // namespace folders
