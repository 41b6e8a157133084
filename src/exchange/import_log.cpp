/*
 * Turns each entry into LF text and hands it to the file writer in a single write; the writer's
 * commit, called by the run or else by the destructor, ends the log.
 */
#include "exchange/import_log.h"

#include <stdexcept>

#include "core/text_helpers.h"

namespace exchange {

ImportLog::ImportLog(std::string path) : path_(std::move(path)) {
  std::string error;
  if (!file_.Open(path_, error)) throw std::runtime_error(error);
}

ImportLog::~ImportLog() {
  // A destructor has no caller to hand the reason to.
  std::string ignored;
  Close(ignored);
}

void ImportLog::Write(std::string_view text) {
  std::string entry = modUtilities::ReplaceAll(text, "\r\n", "\n");
  entry += '\n';
  file_.Write(entry);
}

void ImportLog::WriteRecordEntry(std::string_view message, std::string_view record) {
  Write(std::string(message) + "\n" + std::string(record) + "\n");
}

bool ImportLog::Close(std::string& error) { return file_.Commit(error); }

}  // namespace exchange
