/*
 * Fixes the line end and encoding that RunFileWriter hands its base.
 */
#include "runs/run_file_writer.h"

namespace runs {

RunFileWriter::RunFileWriter(std::string path, Sink sink)
    : core::ColumnLineWriter(std::move(sink), "\r\n", core::TextEncoding::Windows1252), path_(std::move(path)) {}

}  // namespace runs
