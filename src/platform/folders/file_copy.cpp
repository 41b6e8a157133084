/*
 * Copies a file in 64 KiB pieces through a FileWriter, so the target changes only when Commit
 * succeeds. The other two functions build on CopyWholeFile: one turns its failure into an
 * exception, the other resets the permissions afterwards.
 */
#include "platform/folders/file_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"

namespace folders {

namespace {

std::filesystem::perms NewFilePermissions() {
  // umask reports the mask only by replacing it, so it is set to 0 and put back at once; a mask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<std::filesystem::perms>(0666 & ~mask);
}

}  // namespace

bool CopyWholeFile(const std::string& source, const std::string& target, std::string& error,
                   const std::vector<FileInUse>& kept) {
  std::ifstream in(FromStoredPath(source), std::ios::binary);
  if (!in || FolderExists(source)) {
    error = "Cannot read " + source + ": " + (in ? "it is a folder" : std::strerror(errno));
    return false;
  }
  FileWriter out;
  if (!out.Open(target, error, kept)) return false;
  std::string chunk(size_t{1} << 16, '\0');
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read is usually short, and gcount still counts its bytes. A failed write only ends
    // the loop; Commit reports its cause.
    if (!out.Write(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())))) break;
  }
  if (in.bad()) {
    error = "Cannot read " + source + ": " + std::strerror(errno);
    return false;
  }
  return out.Commit(error);
}

void CopyFileComplete(const std::string& source, const std::string& target) {
  if (std::string error; !CopyWholeFile(source, target, error)) throw std::runtime_error(error);
}

bool CopyAsNewFile(const std::string& source, const std::string& target, std::string& error,
                   const std::vector<FileInUse>& kept) {
  if (!CopyWholeFile(source, target, error, kept)) return false;
  std::error_code failed;
  // Needed after the copy because the writer gives a replaced file its old permissions. A failure
  // here returns false with the new contents already in place.
  std::filesystem::permissions(FromStoredPath(target), NewFilePermissions(), failed);
  if (failed) error = "Cannot write " + target + ": " + failed.message();
  return !failed;
}

}  // namespace folders
