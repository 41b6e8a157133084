#pragma once
// The main window's menu entries and controls by the names of its design, gathered once the window
// has made its frame and data page: the command table, the menu states and the layout name them.
// An entry or control made later (the data tabs' copies of the item panel, the menus' run-time
// members) is looked up under the window when it is asked for.

#include <QHash>
#include <QPointer>
#include <QString>

#include <string_view>

class QAction;
class QWidget;

namespace shell {

class NamedControls {
 public:
  // The entries under the window; the controls of its client area.
  NamedControls(QWidget& window, QWidget& client);

  // Null when there is none of the name.
  QAction* Entry(std::string_view name) const;
  QWidget* Control(std::string_view name) const;

 private:
  QWidget& window_;
  QWidget& client_;
  QHash<QString, QPointer<QAction>> entries_;
  QHash<QString, QPointer<QWidget>> controls_;
};

}  // namespace shell
