/*
 * Takes paths apart, joins them and looks them up on disk, accepting both separators. The text
 * functions depend on NameStart, which finds the last segment, so a dot in a folder name is not
 * mistaken for an extension. The lookups first turn backslashes into slashes; FileExists and
 * FindSingleFile both work from the sorted list of MatchingFileNames. Lookups use the error-code
 * forms of the filesystem calls, so a missing or unreadable folder counts as no match.
 */
#include "platform/folders/paths.h"

#include <QDir>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/dao/nocase.h"

namespace fs = std::filesystem;

namespace folders {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Where the last segment begins.
size_t NameStart(std::string_view path) {
  const size_t sep = path.find_last_of("\\/");
  if (sep != std::string_view::npos) return sep + 1;
  // Without a separator the name may still follow a drive: in C:x.mdb it begins at 2.
  return HasDrive(path) ? 2 : 0;
}

// The path up to the end of its last segment's name, without that segment's extension.
std::string WithoutExtension(std::string_view path) {
  const size_t start = NameStart(path);
  // A dot before the last segment belongs to a folder, so My.Models/x stays whole.
  const size_t dot = path.rfind('.');
  return std::string(dot == std::string_view::npos || dot < start ? path : path.substr(0, dot));
}

// The text without its leading and trailing blanks.
std::string_view WithoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "*" and "?" as the file system's search patterns, letter case ignored.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // star is the place of the latest * in the pattern, and resume is where the name text after its
  // match begins. On a mismatch the * takes one more character and matching restarts behind it:
  // a*b against acab first tries b at c, then at a, and succeeds at the last b.
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || dao::FoldCase(pattern[p]) == dao::FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so what is left of the pattern may only be stars.
  return p == pattern.size();
}

}  // namespace

std::vector<std::string> MatchingFileNames(std::string_view pathOrPattern) {
  const std::string path = FromStoredPath(pathOrPattern);
  const std::string pattern = GetFileName(path);
  std::vector<std::string> names;
  std::error_code ec;
  // A name without wildcards is looked up directly, so its letter case counts wherever the file
  // system tells case apart.
  if (pattern.find_first_of("*?") == std::string::npos) {
    if (!pattern.empty() && fs::is_regular_file(path, ec)) names.push_back(pattern);
    return names;
  }
  // As in the file system's search of stored patterns, a final ".*" also matches no extension.
  const std::string withoutDotStar = pattern.ends_with(".*") ? pattern.substr(0, pattern.size() - 2) : pattern;
  const std::string folder = GetFolderOfPath(path);
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && (WildcardMatch(pattern, name) || WildcardMatch(withoutDotStar, name)))
      names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the first match the same on each run.
  std::sort(names.begin(), names.end());
  return names;
}

std::string FromStoredPath(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  const std::string f = FromStoredPath(folder);
  const std::string n = FromStoredPath(name);
  if (f.empty()) return n;
  return QDir(QString::fromStdString(f)).filePath(QString::fromStdString(n)).toStdString();
}

std::string GetLastFolderName(std::string_view path) {
  // Only one separator is removed, so a path ending in two gives the empty text.
  if (!path.empty() && IsSeparator(path.back())) path.remove_suffix(1);
  const size_t sep = path.find_last_of("\\/");
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

// Cuts where GetFileName does, so the two results joined give the path back.
std::string GetFolderOfPath(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string GetFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string GetFileBaseName(std::string_view path) { return WithoutExtension(GetFileName(path)); }

// Differs from GetFileBaseName when a name has several dots: utopia.2020.dd gives utopia here and
// utopia.2020 there.
std::string GetFileBaseNameToFirstDot(std::string_view path) {
  const std::string name = GetFileName(path);
  return name.substr(0, name.find('.'));
}

std::string LowerCaseFileName(std::string_view path) {
  const size_t start = NameStart(path);
  return std::string(path.substr(0, start)) + dao::FoldedKey(path.substr(start));
}

// Keeps the folders, unlike GetFileBaseName, and trims spaces first.
std::string RemoveExtension(std::string_view fileName) { return WithoutExtension(WithoutBlanks(fileName)); }

std::string ChangeExtension(std::string_view fileName, std::string_view newExtension) {
  return WithoutExtension(fileName) + std::string(newExtension);
}

std::string CombinePath(std::string_view folder, std::string_view name) {
  // The trimmed copy serves only the tests; the folder is joined with its blanks as given.
  const std::string_view trimmed = WithoutBlanks(folder);
  if (trimmed.empty()) return std::string(name);
  return std::string(folder) + (IsSeparator(trimmed.back()) ? "" : "/") + std::string(name);
}

bool FileExists(std::string_view pathOrPattern) { return !MatchingFileNames(pathOrPattern).empty(); }

bool FindSingleFile(std::string_view pattern, std::string& foundName) {
  const auto names = MatchingFileNames(pattern);
  // Also written when several files match and the result is false; left untouched when none does.
  if (!names.empty()) foundName = names.front();
  return names.size() == 1;
}

std::string FindFileIgnoringCase(std::string_view path) {
  const std::string exact = FromStoredPath(path);
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  const std::string name = GetFileName(exact);
  const fs::path folder = fs::path(exact).parent_path();
  std::vector<std::string> found;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    // The name is compared first, so the file type is checked only for candidates that match.
    if (dao::EqualsNoCase(candidate, name) && it->is_regular_file(ec)) found.push_back(candidate);
  }
  if (found.empty()) return exact;
  // Several names may differ only in letter case. Byte order puts capitals first, so Run.txt is
  // chosen before run.txt.
  std::sort(found.begin(), found.end());
  return (folder / found.front()).string();
}

bool FolderExists(std::string_view path) {
  if (WithoutBlanks(path).empty()) return false;
  std::error_code ec;
  return fs::is_directory(FromStoredPath(path), ec);
}

bool IsSameFile(const std::string& first, const std::string& second) {
  std::error_code ec;
  // A path that does not exist gives false, even when compared with itself.
  return fs::equivalent(FromStoredPath(first), FromStoredPath(second), ec) && !ec;
}

}  // namespace folders
