// The one writer of files: what it refuses before writing, and what a failed write leaves.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/folders/file_copy.h"
#include "platform/folders/file_writer.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::WriteFile;

// A folder holding the model "m.mdb", an input "in.txt" and an unrelated file "other.txt".
class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir.Path() / "m.mdb", "the model");
    WriteFile(dir.Path() / "in.txt", "the input");
    WriteFile(dir.Path() / "other.txt", "another file");
    fs::create_directory(dir.Path() / "sub");
    // Each entry pairs a path with the words that describe it, and a refusal quotes both: "it is
    // the model database" followed by the path.
    kept = {{dir.File("m.mdb"), "the model database"}, {dir.File("in.txt"), "the input file"}};
  }
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    // Links are tested first and without following them. is_regular_file follows a link, so a link
    // would otherwise be recorded with the bytes of its target, and replacing it by a plain copy
    // would go unnoticed. As every entry is listed, comparing two results also reveals a temporary
    // file left behind.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
      files[entry.path().string()] = fs::is_symlink(entry.symlink_status())
                                         ? "link to " + fs::read_symlink(entry.path()).string()
                                     : entry.is_regular_file() ? ReadFile(entry.path())
                                                               : "folder";
    return files;
  }

  testsupport::TempDir dir;
  std::vector<folders::FileInUse> kept;
};

