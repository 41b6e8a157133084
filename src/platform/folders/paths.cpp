#include "platform/folders/paths.h"

#include <QDir>

namespace folders {

std::string FromStoredPath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  const std::string f = FromStoredPath(folder);
  const std::string n = FromStoredPath(name);
  if (f.empty()) return n;
  return QDir(QString::fromStdString(f)).filePath(QString::fromStdString(n)).toStdString();
}

}  // namespace folders
