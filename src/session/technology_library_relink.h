#pragma once
// Re-establishing the link of an opened model database to its technology data library.

namespace session {

// Reads the library file and whether it was in use when the database was last closed; asks
// whether to link again when it was not; links to a valid library and reports the outcome.
// TechnologyLibraryLinked is True only when the link was made.
void RelinkTechnologyLibrary();

}  // namespace session
