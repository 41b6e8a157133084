#pragma once
// Makes the QApplication of a program that shows windows. Without a display Qt cannot start and
// would abort with a core dump; the program says so instead and ends with status 1:
// "<program>: no display: set DISPLAY or run under xvfb-run".

#include <QApplication>

#include <memory>
#include <string>

namespace widgets {

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const std::string& program);

}  // namespace widgets
