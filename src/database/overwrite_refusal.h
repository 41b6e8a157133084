#pragma once
// What a command of the windows never writes over: the files the open model works on, and the
// files the command reads. The check comes before anything is written and before the question
// whether to replace an existing file, which any other file still gets.

#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/folders/files_in_use.h"
#include "platform/prompt/prompt.h"

namespace database {

// The files of `read`, the command's inputs, then the model's database and, while linked, the
// technology library's; only `read` when no model is open.
std::vector<folders::FileInUse> FilesInUse(const OpenModel* model, std::vector<folders::FileInUse> read = {});
// The model database `db` alone, for writers handed the database rather than the model.
std::vector<folders::FileInUse> FilesInUse(const dao::Database& db);

inline constexpr const char* kOpenFileOverwriteTitle = "Cannot overwrite open file";
// "You cannot overwrite '<path>' while it is already open.": a file open here or elsewhere.
std::string OpenFileOverwriteText(const std::string& path);

// True, after the warning OpenFileOverwriteText(target) with the line "It is <role> '<file>'.", when
// `target` names one of `files` under any path or link; the command then writes nothing.
bool RefusedOverwrite(ui::Prompt& prompt, const std::string& target, const std::vector<folders::FileInUse>& files);

}  // namespace database
