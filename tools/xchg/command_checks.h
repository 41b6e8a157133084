#pragma once
// What a command checks of its command line before it does anything, so that what a window never
// lets through is refused with its cause and nothing is written: the names given for a list that a
// dialog fills, and the files the command reads or writes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace xchg {

// True when a row of the table holds the value in the field.
bool TableHolds(dao::Database& db, const char* table, const char* field, const std::string& value);

// Why the names given in `list` (the option's text) cannot be chosen from what the dialog offers,
// or nothing: "the list <list> holds an empty name", "<name> is named twice", or, for a name that
// is not offered, what `notOffered` tells of it.
std::optional<std::string> ChoiceRefusal(const std::string& list, const std::vector<std::string>& names,
                                         const std::vector<std::string>& offered,
                                         const std::function<std::string(const std::string& name)>& notOffered);

// Why the file cannot be read: "<path> is a folder, not a file" or "Could not open the file <path>:
// <reason>"; nothing when it can.
std::optional<std::string> InputFileRefusal(const std::string& path);

// Why no file can be written under the path: "<path> is a folder, not a file", or "Cannot write
// <path>: the folder <folder> does not exist" (or "cannot be written to"); nothing when it can.
std::optional<std::string> OutputFileRefusal(const std::string& path);

}  // namespace xchg
