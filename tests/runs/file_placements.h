#pragma once
// The files put in place in a folder, in the order the kernel saw them arrive under their names
// (created or renamed into the folder); names that are gone again (temporary files) are left out.

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ddtest {

class FilePlacements {
 public:
  explicit FilePlacements(const std::filesystem::path& folder) : folder_(folder), fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~FilePlacements() { close(fd_); }
  FilePlacements(const FilePlacements&) = delete;
  FilePlacements& operator=(const FilePlacements&) = delete;

  // The names that arrived since the last call and are still there.
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t size; (size = read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && std::filesystem::exists(folder_ / event->name)) names.emplace_back(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    return names;
  }

 private:
  std::filesystem::path folder_;
  int fd_;
};

}  // namespace ddtest
