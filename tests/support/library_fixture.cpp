/*
 * Turns a ModelFixture database into a library by replacing its regions, setting the library flag
 * and stamping BASE.
 */
#include "support/library_fixture.h"

namespace testsupport {

LibraryFixture::LibraryFixture(std::vector<int> years) : ModelFixture({.years = std::move(years)}) {
  Db().Execute("DELETE FROM tblRegions WHERE Region NOT IN ('-')");
  Region(kLibraryRegion);
  // Deleted first, so that the key stands once whether or not it was there before.
  Db().Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsLibraryDatabase'");
  Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('IsLibraryDatabase', 'True')");
  Stamp(kLibraryStamp);
}

void LibraryFixture::Stamp(const std::string& modifyDate) {
  Db().Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = 'BASE'", {modifyDate});
}

std::unique_ptr<dao::Database> LibraryFixture::HoldExclusively() {
  // The fixture's own connection would stand in the way of an exclusive open.
  Close();
  return dao::Database::Open(Path(), dao::OpenMode::Exclusive);
}

}  // namespace testsupport
