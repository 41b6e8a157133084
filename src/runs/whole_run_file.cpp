#include "runs/whole_run_file.h"

#include "platform/dao/db_error.h"

namespace runs {

namespace {

using dao::err::kPathFileAccessError;

}  // namespace

WholeRunFile::WholeRunFile(const std::string& path, const std::vector<folders::FileInUse>& kept)
    : lines_(path, [this](std::string_view bytes) {
        if (!file_.Write(bytes)) Fail();
      }) {
  if (!file_.Open(path, failure_, kept)) Fail();
}

void WholeRunFile::Commit() {
  if (!file_.Commit(failure_)) Fail();
}

void WholeRunFile::Fail() {
  // The cause of a failed write is told when the file is committed.
  if (failure_.empty()) file_.Commit(failure_);
  throw dao::DbError(kPathFileAccessError, "Path/File access error (" + failure_ + ")", lines_.Path());
}

}  // namespace runs
