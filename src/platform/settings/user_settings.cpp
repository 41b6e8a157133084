#include "platform/settings/user_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace settings {

namespace {

struct Store {
  std::string applicationName;
  std::string folder;  // empty: the user's configuration folder
  std::unique_ptr<QSettings> file;
};

Store& TheStore() {
  static Store store;
  return store;
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString StorePath() {
  const Store& store = TheStore();
  if (store.applicationName.empty()) throw std::logic_error("The settings store has no application name yet");
  const QString folder = store.folder.empty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : QString::fromStdString(store.folder);
  const QString name = QString::fromStdString(store.applicationName);
  return QDir(folder).filePath(name + "/" + name + ".ini");
}

QSettings& File() {
  Store& store = TheStore();
  if (!store.file) store.file = std::make_unique<QSettings>(StorePath(), QSettings::IniFormat);
  return *store.file;
}

void Reopen() { TheStore().file.reset(); }

// An empty section or key names nothing. (Given to QSettings it would name the whole store or the
// whole section, and a delete would wipe them.)
bool Names(std::string_view name) { return !name.empty(); }

// The stored spelling of a name among `names`, ignoring letter case; the name itself when absent.
QString StoredName(const QStringList& names, std::string_view wanted) {
  const QString name = Q(wanted);
  for (const QString& candidate : names)
    if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
  return name;
}

// Opens the section's group on the file for the lifetime of the object.
class Section {
 public:
  explicit Section(std::string_view section) : file_(File()) {
    file_.beginGroup(StoredName(file_.childGroups(), section));
  }
  ~Section() { file_.endGroup(); }
  QString Key(std::string_view key) const { return StoredName(file_.childKeys(), key); }
  QSettings& operator*() const { return file_; }
  QSettings* operator->() const { return &file_; }

 private:
  QSettings& file_;
};

std::string Text(const QVariant& value) {
  // A value edited by hand into a comma list reads back as a list; keep it as the text it was.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").toStdString();
  return value.toString().toStdString();
}

}  // namespace

void SetApplicationName(std::string_view name) {
  TheStore().applicationName = std::string(name);
  Reopen();
}

const std::string& ApplicationName() { return TheStore().applicationName; }

void UseFolder(const std::string& folder) {
  TheStore().folder = folder;
  Reopen();
}

std::string StoreFile() { return StorePath().toStdString(); }

std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultValue) {
  if (!Names(section) || !Names(key)) return std::string(defaultValue);
  Section group(section);
  const QVariant value = group->value(group.Key(key));
  return value.isValid() ? Text(value) : std::string(defaultValue);
}

void SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
  if (!Names(section) || !Names(key)) return;
  {
    Section group(section);
    group->setValue(group.Key(key), Q(value));
  }
  File().sync();
}

void DeleteSection(std::string_view section) {
  if (!Names(section)) return;
  QSettings& file = File();
  file.remove(StoredName(file.childGroups(), section));
  file.sync();
}

void DeleteSetting(std::string_view section, std::string_view key) {
  if (!Names(section) || !Names(key)) return;
  {
    Section group(section);
    group->remove(group.Key(key));
  }
  File().sync();
}

std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view section) {
  std::vector<std::pair<std::string, std::string>> all;
  if (!Names(section)) return all;
  Section group(section);
  for (const QString& key : group->childKeys()) all.emplace_back(key.toStdString(), Text(group->value(key)));
  return all;
}

}  // namespace settings
