#pragma once
// How the library check reaches its window: the main window installs a port at start-up that shows
// frmCheckLibrary modally over the check; tests install a scripted one that drives the check's
// window events. With no port installed a set-up shows nothing and returns at once.

namespace library {

class LibraryCheck;

class CheckDialogPort {
 public:
  virtual ~CheckDialogPort() = default;
  // Loads the dialog over the check's set-up, shows it modally and returns when it has closed.
  virtual void ShowModal(LibraryCheck& check) = 0;
};

// Not owned; nullptr removes the port.
void SetCheckDialogPort(CheckDialogPort* port);
CheckDialogPort* InstalledCheckDialogPort();

}  // namespace library
