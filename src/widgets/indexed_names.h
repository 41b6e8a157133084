#pragma once
// Members of a control array are named "name(index)", as the main window's menu entries are. A
// Qt Designer form cannot carry such names, as uic makes them members of its class: the form
// names them "name_index" and renames them with this once its controls are made.

class QObject;

namespace widgets {

// Renames every object under `form` whose name ends in "_" and digits to "name(digits)".
void NameIndexedControls(QObject* form);

}  // namespace widgets
