#pragma once
// Text between the model's std::string and the controls' QString.

#include <QLineEdit>
#include <QString>

#include <string>

namespace widgets {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string StdText(const QString& text) { return text.toStdString(); }
inline std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace widgets
