#pragma once
// Members of a control array are named "name(index)", as the main window's menu entries are. A
// Qt Designer form cannot carry such names, as uic makes them members of its class: the form
// names them "name_index" and renames them with this once its controls are made.

#include <QString>

#include <string>
#include <string_view>

class QObject;

namespace widgets {

// Renames every object under `form` whose name ends in "_" and digits to "name(digits)".
void NameIndexedControls(QObject* form);

// "name(index)": the name of a control array's member.
inline std::string IndexedName(std::string_view array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}
inline QString IndexedQName(const QString& array, int index) { return QString("%1(%2)").arg(array).arg(index); }

}  // namespace widgets
