#pragma once
// Paths as the program builds them: "/" between folders, with "\" accepted wherever a path comes
// from a stored setting, a database row or the user.

#include <string>
#include <string_view>

namespace folders {

// The path with every "\" turned into "/".
std::string FromStoredPath(std::string_view path);

// `name` inside `folder`, with one "/" between them. A name that is an absolute path stands on its
// own; an empty folder gives the name.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace folders
