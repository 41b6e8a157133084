// xchg DATABASE COMMAND [OPERANDS] [options]: the headless exchange driver (see driver.h).

#include <iostream>

#include "xchg/driver.h"

int main(int argc, char** argv) { return xchg::Main({argv + 1, argv + argc}, std::cout); }