TEST_F(FileWriterTest, AKeptFileIsRefusedUnderAnyNameBeforeAnythingIsWritten) {
  fs::create_symlink(dir.File("m.mdb"), dir.File("link.mdb"));
  fs::create_symlink(dir.File("link.mdb"), dir.File("chain.mdb"));
  // The relative target counts from the folder of the link, so it has to be resolved from "sub"
  // and not from the working directory.
  fs::create_symlink("../in.txt", dir.File("sub/in.lnk"));
  // A hard link is a second name of the same file, with no link to follow. Comparing paths cannot
  // find it; the identity of the file has to be compared.
  fs::create_hard_link(dir.File("m.mdb"), dir.File("hard.mdb"));
  const struct {
    std::string target;
    std::string cause;
  } cases[] = {
      {dir.File("m.mdb"), "it is the model database " + dir.File("m.mdb")},
      {dir.Path().string() + "/./m.mdb", "it is the model database"},
      {dir.Path().string() + "/sub/../in.txt", "it is the input file " + dir.File("in.txt")},
      {dir.File("link.mdb"), "it is the model database"},
      {dir.File("chain.mdb"), "it is the model database"},
      {dir.File("sub/in.lnk"), "it is the input file"},
      {dir.File("hard.mdb"), "it is the model database"},
      {dir.File("sub"), dir.File("sub") + " is a folder, not a file"},
      {dir.File("none/out.txt"), "the folder " + dir.File("none") + " does not exist"},
  };
  // Taken after the links are made, so that a refusal must leave them untouched too.
  const auto before = Files();
  // The three ways to write are tried on each target, and all must refuse it. The source of the
  // copy is not a kept file, so the refusal can only come from the target.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    std::string error;
    EXPECT_FALSE(folders::WriteWholeFile(c.target, "written", error, kept));
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    folders::FileWriter writer;
    EXPECT_FALSE(writer.Open(c.target, error, kept));
    EXPECT_FALSE(writer.IsOpen());
    std::string copyError;
    EXPECT_FALSE(folders::CopyWholeFile(dir.File("other.txt"), c.target, copyError, kept));
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(FileWriterTest, ALinkAtTheNameIsReplacedNeverWrittenThrough) {
  // Links to other.txt are allowed because it is not among the kept files. The second link points
  // to a file that does not exist, and writing through it would create gone.txt.
  fs::create_symlink(dir.File("other.txt"), dir.File("out.txt"));
  fs::create_symlink(dir.File("gone.txt"), dir.File("dangling.txt"));
  fs::create_hard_link(dir.File("other.txt"), dir.File("hard.txt"));
  for (const std::string name : {"out.txt", "dangling.txt", "hard.txt"}) {
    std::string error;
    ASSERT_TRUE(folders::WriteWholeFile(dir.File(name), "new", error, kept)) << error;
    EXPECT_FALSE(fs::is_symlink(dir.File(name)));
    EXPECT_EQ(ReadFile(dir.File(name)), "new");
  }
  // The old bytes show that neither the symbolic nor the hard link was written through: the new
  // content went into a file of its own that took over the name.
  EXPECT_EQ(ReadFile(dir.File("other.txt")), "another file");
  EXPECT_FALSE(fs::exists(dir.File("gone.txt")));
}

TEST_F(FileWriterTest, AFileWrittenAgainKeepsItsPermissionsAndANewOneIsTheUsers) {
  ::chmod(dir.File("other.txt").c_str(), 0640);
  std::string error;
  ASSERT_TRUE(folders::WriteWholeFile(dir.File("other.txt"), "new", error)) << error;
  ASSERT_TRUE(folders::WriteWholeFile(dir.File("fresh.txt"), "new", error)) << error;
  struct stat status {};
  ::stat(dir.File("other.txt").c_str(), &status);
  // With the common umask 022 a new file would get 0644, so 0640 shows that the mode was taken
  // over from the older file.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  // The umask can be read only by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::stat(dir.File("fresh.txt").c_str(), &status);
  // For a umask of 022 this gives 0644. A temporary file made by mkstemp starts with 0600, which
  // must not remain on the finished file.
  EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
}

// A full disk, a quota or a file grown too large fail a write alike; the limit on a file's size
// makes it happen here whoever runs the test.
TEST_F(FileWriterTest, AFailedWriteLeavesTheOlderFileWholeAndGivesTheSystemsReason) {
  const std::string big(size_t{1} << 18, 'x');  // more than one flush
  // The source of the copy is written before any limit applies, so the copy fails on its target
  // and not for want of a source.
  WriteFile(dir.Path() / "sub" / "big.txt", big);
  const std::vector<std::pair<std::string, std::function<bool(std::string&)>>> roads = {
      {"whole", [&](std::string& error) { return folders::WriteWholeFile(dir.File("other.txt"), big, error, kept); }},
      {"streamed",
       [&](std::string& error) {
         folders::FileWriter writer;
         if (!writer.Open(dir.File("other.txt"), error, kept)) return false;
         // Eight pieces of 40000 bytes make 320000, far above the limit of 1000. The loop looks at
         // no result, so a failure during Write has to be remembered and reported by Commit.
         for (int i = 0; i < 8; ++i) writer.Write(big.substr(0, 40000));
         return writer.Commit(error);
       }},
      {"copied",
       [&](std::string& error) {
         return folders::CopyWholeFile(dir.File("sub/big.txt"), dir.File("other.txt"), error, kept);
       }},
  };
  for (const auto& [road, write] : roads) {
    SCOPED_TRACE(road);
    const auto before = Files();
    std::string error;
    bool written = true;
    {
      // The limit lasts for this block alone; the checks and their output run after it has ended.
      testsupport::FileSizeLimit limit(1000);
      written = write(error);
    }
    EXPECT_FALSE(written);
    // "File too large" is the system's text for EFBIG, the error a write gets at the file size
    // limit.
    EXPECT_EQ(error, "Cannot write " + dir.File("other.txt") + ": File too large");
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(FileWriterTest, AWriterDroppedOrDiscardedLeavesTheTargetAsItWas) {
  const auto before = Files();
  {
    // This writer is neither committed nor discarded, so leaving the block has to drop what it
    // wrote.
    folders::FileWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(dir.File("other.txt"), error, kept)) << error;
    writer.Write("half");
  }
  folders::FileWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(dir.File("new.txt"), error, kept)) << error;
  writer.Write("half");
  // The second writer is still alive at the comparison below, so Discard itself must have removed
  // the unfinished data, and new.txt must not exist.
  writer.Discard();
  EXPECT_EQ(Files(), before);
}

TEST_F(FileWriterTest, AReadOnlyFolderOrFileIsRefusedAndKept) {
  fs::create_directory(dir.File("locked"));
  WriteFile(dir.Path() / "locked" / "old.txt", "old");
  // Modes are set so that each refusal has one cause. In "locked" the file is writable and the
  // folder is not; in "sub" the folder is open to all and the file is read-only. Replacing a file
  // by renaming needs rights on the folder alone, so the file's own mode has to be checked
  // separately.
  WriteFile(dir.Path() / "sub" / "ro.txt", "read-only");
  ::chmod(dir.Path().c_str(), 0755);
  ::chmod(dir.File("sub").c_str(), 0777);
  ::chmod(dir.File("sub/ro.txt").c_str(), 0444);
  ::chmod(dir.File("locked/old.txt").c_str(), 0666);
  ::chmod(dir.File("locked").c_str(), 0555);
  const auto before = Files();
  // Root is not held back by permission bits, so the writes run without privileges. The function
  // reports through its return value: 1 at the first write that succeeds or gives another message,
  // 0 when all three are refused as expected.
  const int code = testsupport::ExitCodeOfUnprivileged([&] {
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("locked/old.txt"), "the folder " + dir.File("locked") + " cannot be written to"},
        {dir.File("locked/new.txt"), "the folder " + dir.File("locked") + " cannot be written to"},
        {dir.File("sub/ro.txt"), "the file cannot be written to"},
    };
    for (const auto& [target, cause] : cases) {
      std::string error;
      if (folders::WriteWholeFile(target, "new", error) || error != "Cannot write " + target + ": " + cause) return 1;
    }
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Files(), before);
}

}  // namespace
