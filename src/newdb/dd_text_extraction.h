#pragma once
// The text routines of the data dictionary import. Before each run they copy a set statement or a
// parameter line out of the user's DD and RUN files into work files <name>.ZOR for the GAMS-side
// scripts; after run 1 they read one member list or one value back from a result file. None of
// them parses GAMS: they search plain text, line by line, and understand only the "/" delimiters.
//
// Files are read as UTF-8, else Windows-1252, with lines ending in CR LF or LF. Messages name a
// file by its base name, cut at the first ".".

#include <cstdint>
#include <string>
#include <string_view>

namespace newdb {

// Copies the statement of "SET <NAME>" (the name in upper case; a line of another letter case, or a
// longer set name that begins with it, matches; comment lines, those beginning with "*", never do)
// from `filePath` into <workFolder>/<setName>.ZOR, without comment lines, until its second "/" or
// the next SET or PARAMETER line. True when the statement holds exactly two "/"; otherwise False
// with the reason in `message`. A work file is written whole once the statement was found, also when
// its syntax is refused. A file that cannot be read or a work file that cannot be written raises
// std::runtime_error.
bool ExtractSetToWorkFile(const std::string& workFolder, const std::string& filePath, const std::string& setName,
                          std::string& message);

// Copies the first non-comment line holding `parameterName` (compared in upper case) from
// `filePath` into <workFolder>/<parameterName>.ZOR. False with the reason in `message` when the
// file or the line is missing. Failures to read or write raise std::runtime_error.
bool ExtractParameterToWorkFile(const std::string& workFolder, const std::string& filePath,
                                const std::string& parameterName, std::string& message);

// 0 when the line holds no "/", 1 when it holds one, 2 when it holds two or more.
std::int16_t CountSlashes(std::string_view line);

// Reads <workPath>/<fileName> for the first line holding the key "SET <name>" (isSet) or
// "<name>=", exactly as given, and returns the trimmed text between "/ " and "/;" (a set) or
// between "=" and ";" (a scalar). Shows nothing: every failure gives an empty result with the
// reason in `errorText`, a file that cannot be read included.
std::string GetStringFromFile(const std::string& workPath, bool isSet, const std::string& name,
                              const std::string& fileName, std::string& errorText);

}  // namespace newdb
