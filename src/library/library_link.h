#pragma once
// The link of a model database to its technology data library: a separate library database whose
// tables the model database reads through attached tables.

#include <string>

namespace modLibraryUtils {

// True when the file exists, opens as a database of ours, has tblUNIVERSAL and is flagged
// IsLibraryDatabase. Otherwise tells the user why, adds that the model database stays usable with
// its local library technologies, and gives False.
bool IsZorvelTechnologyDataLibraryDatabase(const std::string& path);

// Links the model database to TechnologyLibraryFile and sets TechnologyLibraryLinked when the link
// is made. The relink belongs to the technology library, which is not built yet: until it is, no
// link is made and TechnologyLibraryLinked stays False, so the open reports the database as not
// linked and asks again at the next open.
void OpenAndRelinkTechnologyLibrary();

}  // namespace modLibraryUtils
