/*
 * Checks where the program looks for its root and install folders, how it prepares the root, and
 * what it copies there from the install folder. A folder set through SetProgramRoot or
 * SetInstallFolder outlasts the test that set it, so the tests set it back to empty when they end;
 * the environment then decides again. ScopedEnv does the same for environment variables, and Write
 * and Read make and inspect the files in temporary folders.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/root_folder_check.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for a scope and puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied before the change, since setenv and unsetenv may alter the storage
  // getenv points to. No value removes the variable, which is not the same as setting it to an
  // empty text.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  // A variable that was not set before is removed again, not left empty. Nested scopes for one
  // name end in reverse order, so the inner one restores the outer one's value.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// Makes the parent folders first, because a stream creates no folders. The temporary stream closes
// at the end of its statement, so the file is complete on return.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty text, so a missing copy fails the comparison with
// its expected content.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Paths, JoinAcceptsBackslashesFromStoredPaths) {
  struct Case {
    const char* folder;
    const char* name;
    const char* expected;
  } cases[] = {
      {"/home/m/ZorvelTIMES", "Gams_WrkTI", "/home/m/ZorvelTIMES/Gams_WrkTI"},
      {"/home/m/ZorvelTIMES/", "Gams_WrkTI", "/home/m/ZorvelTIMES/Gams_WrkTI"},
      {"/home/m\\ZorvelTIMES", "UserManuals\\Guide.pdf", "/home/m/ZorvelTIMES/UserManuals/Guide.pdf"},
      {"", "Demo.mdb", "Demo.mdb"},
      {"/home/m", "/data/Demo.mdb", "/data/Demo.mdb"},
  };
  // An absolute name replaces the folder: "/home/m" and "/data/Demo.mdb" give "/data/Demo.mdb".
  for (const auto& c : cases) EXPECT_EQ(folders::JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

TEST(ProgramFolders, RootFromOverrideThenEnvironmentThenUserDataFolder) {
  ScopedEnv home("ZORVEL_HOME", "/srv/zorvel");
  EXPECT_EQ(folders::ProgramRoot(), "/srv/zorvel");
  folders::SetProgramRoot("/tmp/root");
  EXPECT_EQ(folders::ProgramRoot(), "/tmp/root");
  EXPECT_EQ(folders::ProgramPath("Gams_SrcTI"), "/tmp/root/Gams_SrcTI");
  // An empty root ends the override, so the next call looks at the environment again.
  folders::SetProgramRoot("");
  {
    ScopedEnv unset("ZORVEL_HOME", std::nullopt);
    // Only the last folder is compared, because the path before it depends on the user's account.
    EXPECT_EQ(fs::path(folders::ProgramRoot()).filename(), "ZorvelTIMES");
  }
}

TEST(ProgramFolders, ARootThatCannotBeMadeOrWrittenIsNamedWithItsCause) {
  testsupport::TempDir dir;
  // A plain file where a folder is needed fails for every user, whereas permission bits would not
  // stop a superuser.
  const fs::path file = dir.Path() / "plain-file";
  std::ofstream(file) << "";
  struct Case {
    fs::path root;
    std::string cause;  // empty: the root can be used
  } cases[] = {
      {dir.Path() / "new" / "root", ""},
      {file / "root", "Not a directory"},
      {file, "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    folders::SetProgramRoot(c.root.string());
    const std::string problem = folders::PrepareProgramRoot();
    if (c.cause.empty()) {
      EXPECT_EQ(problem, "");
      EXPECT_TRUE(fs::is_directory(c.root));
      EXPECT_EQ(std::distance(fs::directory_iterator(c.root), fs::directory_iterator()), 0) << "no probe left";
    } else {
      // The whole message is compared, so the folder, the system's cause and the advice must all
      // be there.
      EXPECT_EQ(problem, "The program folder " + c.root.string() + " cannot be used: " + c.cause +
                             ". Set ZORVEL_HOME to a folder you may write to.");
    }
  }
  folders::SetProgramRoot({});
}

TEST(ProgramFolders, InstallFolderIsTheBuildsBinForTests) {
  ScopedEnv build("ZORVEL_BUILD_DIR", "/build/dir");
  EXPECT_EQ(folders::InstallFolder(), "/build/dir/bin");
  folders::SetInstallFolder("/opt/zorvel");
  EXPECT_EQ(folders::InstallFolder(), "/opt/zorvel");
  folders::SetInstallFolder("");
}

TEST(ProgramFolders, SeedingCopiesWhatIsMissingAndNeverOverwrites) {
  testsupport::TempDir dir;
  // The blank in the root's name shows that such paths work too.
  const fs::path install = dir.Path() / "bin", root = dir.Path() / "new root";
  Write(install / "TemplateTIMESMultiV6.mdb", "template");
  Write(install / "NEWTBLGROUPS.MDB", "groups");
  // Matches neither filter below, so it must stay out of the root.
  Write(install / "zorvel", "program");
  Write(install / "Gams_SrcTI" / "ZOR_RUN.sh", "#!/bin/sh\n");
  // A stream creates files without the execute bit; it is added here so that the copy can be
  // checked for it.
  fs::permissions(install / "Gams_SrcTI" / "ZOR_RUN.sh", fs::perms::owner_exec, fs::perm_options::add);
  // The folder already exists in the root, with a file of its own. Seeding must therefore go file
  // by file and not skip or replace the folder as a whole.
  Write(root / "Gams_SrcTI" / "Template.GEN", "user's own");
  Write(root / "TemplateTIMESMultiV6.mdb", "user's copy");
  folders::SetInstallFolder(install.string());
  folders::SetProgramRoot(root.string());

  const auto report = folders::SeedProgramRoot({"*.mdb", "Gams_SrcTI"});
  EXPECT_TRUE(report.failed.empty());
  // The two are NEWTBLGROUPS.MDB and ZOR_RUN.sh; the template is in the root already.
  EXPECT_EQ(report.copied.size(), 2u);
  EXPECT_EQ(Read(root / "TemplateTIMESMultiV6.mdb"), "user's copy");
  EXPECT_EQ(Read(root / "NEWTBLGROUPS.MDB"), "groups") << "filters ignore letter case";
  EXPECT_EQ(Read(root / "Gams_SrcTI" / "Template.GEN"), "user's own");
  EXPECT_NE(fs::status(root / "Gams_SrcTI" / "ZOR_RUN.sh").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_FALSE(fs::exists(root / "zorvel"));
  EXPECT_FALSE(fs::exists(root / "NEWTBLGROUPS.MDB.part"));

  EXPECT_TRUE(folders::SeedProgramRoot({"*.mdb", "Gams_SrcTI"}).copied.empty()) << "a second start adds nothing";
  folders::SetInstallFolder("");
  folders::SetProgramRoot("");
}

}  // namespace
