#include "runs/whole_run_file.h"

#include <QSaveFile>

#include "platform/dao/db_error.h"
#include "platform/folders/paths.h"

namespace runs {

namespace {

using dao::err::kPathFileAccessError;
constexpr size_t kFlushSize = 1 << 20;

}  // namespace

WholeRunFile::WholeRunFile(const std::string& path)
    : file_(std::make_unique<QSaveFile>(QString::fromStdString(folders::FromStoredPath(path)))),
      lines_(path, [this](std::string_view bytes) {
        buffer_ += bytes;
        if (buffer_.size() >= kFlushSize) Flush();
      }) {
  if (!file_->open(QIODevice::WriteOnly)) Fail();
}

WholeRunFile::~WholeRunFile() = default;  // an uncommitted QSaveFile removes its temporary file

void WholeRunFile::Flush() {
  const qint64 size = static_cast<qint64>(buffer_.size());
  if (size > 0 && file_->write(buffer_.data(), size) != size) Fail();
  buffer_.clear();
}

void WholeRunFile::Commit() {
  Flush();
  if (!file_->commit()) Fail();
}

void WholeRunFile::Fail() const {
  throw dao::DbError(kPathFileAccessError,
                     "Path/File access error (" + lines_.Path() + ": " + file_->errorString().toStdString() + ")",
                     lines_.Path());
}

}  // namespace runs
