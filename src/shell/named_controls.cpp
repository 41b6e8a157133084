/*
 * Finds actions and widgets by object name through two tables built once at construction, actions
 * from the whole window and widgets from the client area. A name without a live entry is searched
 * for in the object tree.
 */
#include "shell/named_controls.h"

#include <QAction>
#include <QWidget>

namespace shell {

namespace {

QString NameOf(std::string_view name) {
  // The size is passed because a string_view need not end in a null character.
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The first of each name.
template <class T>
QHash<QString, QPointer<T>> ByName(const QList<T*>& found) {
  // QPointer turns null when its object is destroyed, so a table entry cannot dangle.
  QHash<QString, QPointer<T>> byName;
  for (T* each : found)
    if (!each->objectName().isEmpty() && !byName.contains(each->objectName())) byName.insert(each->objectName(), each);
  return byName;
}

}  // namespace

NamedControls::NamedControls(QWidget& window, QWidget& client)
    : window_(window),
      client_(client),
      entries_(ByName(window.findChildren<QAction*>())),
      controls_(ByName(client.findChildren<QWidget*>())) {}

QAction* NamedControls::Entry(std::string_view name) const {
  const QString key = NameOf(name);
  if (QAction* entry = entries_.value(key)) return entry;
  // Reached for actions added after construction or replaced since. The find is not stored, so
  // each such lookup searches again; null means no such action.
  return window_.findChild<QAction*>(key);
}

QWidget* NamedControls::Control(std::string_view name) const {
  const QString key = NameOf(name);
  if (QWidget* control = controls_.value(key)) return control;
  return client_.findChild<QWidget*>(key);
}

}  // namespace shell
