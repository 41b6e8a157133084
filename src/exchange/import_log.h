#pragma once
// The log of one import run. It is written under a temporary name beside its path and put under
// the path when the run closes it, so that the user never opens half a log; the run closes it
// before it shows its end message. Entries are UTF-8 with LF line ends.

#include <string>
#include <string_view>

#include "platform/folders/file_writer.h"

namespace exchange {

class ImportLog {
 public:
  // Raises std::runtime_error, naming the path and the reason, when the log cannot be created.
  explicit ImportLog(std::string path);
  ~ImportLog();  // closes the log when the run did not

  const std::string& Path() const { return path_; }

  // One entry in one piece: the text and a line end. A CR LF inside the text is written as LF.
  void Write(std::string_view text);
  // An entry about a record: the message, a line end, the record as read and a line end, so that
  // an empty line follows the entry.
  void WriteRecordEntry(std::string_view message, std::string_view record);

  // Puts the log under its name; False, with the reason, when that failed. Harmless when closed.
  bool Close(std::string& error);

 private:
  std::string path_;
  folders::FileWriter file_;
};

}  // namespace exchange
