/*
 * Tells the open's window calls on the error stream and checks the logon password given to the
 * port, as no one can be asked.
 */
#include "dbinfo/console_port.h"

#include <iostream>

#include "database/passwords.h"

namespace dbinfo {

void ConsolePort::Tell(const char* call) { std::cerr << "main window: " << call << "\n"; }

void ConsoleLibraryDialogs::ShowCheckLibrary(library::LibraryCheck&) { std::cerr << "main window: ShowCheckLibrary\n"; }

bool ConsolePort::AskLogonPassword(dao::Database& database) {
  Tell("AskLogonPassword");
  // An empty password counts as none given and is refused before any comparison.
  if (logonPassword_.empty()) {
    std::cerr << "The database asks for a logon password: give it with --password.\n";
    return false;
  }
  return database::PasswordMatches(database::kLogonPassword, database, logonPassword_);
}

}  // namespace dbinfo
