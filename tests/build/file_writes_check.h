#pragma once
// The files of src/ and tools/ that open a file for writing other than through the one writer
// (folders::FileWriter, src/platform/folders/file_writer.h): none is added
// (tests/build/file_writes.txt lists those left, and only shrinks). The writer itself and the
// database layer's own files (src/platform/dao, which SQLite writes) are not counted.

#include <filesystem>
#include <set>
#include <string>

namespace filewrites {

// Every road of the .h and .cpp files under `sourceRoot`/src and `sourceRoot`/tools that writes a
// file on its own, as "<path relative to sourceRoot>: <what opens it>": a std::ofstream or
// std::fstream, fopen with a mode that writes ("w", "a" or "+"), QSaveFile, a QFile or device
// opened WriteOnly, ReadWrite or Append, an open() or spawn with O_WRONLY, O_RDWR or O_CREAT, a
// std::filesystem copy_file or QFile::copy, a zip archive made or truncated, a workbook the xlsx
// library makes (but in the writer's temporary file, TemporaryPath), a temporary file of mkstemp or tmpfile, and a QProcess's output file. Comments
// and includes are not read.
std::set<std::string> WritingRoads(const std::filesystem::path& sourceRoot);

}  // namespace filewrites
