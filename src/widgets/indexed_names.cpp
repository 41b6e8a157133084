/*
 * Renames children by a greedy pattern, so only the last underscore and its digits become the
 * index: cmd_a_12 turns into cmd_a(12).
 */
#include "widgets/indexed_names.h"

#include <QObject>
#include <QRegularExpression>

namespace widgets {

void NameIndexedControls(QObject* form) {
  static const QRegularExpression indexed(QStringLiteral("^(.+)_(\\d+)$"));
  for (QObject* control : form->findChildren<QObject*>()) {
    const QRegularExpressionMatch match = indexed.match(control->objectName());
    if (match.hasMatch()) control->setObjectName(match.captured(1) + '(' + match.captured(2) + ')');
  }
}

}  // namespace widgets
