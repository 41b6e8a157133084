#pragma once
// Paths, as the program builds them and as it stores them. The program builds paths with "/"
// between folders; stored paths may come from Windows, with "\" between folders and a drive letter
// in front. Wherever a path comes from a stored setting, a database row or the user, both "\" and
// "/" count as separators, and a file name's parts are always taken from its last path segment.

#include <string>
#include <string_view>
#include <vector>

namespace folders {

// The path with every "\" turned into "/", ready for the file system.
std::string FromStoredPath(std::string_view path);

// `name` inside `folder`, with one "/" between them and every "\" turned into "/". A name that is
// an absolute path stands on its own; an empty folder gives the name.
std::string JoinPath(std::string_view folder, std::string_view name);

// The name when the folder is blank; the folder and the name, with one separator between them.
// Neither is changed otherwise: a stored folder keeps its separators.
std::string CombinePath(std::string_view folder, std::string_view name);

// The last folder name of a path, one trailing separator ignored: C:\Models\Gams_WrkTI\ gives
// Gams_WrkTI. The empty path gives the empty text.
std::string GetLastFolderName(std::string_view path);
// The leading part up to and including the last separator, or the drive ("C:") of a path without
// one, else the empty text.
std::string GetFolderOfPath(std::string_view path);
// The last path segment.
std::string GetFileName(std::string_view path);
// The last path segment without its extension (from its last "."): C:\My.Models\x.mdb gives x.
std::string GetFileBaseName(std::string_view path);
// A file's base name: the last path segment cut before its first ".": C:\My.Models\utopia.2020.dd
// gives utopia.
std::string GetFileBaseNameToFirstDot(std::string_view path);
// The path with its last segment in lower case (ASCII letters); the folders keep their letters, as
// the file system tells letter case apart.
std::string LowerCaseFileName(std::string_view path);
// The trimmed name without the extension of its last segment.
std::string RemoveExtension(std::string_view fileName);
// The extension of the last segment replaced by (or, when it has none, followed by) the new one,
// given with its dot.
std::string ChangeExtension(std::string_view fileName, std::string_view newExtension);

// True when the path names a plain file, or when a pattern ("*" and "?" in its last segment,
// letter case ignored) matches at least one; never raises.
bool FileExists(std::string_view pathOrPattern);
// The names of the plain files matching the pattern, in name order.
std::vector<std::string> MatchingFileNames(std::string_view pathOrPattern);
// The first plain file matching the pattern (names in alphabetical order) is written to
// `foundName`; True only when exactly one matches.
bool FindSingleFile(std::string_view pattern, std::string& foundName);
// A run file as the old file system found it, whatever the letter case of its name: the path itself
// when a plain file of that name exists, else the first plain file (in name order) of the same
// folder whose name equals the last segment without regard to letter case, else the path unchanged.
// The folders of the path are taken as they are written.
std::string FindFileIgnoringCase(std::string_view path);
// True when the path names a folder (a plain file of that name is no folder); False for a blank path.
bool FolderExists(std::string_view path);
// True when both paths name one existing file, however spelt (links, hard links and relative parts
// included); never raises.
bool IsSameFile(const std::string& first, const std::string& second);

}  // namespace folders

// The names under which the rest of the program knows these helpers.
namespace modUtilities {
using folders::ChangeExtension;
using folders::CombinePath;
using folders::FileExists;
using folders::FindFileIgnoringCase;
using folders::FindSingleFile;
using folders::FolderExists;
using folders::GetFileBaseName;
using folders::GetFileName;
using folders::GetFolderOfPath;
using folders::GetLastFolderName;
using folders::RemoveExtension;
}  // namespace modUtilities
